// The knock that marks an event for the class ("Dźwięk"), as numbers: both
// faces synthesize the same short sound from them, nothing sampled. A burst
// of noise through a low-pass filter with a tone under it, falling away:
// louder with the momentum the event passed (|Δp|), duller and shorter with
// a smaller restitution coefficient; a wall's knock lower and woodier.
#pragma once

#include "core/event_log.h"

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

} // namespace kulomir
