// The run kept as checkpoints, and any frame made again from the one before.
#include "core/time_line.h"

#include <algorithm>

namespace kulomir {

TimeLine::TimeLine(std::size_t checkpointCap, long long firstSpacing)
    : cap_(std::max<std::size_t>(2, checkpointCap & ~std::size_t{1})), firstSpacing_(std::max(1LL, firstSpacing)),
      spacing_(firstSpacing_) {}

void TimeLine::Clear() {
    checkpoints_ = std::vector<TSimState>();
    spacing_ = firstSpacing_;
    latest_ = 0;
    last_ = TSimState{};
    lastEvents_ = StepEvents{};
}

void TimeLine::Begin(const TSimState& frame0, const StepOptions& options) {
    Clear();
    options_ = options;
    checkpoints_.push_back(frame0);
    last_ = frame0;
}

void TimeLine::Append(const TSimState& s, const StepEvents& events) {
    ++latest_;
    last_ = s;
    lastEvents_ = events;
    if (latest_ % spacing_ != 0)
        return;
    if (checkpoints_.size() == cap_) {
        // Every other checkpoint goes, so the ones kept are twice as far
        // apart; with an even cap, this frame is one of the new spacing's.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < checkpoints_.size(); i += 2)
            checkpoints_[kept++] = checkpoints_[i];
        checkpoints_.resize(kept);
        spacing_ *= 2;
    }
    // Grown by hand, so that the capacity stops at the cap.
    if (checkpoints_.size() == checkpoints_.capacity())
        checkpoints_.reserve(std::min(cap_, std::max<std::size_t>(64, 2 * checkpoints_.capacity())));
    checkpoints_.push_back(s);
}

TSimState TimeLine::StateAt(long long frame, StepEvents* events) const {
    if (events != nullptr)
        *events = StepEvents{};
    if (!Begun())
        return TSimState{};
    frame = std::clamp(frame, 0LL, latest_);
    if (frame == latest_) {
        if (events != nullptr && frame > 0)
            *events = lastEvents_;
        return last_;
    }
    // What the frame's own step met needs that step: start from the
    // checkpoint at or before the frame before it.
    const long long from = events != nullptr && frame > 0 ? (frame - 1) / spacing_ : frame / spacing_;
    TSimState s = checkpoints_[static_cast<std::size_t>(from)];
    for (long long k = from * spacing_; k < frame; ++k)
        AdvanceFrame(s, k + 1 == frame ? events : nullptr, options_);
    return s;
}

} // namespace kulomir
