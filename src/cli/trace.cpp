// Formatting of the CSV trace rows.
#include "cli/trace.h"

#include "core/totals.h"

#include <charconv>

namespace kulomir::cli {

namespace {

template <typename Number> void AppendNumber(std::string& out, Number value) {
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace

std::string_view TraceHeader() { return "frame,x1,v1,x2,v2,px1,px2,tip1,tip2,collided,text1,text2,p,ke\n"; }

void AppendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendShortest(std::string& out, double value) { AppendNumber(out, value); }

void AppendTraceRow(std::string& out, long long frame, const TSimState& s, std::string_view text1,
                    std::string_view text2) {
    AppendNumber(out, frame);
    for (const double value : {s.x1, s.v1, s.x2, s.v2}) {
        out += ',';
        AppendShortest(out, value);
    }
    for (const std::int32_t value : {s.px1, s.px2, s.tip1, s.tip2, s.collided}) {
        out += ',';
        AppendNumber(out, value);
    }
    out += ',';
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
