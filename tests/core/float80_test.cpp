// Float80 against values worked out by hand and, on x86-64, against the x87
// itself: seeded operands in classes that catch rounding faults, bit for bit.
#include "core/float80.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace kulomir {
namespace {

// Float80 stores the leading bit of its significand explicitly as bit 63. A normal number must
// have it set, which is why Pow2 ORs it in and a bare fraction would not be a normal number.
constexpr std::uint64_t kTop = 1ULL << 63;
// The exponent field of 1.0; 2^e has the field e + 16383. The field 0x3FFD in the 1 / 3 row is
// 16381, so that value is 2^-2 times a significand of about 1.333.
constexpr int kBias = 16383;

Float80 Bits(std::uint16_t se, std::uint64_t m) { return Float80::FromBits(se, m); }
// 2^e x (1 + fraction / 2^63), positive.
Float80 Pow2(int e, std::uint64_t fraction = 0) { return Bits(static_cast<std::uint16_t>(e + kBias), kTop | fraction); }

// Results are compared as this text because == would hide differences: it calls +0 and -0 equal
// and a NaN unequal to itself. The hex shows the sign, the exponent field and a NaN's payload, and
// a failure prints them.
std::string Hex(Float80 x) {
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, x.SignExponent(), x.Significand());
    return text;
}

// Comparing the bits of doubles tells -0.0 from 0.0, which == does not.
std::uint64_t DoubleBits(double d) { return std::bit_cast<std::uint64_t>(d); }

