// The record of a run: its rows kept as the step's own numbers and made
// afresh on demand.
#include "core/run_record.h"

namespace kulomir {

void RunRecord::Reset(const TSimState& s) {
    ++resets_;
    frame_ = 0;
    stored_ = {};
    lastWall_ = 0;
    full_ = false;
    run_ = RunConstants{s.m1, s.m2, s.dt, s.vscale};
    scales_ = BarScalesFor(s);
}

void RunRecord::AfterFrame(const TSimState& s, const StepEvents& events) {
    if (s.dt == 0.0) {
        // Before Start (or after Clear while the timer still ticks) a frame
        // call moves nothing and meets nothing; the parameters may have
        // changed, and with them the scales.
        scales_ = BarScalesFor(s);
        return;
    }
    ++frame_;
    run_ = RunConstants{s.m1, s.m2, s.dt, s.vscale};
    for (int i = 0; i < events.count; ++i) {
        const StepEvent& event = events.items[i];
        if (!IsEvent(event, s.vscale))
            continue;
        if (stored_.size() >= rowCap_ || frame_ > static_cast<long long>(UINT32_MAX)) {
            full_ = true;
            continue;
        }
        stored_.push_back(StoredEvent{event.v1Before, event.v2Before, event.v1After, event.v2After,
                                      static_cast<std::uint32_t>(frame_), event.kind});
        if (IsWallBounce(event.kind))
            lastWall_ = stored_.size();
    }
}

EventRow RunRecord::Row(std::size_t i) const {
    const StoredEvent& stored = stored_[i];
    return EventRowOf(stored.frame, run_,
                      StepEvent{stored.kind, stored.v1Before, stored.v2Before, stored.v1After, stored.v2After});
}

std::vector<EventRow> RunRecord::Rows() const {
    std::vector<EventRow> rows;
    rows.reserve(stored_.size());
    for (std::size_t i = 0; i < stored_.size(); ++i)
        rows.push_back(Row(i));
    return rows;
}

std::optional<EventRow> RunRecord::LastWallBounce() const {
    if (lastWall_ == 0)
        return std::nullopt;
    return Row(lastWall_ - 1);
}

} // namespace kulomir
