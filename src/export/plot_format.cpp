// The plot's format from its file name.
#include "export/plot_format.h"

#include <algorithm>
#include <cctype>

namespace kulomir {

std::optional<PlotFormat> PlotFormatForPath(std::string_view path) {
    const auto endsWith = [&](std::string_view suffix) {
        // A name that is only the extension (".svg") is no name.
        if (path.size() <= suffix.size() || path[path.size() - suffix.size() - 1] == '/')
            return false;
        const std::string_view tail = path.substr(path.size() - suffix.size());
        return std::equal(tail.begin(), tail.end(), suffix.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (endsWith(".svg"))
        return PlotFormat::Svg;
    if (endsWith(".png"))
        return PlotFormat::Png;
    return std::nullopt;
}

} // namespace kulomir
