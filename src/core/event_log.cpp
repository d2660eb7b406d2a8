// What counts as an event, the rows of the event log in the picture's units,
// and their machine form with numbers in their shortest exact form.
#include "core/event_log.h"

#include "core/extended.h"
#include "core/totals.h"

namespace kulomir {

namespace {

using Ext = Extended;

// 0.005 of the picture's units is 1 / 200 of them: a change is seen when
// |dv| / vscale >= 1 / 200, compared as |dv| x 200 >= vscale so that the
// bound itself is exact.
constexpr int kSeenChangesPerUnit = 200;

bool Seen(double before, double after, std::int32_t vscale) {
    return Abs(Ext(after) - Ext(before)) * Ext(kSeenChangesPerUnit) >= Ext(vscale);
}

void Field(std::string& out, double value) {
    out += ',';
    AppendShortest(out, value);
}

void OptionalField(std::string& out, bool has, double value) {
    out += ',';
    if (has)
        AppendShortest(out, value);
}

} // namespace

bool IsEvent(const StepEvent& event, std::int32_t vscale) {
    return Seen(event.v1Before, event.v1After, vscale) || Seen(event.v2Before, event.v2After, vscale);
}

StepEvents EventsOf(const StepEvents& met, std::int32_t vscale) {
    StepEvents seen;
    for (int i = 0; i < met.count; ++i)
        if (IsEvent(met.items[i], vscale))
            seen.items[seen.count++] = met.items[i];
    return seen;
}

std::string_view EventLogHeader() {
    return "frame,t,event,v1_before,v2_before,v1_after,v2_after,p_before,p_after,ke_before,ke_after,e_measured,"
           "wall_dp,ke_cm_before,ke_cm_after,ke_int_before,ke_int_after\n";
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

double FrameTime(long long frame, double dt) {
    // The frame number is exact in an extended significand (64 bits).
    return ToDouble(Ext(static_cast<double>(frame)) * Ext(dt));
}

EventRow EventRowOf(long long frame, const RunConstants& run, const StepEvent& event) {
    const Totals before = TotalsInPictureUnits(run.m1, event.v1Before, run.m2, event.v2Before, run.vscale);
    const Totals after = TotalsInPictureUnits(run.m1, event.v1After, run.m2, event.v2After, run.vscale);
    EventRow row;
    row.frame = frame;
    row.t = FrameTime(frame, run.dt);
    row.kind = event.kind;
    row.v1Before = ToDouble(PictureVelocity(event.v1Before, run.vscale));
    row.v2Before = ToDouble(PictureVelocity(event.v2Before, run.vscale));
    row.v1After = ToDouble(PictureVelocity(event.v1After, run.vscale));
    row.v2After = ToDouble(PictureVelocity(event.v2After, run.vscale));
    row.pBefore = before.p;
    row.pAfter = after.p;
    row.keBefore = before.ke;
    row.keAfter = after.ke;
    row.keCmBefore = before.keCm;
    row.keCmAfter = after.keCm;
    row.keIntBefore = before.keInt;
    row.keIntAfter = after.keInt;
    // The ratio is the same in any unit of velocity: taken from the step's
    // own numbers.
    const Ext approach = Ext(event.v1Before) - Ext(event.v2Before);
    if (event.kind == StepEventKind::Collision && approach != Ext(0.0)) {
        row.hasMeasuredE = true;
        row.eMeasured = ToDouble((Ext(event.v2After) - Ext(event.v1After)) / approach);
    }
    if (IsWallBounce(event.kind)) {
        // Only the bounced ball's velocity changes.
        const bool ball1 = event.kind == StepEventKind::Wall1Left || event.kind == StepEventKind::Wall1Right;
        const int m = ball1 ? run.m1 : run.m2;
        const double vBefore = ball1 ? event.v1Before : event.v2Before;
        const double vAfter = ball1 ? event.v1After : event.v2After;
        row.hasWallDeltaP = true;
        row.wallDeltaP = ToDouble(Ext(m) * (Ext(vAfter) - Ext(vBefore)) / Ext(run.vscale));
    }
    return row;
}

void AppendEventRows(std::vector<EventRow>& rows, long long frame, const TSimState& s, const StepEvents& events) {
    const RunConstants run{s.m1, s.m2, s.dt, s.vscale};
    for (int i = 0; i < events.count; ++i)
        if (IsEvent(events.items[i], s.vscale))
            rows.push_back(EventRowOf(frame, run, events.items[i]));
}

void AppendEventLine(std::string& out, const EventRow& row) {
    out += std::to_string(row.frame);
    Field(out, row.t);
    out += ',';
    out += EventName(row.kind);
    for (const double value :
         {row.v1Before, row.v2Before, row.v1After, row.v2After, row.pBefore, row.pAfter, row.keBefore, row.keAfter})
        Field(out, value);
    OptionalField(out, row.hasMeasuredE, row.eMeasured);
    OptionalField(out, row.hasWallDeltaP, row.wallDeltaP);
    // The energy's two parts after the columns the log has always had, so
    // that those keep their places.
    for (const double value : {row.keCmBefore, row.keCmAfter, row.keIntBefore, row.keIntAfter})
        Field(out, value);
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
