// Number-to-text conversions of the picture and the labels: whole numbers,
// and velocities in fixed notation with two decimals.
#pragma once

#include "core/extended.h"

#include <string>
#include <string_view>

namespace kulomir {

// Decimal text of a whole number, "-3" for -3.
std::string IntToStr(int value);

// Fixed notation with `digits` decimals rounded to at most `precision`
// significant digits, as the picture writes velocities (precision 4,
// digits 2). Halves at the last kept digit go away from zero (0.625 gives
// "0.63"); a value that is zero or rounds to zero is written without a minus
// sign. `decimalSeparator` is the user's locale's ("," under Polish).
// Meant for |value| < 10000, which the velocities never reach. Infinities
// and NaN are written "INF", "-INF" and "NAN".
std::string FloatToStrF(Extended value, int precision, int digits, std::string_view decimalSeparator);

} // namespace kulomir
