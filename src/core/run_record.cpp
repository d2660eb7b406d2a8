// The record of a run: its rows kept as the step's own numbers and made
// afresh on demand.
#include "core/run_record.h"

#include <algorithm>

namespace kulomir {

// The row cap survives a reset. The run constants taken here may still hold dt = 0; AfterFrame
// takes them again on each moving tick.
void RunRecord::Reset(const TSimState& s) {
    ++resets_;
    frame_ = 0;
    stored_ = {};
    lastWall_ = 0;
    wallRows_ = {};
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
    // Counted before the events are stored, so the first moving tick is frame 1 and its events
    // carry that number.
    ++frame_;
    // Row() applies these latest constants to every stored row, so masses, dt and vscale must stay
    // fixed until the next Reset.
    run_ = RunConstants{s.m1, s.m2, s.dt, s.vscale};
    for (int i = 0; i < events.count; ++i) {
        const StepEvent& event = events.items[i];
        if (!IsEvent(event, s.vscale))
            continue;
        // Frames are stored in 32 bits; a wrapped number would break the ascending order that the
        // binary searches below need. The flag goes up only when an event is actually dropped, not
        // when the last free row is filled.
        if (stored_.size() >= rowCap_ || frame_ > static_cast<long long>(UINT32_MAX)) {
            full_ = true;
            continue;
        }
        stored_.push_back(StoredEvent{event.v1Before, event.v2Before, event.v1After, event.v2After,
                                      static_cast<std::uint32_t>(frame_), event.kind});
        if (IsWallBounce(event.kind)) {
            // Taken after the push, so a bounce stored as the third row gives 3 here and index 2
            // in wallRows_.
            lastWall_ = stored_.size();
            wallRows_.push_back(static_cast<std::uint32_t>(stored_.size() - 1));
        }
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

std::size_t RunRecord::RowsUpTo(long long frame) const {
    // With rows at frames 3, 7, 7, 12, asking for 7 finds the row at 12 and returns 3; asking for
    // 2 returns 0.
    const auto after = std::upper_bound(stored_.begin(), stored_.end(), frame,
                                        [](long long f, const StoredEvent& row) { return f < row.frame; });
    return static_cast<std::size_t>(after - stored_.begin());
}

std::optional<EventRow> RunRecord::LastWallBounceUpTo(long long frame) const {
    // Searches row indices but compares the frames they point to, which ascend with the indices.
    const auto after = std::upper_bound(wallRows_.begin(), wallRows_.end(), frame,
                                        [this](long long f, std::uint32_t row) { return f < stored_[row].frame; });
    if (after == wallRows_.begin())
        return std::nullopt;
    return Row(*std::prev(after));
}

} // namespace kulomir
