// Rows of the event log, numbers in their shortest exact form.
#include "core/event_log.h"

#include "core/extended.h"
#include "core/totals.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kulomir {

namespace {

void Field(std::string& out, double value) {
    out += ',';
    AppendShortest(out, value);
}

} // namespace

std::string_view EventLogHeader() {
    return "frame,t,event,v1_before,v2_before,v1_after,v2_after,p_before,p_after,ke_before,ke_after,e_measured\n";
}

std::string_view EventName(StepEventKind kind) {
    switch (kind) {
    case StepEventKind::Wall1Left:
        return "wall1_left";
    case StepEventKind::Wall1Right:
        return "wall1_right";
    case StepEventKind::Wall2Left:
        return "wall2_left";
    case StepEventKind::Wall2Right:
        return "wall2_right";
    case StepEventKind::Collision:
        return "collision";
    }
    return "unknown";
}

#if defined(__EMSCRIPTEN__)
// The library of the web build has no std::to_chars for double: the same
// text from printf. The fewest significant digits that read back exactly,
// then the shorter of the plain and the exponent form, the plain one on a
// tie, as std::to_chars writes them.
void AppendShortest(std::string& out, double value) {
    if (value == 0.0) {
        out += std::signbit(value) ? "-0" : "0";
        return;
    }
    char buffer[40];
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    const std::string scientific(buffer);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string mantissa;
    for (char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9')
            mantissa += c;
    const std::string sign = value < 0.0 ? "-" : "";
    std::string plain;
    if (exponent >= digits - 1)
        plain = mantissa + std::string(static_cast<std::size_t>(exponent - digits + 1), '0');
    else if (exponent >= 0)
        plain = mantissa.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                mantissa.substr(static_cast<std::size_t>(exponent + 1));
    else
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    plain = sign + plain;
    out += plain.size() <= scientific.size() ? plain : scientific;
}
#else
void AppendShortest(std::string& out, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}
#endif

void AppendEventRows(std::vector<EventRow>& rows, long long frame, const TSimState& s, const StepEvents& events) {
    if (events.count == 0)
        return;
    // The frame number is exact in an extended significand (64 bits).
    const double t = ToDouble(Extended(static_cast<double>(frame)) * Extended(s.dt));
    for (int i = 0; i < events.count; ++i) {
        const StepEvent& event = events.items[i];
        const Totals before = TotalsOf(s.m1, event.v1Before, s.m2, event.v2Before);
        const Totals after = TotalsOf(s.m1, event.v1After, s.m2, event.v2After);
        EventRow row;
        row.frame = frame;
        row.t = t;
        row.kind = event.kind;
        row.v1Before = event.v1Before;
        row.v2Before = event.v2Before;
        row.v1After = event.v1After;
        row.v2After = event.v2After;
        row.pBefore = before.p;
        row.pAfter = after.p;
        row.keBefore = before.ke;
        row.keAfter = after.ke;
        const Extended approach = Extended(event.v1Before) - Extended(event.v2Before);
        if (event.kind == StepEventKind::Collision && approach != Extended(0.0)) {
            row.hasMeasuredE = true;
            row.eMeasured = ToDouble((Extended(event.v2After) - Extended(event.v1After)) / approach);
        }
        rows.push_back(row);
    }
}

void AppendEventLine(std::string& out, const EventRow& row) {
    out += std::to_string(row.frame);
    Field(out, row.t);
    out += ',';
    out += EventName(row.kind);
    Field(out, row.v1Before);
    Field(out, row.v2Before);
    Field(out, row.v1After);
    Field(out, row.v2After);
    Field(out, row.pBefore);
    Field(out, row.pAfter);
    Field(out, row.keBefore);
    Field(out, row.keAfter);
    out += ',';
    if (row.hasMeasuredE)
        AppendShortest(out, row.eMeasured);
    out += '\n';
}

void AppendEventRows(std::string& out, long long frame, const TSimState& s, const StepEvents& events) {
    if (events.count == 0)
        return;
    std::vector<EventRow> rows;
    AppendEventRows(rows, frame, s, events);
    for (const EventRow& row : rows)
        AppendEventLine(out, row);
}

} // namespace kulomir
