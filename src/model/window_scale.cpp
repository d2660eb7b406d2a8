// How large the desktop draws its windows.
#include "model/window_scale.h"

#include "core/shortest.h"

namespace kulomir {

std::string WindowScaleValue(double scale) {
    std::string text;
    AppendShortest(text, scale);
    return text;
}

std::optional<double> ParseWindowScale(std::string_view value) {
    // The match is on text, not number: "1.5" equals what WindowScaleValue writes for 1.5, while
    // "1.50" or an empty string matches no choice and gives nullopt.
    for (const double scale : kWindowScales)
        if (value == WindowScaleValue(scale))
            return scale;
    return std::nullopt;
}

std::string WindowScaleText(double scale, std::string_view decimalSeparator) {
    std::string value = WindowScaleValue(scale);
    std::string text;
    for (const char c : value) {
        // The separator may be longer than one byte, so it is appended as a string.
        if (c == '.')
            text += decimalSeparator;
        else
            text += c;
    }
    return text + "\u00d7";
}

std::optional<double> StartUpWindowScale(std::string_view environmentFactor, std::string_view remembered) {
    if (!environmentFactor.empty())
        return std::nullopt; // the user's own, left as it is
    const std::optional<double> scale = ParseWindowScale(remembered);
    // A remembered "1" ends like an unreadable value, with no scale to apply.
    if (!scale || *scale == 1.0)
        return std::nullopt;
    return scale;
}

} // namespace kulomir
