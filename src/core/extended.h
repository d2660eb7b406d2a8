// The one number type of the core's intermediate arithmetic: 80-bit extended,
// a 64-bit significand and a 15-bit exponent, rounded to nearest even.
//
// The program's numbers were defined with x87 extended intermediates. With
// GCC or Clang on x86-64 `long double` is that format and the hardware does
// the work; everywhere else (ARM64, WebAssembly: there `long double` is a
// 128-bit software float) the core uses Float80, which gives the same bits in
// software. KULOMIR_PORTABLE_EXTENDED=1 forces Float80 on x86-64 too.
#pragma once

#include "core/float80.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#if !defined(KULOMIR_PORTABLE_EXTENDED)
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__) && __LDBL_MANT_DIG__ == 64
#define KULOMIR_PORTABLE_EXTENDED 0
#else
#define KULOMIR_PORTABLE_EXTENDED 1
#endif
#endif

#if !KULOMIR_PORTABLE_EXTENDED && !(defined(__x86_64__) && __LDBL_MANT_DIG__ == 64)
#error "long double is not the x87 extended format here: build with KULOMIR_PORTABLE_EXTENDED"
#endif

namespace kulomir {

#if KULOMIR_PORTABLE_EXTENDED
using Extended = Float80;
#else
using Extended = long double;
#endif

// The hardware type's counterparts of Float80's free functions, so that code
// written against Extended reads the same with either type.
#if defined(__x86_64__) && __LDBL_MANT_DIG__ == 64
inline long double Abs(long double x) { return std::fabs(x); }
inline bool SignBit(long double x) { return std::signbit(x); }
inline bool IsNaN(long double x) { return std::isnan(x); }
inline bool IsInf(long double x) { return std::isinf(x); }
inline double ToDouble(long double x) { return static_cast<double>(x); }
// lrintl: one x87 instruction, halves to even in the default rounding mode.
inline std::int64_t RoundToInt64(long double x) { return std::lrintl(x); }
inline DecimalDigits Decimal18(long double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(x));
    DecimalDigits d;
    d.digits[0] = buffer[0];
    for (int i = 1; i < 18; ++i)
        d.digits[i] = buffer[i + 1];
    d.exponent = std::stoi(buffer + 20);
    return d;
}
#endif

} // namespace kulomir
