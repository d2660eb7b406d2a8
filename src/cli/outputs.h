// The files kulomir-render writes. Each kind of output is one FrameOutput:
// it checks its places before anything at all is written, receives every
// frame, and makes its files appear whole or not at all.
#pragma once

#include "cli/file_sink.h"
#include "core/sim_state.h"
#include "export/gif_writer.h"
#include "export/plot.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kulomir::cli {

// Errors are one line naming the option, without the program name.
using Error = std::optional<std::string>;

class FrameOutput {
  public:
    virtual ~FrameOutput() = default;

    // Whether the output needs the painted picture; when no output does,
    // the renderer advances the state without painting.
    virtual bool NeedsPicture() const = 0;
    // Refuses what cannot or must not be written: an existing file without
    // `force`, a folder that is a file, a place without write permission.
    // Looks only; writes nothing.
    virtual Error Check(bool force) const = 0;
    // Creates folders and opens files, after every output passed Check and
    // before the first frame, so that a place that cannot be written is
    // found before any work is done.
    virtual Error Begin() = 0;
    // Takes back what Begin made (temporary files, new folders) when another
    // output cannot begin.
    virtual void Abort() {}
    // Whether the output needs the wall bounces and the collision of every
    // frame.
    virtual bool NeedsEvents() const { return false; }
    // Whether it paints (a picture or a plot), which needs Qt's GUI side.
    virtual bool NeedsGuiApplication() const { return NeedsPicture(); }
    // One frame: the state after it, what its step met (filled only when
    // some output needs it) and, if asked for, its picture.
    virtual Error Write(long long frame, const TSimState& s, const StepEvents& events, const QImage* picture) = 0;
    // Completes the output; only now does a written file take its name.
    virtual Error Finish() = 0;
};

// frame-0000.png, frame-0001.png, ... in a folder. The number has four
// digits, or as many as the last frame's number needs, so the names sort in
// frame order.
class PngOutput final : public FrameOutput {
  public:
    // `lastFrame`: the number of the run's last frame.
    PngOutput(std::string folder, long long lastFrame) : folder_(std::move(folder)), lastFrame_(lastFrame) {}
    bool NeedsPicture() const override { return true; }
    Error Check(bool force) const override;
    Error Begin() override;
    void Abort() override;
    Error Write(long long frame, const TSimState& s, const StepEvents& events, const QImage* picture) override;
    Error Finish() override { return std::nullopt; }

    static std::string FileName(long long frame, long long lastFrame);
    // The frame number of a name this run writes ("frame-0012.png").
    static std::optional<long long> FrameOf(std::string_view name, long long lastFrame);

  private:
    std::string folder_;
    long long lastFrame_;
    std::vector<std::string> created_; // folders Begin made, outermost first
};

// A file written whole or not at all (file_sink.h): a temporary file beside
// it that takes its name at the end, a device such as /dev/null itself, or,
// for "-" where the output allows it, standard output.
class OutputFile {
  public:
    OutputFile(std::string option, std::string path, std::FILE* standardOutput = nullptr)
        : option_(std::move(option)), path_(std::move(path)), standardOutput_(standardOutput),
          sink_(path_, standardOutput) {}
    // Refuses an existing file without `force`, a folder, a socket, a name
    // too long for its folder, a place that cannot be written.
    Error Check(bool force) const;
    Error Open();
    QIODevice& Device() { return sink_.Device(); }
    Error Commit();
    void Discard() { sink_.Discard(); }
    const std::string& Path() const { return path_; }
    // The name for messages: quoted, or "standard output".
    std::string Shown() const;

  private:
    std::string option_;
    std::string path_;
    std::FILE* standardOutput_;
    FileSink sink_;
};

