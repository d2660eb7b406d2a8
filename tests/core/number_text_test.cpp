// The texts of whole numbers, of velocities and of the measurements, against
// values written out by hand.
#include "core/number_text.h"

#include "core/language.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace kulomir {
namespace {

TEST(IntToStrTest, WritesSignedDecimals) {
    EXPECT_EQ(IntToStr(4), "4");
    EXPECT_EQ(IntToStr(-3), "-3");
    EXPECT_EQ(IntToStr(0), "0");
}

struct FixedCase {
    long double value;
    const char* point; // with a decimal point
    const char* comma; // with a decimal comma
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << static_cast<double>(c.value) << " -> " << c.point; }

class FloatToStrFTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FloatToStrFTest, FixedTwoDecimalsFourSignificantDigits) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FloatToStrF(c.value, 4, 2, "."), c.point);
    EXPECT_EQ(FloatToStrF(c.value, 4, 2, ","), c.comma);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStrFTest,
    testing::Values(FixedCase{4.0L, "4.00", "4,00"}, FixedCase{-3.0L, "-3.00", "-3,00"},
                    // Halves go away from zero (halves to even would give 0.62).
                    FixedCase{0.625L, "0.63", "0,63"}, FixedCase{-0.625L, "-0.63", "-0,63"},
                    FixedCase{0.125L, "0.13", "0,13"}, FixedCase{2.375L, "2.38", "2,38"},
                    // Never "-0.00".
                    FixedCase{-0.004L, "0.00", "0,00"}, FixedCase{-0.0L, "0.00", "0,00"},
                    FixedCase{0.0L, "0.00", "0,00"}, FixedCase{-1e-300L, "0.00", "0,00"},
                    FixedCase{-std::numeric_limits<long double>::denorm_min(), "0.00", "0,00"},
                    FixedCase{-0.005L, "-0.01", "-0,01"}, FixedCase{0.005L, "0.01", "0,01"},
                    FixedCase{-0.005, "-0.01", "-0,01"}, FixedCase{0.015, "0.01", "0,01"},
                    // A value just below a half is not rounded up.
                    FixedCase{0.00499999999L, "0.00", "0,00"}, FixedCase{40.0L / 3.0L, "13.33", "13,33"},
                    FixedCase{-40.0L / 3.0L, "-13.33", "-13,33"},
                    // Four significant digits before two decimals.
                    FixedCase{123.456L, "123.50", "123,50"}, FixedCase{1234.5678L, "1235.00", "1235,00"},
                    FixedCase{9.999L, "10.00", "10,00"}, FixedCase{999.96L, "1000.00", "1000,00"},
                    FixedCase{0.999L, "1.00", "1,00"}, FixedCase{6.0L, "6.00", "6,00"},
                    FixedCase{0.625000000000000001L, "0.63", "0,63"}),
    [](const testing::TestParamInfo<FixedCase>& param) { return "case" + std::to_string(param.index); });

TEST(FloatToStrFTest, ExtendedQuotientsOfVelocities) {
    // The picture writes velocity / 10. The common velocity 6.25 of masses
    // 5 and 3 gives 0.625 = 5/8, exactly a half at the third decimal.
    EXPECT_EQ(FloatToStrF(6.25L / 10.0L, 4, 2, ","), "0,63");
    // 1.5625 / 10 = 0.15625, a true half at the third decimal: 0.16.
    EXPECT_EQ(FloatToStrF(1.5625L / 10.0L, 4, 2, "."), "0.16");
}

