// Formatting of the CSV trace rows.
#include "cli/trace.h"

#include "core/totals.h"

#include <charconv>

namespace kulomir::cli {

namespace {

// A whole number; the doubles go through AppendShortest.
template <typename Whole> void AppendWhole(std::string& out, Whole value) {
    char buffer[40];
    // The long long and int32_t values passed here take at most 20 characters, sign included, so
    // the buffer cannot overflow; to_chars writes no terminator, hence the append up to
    // result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace

std::string_view TraceHeader() { return "frame,x1,v1,x2,v2,px1,px2,tip1,tip2,collided,text1,text2,p,ke\n"; }

void AppendTraceRow(std::string& out, long long frame, const TSimState& s, std::string_view text1,
                    std::string_view text2) {
    AppendWhole(out, frame);
    // Values match TraceHeader by position alone, so a column added or moved here must change
    // there too.
    for (const double value : {s.x1, s.v1, s.x2, s.v2}) {
        out += ',';
        AppendShortest(out, value);
    }
    for (const std::int32_t value : {s.px1, s.px2, s.tip1, s.tip2, s.collided}) {
        out += ',';
        AppendWhole(out, value);
    }
    out += ',';
    // A decimal comma in the text would split the column if it were not quoted.
    AppendCsvField(out, text1);
    out += ',';
    AppendCsvField(out, text2);
    const Totals totals = TotalsOf(s);
    for (const double value : {totals.p, totals.ke}) {
        out += ',';
        AppendShortest(out, value);
    }
    out += '\n';
}

} // namespace kulomir::cli
