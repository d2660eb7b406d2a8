// The event log of a run: one row for every wall bounce and collision, in the
// order the step meets them, with the velocities, momentum and kinetic energy
// just before and after that one event. The renderer writes it as CSV
// (--log), the window shows it as its events table and saves the same CSV.
#pragma once

#include "core/sim_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace kulomir {

// One wall bounce or collision, in the program's units (velocity in pixels
// per unit of dt, mass 1..5).
struct EventRow {
    long long frame = 0; // the tick that met it; frame 0 is the picture before Start
    double t = 0.0;      // time since Start, frame x dt
    StepEventKind kind = StepEventKind::Collision;
    double v1Before = 0.0, v2Before = 0.0;
    double v1After = 0.0, v2After = 0.0;
    double pBefore = 0.0, pAfter = 0.0;   // m1 v1 + m2 v2
    double keBefore = 0.0, keAfter = 0.0; // (m1 v1^2 + m2 v2^2) / 2
    // For a collision with a non-zero approach speed: the separation speed
    // over the approach speed, (v2_after - v1_after) / (v1_before - v2_before).
    bool hasMeasuredE = false;
    double eMeasured = 0.0;
};

// "frame,t,event,v1_before,v2_before,v1_after,v2_after,p_before,p_after,
// ke_before,ke_after,e_measured" and a newline.
std::string_view EventLogHeader();

// wall1_left, wall1_right, wall2_left, wall2_right or collision.
std::string_view EventName(StepEventKind kind);

// Appends the shortest text that reads back to exactly `value`.
void AppendShortest(std::string& out, double value);

// Appends one row per event of the frame call that made `frame`. `s` is the
// state after that frame (masses and dt are read from it). t is computed in
// extended precision and rounded once to a double.
void AppendEventRows(std::vector<EventRow>& rows, long long frame, const TSimState& s, const StepEvents& events);

// Appends the CSV line of one row, numbers in their shortest exact form and
// e_measured blank where it is undefined.
void AppendEventLine(std::string& out, const EventRow& row);

// Appends the CSV lines of the events of one frame call: the two above.
void AppendEventRows(std::string& out, long long frame, const TSimState& s, const StepEvents& events);

} // namespace kulomir
