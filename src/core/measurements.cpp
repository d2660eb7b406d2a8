// Momentum, energy and the bars' scales of a state, and the text of a
// measured number.
#include "core/measurements.h"

#include "core/number_text.h"
#include "core/texts.h"
#include "core/totals.h"

#include <cmath>

namespace kulomir {

namespace {

using Ext = Extended;

constexpr int kMeasurementDecimals = 2;

} // namespace

Measurements MeasurementsOf(const TSimState& s) {
    const Ext w1 = PictureVelocity(s.v1, s.vscale);
    const Ext w2 = PictureVelocity(s.v2, s.vscale);
    const Ext p1 = Ext(s.m1) * w1;
    const Ext p2 = Ext(s.m2) * w2;
    const Ext ke1 = p1 * w1 / Ext(2.0);
    const Ext ke2 = p2 * w2 / Ext(2.0);
    const Totals split = TotalsInPictureUnits(s);
    return Measurements{ToDouble(p1),  ToDouble(p2),        ToDouble(p1 + p2), ToDouble(ke1),
                        ToDouble(ke2), ToDouble(ke1 + ke2), split.keCm,        split.keInt};
}

BarScales BarScalesFor(const TSimState& s) {
    const Measurements m = MeasurementsOf(s);
    if (!(m.ke > 0.0))
        return BarScales{}; // nothing moves: every bar is empty at any scale
    const double momentum = std::sqrt(2.0 * static_cast<double>(s.m1 + s.m2) * m.ke);
    return BarScales{momentum, m.ke};
}

std::string MeasurementText(double value, std::string_view decimalSeparator) {
    return FixedText(value, kMeasurementDecimals, decimalSeparator);
}

std::string_view UnitsNote(const Catalogue& catalogue) { return catalogue.Text(TextId::UnitsNote); }

} // namespace kulomir
