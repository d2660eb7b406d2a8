// A run as the renderer makes it: frame 0 at rest, then Start and one frame
// call per tick.
#pragma once

#include "core/sim_state.h"

namespace kulomir::test {

struct RunParameters {
    int v1 = 4, v2 = -3; // track-bar units
    int m1 = 1, m2 = 1;
    int restitutionIndex = 4;
};

// The state before frame 0's frame call.
TSimState InitialState(const RunParameters& p);

// Before frame `frame`'s call: Start when it is frame 1.
inline void BeforeFrame(TSimState& s, long long frame) {
    if (frame == 1)
        StartMotion(s);
}

} // namespace kulomir::test