// Refuses two outputs that would land in one file, found through the file
// system: the same existing file (device and inode, through links and other
// names), the same new file (the canonical path of its folder), a file
// among the frames a --png folder will hold, or both on standard output.
struct PlannedFile {
    std::string option; // "--trace"
    std::string path;   // as given; "-" is standard output
};
Error CheckSeparatePlaces(const std::vector<PlannedFile>& files, const std::optional<std::string>& pngFolder,
                          long long lastFrame);

// The CSV trace (trace.h) into a file, or to `standardOutput` for "-".
class TraceOutput final : public FrameOutput {
  public:
    TraceOutput(std::string path, std::FILE* standardOutput, QString decimalSeparator);
    ~TraceOutput() override;
    bool NeedsPicture() const override { return false; }
    Error Check(bool force) const override;
    Error Begin() override;
    void Abort() override { file_.Discard(); }
    Error Write(long long frame, const TSimState& s, const StepEvents& events, const QImage* picture) override;
    Error Finish() override;

  private:
    // The velocity text changes only when a velocity does; it is made again
    // only then, which keeps long traces fast.
    struct CachedText {
        double velocity = 0.0;
        bool valid = false;
        std::string text;
    };
    const std::string& TextFor(CachedText& cache, int ball, double velocity, std::int32_t vscale);
    Error Flush();

    OutputFile file_;
    QString decimalSeparator_;
    std::string buffer_;
    CachedText text1_, text2_;
};

// The animated GIF: every frame's picture, 3 hundredths of a second each.
class GifOutput final : public FrameOutput {
  public:
    // The frames from `from` on.
    GifOutput(std::string path, long long from) : file_("--gif", std::move(path)), from_(from) {}
    bool NeedsPicture() const override { return true; }
    Error Check(bool force) const override { return file_.Check(force); }
    Error Begin() override;
    void Abort() override { file_.Discard(); }
    Error Write(long long frame, const TSimState& s, const StepEvents& events, const QImage* picture) override;
    Error Finish() override;

  private:
    // The device's reason (a full disk) rather than the encoder's words.
    std::string WithReason(const std::string& error);
    OutputFile file_;
    long long from_ = 0;
    std::unique_ptr<GifWriter> writer_;
};

// The event log: a row for every wall bounce and collision (event_log.h),
// into a file, or to `standardOutput` for "-".
class LogOutput final : public FrameOutput {
  public:
    LogOutput(std::string path, std::FILE* standardOutput) : file_("--log", std::move(path), standardOutput) {}
    bool NeedsPicture() const override { return false; }
    bool NeedsEvents() const override { return true; }
    Error Check(bool force) const override { return file_.Check(force); }
    Error Begin() override;
    void Abort() override { file_.Discard(); }
    Error Write(long long frame, const TSimState& s, const StepEvents& events, const QImage* picture) override;
    Error Finish() override;

  private:
    Error Flush();
    OutputFile file_;
    std::string buffer_;
};

// The plot, drawn at the end from the run reduced to columns.
class PlotOutput final : public FrameOutput {
  public:
    // The plot's texts are the catalogue's, its numbers with `decimalSeparator`.
    PlotOutput(std::string path, QString decimalSeparator, StepOptions run = {}, Catalogue catalogue = {})
        : file_("--plot", std::move(path)), decimalSeparator_(std::move(decimalSeparator)), run_(run),
          catalogue_(std::move(catalogue)), recorder_(run) {}
    bool NeedsPicture() const override { return false; }
    bool NeedsEvents() const override { return true; }
    bool NeedsGuiApplication() const override { return true; }
    Error Check(bool force) const override { return file_.Check(force); }
    Error Begin() override { return file_.Open(); }
    void Abort() override { file_.Discard(); }
    Error Write(long long frame, const TSimState& s, const StepEvents& events, const QImage* picture) override;
    Error Finish() override;

  private:
    OutputFile file_;
    QString decimalSeparator_;
    StepOptions run_;
    Catalogue catalogue_;
    GraphRecorder recorder_;
    std::optional<PlotParameters> parameters_;
};

} // namespace kulomir::cli
