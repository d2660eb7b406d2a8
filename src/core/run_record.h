// The record of a run, without any window: the ticks that moved the balls,
// the events met, kept as the step's own numbers, and the bars' scales of
// the state before Start. "Pomiary" shows it; the renderer's --log writes
// the same rows.
#pragma once

#include "core/event_log.h"
#include "core/measurements.h"
#include "core/sim_state.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace kulomir {

// The record of the run since start-up or the last Clear: the number of
// ticks that moved the balls (the renderer's frame numbers), the events met,
// and the bars' scales of the state before Start. A row is kept as the
// step's own numbers (its frame, its kind and the four velocities, 40 bytes);
// the rest of it follows from the run's masses, dt and vscale, which do not
// change within a run. At most kRowCap rows are kept; after that the record
// is full, keeps what it has and counts on.
class RunRecord {
  public:
    // More than eight hours of one event every tick (960,000 ticks of
    // 30 ms), in 60 MB, and 6 MB more where every row is a wall bounce.
    static constexpr std::size_t kRowCap = 1'500'000;

    // A record that keeps at most `rowCap` rows (a smaller one for tests).
    explicit RunRecord(std::size_t rowCap = kRowCap) : rowCap_(rowCap) {}

    // Start-up and Clear: no ticks, no rows; scales from `s`.
    void Reset(const TSimState& s);
    // After every frame call, with the state after it and what its step met;
    // the events among it (IsEvent) become rows. A call with dt = 0 (Set-up,
    // a parameter change) moves nothing and only takes the scales again from
    // the parameters.
    void AfterFrame(const TSimState& s, const StepEvents& events);

    long long Frame() const { return frame_; }
    std::size_t RowCount() const { return stored_.size(); }
    // Row i (below RowCount()), made from what is stored.
    EventRow Row(std::size_t i) const;
    // Every row, made afresh: for short runs and their tests.
    std::vector<EventRow> Rows() const;
    // Whether events have been left out because the record was full.
    bool Full() const { return full_; }
    // The run's last wall bounce, or nothing before the first.
    std::optional<EventRow> LastWallBounce() const;
    // The frame of row i (below RowCount()).
    long long RowFrame(std::size_t i) const { return stored_[i].frame; }
    // How many rows were met at or before `frame`: the rows are in the order
    // of their frames, so these are rows 0 to RowsUpTo(frame) - 1.
    std::size_t RowsUpTo(long long frame) const;
    // The last wall bounce at or before `frame`, or nothing before the first.
    std::optional<EventRow> LastWallBounceUpTo(long long frame) const;
    BarScales Scales() const { return scales_; }
    // Counts the resets, so a viewer can tell a new run from the old one
    // even when both have as many rows.
    long long Resets() const { return resets_; }

  private:
    struct StoredEvent {
        double v1Before, v2Before, v1After, v2After;
        std::uint32_t frame;
        StepEventKind kind;
    };

    std::size_t rowCap_;
    long long resets_ = 0;
    long long frame_ = 0;
    // Blocks of rows: growing never moves the rows kept, nor needs twice
    // their memory for a moment.
    std::deque<StoredEvent> stored_;
    RunConstants run_;
    std::size_t lastWall_ = 0; // 1 + the index of the last wall bounce; 0 before the first
    // The index of every wall bounce's row, in order.
    std::deque<std::uint32_t> wallRows_;
    bool full_ = false;
    BarScales scales_;
};

} // namespace kulomir
