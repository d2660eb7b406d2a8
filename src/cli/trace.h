// The CSV trace: one row per frame with the state after that frame, numbers
// written so that they read back to the same double (the core's
// AppendShortest, as the event log's) and fields quoted as every CSV of the
// program (the core's AppendCsvField).
#pragma once

#include "core/csv.h"
#include "core/shortest.h"
#include "core/sim_state.h"

#include <string>
#include <string_view>

namespace kulomir::cli {

// "frame,x1,v1,x2,v2,px1,px2,tip1,tip2,collided,text1,text2,p,ke" and a
// newline; p and ke are the total momentum and kinetic energy after the frame.
std::string_view TraceHeader();

// Appends one row and its newline. The texts are the velocity texts as the
// frame paints them, in UTF-8.
void AppendTraceRow(std::string& out, long long frame, const TSimState& s, std::string_view text1,
                    std::string_view text2);

} // namespace kulomir::cli
