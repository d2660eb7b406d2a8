// The event log's shortest numbers: texts worked out by hand, then the
// core's own writer against the C++ library's std::to_chars (an independent
// implementation of the same rule) and read back with std::from_chars, over
// random bit patterns, the magnitudes a run produces and the boundaries of
// the format.
#include "core/extended.h"
#include "core/shortest.h"
#include "core/sim_state.h"
#include "core/totals.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <system_error>

namespace kulomir {
namespace {

std::string Shortest(double value) {
    std::string text;
    AppendShortest(text, value);
    return text;
}

TEST(ShortestTest, TextsWorkedOutByHand) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-30.0, "-30"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"}, // 0.1 + 0.2 is one step above 0.3
        {201.33336, "201.33336"},
        {-2.5e-3, "-0.0025"},
        // Plain and exponent forms of one length: the plain one.
        {0.001, "0.001"},
        {0.0001, "1e-04"},
        {1.23e-5, "1.23e-05"},
        {1000.0, "1000"},
        {100000.0, "1e+05"},
        {123456.0, "123456"},
        {1.5e16, "1.5e+16"},
        // A plain whole number has every digit of the double, not the 17
        // shortest ones padded with zeros (12345678901234567890 is not a
        // double; this is the nearest one).
        {12345678901234567890.0, "12345678901234567168"},
        {9007199254740993.0, "9007199254740992"}, // 2^53 + 1 rounds to 2^53
        {1e21, "1e+21"},
        // The smallest subnormal is 4.94065...e-324: 4e-324 and 5e-324 both
        // read back to it, and 5 is the nearer.
        {5e-324, "5e-324"},
        {2.2250738585072014e-308, "2.2250738585072014e-308"}, // smallest normal
        {1.7976931348623157e308, "1.7976931348623157e+308"},  // largest
        {1e100, "1e+100"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shortest(c.value), c.text) << c.text;
}

// The sanitizers make the writer some thirty times slower: fewer values
// there (the plain and portable builds check them all).
#if defined(KULOMIR_SHORT_SWEEPS)
constexpr int kSweep = 50'000;
constexpr int kNeighbours = 1;
#else
constexpr int kSweep = 1'000'000;
constexpr int kNeighbours = 2;
#endif

// Compares each value's text with std::to_chars's and reads it back;
// counts the misses and shows the first few.
class Sweep {
  public:
    void Check(double value) {
        const std::string text = Shortest(value);
        char expected[64];
        const auto written = std::to_chars(expected, expected + sizeof expected, value);
        ++checked_;
        if (text != std::string_view(expected, static_cast<std::size_t>(written.ptr - expected))) {
            Miss(value, text, "differs from to_chars");
            return;
        }
        if (std::isnan(value))
            return;
        double back = 0.0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
        if (read.ec != std::errc() || read.ptr != text.data() + text.size() ||
            std::bit_cast<std::uint64_t>(back) != std::bit_cast<std::uint64_t>(value))
            Miss(value, text, "does not read back");
    }

    // The value and its neighbours up to kNeighbours steps either way.
    void CheckAround(double value) {
        double below = value, above = value;
        Check(value);
        for (int i = 0; i < kNeighbours; ++i) {
            below = std::nextafter(below, -std::numeric_limits<double>::infinity());
            above = std::nextafter(above, std::numeric_limits<double>::infinity());
            Check(below);
            Check(above);
        }
    }

    ~Sweep() { EXPECT_EQ(misses_, 0) << "of " << checked_ << " values"; }

  private:
    void Miss(double value, const std::string& text, const char* what) {
        if (misses_++ < 10)
            ADD_FAILURE() << std::hexfloat << value << ": \"" << text << "\" " << what;
    }

    long checked_ = 0;
    int misses_ = 0;
};

TEST(ShortestTest, RandomBitPatternsMatchToChars) {
    std::mt19937_64 rng(20240521);
    Sweep sweep;
    for (int i = 0; i < kSweep; ++i)
        sweep.Check(std::bit_cast<double>(rng()));
    // Subnormals: the exponent field zero.
    for (int i = 0; i < kSweep / 10; ++i)
        sweep.Check(std::bit_cast<double>(rng() & 0x800FFFFFFFFFFFFFULL));
}

// What the event log holds: velocities v / vscale, momenta and energies of
// masses 1 to 5 from them, measured restitution, and times frame x dt.
TEST(ShortestTest, ARunsNumbersMatchToChars) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> anyVelocity(-200.0, 200.0);
    std::uniform_int_distribution<int> mass(1, 5), trackBar(-100, 100);
    Sweep sweep;
    for (int i = 0; i < kSweep / 4; ++i) {
        // The step's velocities are px per time unit: slider settings and
        // what collisions make of them.
        const double v1 = i % 2 == 0 ? anyVelocity(rng) : trackBar(rng) * 1.0;
        const double v2 = anyVelocity(rng) / mass(rng);
        sweep.Check(ToDouble(PictureVelocity(v1, kVelocityScale)));
        sweep.Check(ToDouble(PictureVelocity(v2, kVelocityScale)));
        const Totals totals = TotalsInPictureUnits(mass(rng), v1, mass(rng), v2, kVelocityScale);
        sweep.Check(totals.p);
        sweep.Check(totals.ke);
        // A ratio of two differences of velocities, as the measured
        // restitution is.
        if (v1 != v2)
            sweep.Check(ToDouble((Extended(v2) - Extended(v1 / 2)) / (Extended(v1) - Extended(v2))));
    }
    for (int frame = 0; frame < kSweep; ++frame)
        sweep.Check(ToDouble(Extended(static_cast<double>(frame)) * Extended(kRunningDt)));
}

TEST(ShortestTest, BoundariesOfTheFormatMatchToChars) {
    Sweep sweep;
    // Every power of two and its neighbours: where the gap below halves.
    for (int e = -1074; e <= 1023; ++e) {
        sweep.CheckAround(std::ldexp(1.0, e));
        sweep.CheckAround(-std::ldexp(1.0, e));
    }
    // Every power of ten and its neighbours, and the numbers of few digits
    // around the switch between plain and exponent forms.
    for (int e = -323; e <= 308; ++e) {
        const std::string text = "1e" + std::to_string(e);
        double value = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        sweep.CheckAround(value);
        for (const double digits : {1.5, 2.0, 9.5, 9.999, 1.2345678901234567})
            sweep.CheckAround(value * digits);
    }
    // The first and last subnormals, and the smallest normals.
    for (std::uint64_t bits = 1; bits < 2000; ++bits) {
        sweep.Check(std::bit_cast<double>(bits));
        sweep.Check(std::bit_cast<double>(0x0010000000000000ULL - bits));
        sweep.Check(std::bit_cast<double>(0x0010000000000000ULL + bits));
    }
    // Whole numbers around 2^53, where the step between doubles passes 1.
    for (const double centre : {0x1p53, 0x1p54, 1e16, 1e17})
        for (int i = -1000; i <= 1000; ++i)
            sweep.Check(centre + i);
    sweep.Check(std::numeric_limits<double>::max());
    sweep.Check(std::numeric_limits<double>::infinity());
    sweep.Check(-std::numeric_limits<double>::infinity());
}

} // namespace
} // namespace kulomir
