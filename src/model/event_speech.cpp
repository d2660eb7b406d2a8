// The rate of the lines that tell the run's events.
#include "model/event_speech.h"

#include <algorithm>

namespace kulomir {

void EventSpeech::Reset() {
    gathered_ = {};
    sinceLastMs_ = kGapMs;
}

bool EventSpeech::DueAfterTick(int ms) {
    // Held at the gap: a quiet minute is no credit for a burst after it.
    sinceLastMs_ = std::min(kGapMs, sinceLastMs_ + ms);
    return Pending() && sinceLastMs_ >= kGapMs;
}

EventTally EventSpeech::Take() {
    EventTally out = gathered_;
    gathered_ = {};
    sinceLastMs_ = 0;
    return out;
}

} // namespace kulomir
