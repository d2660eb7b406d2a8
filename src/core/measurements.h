// The quantities "Pomiary" shows of a state, without any window: momentum
// and kinetic energy of each ball and of the system in the picture's units,
// the bars' scales, the text of a measured number and the line of the units.
// Plain structs and strings, so any front end can call it.
#pragma once

#include "core/catalogue.h"
#include "core/sim_state.h"

#include <string>
#include <string_view>

namespace kulomir {

// Momentum and kinetic energy in the units of the numbers the picture shows:
// velocity as painted (v / vscale, track-bar units) and mass 1..5, so that
// p = m v and E = m v^2 / 2 can be checked against the picture. The same
// numbers as the events table's (TotalsInPictureUnits in totals.h).
struct Measurements {
    double p1 = 0.0, p2 = 0.0, p = 0.0;    // momentum of ball 1, ball 2, the system
    double ke1 = 0.0, ke2 = 0.0, ke = 0.0; // kinetic energy of ball 1, ball 2, the system
    // The system's kinetic energy in its two parts (Totals in totals.h):
    // the centre of mass's motion and the motion relative to it.
    double keCm = 0.0, keInt = 0.0;
};
Measurements MeasurementsOf(const TSimState& s);

// Full lengths of the bars: one scale for the three momenta, one for the
// three energies. Taken from the state before Start and kept for the whole
// run, so a bar that shrinks shows a real loss. Neither value can be passed
// during the run: the system's energy never grows (the walls are elastic,
// a collision with e <= 1 only loses energy, whichever way the balls move),
// and |p1|, |p2| and |p1 + p2| are at most sqrt(2 (m1 + m2) E) by the
// Cauchy-Schwarz inequality.
struct BarScales {
    double momentum = 1.0;
    double energy = 1.0;
};
BarScales BarScalesFor(const TSimState& s);

// The centre of mass of the two balls: CentreOfMass in sim_state.h.

// A number of "Pomiary", the clipboard and the saved file: exactly two
// decimals, rounded once from the exact value ("-3,00", "12,50", "101,25",
// "180,00"), with the given decimal separator. The picture's own velocity
// texts keep their format (VelocityText in frame_calls.h: four significant
// digits, then two decimals), which would write 101.25 as "101,30".
std::string MeasurementText(double value, std::string_view decimalSeparator);

// The one line that defines the units every person reads: of the bars, the
// table's headings, the clipboard, the saved file, --log and the plot.
std::string_view UnitsNote(const Catalogue& catalogue = PolishCatalogue());

} // namespace kulomir
