// Momentum and kinetic energy of the two balls.
#include "core/totals.h"

#include "core/extended.h"

namespace kulomir {

Totals TotalsOf(int m1, double v1, int m2, double v2) {
    using Ext = Extended;
    const Ext a = Ext(m1) * Ext(v1);
    const Ext b = Ext(m2) * Ext(v2);
    return Totals{ToDouble(a + b), ToDouble((a * Ext(v1) + b * Ext(v2)) / Ext(2.0))};
}

} // namespace kulomir
