// Momentum and kinetic energy of the two balls.
#include "totals.h"

namespace kulomir {

Totals TotalsOf(int m1, double v1, int m2, double v2) {
    using Ext = long double;
    const Ext a = static_cast<Ext>(m1) * v1;
    const Ext b = static_cast<Ext>(m2) * v2;
    return Totals{static_cast<double>(a + b), static_cast<double>((a * v1 + b * v2) / 2.0L)};
}

} // namespace kulomir
