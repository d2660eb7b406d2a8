// The knock that marks an event for the class ("Dźwięk"), as numbers: both
// faces synthesize the same short sound from them, nothing sampled. A burst
// of noise through a low-pass filter with a tone under it, falling away:
// louder with the momentum the event passed (|Δp|), duller and shorter with
// a smaller restitution coefficient; a wall's knock lower and woodier.
#pragma once

#include "core/event_log.h"

#include <vector>

namespace kulomir {

struct Knock {
    double gain = 0.0;     // the peak, 0 to 1 of full scale
    double cutoffHz = 0.0; // the low-pass filter's corner: a smaller e, a duller knock
    double decayS = 0.0;   // the time it takes to fall by 60 dB
    double toneHz = 0.0;   // the pitch of its body
    bool wall = false;     // a ball's bounce off a wall, not a collision

    bool operator==(const Knock&) const = default;
};

// The most |Δp| the controls allow: a ball of mass 5 at 6 turned back by a
// wall (2 x 5 x 6); no collision passes more.
inline constexpr double kLoudestDeltaP = 60.0;

// The momentum an event passed: the wall's push, or what the collision gave
// ball 2 (and took from ball 1), m1 being ball 1's mass [j.p.].
double EventDeltaP(const EventRow& row, int m1);

// The knock of an event of a run with masses m1 and restitution e.
Knock KnockOf(const EventRow& row, int m1, double restitution);

// The tone's share of the peak, under the noise's.
inline constexpr double kKnockToneShare = 0.5;

// The knock as sound, for a face that plays samples it is given (the
// desktop): mono, at sampleRate, from its start until it has fallen by
// 60 dB (decayS), each in -1 to 1. The page's Web Audio graph of the same
// parts: the same noise (a linear congruential sequence from 1) through a
// low-pass biquad of Web Audio's (Q of 1 dB) at cutoffHz, a sine at toneHz
// from phase 0 at kKnockToneShare of the peak, both falling from the peak
// as exp(-t / tau), tau the decay over ln 1000.
std::vector<float> KnockSamples(const Knock& knock, int sampleRate);

} // namespace kulomir