// Results worked out by hand: ties of the 64-bit significand, cancellation,
// zero signs, subnormals, overflow, the indefinite NaN.
TEST(Float80Test, HandPickedResults) {
    const Float80 one = 1;
    // An exponent field of 0 with the lowest bit set is 2^-16382 x 2^-63 = 2^-16445.
    const Float80 minSubnormal = Bits(0, 1);
    // 0x7FFE is the highest field of a finite number; 0x7FFF is kept for infinities and NaNs.
    const Float80 max = Bits(0x7FFE, ~0ULL);
    struct Case {
        const char* what;
        Float80 got, expected;
    };
    // Numbers in [1, 2) lie 2^-63 apart, so 2^-64 is half a step there. A tie goes to the
    // significand whose last bit is 0: 1 + 2^-64 falls back to 1, while (1 + 2^-63) + 2^-64 rises
    // to 1 + 2^-62, which is Pow2(0, 2). Pow2(-64, kTop >> 1) is 1.5 x 2^-64, the 3 x 2^-65 of the
    // second row.
    const Case cases[] = {
        {"1 + 2^-64 is a tie: stays at the even 1", one + Pow2(-64), one},
        {"1 + 3 x 2^-65 is above the tie: up", one + Pow2(-64, kTop >> 1), Pow2(0, 1)},
        {"(1 + 2^-63) + 2^-64 is a tie: up to the even 1 + 2^-62", Pow2(0, 1) + Pow2(-64), Pow2(0, 2)},
        {"2 - 2^-63: just below 2, exact after the borrow", Float80(2) - Pow2(-63), Pow2(0, ~0ULL >> 1)},
        {"2 - 2^-64 is a tie: up to the even 2", Float80(2) - Pow2(-64), Float80(2)},
        {"2 - 2^-66 rounds back to 2", Float80(2) - Pow2(-66), Float80(2)},
        {"x - x is +0", Float80(0.1) - Float80(0.1), Bits(0, 0)},
        {"-x + x is +0", -Float80(0.1) + Float80(0.1), Bits(0, 0)},
        {"-0 + -0 is -0", -Float80(0) + -Float80(0), Bits(0x8000, 0)},
        {"+0 - +0 is +0", Float80(0) - Float80(0), Bits(0, 0)},
        {"-0 x 5 is -0", -Float80(0) * Float80(5), Bits(0x8000, 0)},
        {"1 / 3", one / Float80(3), Bits(0x3FFD, 0xAAAAAAAAAAAAAAABULL)},
        {"2 / 3", Float80(2) / Float80(3), Bits(0x3FFE, 0xAAAAAAAAAAAAAAABULL)},
        {"10 / 10", Float80(10) / Float80(10), one},
        {"0.1 (a double) is exact", Float80(0.1), Bits(0x3FFB, 0xCCCCCCCCCCCCD000ULL)},
        {"-6 x 10", Float80(-6) * Float80(10), Float80(-60)},
        {"(2^31 + 1)^2 keeps every bit", Pow2(31, 1ULL << 32) * Pow2(31, 1ULL << 32), Pow2(62, (1ULL << 33) | 2)},
        {"(1 + 2^-32)^2 = 1 + 2^-31 + 2^-64: the 2^-64 is a tie to even", Pow2(0, 1ULL << 31) * Pow2(0, 1ULL << 31),
         Pow2(0, 1ULL << 32)},
        {"(1 + 2^-63)^2 = 1 + 2^-62 + 2^-126: below the tie", Pow2(0, 1) * Pow2(0, 1), Pow2(0, 2)},
        {"smallest subnormal / 2 is a tie: to 0", minSubnormal / Float80(2), Bits(0, 0)},
        {"3 x smallest subnormal / 2 is a tie: to the even 2", Bits(0, 3) / Float80(2), Bits(0, 2)},
        {"smallest normal / 2 is subnormal", Bits(1, kTop) / Float80(2), Bits(0, kTop >> 1)},
        {"largest subnormal + smallest subnormal is the smallest normal", Bits(0, kTop - 1) + minSubnormal,
         Bits(1, kTop)},
        {"largest x 2 overflows to infinity", max * Float80(2), Bits(0x7FFF, kTop)},
        {"-largest - largest overflows to -infinity", -max - max, Bits(0xFFFF, kTop)},
        {"1 / 0 is infinity", one / Float80(0), Bits(0x7FFF, kTop)},
        {"1 / -0 is -infinity", one / -Float80(0), Bits(0xFFFF, kTop)},
        {"inf - inf is the indefinite NaN", Bits(0x7FFF, kTop) - Bits(0x7FFF, kTop),
         Bits(0xFFFF, 0xC000000000000000ULL)},
        {"0 / 0 is the indefinite NaN", Float80(0) / Float80(0), Bits(0xFFFF, 0xC000000000000000ULL)},
        {"0 x inf is the indefinite NaN", Float80(0) * Bits(0x7FFF, kTop), Bits(0xFFFF, 0xC000000000000000ULL)},
        {"a NaN operand comes back quiet", Bits(0x7FFF, kTop | 5) + one, Bits(0x7FFF, kTop | (1ULL << 62) | 5)},
        {"abs of -2.5", Abs(Float80(-2.5)), Float80(2.5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(c.got), Hex(c.expected)) << c.what;
    }
}

// A NaN is neither below, equal to nor above anything, so != is the one comparison that holds for
// it. This catches a >= written as "not <", which would be true for a NaN.
TEST(Float80Test, ComparisonsTreatZerosAsEqualAndNaNAsUnordered) {
    const Float80 nan = Float80(0) / Float80(0);
    EXPECT_TRUE(Float80(0) == -Float80(0));
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan < Float80(1));
    EXPECT_FALSE(nan >= Float80(1));
    EXPECT_TRUE(Float80(-3) < Float80(-2));
    EXPECT_TRUE(Bits(0, 1) > Float80(0));
    // Negation reverses the order: the smallest negative number is below -0, although its
    // magnitude is the larger one.
    EXPECT_TRUE(-Bits(0, 1) < -Float80(0));
    EXPECT_TRUE(Float80(490) <= 490);
    // Pow2(8, 1) is 256 + 2^-55, one step above 256. A comparison that went through double would
    // drop that step and find the two equal.
    EXPECT_TRUE(Pow2(8, 1) > 256);
    // The infinity's significand is smaller than that of the largest finite number, so the
    // exponent field has to be compared first.
    EXPECT_TRUE(Bits(0x7FFF, kTop) > Bits(0x7FFE, ~0ULL));
}

