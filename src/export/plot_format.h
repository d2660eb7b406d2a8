// Which picture format a plot is written in, told by its file name. No Qt
// here, so the command line can check a name before anything starts.
#pragma once

#include <optional>
#include <string_view>

namespace kulomir {

enum class PlotFormat { Svg, Png };

// By the file name's extension, .svg or .png in any letter case; nothing
// for anything else.
std::optional<PlotFormat> PlotFormatForPath(std::string_view path);

} // namespace kulomir
