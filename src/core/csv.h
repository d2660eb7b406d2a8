// A field of a CSV text, for every CSV the program writes: the renderer's
// trace and the events table's "Zapisz CSV...".
#pragma once

#include <string>
#include <string_view>

namespace kulomir {

// Appends `field` as it stands, or in double quotes with its quotes doubled
// when it holds the field separator, a quote or a line break (CR or LF), as
// RFC 4180 has it: " v1 = 4.00" as it is, " v1 = 4,00" in quotes between
// commas, and without quotes between semicolons.
void AppendCsvField(std::string& out, std::string_view field, char separator = ',');

} // namespace kulomir