// A double keeps 53 of the 64 significand bits, so 11 are dropped and bit 10 alone is exactly half
// a step. That is where the 1ULL << 10 in the table comes from.
TEST(Float80Test, ToDoubleRoundsToNearestEven) {
    struct Case {
        const char* what;
        Float80 value;
        double expected;
    };
    const double minSub = std::numeric_limits<double>::denorm_min();
    // Subnormal doubles keep fewer than 53 bits, so the value must be rounded once, at its final
    // place. If 2^-1075 + 2^-1138 were first rounded to 53 bits it would become 2^-1075, a tie,
    // and end as 0 instead of the smallest subnormal. At the top, the largest double has an odd
    // significand, so its tie goes up and overflows to infinity.
    const Case cases[] = {
        {"1 + 2^-53 is a tie: to 1", Pow2(0, 1ULL << 10), 1.0},
        {"1 + 3 x 2^-53 is a tie: to the even 1 + 2^-51", Pow2(0, 3ULL << 10), 1.0 + 0x1p-51},
        {"1 + 2^-53 + 2^-63 is above the tie", Pow2(0, (1ULL << 10) | 1), 1.0 + 0x1p-52},
        {"2^-1075 is a tie: to 0", Pow2(-1075), 0.0},
        {"2^-1075 + 2^-1138 is above it: the smallest subnormal", Pow2(-1075, 1), minSub},
        {"3 x 2^-1075 is a tie: to the even 2 x 2^-1074", Pow2(-1074, kTop >> 1), 2 * minSub},
        {"the largest subnormal rounded up is the smallest normal", Pow2(-1023, ~0ULL >> 1),
         std::numeric_limits<double>::min()},
        {"2^1024 overflows", Pow2(1024), std::numeric_limits<double>::infinity()},
        {"the largest double plus a half ulp is a tie: to infinity", Pow2(1023, 0x7FFFFFFFFFFFFC00ULL),
         std::numeric_limits<double>::infinity()},
        {"just below that tie stays finite", Pow2(1023, 0x7FFFFFFFFFFFFBFFULL), std::numeric_limits<double>::max()},
        {"-0 stays -0", -Float80(0), -0.0},
        {"2^-16400, an extended subnormal, is 0", Bits(0, 1ULL << 45), 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoubleBits(ToDouble(c.value)), DoubleBits(c.expected)) << c.what;
    }
}

// 0.49999999999999994 is the largest double below one half; adding 0.5 in double arithmetic and
// cutting off the fraction would give 1. INT64_MIN is both the exact result for -2^63 and the
// answer for values that do not fit, such as 1e300.
TEST(Float80Test, RoundToIntegerTakesHalvesToEven) {
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {0.5, 0},  {1.5, 2},     {2.5, 2},     {-2.5, -2},         {-3.5, -4},           {0.49999999999999994, 0},
        {-0.0, 0}, {239.5, 240}, {240.5, 240}, {1e300, INT64_MIN}, {-0x1p63, INT64_MIN}, {0x1p62, 1LL << 62}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt64(Float80(c.value)), c.expected) << c.value;
    }
    // Pow2(-1, 1) is 0.5 + 2^-64, so the lowest significand bit alone decides against the even 0.
    EXPECT_EQ(RoundToInt64(Pow2(-1, 1)), 1) << "a hair above one half";
    // The value is 2^63 - 0.5, a tie between 2^63 - 1 and 2^63. The even one is 2^63, one more
    // than an int64 holds, so the range has to be checked after rounding.
    EXPECT_EQ(RoundToInt64(Pow2(62, ~0ULL >> 1)), INT64_MIN) << "rounds up to 2^63, out of range";
}

TEST(Float80Test, DecimalDigitsAreRoundedToNearest) {
    // Eighteen digits, then the power of ten of the first digit: 4 gives 4000...e0 and 0.1 gives
    // 1000...e-1. The sign is not part of the result, as the -30 / 10 case below shows.
    const auto digits = [](Float80 x) {
        const DecimalDigits d = Decimal18(x);
        return std::string(d.digits.begin(), d.digits.end()) + "e" + std::to_string(d.exponent);
    };
    EXPECT_EQ(digits(Float80(4)), "400000000000000000e0");
    EXPECT_EQ(digits(Float80(-30) / Float80(10)), "300000000000000000e0");
    EXPECT_EQ(digits(Float80(0)), "000000000000000000e0");
    // 0.1 as a double is 0.1000000000000000055511151231257827...
    EXPECT_EQ(digits(Float80(0.1)), "100000000000000006e-1");
    // 1/3 in 64 bits: 0.333333333333333333342585191871...
    EXPECT_EQ(digits(Float80(1) / Float80(3)), "333333333333333333e-1");
    // 2^63 + 2^62 ... the 19-digit integer 1234567890123456785 is a tie
    // between ...678 and ...679 at 18 digits: the even one.
    const Float80 tie = Float80(1234567890.0) * Float80(1000000000) + Float80(123456785);
    EXPECT_EQ(digits(tie), "123456789012345678e18");
    // Adding 2 gives ...6787, which is past the tie and rounds up to ...679.
    EXPECT_EQ(digits(tie + Float80(2)), "123456789012345679e18");
    // 999999999999999999.5 is not representable; 10^18 - 0.5 needs 61 bits.
    EXPECT_EQ(digits(Float80(1e18) - Float80(0.5)), "100000000000000000e18") << "rounds up to the next power of ten";
    // The smallest subnormal and, below it, the largest finite number: the two ends of the range
    // the scaling by powers of ten has to cover.
    EXPECT_EQ(digits(Bits(0, 1)), "364519953188247460e-4951");
    EXPECT_EQ(digits(Bits(0x7FFE, ~0ULL)), "118973149535723177e4932");
}

