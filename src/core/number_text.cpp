// Whole-number and fixed-notation text.
//
// The fixed format first writes its argument with 18 significant digits (the
// precision of an extended number), then rounds those digits at the last
// kept one, halves away from zero. So 0.005L, which is a hair below 0.005 in
// binary, is written 0.01 as a reader of the number expects.
#include "core/number_text.h"

#include "core/shortest.h"

#include <algorithm>
#include <cmath>

namespace kulomir {

std::string IntToStr(int value) { return std::to_string(value); }

std::string GroupedCountText(long long value, std::string_view groupSeparator) {
    const std::string digits = std::to_string(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    if (digits.size() - sign < 5)
        return digits;
    std::string text = digits.substr(0, sign);
    for (std::size_t i = sign; i < digits.size(); ++i) {
        if (i > sign && (digits.size() - i) % 3 == 0)
            text += groupSeparator;
        text += digits[i];
    }
    return text;
}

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

namespace {

// The text of `units` / 10^decimals with its sign.
std::string UnitsText(std::int64_t units, bool negative, int decimals, std::int64_t power,
                      std::string_view decimalSeparator) {
    std::string text = std::to_string(units / power);
    if (negative && units != 0)
        text.insert(text.begin(), '-');
    if (decimals > 0) {
        std::string fraction = std::to_string(units % power);
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += decimalSeparator;
        text += fraction;
    }
    return text;
}

// |value| x 10^decimals rounded, a half away from zero, from the shortest
// decimal that reads back to the value: digits 0.d1...dn x 10^exponent.
std::int64_t UnitsOfShortest(double magnitude, int decimals) {
    const ShortestDecimal d = ShortestDecimalOf(magnitude);
    const int kept = d.exponent + decimals; // digits before the cut
    std::int64_t units = 0;
    for (int i = 0; i < kept; ++i)
        units = units * 10 + (i < d.count ? d.digits[static_cast<std::size_t>(i)] - '0' : 0);
    if (kept >= 0 && kept < d.count && d.digits[static_cast<std::size_t>(kept)] >= '5')
        ++units; // the first digit cut off is 5 or more: at least a half
    return units;
}

// The text of `value` with `decimals` decimals, cut from its shortest
// decimal 0.d1...dn x 10^exponent and rounded once, a half away from zero,
// in decimal digits: any count of decimals, for |value| < 10^12.
std::string ShortestFixedText(double value, int decimals, std::string_view decimalSeparator) {
    // The digits of |value| x 10^decimals up to the cut, the whole part first.
    std::string kept;
    if (value != 0.0) {
        const ShortestDecimal d = ShortestDecimalOf(std::fabs(value));
        const int cut = d.exponent + decimals;
        for (int i = 0; i < cut; ++i)
            kept += i < d.count ? d.digits[static_cast<std::size_t>(i)] : '0';
        if (cut >= 0 && cut < d.count && d.digits[static_cast<std::size_t>(cut)] >= '5') {
            // At least a half cut off: one more in the last kept place.
            auto digit = kept.rbegin();
            for (; digit != kept.rend() && *digit == '9'; ++digit)
                *digit = '0';
            if (digit == kept.rend())
                kept.insert(kept.begin(), '1');
            else
                ++*digit;
        }
    }
    const bool zero = std::all_of(kept.begin(), kept.end(), [](char c) { return c == '0'; });
    if (kept.size() <= static_cast<std::size_t>(decimals))
        kept.insert(0, static_cast<std::size_t>(decimals) + 1 - kept.size(), '0');
    const std::size_t whole = kept.size() - static_cast<std::size_t>(decimals);
    std::string text = value < 0.0 && !zero ? "-" : "";
    text.append(kept, 0, whole);
    text += decimalSeparator;
    text.append(kept, whole);
    return text;
}

} // namespace

std::string FixedText(double value, int decimals, std::string_view decimalSeparator) {
    decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
    if (!(std::fabs(value) < 1e12))
        return FloatToStrF(Extended(value), 18, decimals, decimalSeparator);
    if (decimals > 3)
        return ShortestFixedText(value, decimals, decimalSeparator);
    // A double has 53 significant bits and 10^3 = 125 x 8 adds 7 to them:
    // the scaled value is exact in the 64 bits of an extended significand,
    // and so is its distance from the nearest integer and from the nearest
    // half.
    std::int64_t power = 1;
    for (int i = 0; i < decimals; ++i)
        power *= 10;
    if (decimals > 3)
        return ShortestFixedText(value, decimals, decimalSeparator);
    const Extended scaled = Abs(Extended(value) * Extended(static_cast<double>(power)));
    std::int64_t units = RoundToInt64(scaled); // nearest, a tie to even
    const Extended fromHalf = Abs(Abs(Extended(static_cast<double>(units)) - scaled) - Extended(0.5));
    // A person writes the decimal the value stands for (1.815, whose double
    // is a hair below it, rounds to 1,82) and takes a half away from zero.
    // The two roundings can differ only where a half of the last place lies
    // among the numbers that read back to this double: within half a step of
    // it, less than |value| x 2^-53. There the shortest decimal is rounded.
    const double reach = std::fabs(value) * static_cast<double>(power) * 0x1p-51;
    if (fromHalf <= Extended(reach) && value != 0.0)
        units = UnitsOfShortest(std::fabs(value), decimals);
    return UnitsText(units, value < 0.0, decimals, power, decimalSeparator);
}

} // namespace kulomir
