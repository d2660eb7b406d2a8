// The CSV trace: one row per frame with the state after that frame, numbers
// written so that they read back to the same double.
#pragma once

#include "core/sim_state.h"

#include <string>
#include <string_view>

namespace kulomir::cli {

// "frame,x1,v1,x2,v2,px1,px2,tip1,tip2,collided,text1,text2,p,ke" and a
// newline; p and ke are the total momentum and kinetic energy after the frame.
std::string_view TraceHeader();

// Appends a field, in double quotes (inner quotes doubled) when it holds a
// comma, a quote or a line break, as it stands otherwise.
void AppendCsvField(std::string& out, std::string_view field);

// Appends the shortest text that reads back to exactly `value`.
void AppendShortest(std::string& out, double value);

// Appends one row and its newline. The texts are the velocity texts as the
// frame paints them, in UTF-8.
void AppendTraceRow(std::string& out, long long frame, const TSimState& s, std::string_view text1,
                    std::string_view text2);

} // namespace kulomir::cli
