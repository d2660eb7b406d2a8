// The core against reference_step.py, a second implementation of the same
// step in exact rational arithmetic with explicit extended and double
// rounding: every field of every step must agree bit for bit.
#include "core/sim_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace kulomir {
namespace {

struct ReferenceCase {
    int sv1, sv2, sm1, sm2, entry;
    std::uint64_t digest;
    double x1, v1, x2, v2;
};

constexpr ReferenceCase kCases[] = {
#include "step_reference_table.inc"
};
constexpr int kSteps = 1500;

// FNV-1a over the little-endian bytes of the fields, as the reference does.
class Digest {
  public:
    template <typename T> void Feed(T value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            hash_ = (hash_ ^ b) * 0x100000001B3ULL;
        }
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

TEST(StepReferenceTest, EveryStepMatchesTheExactRationalModelBitForBit) {
    for (const ReferenceCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.sv1 << " " << c.sv2 << " " << c.sm1 << " " << c.sm2 << " e-index "
                                        << c.entry);
        TSimState s;
        ResetState(s, c.sv1, c.sv2, c.sm1, c.sm2);
        s.r1 = RadiusForMass(c.sm1);
        s.r2 = RadiusForMass(c.sm2);
        SetRestitution(s, c.entry);
        StartMotion(s);
        Digest digest;
        for (int i = 0; i < kSteps; ++i) {
            AdvanceFrame(s);
            // Rationals have no negative zero; adding +0.0 folds -0.0 into it.
            digest.Feed(s.x1 + 0.0);
            digest.Feed(s.v1 + 0.0);
            digest.Feed(s.x2 + 0.0);
            digest.Feed(s.v2 + 0.0);
            digest.Feed(s.px1);
            digest.Feed(s.px2);
            digest.Feed(s.tip1);
            digest.Feed(s.tip2);
            digest.Feed(s.collided);
        }
        EXPECT_EQ(s.x1, c.x1);
        EXPECT_EQ(s.v1, c.v1);
        EXPECT_EQ(s.x2, c.x2);
        EXPECT_EQ(s.v2, c.v2);
        EXPECT_EQ(digest.Value(), c.digest);
    }
}

} // namespace
} // namespace kulomir