// Counts for people, as schools write them: grouped from five digits on.
TEST(GroupedCountTextTest, GroupsOfThreeFromFiveDigitsOn) {
    const struct {
        long long value;
        const char* polish;
        const char* english;
    } cases[] = {
        {0, "0", "0"},
        {1500, "1500", "1500"},
        {9999, "9999", "9999"},
        {10000, "10\u00A0000", "10,000"},
        {100000, "100\u00A0000", "100,000"},
        {1500000, "1\u00A0500\u00A0000", "1,500,000"},
        {-12345, "-12\u00A0345", "-12,345"},
        {-1234, "-1234", "-1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GroupedCountText(c.value, GroupSeparator(Language::Polish)), c.polish);
        EXPECT_EQ(GroupedCountText(c.value, GroupSeparator(Language::Ukrainian)), c.polish);
        EXPECT_EQ(GroupedCountText(c.value, GroupSeparator(Language::English)), c.english);
    }
}

// The measurements' format: exactly the digits asked for, of the decimal a
// person reads the double as (the shortest that reads back to it), rounded
// once with a half away from zero. Where the picture's format keeps four
// significant digits, this one keeps every digit up to the decimals.
TEST(FixedTextTest, DecimalsAsAskedRoundedOnceFromTheDecimalThePersonReads) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {101.25, 2, "101,25"}, // 5 x 4.5^2: the picture's format writes "101,30"
        {180.0, 2, "180,00"},  // 5 x 6^2 x 2 / 2, the largest energy
        {-180.0, 2, "-180,00"},
        {12.5, 2, "12,50"},
        {-3.0, 2, "-3,00"},
        {10.125, 2, "10,13"}, // 81/8 exactly: a tie goes away from zero
        {-10.125, 2, "-10,13"},
        {0.125, 2, "0,13"},
        // Ties that binary cannot hold: the double is a hair below the
        // decimal (2.67499999999999982236431605997495353221893310546875,
        // 1.00499999999999989341858963598497211933135986328125, ...), and a
        // pupil who computes 2.675 by hand rounds it up.
        {2.675, 2, "2,68"},
        {1.815, 2, "1,82"},
        {-1.815, 2, "-1,82"},
        {1.005, 2, "1,01"},
        {0.285, 2, "0,29"},
        {8.345, 2, "8,35"},
        {1.0005, 3, "1,001"},
        {0.0005, 3, "0,001"}, // 0.0005000000000000000104...: above the half anyway
        {2.5, 0, "3"},
        // The neighbours of such a double stand for other decimals and round
        // as their digits say: 1.8149999999999997 and 1.8150000000000002.
        {1.8149999999999997, 2, "1,81"},
        {1.8150000000000002, 2, "1,82"},
        {0.015625, 2, "0,02"}, // 1/64 = 0.015625: not a tie at two decimals, above it
        {-0.004, 2, "0,00"},   // rounds to zero: no minus sign
        {-0.0, 2, "0,00"},
        {1e-300, 2, "0,00"},
        {-0.005, 2, "-0,01"},    // -0.005000000000000000104... is past the half
        {999.995, 2, "1000,00"}, // carries into a new digit
        {99999999999.995, 2, "100000000000,00"},
        {2.1667100000000002, 3, "2,167"}, // 65 x 0.033334, the default run's first collision
        {37.5, 0, "38"},                  // no decimals: no separator
        {-0.5, 0, "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FixedText(c.value, c.decimals, ","), c.text);
    }
    EXPECT_EQ(FixedText(101.25, 2, "."), "101.25");
}

// Past three decimals (the plot's scales over a small span) the same rule:
// the shortest decimal cut and rounded once, a half away from zero, and
// zeros past its digits rather than the binary value's (0.1 is
// 0.1000000000000000055511... in binary).
TEST(FixedTextTest, ManyDecimalsRoundTheShortestDecimalAndPadWithZeros) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.1, 20, "0,10000000000000000000"},
        {12.5, 5, "12,50000"},
        {1234.5678, 4, "1234,5678"},
        {0.00005, 4, "0,0001"},         // a half away from zero
        {-1.23456785, 7, "-1,2345679"}, // the decimal's half, whatever the binary
        {999.99995, 4, "1000,0000"},    // carries into a new digit
        {2.5e-18, 19, "0,0000000000000000025"},
        {-2.5e-18, 18, "-0,000000000000000003"},
        {-1e-20, 4, "0,0000"}, // rounds to zero: no minus sign
        {0.0, 6, "0,000000"},
        {-0.0, 4, "0,0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FixedText(c.value, c.decimals, ","), c.text);
    }
    EXPECT_EQ(FixedText(0.25, 4, "."), "0.2500");
}

} // namespace
} // namespace kulomir
