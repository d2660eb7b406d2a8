// Whole-number and fixed-notation text.
//
// The fixed format first writes its argument with 18 significant digits (the
// precision of an extended number), then rounds those digits at the last
// kept one, halves away from zero. So 0.005L, which is a hair below 0.005 in
// binary, is written 0.01 as a reader of the number expects.
#include "core/number_text.h"

#include <algorithm>
#include <cmath>

namespace kulomir {

std::string IntToStr(int value) { return std::to_string(value); }

std::string FloatToStrF(Extended value, int precision, int digits, std::string_view decimalSeparator) {
    const bool negative = SignBit(value);
    if (IsNaN(value)) {
        return "NAN";
    }
    if (IsInf(value)) {
        return negative ? "-INF" : "INF";
    }

    // The number as 18 significant decimal digits, the most an extended
    // value carries: d.ddddddddddddddddd x 10^exponent.
    const DecimalDigits decimal = Decimal18(value);
    const std::string mantissa(decimal.digits.begin(), decimal.digits.end());
    const int exponent = decimal.exponent;

    // Split into integer and fraction digits.
    std::string integerPart;
    std::string fraction;
    if (exponent >= 0) {
        std::string padded = mantissa;
        if (static_cast<int>(padded.size()) < exponent + 1) {
            padded.append(static_cast<std::size_t>(exponent + 1) - padded.size(), '0');
        }
        integerPart = padded.substr(0, static_cast<std::size_t>(exponent + 1));
        fraction = padded.substr(static_cast<std::size_t>(exponent + 1));
    } else {
        integerPart = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    fraction.append(static_cast<std::size_t>(digits + 1), '0');

    // Decimals kept: `digits`, fewer where the integer part already uses up
    // the significant digits.
    const int integerDigits = integerPart == "0" ? 0 : static_cast<int>(integerPart.size());
    const int keep = std::max(0, std::min(digits, precision - integerDigits));

    std::string kept = integerPart + fraction.substr(0, static_cast<std::size_t>(keep));
    if (fraction[static_cast<std::size_t>(keep)] >= '5') {
        // Round the digit string up: away from zero, as it is a magnitude.
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
        }
    }

    const std::string integerText = kept.substr(0, kept.size() - static_cast<std::size_t>(keep));
    std::string fractionText = kept.substr(kept.size() - static_cast<std::size_t>(keep));
    fractionText.append(static_cast<std::size_t>(digits - keep), '0');

    std::string result;
    const bool allZero = std::all_of(kept.begin(), kept.end(), [](char c) { return c == '0'; });
    if (negative && !allZero) {
        result += '-';
    }
    result += integerText;
    if (digits > 0) {
        result += decimalSeparator;
        result += fractionText;
    }
    return result;
}

std::string FixedText(double value, int decimals, std::string_view decimalSeparator) {
    decimals = std::clamp(decimals, 0, 3);
    if (!(std::fabs(value) < 1e12))
        return FloatToStrF(Extended(value), 18, decimals, decimalSeparator);
    // A double has 53 significant bits and 10^3 = 125 x 8 adds 7 to them:
    // the scaled value is exact in the 64 bits of an extended significand,
    // and so is its distance from the nearest integer, so a tie is found
    // exactly and no digit is rounded twice.
    std::int64_t power = 1;
    for (int i = 0; i < decimals; ++i)
        power *= 10;
    const Extended scaled = Abs(Extended(value) * Extended(static_cast<double>(power)));
    std::int64_t units = RoundToInt64(scaled); // nearest, a tie to even
    if (Extended(static_cast<double>(units)) - scaled == Extended(-0.5))
        ++units; // a tie goes away from zero
    std::string text = std::to_string(units / power);
    if (value < 0.0 && units != 0)
        text.insert(text.begin(), '-');
    if (decimals > 0) {
        std::string fraction = std::to_string(units % power);
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += decimalSeparator;
        text += fraction;
    }
    return text;
}

} // namespace kulomir
