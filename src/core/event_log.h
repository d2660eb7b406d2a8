// The event log of a run: one row for every wall bounce and collision that a
// person can see, in the order the step meets them, with the velocities,
// momentum and kinetic energy just before and after that one event, in the
// picture's units. The renderer writes it in a machine form (--log), the
// window shows it as its events table and saves it for a spreadsheet.
#pragma once

#include "core/shortest.h"
#include "core/sim_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace kulomir {

// The one rule of what an event is, for everything that lists or reacts to
// events (the table, the clipboard, the saved file, --log, the plot's marks,
// the stop at a collision): a wall bounce or a collision the step met is an
// event when it changes a ball's velocity by at least 0.005 in the picture's
// units (v / vscale), the least that the picture's two decimals can show.
// The step itself applies every bounce and collision, however small: a pair
// at rest against a wall is bounced and collided every tick without any
// velocity changing, and that is no event.
bool IsEvent(const StepEvent& event, std::int32_t vscale);

// The events among what a step met, in the step's order.
StepEvents EventsOf(const StepEvents& met, std::int32_t vscale);

// One event, in the picture's units: velocity v / vscale [j.v.], mass 1..5
// [j.m.], momentum [j.p.] and kinetic energy [j.E.] from those, time in the
// program's time units [j.t.].
struct EventRow {
    long long frame = 0; // the tick that met it; frame 0 is the picture before Start
    double t = 0.0;      // time since Start, frame x dt [j.t.]
    StepEventKind kind = StepEventKind::Collision;
    double v1Before = 0.0, v2Before = 0.0;
    double v1After = 0.0, v2After = 0.0;
    double pBefore = 0.0, pAfter = 0.0;   // m1 v1 + m2 v2
    double keBefore = 0.0, keAfter = 0.0; // (m1 v1^2 + m2 v2^2) / 2
    // The kinetic energy's two parts (Totals in totals.h): the centre of
    // mass's, the same before and after a collision, and the motion
    // relative to it, times e^2 at a collision; a wall bounce may change both.
    double keCmBefore = 0.0, keCmAfter = 0.0;
    double keIntBefore = 0.0, keIntAfter = 0.0;
    // For a collision with a non-zero approach speed: the separation speed
    // over the approach speed, (v2_after - v1_after) / (v1_before - v2_before).
    bool hasMeasuredE = false;
    double eMeasured = 0.0;
    // For a wall bounce: what the wall did to the system's momentum, the
    // bounced ball's m (v_after - v_before) = -2 m v_before. The momentum
    // that a pupil sees jump at a wall is this push, not a loss.
    bool hasWallDeltaP = false;
    double wallDeltaP = 0.0;
};

// Whether the event is a ball's bounce off a wall.
constexpr bool IsWallBounce(StepEventKind kind) { return kind != StepEventKind::Collision; }

// The machine form's header: "frame,t,event,v1_before,v2_before,v1_after,
// v2_after,p_before,p_after,ke_before,ke_after,e_measured,wall_dp,
// ke_cm_before,ke_cm_after,ke_int_before,ke_int_after" and a newline: the
// energy's two parts after the columns the log had before them. The names stay as they are whatever the user's
// language.
std::string_view EventLogHeader();

// wall1_left, wall1_right, wall2_left, wall2_right or collision.
std::string_view EventName(StepEventKind kind);

// The row of one event (IsEvent) of the frame call that made `frame`, from
// the step's own numbers and the run's masses, dt and vscale, which stay the
// same for the whole run.
struct RunConstants {
    int m1 = 1, m2 = 1;
    double dt = 0.0;
    std::int32_t vscale = kVelocityScale;
};
EventRow EventRowOf(long long frame, const RunConstants& run, const StepEvent& event);

// The time of a frame since Start, frame x dt [j.t.], computed in extended
// precision and rounded once: an event's t, and the time of any frame.
double FrameTime(long long frame, double dt);

// Appends one row per event (IsEvent) of the frame call that made `frame`.
// `s` is the state after that frame (masses, dt and vscale are read from
// it). t is computed in extended precision and rounded once to a double.
void AppendEventRows(std::vector<EventRow>& rows, long long frame, const TSimState& s, const StepEvents& events);

// Appends the machine form's line of one row: comma-separated, decimal
// point, numbers in their shortest exact form, e_measured and wall_dp blank
// where the row has none.
void AppendEventLine(std::string& out, const EventRow& row);

// Appends the lines of the events of one frame call: the two above.
void AppendEventRows(std::string& out, long long frame, const TSimState& s, const StepEvents& events);

} // namespace kulomir
