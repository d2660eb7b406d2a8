// Quoting of a CSV field.
#include "core/csv.h"

namespace kulomir {

void AppendCsvField(std::string& out, std::string_view field, char separator) {
    const char special[] = {separator, '"', '\r', '\n'};
    // The array has no terminating null, so its size is passed explicitly.
    if (field.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        // Inner quotes are doubled: a"b is written as "a""b", which readers turn back into a"b.
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace kulomir
