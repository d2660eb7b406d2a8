// When the run's events are said to a screen reader: at once when they
// happen after a quiet second, else gathered and said together once the
// second is over, so that a slow tempo or a long run with an event every
// tick (two balls settling against a wall with e = 0) is at most one line a
// second. What the line says is the core's (core/event_words.h). No Qt in
// here.
#pragma once

#include "core/event_words.h"

namespace kulomir {

class EventSpeech {
  public:
    // The least time between two lines while the animation runs [ms].
    static constexpr int kGapMs = 1000;

    // Start-up, Clear, words switched off: nothing gathered, and the next
    // event is said as it happens.
    void Reset();
    // An event the run has just met, or that the time line's cursor passed.
    void Gather(const EventRow& row) { gathered_.Add(row); }
    bool Pending() const { return gathered_.Count() > 0; }
    // A tick of the animation `ms` long: whether what is gathered is to be
    // said now, a second or more after the last line.
    bool DueAfterTick(int ms);
    // What is gathered, for its line; the second starts again from now.
    EventTally Take();

  private:
    EventTally gathered_;
    // Since the last line; a whole gap at first, so the first event is said
    // at once.
    int sinceLastMs_ = kGapMs;
};

} // namespace kulomir
