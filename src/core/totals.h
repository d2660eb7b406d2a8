// Totals of the two balls: momentum and kinetic energy, in the program's
// units (mass 1..5, velocity in pixels per time unit).
#pragma once

#include "core/sim_state.h"

namespace kulomir {

struct Totals {
    double p;  // m1 v1 + m2 v2
    double ke; // (m1 v1^2 + m2 v2^2) / 2
};

// Evaluated in 80-bit extended and rounded once, like the step's own formulas.
Totals TotalsOf(int m1, double v1, int m2, double v2);
inline Totals TotalsOf(const TSimState& s) { return TotalsOf(s.m1, s.v1, s.m2, s.v2); }

} // namespace kulomir
