// The state the benchmarks time: the program's default parameters just after
// Start, so every step moves the balls.
#pragma once

#include "core/sim_state.h"

inline kulomir::TSimState RunningDefaults() {
    kulomir::TSimState s = kulomir::SetUpState(4, -3, 1, 1, 4);
    kulomir::StartMotion(s);
    return s;
}
