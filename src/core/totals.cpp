// Momentum and kinetic energy of the two balls.
#include "core/totals.h"

namespace kulomir {

namespace {

using Ext = Extended;

// Turns masses and velocities into Totals for both entry points, which differ only in dividing the
// velocities by vscale first.
Totals Sum(int m1, Ext w1, int m2, Ext w2) {
    const Ext a = Ext(m1) * w1;
    const Ext b = Ext(m2) * w2;
    const Ext p = a + b;
    const Ext twiceMass = Ext(2.0) * Ext(m1 + m2);
    const Ext relative = w1 - w2;
    // For masses 1 and 1 and velocities 4 and -3, p is 1 and ke 12.5, split into 0.25 and 12.25.
    return Totals{ToDouble(p), ToDouble((a * w1 + b * w2) / Ext(2.0)), ToDouble(p * p / twiceMass),
                  ToDouble(Ext(m1) * Ext(m2) * relative * relative / twiceMass)};
}

} // namespace

Totals TotalsOf(int m1, double v1, int m2, double v2) { return Sum(m1, Ext(v1), m2, Ext(v2)); }

Totals TotalsInPictureUnits(int m1, double v1, int m2, double v2, std::int32_t vscale) {
    return Sum(m1, PictureVelocity(v1, vscale), m2, PictureVelocity(v2, vscale));
}

} // namespace kulomir