#if defined(__x86_64__) && __LDBL_MANT_DIG__ == 64

// The x87 and Float80 share their layout.
long double Hardware(Float80 x) { return static_cast<long double>(x); }
Float80 Portable(long double x) { return Float80(x); }
// Compares the fields rather than using ==, so that equal NaNs match and zeros of different sign
// do not.
bool Same(Float80 a, Float80 b) { return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand(); }

#if defined(KULOMIR_SHORT_SWEEPS)
// The seeds do not depend on this count, so a short sweep runs the first quarter of the full one
// and a failing case has the same number in both.
constexpr int kPairs = 250'000;
#else
// Cases per sweep. The arithmetic test makes one sweep for each of its four operators, four
// million pairs in total.
constexpr int kPairs = 1'000'000;
#endif

// Seeded operands in classes, each aimed at a way rounding can go wrong.
class Operands {
  public:
    // The standard fixes the output of mt19937_64, so a seed gives the same operands with every
    // conforming library.
    explicit Operands(std::uint64_t seed) : rng_(seed) {}

    // Every draw is a statement of its own: g++ and clang evaluate function
    // arguments in different orders, and the operands must not depend on it.
    std::uint64_t Bits64() { return rng_(); }
    // n must be positive; the result is 0 to n - 1. The plain remainder keeps the draws the same
    // everywhere, whereas the algorithm of std::uniform_int_distribution is left to the library.
    int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    // Random bits shifted right by a random amount: every magnitude.
    std::uint64_t Shifted(int most = 63) {
        const std::uint64_t bits = Bits64();
        // The shift is 0 to `most`, so `most` may not exceed 63: shifting a 64-bit value by 64 is
        // undefined.
        return bits >> Below(most + 1);
    }

    // A significand: random, or with a random number of trailing zeros, or
    // with only a few bits set (products and sums of those tie often).
    std::uint64_t Significand() {
        std::uint64_t m = Bits64() | kTop;
        // Cases 2 and 3 both fall to the default, so half of the significands stay fully random.
        switch (Below(4)) {
        case 0: {
            const int zeros = Below(64);
            m = zeros == 63 ? kTop : (m >> zeros << zeros) | kTop;
            break;
        }
        case 1: {
            // Keeps 1 to 34 leading bits, so the shift is 30 to 63 and never 64. A product of two
            // such significands has at most 68 bits, few enough beyond the 64 that an exact tie
            // comes up often.
            const int keep = 1 + Below(34);
            m = m >> (64 - keep) << (64 - keep);
            break;
        }
        default:
            break;
        }
        return m;
    }

