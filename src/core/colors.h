// The picture's colours, as 0x00BBGGRR values: blue in the high byte, red in
// the low one. Shared by the drawing list and every painter that replays it.
#pragma once

namespace kulomir {

using TColor = unsigned int;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clPurple = 0x800080;

} // namespace kulomir
