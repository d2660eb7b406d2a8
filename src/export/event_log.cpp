// Rows of the event log, numbers in their shortest exact form.
#include "event_log.h"

#include "extended.h"
#include "totals.h"

#include <charconv>

namespace kulomir {

namespace {

// Builds the event log as text appended to the caller's string. AppendEventRows turns one frame's
// events into lines in the header's column order, taking momentum and energy from TotalsOf and
// passing numbers through Field to AppendShortest. The comma goes before the value, so a line's
// first column is written without Field. The header is not added here; the caller puts it first.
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

void AppendShortest(std::string& out, double value) {
    // The longest shortest form of a double has 24 characters, so 32 are enough. to_chars writes
    // no terminating zero, hence the append up to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendEventRows(std::string& out, long long frame, const TSimState& s, const StepEvents& events) {
    if (events.count == 0)
        return;
    const double t = ToDouble(Extended(static_cast<double>(frame)) * Extended(s.dt));
    for (int i = 0; i < events.count; ++i) {
        const StepEvent& event = events.items[i];
        // Each event carries its own velocities, so two events of one frame get separate totals;
        // the masses are the same for both.
        const Totals before = TotalsOf(s.m1, event.v1Before, s.m2, event.v2Before);
        const Totals after = TotalsOf(s.m1, event.v1After, s.m2, event.v2After);
        out += std::to_string(frame);
        Field(out, t);
        out += ',';
        out += EventName(event.kind);
        Field(out, event.v1Before);
        Field(out, event.v2Before);
        Field(out, event.v1After);
        Field(out, event.v2After);
        Field(out, before.p);
        Field(out, after.p);
        Field(out, before.ke);
        Field(out, after.ke);
        // Written even when no value follows, so that every row has twelve columns.
        out += ',';
        const Extended approach = Extended(event.v1Before) - Extended(event.v2Before);
        if (event.kind == StepEventKind::Collision && approach != Extended(0))
            AppendShortest(out, ToDouble((Extended(event.v2After) - Extended(event.v1After)) / approach));
        out += '\n';
    }
}

} // namespace kulomir
