// Number-to-text conversions of the picture and the labels (whole numbers,
// velocities in the picture's fixed format) and of the measurements (a fixed
// number of decimals, correctly rounded).
#pragma once

#include "core/extended.h"

#include <string>
#include <string_view>

namespace kulomir {

// Decimal text of a whole number, "-3" for -3.
std::string IntToStr(int value);

// A count for people: its digits in groups of three from the right, with
// `groupSeparator` between them, once it has five digits or more
// ("1500" but "15 000", "1 500 000"), as schools write them.
std::string GroupedCountText(long long value, std::string_view groupSeparator);

// Fixed notation with `digits` decimals rounded to at most `precision`
// significant digits, as the picture writes velocities (precision 4,
// digits 2). Halves at the last kept digit go away from zero (0.625 gives
// "0.63"); a value that is zero or rounds to zero is written without a minus
// sign. `decimalSeparator` is the user's locale's ("," under Polish).
// Meant for |value| < 10000, which the velocities never reach. Infinities
// and NaN are written "INF", "-INF" and "NAN".
std::string FloatToStrF(Extended value, int precision, int digits, std::string_view decimalSeparator);

// Fixed notation with exactly `decimals` decimals (0 to kMaxFixedDecimals)
// of the decimal a person reads the value as: the shortest that reads back
// to the double, rounded once, a half away from zero as it is taught at
// school. 101.25 gives "101,25", 180 gives "180,00", 0.125 gives "0,13", and
// 2.675 and 1.815, a hair below them in binary, give "2,68" and "1,82". A
// value that rounds to zero has no minus sign. The one writer of a number
// with a fixed count of decimals: every p, E, velocity, time and coefficient
// that "Pomiary", the clipboard and the saved file show, and the plot's
// scales and parameters. Meant for |value| < 10^12; beyond, and for
// infinities and NaN, the text is FloatToStrF's with 18 significant digits.
// Past the shortest decimal's digits the decimals are zeros.
inline constexpr int kMaxFixedDecimals = 1074; // the places of the least double
std::string FixedText(double value, int decimals, std::string_view decimalSeparator);

} // namespace kulomir
