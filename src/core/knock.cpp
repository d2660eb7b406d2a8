// The knock of an event, from the momentum it passed and the coefficient.
#include "core/knock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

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
// Web Audio's BiquadFilterNode at its default Q, in decibels for a low-pass.
constexpr double kLowPassQDb = 1.0;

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

std::vector<float> KnockSamples(const Knock& knock, int sampleRate) {
    if (sampleRate <= 0 || !(knock.decayS > 0.0))
        return {};
    const double rate = sampleRate;
    const auto count = static_cast<std::size_t>(std::lround(knock.decayS * rate));
    std::vector<float> out(count);
    // The low-pass filter: Web Audio's biquad (the Audio EQ Cookbook's, its
    // Q in decibels), its corner held below the Nyquist frequency.
    const double corner = std::clamp(knock.cutoffHz, 10.0, 0.49 * rate);
    const double w0 = 2.0 * std::numbers::pi * corner / rate;
    const double alpha = std::sin(w0) / (2.0 * std::pow(10.0, kLowPassQDb / 20.0));
    const double cosW0 = std::cos(w0);
    const double a0 = 1.0 + alpha;
    const double b0 = (1.0 - cosW0) / 2.0 / a0, b1 = (1.0 - cosW0) / a0, b2 = b0;
    const double a1 = -2.0 * cosW0 / a0, a2 = (1.0 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    std::uint32_t seed = 1;
    // Both parts fall by 60 dB over the decay: ln 1000 time constants.
    const double fall = std::exp(-std::log(1000.0) / (knock.decayS * rate));
    double envelope = knock.gain;
    const double toneStep = 2.0 * std::numbers::pi * knock.toneHz / rate;
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double x = seed / 2147483648.0 - 1.0;
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        const double tone = std::sin(toneStep * static_cast<double>(i));
        out[i] = static_cast<float>(std::clamp(envelope * (y + kKnockToneShare * tone), -1.0, 1.0));
        envelope *= fall;
    }
    return out;
}

} // namespace kulomir
