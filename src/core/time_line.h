// The run kept as a time line: any frame from the start of the run to the
// latest one can be had again, exactly as the run had it. No Qt in here.
#pragma once

#include "core/sim_state.h"

#include <cstddef>
#include <vector>

namespace kulomir {

// The frames of one run, numbered as RunRecord::Frame() and the events' rows
// number them: frame 0 is the state when the run's first moving tick begins
// (after Start, dt set), frame k the state after the k-th tick that moved
// the balls (AdvanceFrame with the run's StepOptions). The step is a
// function of the state alone and the run's parameters cannot change within
// a run, so the time line keeps only a checkpoint every Spacing() frames and
// makes any other frame again by stepping on from the checkpoint before it:
// the same bits, px1, px2, tip1 and tip2 included, as the run had.
//
// Memory: at most kCheckpointCap states of 88 bytes (1.4 MB; the vector's
// capacity never passes the cap). Frames 64 apart reach 1,048,576 frames
// before the cap, more than a school day (8 hours of 30 ms ticks, 960,000
// frames, RunRecord's bound), so a frame is at most 64 steps away. A longer
// run thins the checkpoints, keeping every other one and doubling the
// spacing: the memory stays the same and a frame costs twice the steps.
class TimeLine {
  public:
    static constexpr std::size_t kCheckpointCap = 16'384;
    static constexpr long long kFirstSpacing = 64;

    // A time line that keeps at most `checkpointCap` checkpoints (even, at
    // least 2), the first ones `firstSpacing` frames apart (a smaller one
    // for tests).
    explicit TimeLine(std::size_t checkpointCap = kCheckpointCap, long long firstSpacing = kFirstSpacing);

    // No run: start-up and Clear.
    void Clear();
    // The run begins at `frame0`, stepped with `options` from now on.
    void Begin(const TSimState& frame0, const StepOptions& options);
    bool Begun() const { return !checkpoints_.empty(); }
    // The run made its next frame, Latest() + 1: `s` is the state after it
    // (AdvanceFrame of the latest frame) and `events` what its step met.
    void Append(const TSimState& s, const StepEvents& events);

    // The latest frame; 0 before the first tick and without a run.
    long long Latest() const { return latest_; }
    // The state at `frame` (held to 0..Latest()), and, when `events` is
    // given, what the step that made it met (nothing at frame 0). Without a
    // run, a zeroed state.
    TSimState StateAt(long long frame, StepEvents* events = nullptr) const;

    // The step the run's frames are made with.
    const StepOptions& Options() const { return options_; }

    long long Spacing() const { return spacing_; }
    std::size_t CheckpointCount() const { return checkpoints_.size(); }

  private:
    std::size_t cap_;
    long long firstSpacing_;
    long long spacing_;
    long long latest_ = 0;
    StepOptions options_;
    // checkpoints_[i] is frame i x spacing_.
    std::vector<TSimState> checkpoints_;
    TSimState last_;
    StepEvents lastEvents_;
};

} // namespace kulomir
