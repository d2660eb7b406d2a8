// How large the desktop draws its windows: a teacher's choice for a
// projector, from the Pomoc menu, remembered for the next start. The
// designed size (1x) is the default; the window system's own scale (a
// QT_SCALE_FACTOR set by the user) comes before the choice.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kulomir {

// The choices, the designed size first.
inline constexpr std::array<double, 4> kWindowScales{1.0, 1.25, 1.5, 2.0};

// A remembered value ("1.5"), if it is one of the choices.
std::optional<double> ParseWindowScale(std::string_view value);
// How the settings keep a choice: "1", "1.25", "1.5", "2".
std::string WindowScaleValue(double scale);
// A choice as the menu shows it: "1,5×" under a decimal comma.
std::string WindowScaleText(double scale, std::string_view decimalSeparator);

// The scale the windows get at start-up: the user's own scale factor of the
// window system where one is set, else the remembered choice, else none.
std::optional<double> StartUpWindowScale(std::string_view environmentFactor, std::string_view remembered);

} // namespace kulomir
