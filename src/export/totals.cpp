// Momentum and kinetic energy of the two balls.
#include "totals.h"

#include "extended.h"

namespace kulomir {

Totals TotalsOf(int m1, double v1, int m2, double v2) {
    using Ext = Extended;
    const Ext a = static_cast<Ext>(m1) * static_cast<Ext>(v1);
    const Ext b = static_cast<Ext>(m2) * static_cast<Ext>(v2);
    return Totals{ToDouble(a + b), ToDouble((a * static_cast<Ext>(v1) + b * static_cast<Ext>(v2)) / Ext(2))};
}

} // namespace kulomir