    // Callers may compute `biased` freely, since the clamp keeps it from reaching the field of
    // infinities and NaNs or spilling into the sign: 2 - 3 = -1 becomes 0, a subnormal. For a
    // field above 0, `m` must have bit 63 set, or the result is not a valid normal number.
    Float80 Make(bool negative, int biased, std::uint64_t m) {
        biased = std::clamp(biased, 0, 0x7FFE);
        if (biased == 0)
            m &= ~kTop; // subnormal
        return Float80::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), m);
    }

    bool Sign() { return (Bits64() & 1) != 0; }

    Float80 Any() {
        const bool negative = Sign();
        // Below(0x7FFF) stops at 0x7FFE, so the result is finite; a field of 0 gives a subnormal.
        const int biased = Below(0x7FFF);
        const std::uint64_t m = Significand();
        return Make(negative, biased, m);
    }

    Float80 Special() {
        switch (Below(7)) {
        case 0:
            return Float80::FromBits(Sign() ? 0x8000 : 0, 0);
        case 1:
            return Float80::FromBits(Sign() ? 0xFFFF : 0x7FFF, kTop);
        case 2: { // quiet NaN with a payload
            const std::uint16_t se = Sign() ? 0xFFFF : 0x7FFF;
            // The shift by 2 leaves bits 0 to 61 for the payload, and bit 62, set here, makes the
            // NaN quiet.
            return Float80::FromBits(se, kTop | (1ULL << 62) | (Bits64() >> 2));
        }
        case 3: { // signalling NaN with a payload
            const std::uint16_t se = Sign() ? 0xFFFF : 0x7FFF;
            // Bit 62 stays clear, which makes the NaN signalling. The 1 keeps the payload from
            // being 0, which would make it an infinity.
            return Float80::FromBits(se, kTop | (Bits64() >> 2) | 1);
        }
        case 4: {
            const bool negative = Sign();
            return Make(negative, 0, Shifted());
        }
        default:
            return Any();
        }
    }

    // A pair for a binary operation, in one of the classes.
    std::pair<Float80, Float80> Pair(char op) {
        const int kind = Below(8);
        Float80 a = Any();
        const bool negative = Sign();
        const int ea = a.SignExponent() & 0x7FFF;
        switch (kind) {
        case 0: // the full exponent range
            return {a, Any()};
        case 1: { // close exponents
            const int delta = Below(7) - 3;
            const std::uint64_t m = Significand();
            return {a, Make(negative, ea + delta, m)};
        }
        case 2: { // near cancellation: a nearby magnitude, signs set to cancel
            const std::uint64_t up = Shifted(62) >> 1;
            const std::uint64_t down = Shifted(62) >> 1;
            // The sum may wrap around or lose bit 63; the kTop in the return below makes it a
            // normal significand again.
            const std::uint64_t m = a.Significand() + up - down;
            // True means a negative second operand. Addition cancels when the signs differ and
            // subtraction when they agree, hence the inversion for '-'.
            const bool cancelSign = (a.SignExponent() & 0x8000) == 0;
            const bool sign = op == '-' ? !cancelSign : cancelSign;
            return {a, Make(sign, ea + Below(3) - 1, m | kTop)};
        }
        case 3: // exact cancellation, or equal operands
            return {a, op == '+' ? -a : a};
        case 4: { // the smaller operand at and around the rounding place
            // The last bit of `a` is worth 2^-63 of its leading bit, so at a shift of 64 a bare
            // power of two is exactly half a step of `a`. Shifts of 62 to 66 cover both sides of
            // that place.
            const int shift = 62 + Below(5);
            const std::uint64_t m = Below(2) == 0 ? kTop : Significand();
            return {a, Make(negative, ea - shift, m)};
        }
        case 5: { // results near the ends of the exponent range
            // The exponent field aimed at: -70 to 69, around the subnormals and underflow, or the
            // last six finite fields, next to overflow.
            const int target = Below(2) == 0 ? Below(140) - 70 : 0x7FFE - Below(6);
            // A product has the field ea + eb - kBias and a quotient ea - eb + kBias, give or take
            // one; this solves for eb. For '*' with ea = 16393 and a target of 20, eb is 10. For a
            // sum or difference the second operand itself is put at the target.
            const int eb = op == '*' ? target - ea + kBias : op == '/' ? ea - target + kBias : target;
            const std::uint64_t m = Significand();
            return {a, Make(negative, eb, m)};
        }
        case 6: // specials with anything
            if (Sign())
                return {Special(), a};
            return {a, Special()};
        default: { // two short significands: sums and products that tie exactly
            const int keepA = 1 + Below(33);
            const int keepB = 1 + Below(33);
            const std::uint64_t ma = (Bits64() | kTop) >> (64 - keepA) << (64 - keepA);
            const std::uint64_t mb = (Bits64() | kTop) >> (64 - keepB) << (64 - keepB);
            // For sums the second operand lies 0 to 69 places lower, so its few bits fall before,
            // across or past the last place of `a`. For products and quotients it stays between
            // 2^-4 and 2^5, which leaves most results in the normal range.
            const int eb = op == '+' || op == '-' ? ea - Below(70) : kBias + Below(9) - 4;
            return {Make(a.SignExponent() >> 15 != 0, ea, ma), Make(negative, eb, mb)};
        }
        }
    }

    // A single value for the conversions: around the doubles' subnormal and
    // overflow limits, around halves for the rounding to integers, anywhere.
    Float80 Single(char what) {
        const bool negative = Sign();
        const std::uint64_t m = Significand();
        if (what == 'm') // the magnitudes the velocities have, and a little more
            return Make(negative, kBias - 70 + Below(140), m);
        switch (Below(4)) {
        case 0:
            // Exponents from -1022 down to -1091 run through the subnormal doubles, the smallest
            // being 2^-1074, and on to values that round to 0.
            if (what == 'd')
                return Make(negative, kBias - 1022 - Below(70), m);
            // Exponents from -2 to 63: from a quarter up to values beyond the int64 range.
            if (what == 'i')
                return Make(negative, kBias - 2 + Below(66), m);
            return Make(negative, kBias - 200 + Below(400), m);
        case 1:
            // Exponents from 1020 to 1025, on both sides of 2^1024, where doubles overflow.
            if (what == 'd')
                return Make(negative, kBias + 1020 + Below(6), m);
            if (what == 'i') { // k + 1/2 and its neighbours
                // Below 2^63, k and the added half fit in 64 bits together, so k + 0.5 is an exact
                // tie.
                const Float80 k = Float80(static_cast<double>(Shifted()));
                return negative ? -(k + Float80(0.5)) : k + Float80(0.5);
            }
            return Make(negative, kBias - 70 + Below(140), m);
        case 2:
            return Special();
        default:
            return Any();
        }
    }

  private:
    // The only state of the class. An added or removed draw changes the operands of the cases
    // after it in that sweep.
    std::mt19937_64 rng_;
};

