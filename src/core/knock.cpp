// The knock of an event, from the momentum it passed and the coefficient.
#include "core/knock.h"

#include <algorithm>
#include <cmath>

namespace kulomir {

namespace {

// The quietest knock an event makes: still heard under a class.
constexpr double kQuietest = 0.08;
// A collision's filter corner from e = 0 (a dull thud) to e = 1 (a sharp
// click), two octaves a half of e; its ring from 40 to 120 ms.
constexpr double kDullestHz = 300.0;
constexpr double kOctavesPerE = 4.0;
constexpr double kShortestDecayS = 0.04;
constexpr double kDecayPerE = 0.08;
constexpr double kCollisionToneHz = 700.0;
// A wall: elastic, its knock the same brightness whatever e, lower.
constexpr double kWallCutoffHz = 1800.0;
constexpr double kWallDecayS = 0.09;
constexpr double kWallToneHz = 140.0;

} // namespace

double EventDeltaP(const EventRow& row, int m1) {
    if (IsWallBounce(row.kind))
        return std::fabs(row.wallDeltaP);
    return std::fabs(m1 * (row.v1After - row.v1Before));
}

Knock KnockOf(const EventRow& row, int m1, double restitution) {
    Knock k;
    // Loudness grows as the square root of |Δp|: a tenth of the greatest
    // push is still a third as loud, as the ear hears it.
    const double share = std::clamp(EventDeltaP(row, m1) / kLoudestDeltaP, 0.0, 1.0);
    k.gain = kQuietest + (1.0 - kQuietest) * std::sqrt(share);
    k.wall = IsWallBounce(row.kind);
    if (k.wall) {
        k.cutoffHz = kWallCutoffHz;
        k.decayS = kWallDecayS;
        k.toneHz = kWallToneHz;
    } else {
        const double e = std::clamp(restitution, 0.0, 1.0);
        k.cutoffHz = kDullestHz * std::exp2(kOctavesPerE * e);
        k.decayS = kShortestDecayS + kDecayPerE * e;
        k.toneHz = kCollisionToneHz;
    }
    return k;
}

} // namespace kulomir
