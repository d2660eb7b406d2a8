// The run controls of "Pomiary": tempo, Krok and the stop at a collision.
#include "model/run_controls.h"

#include "core/event_log.h"

namespace kulomir {

int TimerIntervalMs(Tempo tempo) {
    switch (tempo) {
    case Tempo::Full:
        return 30;
    case Tempo::Half:
        return 60;
    case Tempo::Quarter:
        return 120;
    }
    // Reached only by a value outside the enumeration, which then runs at full tempo.
    return 30;
}

KrokAction KrokFor(bool timerActive, const TSimState& s) {
    if (timerActive)
        return KrokAction::None;
    // The exact comparison is meant: dt of 0 marks set-up and is not a measured value.
    return s.dt == 0.0 ? KrokAction::StartThenTick : KrokAction::Tick;
}

bool StopsAfterTick(bool stopAtCollision, const StepEvents& events, std::int32_t vscale) {
    if (!stopAtCollision)
        return false;
    for (int i = 0; i < events.count; ++i)
        if (events.items[i].kind == StepEventKind::Collision && IsEvent(events.items[i], vscale))
            return true;
    return false;
}

long long PreviousEventLanding(const RunRecord& record, long long cursor) {
    const std::size_t upTo = record.RowsUpTo(cursor);
    if (upTo == 0)
        return 0;
    // With events at frames 10 and 25, the cursor goes from 25 to 24, then to 9, then to 0.
    return record.RowFrame(upTo - 1) - 1;
}

long long NextEventLanding(const RunRecord& record, long long cursor, long long latest) {
    const std::size_t upTo = record.RowsUpTo(cursor);
    if (upTo == record.RowCount())
        return latest;
    const long long event = record.RowFrame(upTo);
    // With the same events it goes from 0 to 9, then 10, then 24. Without the second choice it
    // would stay at 9.
    return event - 1 > cursor ? event - 1 : event;
}

} // namespace kulomir
