// Totals of the two balls: momentum and kinetic energy, in the program's
// units (mass 1..5, velocity in pixels per time unit) for the trace, and in
// the picture's units (velocity as the picture writes it, v / vscale) for
// everything a person reads.
#pragma once

#include "core/extended.h"
#include "core/sim_state.h"

namespace kulomir {

// The kinetic energy is also split in two parts that add up to it: the
// centre of mass's, keCm = (m1 v1 + m2 v2)^2 / (2 (m1 + m2)) = M vcm^2 / 2,
// which no collision changes (it keeps the momentum), and the motion
// relative to the centre of mass's, keInt = m1 m2 (v1 - v2)^2 / (2 (m1 + m2)),
// which a collision multiplies by e^2 (it turns v1 - v2 into -e (v1 - v2)).
// A wall changes the momentum, so it may change both.
struct Totals {
    double p;           // m1 v1 + m2 v2
    double ke;          // (m1 v1^2 + m2 v2^2) / 2
    double keCm = 0.0;  // p^2 / (2 (m1 + m2))
    double keInt = 0.0; // m1 m2 (v1 - v2)^2 / (2 (m1 + m2))
};

// Evaluated in 80-bit extended and rounded once, like the step's own formulas.
Totals TotalsOf(int m1, double v1, int m2, double v2);
inline Totals TotalsOf(const TSimState& s) { return TotalsOf(s.m1, s.v1, s.m2, s.v2); }

// A velocity as the picture writes it [j.v.]: v / vscale, 4 for the track
// bar's 4. The quotient is kept in extended precision for the products.
inline Extended PictureVelocity(double v, std::int32_t vscale) { return Extended(v) / Extended(vscale); }

// The totals with the velocities as the picture writes them: p [j.p.] and
// E [j.E.]; each product and sum in extended precision, rounded once. The
// bars of "Pomiary", the events table, --log and the plot all use these, so
// a number in one equals the same number in another.
Totals TotalsInPictureUnits(int m1, double v1, int m2, double v2, std::int32_t vscale);
inline Totals TotalsInPictureUnits(const TSimState& s) {
    return TotalsInPictureUnits(s.m1, s.v1, s.m2, s.v2, s.vscale);
}

} // namespace kulomir
