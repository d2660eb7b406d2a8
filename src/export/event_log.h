// The event log of a run: one CSV row for every wall bounce and collision,
// in the order the step meets them, with the velocities, momentum and kinetic
// energy just before and after that one event.
#pragma once

#include "sim_state.h"

#include <string>
#include <string_view>

namespace kulomir {

// "frame,t,event,v1_before,v2_before,v1_after,v2_after,p_before,p_after,
// ke_before,ke_after,e_measured" and a newline.
std::string_view EventLogHeader();

// wall1_left, wall1_right, wall2_left, wall2_right or collision.
std::string_view EventName(StepEventKind kind);

// Appends the shortest text that reads back to exactly `value`.
void AppendShortest(std::string& out, double value);

// Appends one row per event of the frame call that made `frame`. `s` is the
// state after that frame (masses and dt are read from it). t is the time
// since Start, frame x dt, computed in 80-bit extended and rounded once to a
// double. e_measured, for a collision, is the separation speed over the
// approach speed, (v2_after - v1_after) / (v1_before - v2_before); it is
// blank when the approach speed is 0 and for wall bounces.
void AppendEventRows(std::string& out, long long frame, const TSimState& s, const StepEvents& events);

} // namespace kulomir
