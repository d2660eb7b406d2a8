// One run of kulomir-render: the start-up frame and the ticks after Start,
// handed to every output the options ask for.
#pragma once

#include "cli/options.h"
#include "cli/outputs.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace kulomir::cli {

enum ExitStatus : int {
    kExitOk = 0,
    kExitWriteFailed = 1, // an output failed while being written
    kExitBadInput = 2,    // bad arguments or outputs refused; nothing written
};

using Outputs = std::vector<std::unique_ptr<FrameOutput>>;

// The decimal separator of the frames' velocity texts and of the trace, which
// writes those texts: the language's when --lang names one, so that every
// output of the run writes its numbers as that language does (the plot's too),
// as the windows do; without --lang the system locale's.
QString FrameDecimalSeparator(const RenderOptions& options);

// The outputs the options ask for. The trace's texts use `decimalSeparator`.
Outputs MakeOutputs(const RenderOptions& options, std::FILE* standardOutput, const QString& decimalSeparator);

// The first refusal among all outputs, found before any of them writes.
Error CheckOutputs(const Outputs& outputs, bool force);

// Refuses two outputs of the options that would land in one file, through
// whatever names and links (CheckSeparatePlaces).
Error CheckPlaces(const RenderOptions& options);

// Begins every output (folders, temporary files), before the first frame.
// When one cannot begin, takes back what the others made.
Error BeginOutputs(const Outputs& outputs);

// Whether any output needs painted frames.
bool NeedsPicture(const Outputs& outputs);

// The run's options beside its state: walls or none.
StepOptions RunOptionsOf(const RenderOptions& options);

// The state of frame 0 before its frame call, as the window starts up:
// reset from the parameters, radii from the masses, e from its entry, dt 0.
TSimState InitialState(const RenderOptions& options);

// Frame 0 with dt = 0, then Start and frames 1 to options.frames, each one
// frame call, into outputs that have begun. Paints only when an output needs the picture; otherwise the
// state advances exactly as the painter would advance it. Needs a
// QGuiApplication when painting. The pictures' texts use `decimalSeparator`.
// `progress`, when given, is told how far the run has come.
class Progress;
Error RunFrames(const RenderOptions& options, const Outputs& outputs, const QString& decimalSeparator,
                Progress* progress = nullptr);

// BeginOutputs, then RunFrames.
Error RenderFrames(const RenderOptions& options, const Outputs& outputs, const QString& decimalSeparator,
                   Progress* progress = nullptr);

// A progress line on a terminal, shown only once a run has taken more than a
// second and then at most five times a second, and cleared at the end.
class Progress {
  public:
    explicit Progress(std::FILE* stream);
    void Update(long long frame, long long lastFrame);
    void Done();

  private:
    std::FILE* stream_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastShown_{};
    bool shown_ = false;
};

// The whole program: arguments, messages, exit status.
int RenderMain(int argc, char* argv[]);

} // namespace kulomir::cli