// Runs `count` cases and reports the first few mismatches.
void Sweep(const char* what, std::uint64_t seed, int count, const std::function<bool(Operands&, std::string&)>& one) {
    Operands operands(seed);
    int mismatches = 0;
    std::string detail;
    for (int i = 0; i < count; ++i) {
        detail.clear();
        if (!one(operands, detail)) {
            // Five failures are printed in detail; the rest are only counted, and the check after
            // the loop reports the total.
            if (++mismatches <= 5)
                ADD_FAILURE() << what << " case " << i << ": " << detail;
        }
    }
    EXPECT_EQ(mismatches, 0) << what;
}

// One operator in both forms. The lambdas in the table capture nothing, so they convert to these
// plain function pointers.
struct BinaryOp {
    char symbol;
    Float80 (*portable)(Float80, Float80);
    long double (*hardware)(long double, long double);
};

const BinaryOp kBinaryOps[] = {
    {'+', [](Float80 a, Float80 b) { return a + b; }, [](long double a, long double b) { return a + b; }},
    {'-', [](Float80 a, Float80 b) { return a - b; }, [](long double a, long double b) { return a - b; }},
    {'*', [](Float80 a, Float80 b) { return a * b; }, [](long double a, long double b) { return a * b; }},
    {'/', [](Float80 a, Float80 b) { return a / b; }, [](long double a, long double b) { return a / b; }},
};

TEST(Float80AgainstX87Test, ArithmeticMatchesBitForBit) {
    for (const BinaryOp& op : kBinaryOps) {
        const std::string what = std::string("operation ") + op.symbol;
        // The operator's character is part of the seed, so each operator gets operands of its own.
        Sweep(what.c_str(), 0x5EED0000U + static_cast<unsigned char>(op.symbol), kPairs,
              [&](Operands& o, std::string& detail) {
                  // Pair needs the operator to choose signs that cancel and exponents that land
                  // near the ends of the range.
                  const auto [a, b] = o.Pair(op.symbol);
                  const Float80 got = op.portable(a, b);
                  const Float80 expected = Portable(op.hardware(Hardware(a), Hardware(b)));
                  detail = Hex(a) + " " + op.symbol + " " + Hex(b) + " gave " + Hex(got) + ", x87 " + Hex(expected);
                  return Same(got, expected);
              });
    }
}

