// The shortest decimal text of a double that reads back to exactly that
// double, written by the core itself so that every build (the web one too,
// whose C library would otherwise bring printf and strtod along) writes the
// same bytes.
#pragma once

#include <array>
#include <string>

namespace kulomir {

// Appends the fewest significant digits that read back (rounding to nearest,
// ties to even) to exactly `value`; among equally short texts the one
// nearest to the value, then the one with an even last digit. Laid out as
// plain decimals ("0.001", "-30", "201.33336") or with an exponent of at
// least two digits ("1e-04", "1.5e+16"), whichever is shorter, plain on a
// tie; a plain whole number is written with all its exact digits
// ("12345678901234567168"). Zero is "0" or "-0"; "inf", "-inf", "nan",
// "-nan" for the rest. Byte for byte the text of std::to_chars(value) of
// the C++ library of the desktop build.
void AppendShortest(std::string& out, double value);

// The same shortest digits of a finite, nonzero |value|, unlaid:
// 0.d1 d2 ... dn x 10^exponent, with n = count (at most 17) and d1 != 0.
// 1.815 gives "1815" and exponent 1.
struct ShortestDecimal {
    std::array<char, 17> digits{};
    int count = 0;
    int exponent = 0;
};
ShortestDecimal ShortestDecimalOf(double magnitude);

} // namespace kulomir