TEST(Float80AgainstX87Test, ComparisonsNegationAndAbsMatch) {
    Sweep("comparisons", 0xC0FFEE, kPairs, [](Operands& o, std::string& detail) {
        const auto [a, b] = o.Pair('-');
        const long double x = Hardware(a), y = Hardware(b);
        // Packs the six answers into one number, `<` in bit 0 up to `!=` in bit 5. For 1 and 2 it
        // is 1 + 2 + 32 = 35, for equal operands 2 + 4 + 16 = 22, and with a NaN just 32.
        const int got = (a < b) | (a <= b) << 1 | (a == b) << 2 | (a > b) << 3 | (a >= b) << 4 | (a != b) << 5;
        const int expected = (x < y) | (x <= y) << 1 | (x == y) << 2 | (x > y) << 3 | (x >= y) << 4 | (x != y) << 5;
        detail = Hex(a) + " vs " + Hex(b);
        return got == expected && Same(-a, Portable(-x)) && Same(Abs(a), Portable(std::fabs(x)));
    });
}

TEST(Float80AgainstX87Test, ConversionsMatch) {
    Sweep("from double", 0xD0B1E, kPairs, [](Operands& o, std::string& detail) {
        // Fully random bits seldom give a subnormal double. Shifted right by 12 or more, they
        // leave the exponent field 0 and give a subnormal or zero.
        const double d = std::bit_cast<double>(o.Below(2) == 0 ? o.Bits64() : o.Shifted());
        detail = std::to_string(DoubleBits(d));
        return Same(Float80(d), Portable(static_cast<long double>(d)));
    });
    Sweep("from int", 0x1A7, kPairs, [](Operands& o, std::string& detail) {
        // The low 32 bits of a shifted draw give ints of both signs and of all magnitudes.
        const int i = static_cast<int>(static_cast<std::uint32_t>(o.Shifted()));
        detail = std::to_string(i);
        return Same(Float80(i), Portable(static_cast<long double>(i)));
    });
    Sweep("to double", 0x70D0, kPairs, [](Operands& o, std::string& detail) {
        const Float80 x = o.Single('d');
        const double got = ToDouble(x);
        const double expected = static_cast<double>(Hardware(x));
        detail = Hex(x) + " gave " + std::to_string(DoubleBits(got)) + ", x87 " + std::to_string(DoubleBits(expected));
        return DoubleBits(got) == DoubleBits(expected);
    });
    Sweep("round to integer", 0x1217, kPairs, [](Operands& o, std::string& detail) {
        const Float80 x = o.Single('i');
        detail = Hex(x);
        // lrintl follows the current rounding mode, by default to nearest even. For a NaN or a
        // value out of range the x87 stores INT64_MIN, which RoundToInt64 has to match.
        return RoundToInt64(x) == std::lrintl(Hardware(x));
    });
}

// The decimal digits against the C library's correctly rounded conversion:
// the moderate exponents the velocities have, and the whole range.
TEST(Float80AgainstX87Test, DecimalDigitsMatchTheCLibrary) {
    Sweep("decimal digits", 0xD161, kPairs, [](Operands& o, std::string& detail) {
        // One case in a thousand draws from the whole exponent range; the others stay within 2^-70
        // to 2^70.
        Float80 x = o.Below(1000) == 0 ? o.Any() : o.Single('m');
        if (IsNaN(x) || IsInf(x))
            x = Float80(0.5);
        char buffer[64];
        // One digit before the point and 17 after it make the 18 digits of Decimal18. The absolute
        // value is printed because Decimal18 gives no sign.
        std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(Hardware(x)));
        const DecimalDigits d = Decimal18(x);
        std::string got = std::string(1, d.digits[0]) + "." + std::string(d.digits.begin() + 1, d.digits.end());
        char exponent[16];
        // %e writes a sign and at least two exponent digits, and %+03d does the same: 0 becomes
        // e+00 and -4951 becomes e-4951.
        std::snprintf(exponent, sizeof exponent, "e%+03d", d.exponent);
        got += exponent;
        detail = Hex(x) + " gave " + got + ", C library " + buffer;
        return got == buffer;
    });
}

#endif

} // namespace
} // namespace kulomir
