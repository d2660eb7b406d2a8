// The run loop of kulomir-render and its command-line front.
#include "cli/render.h"

#include "core/event_log.h"
#include "core/measurements.h"

#include "lang/tr.h"
#include "paint/fonts.h"
#include "paint/frame.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <unistd.h>

namespace kulomir::cli {

QString FrameDecimalSeparator(const RenderOptions& options) {
    if (!options.language)
        return SystemDecimalSeparator();
    const std::string_view separator = DecimalSeparator(*options.language);
    return QString::fromUtf8(separator.data(), static_cast<qsizetype>(separator.size()));
}

Outputs MakeOutputs(const RenderOptions& options, std::FILE* standardOutput, const QString& decimalSeparator) {
    Outputs outputs;
    if (options.pngDir)
        outputs.push_back(std::make_unique<PngOutput>(*options.pngDir, options.frames));
    if (options.tracePath)
        outputs.push_back(std::make_unique<TraceOutput>(*options.tracePath, standardOutput, decimalSeparator));
    if (options.gifPath)
        outputs.push_back(std::make_unique<GifOutput>(*options.gifPath, options.gifFrom));
    if (options.logPath)
        outputs.push_back(std::make_unique<LogOutput>(*options.logPath, standardOutput));
    if (options.plotPath) {
        // The plot speaks the language asked for, else the system's, and
        // writes its numbers as that language does.
        Catalogue catalogue = CatalogueFor(options.language.value_or(SystemLanguage()));
        const std::string_view separator = catalogue.DecimalSeparator();
        outputs.push_back(std::make_unique<PlotOutput>(
            *options.plotPath, QString::fromUtf8(separator.data(), static_cast<qsizetype>(separator.size())),
            RunOptionsOf(options), std::move(catalogue)));
    }
    return outputs;
}

Error CheckOutputs(const Outputs& outputs, bool force) {
    for (const auto& output : outputs)
        if (Error error = output->Check(force))
            return error;
    return std::nullopt;
}

Error CheckPlaces(const RenderOptions& options) {
    std::vector<PlannedFile> files;
    for (const auto& [option, path] : {std::pair{"--trace", &options.tracePath}, std::pair{"--gif", &options.gifPath},
                                       std::pair{"--log", &options.logPath}, std::pair{"--plot", &options.plotPath}})
        if (*path)
            files.push_back({option, **path});
    return CheckSeparatePlaces(files, options.pngDir, options.frames);
}

Error BeginOutputs(const Outputs& outputs) {
    for (auto it = outputs.begin(); it != outputs.end(); ++it) {
        if (Error error = (*it)->Begin()) {
            for (auto done = outputs.begin(); done != it; ++done)
                (*done)->Abort();
            return error;
        }
    }
    return std::nullopt;
}

StepOptions RunOptionsOf(const RenderOptions& options) {
    StepOptions run;
    run.walls = !options.noWalls;
    return run;
}

TSimState InitialState(const RenderOptions& options) {
    return SetUpState(options.v1, options.v2, options.m1, options.m2, options.restitutionIndex);
}

bool NeedsPicture(const Outputs& outputs) {
    return std::any_of(outputs.begin(), outputs.end(), [](const auto& output) { return output->NeedsPicture(); });
}

bool NeedsEvents(const Outputs& outputs) {
    return std::any_of(outputs.begin(), outputs.end(), [](const auto& output) { return output->NeedsEvents(); });
}

bool NeedsGuiApplication(const Outputs& outputs) {
    return std::any_of(outputs.begin(), outputs.end(),
                       [](const auto& output) { return output->NeedsGuiApplication(); });
}

Error RenderFrames(const RenderOptions& options, const Outputs& outputs, const QString& decimalSeparator,
                   Progress* progress) {
    if (Error error = BeginOutputs(outputs))
        return error;
    return RunFrames(options, outputs, decimalSeparator, progress);
}

Error RunFrames(const RenderOptions& options, const Outputs& outputs, const QString& decimalSeparator,
                Progress* progress) {
    const bool picture = NeedsPicture(outputs);
    const bool impulses = picture && options.arrows == ArrowQuantity::Impulse;
    const bool events = NeedsEvents(outputs) || impulses;

    TSimState s = InitialState(options);
    const StepOptions run = RunOptionsOf(options);
    FrameOptions look;
    look.walls = run.walls;
    look.arrows = options.arrows;
    look.centreOfMassFrame = options.centreOfMassFrame;
    // The arrows' scale is the run's, from the state before Start, as the
    // window's; their texts in the plot's language.
    look.arrowScale = ArrowScale(BarScalesFor(s).momentum);
    const Catalogue catalogue = CatalogueFor(options.language.value_or(SystemLanguage()));
    look.catalogue = &catalogue;
    const RunConstants constants{s.m1, s.m2, s.dt, s.vscale};
    StepEvents met;
    for (long long frame = 0; frame <= options.frames; ++frame) {
        if (frame == 1)
            StartMotion(s);
        // The same step whether or not a picture is wanted, so the trace
        // cannot depend on the outputs chosen.
        AdvanceFrame(s, events ? &met : nullptr, run);
        if (impulses)
            for (int i = 0; i < met.count; ++i)
                if (IsEvent(met.items[i], s.vscale))
                    look.impulse = ImpulseOf(EventRowOf(frame, constants, met.items[i]), s.m1, s.m2);
        QImage image;
        if (picture)
            image = PaintFrame(s, decimalSeparator, options.scale, look);
        for (const auto& output : outputs)
            if (Error error = output->Write(frame, s, met, picture ? &image : nullptr))
                return error;
        if (progress != nullptr && (frame & 0xFF) == 0)
            progress->Update(frame, options.frames);
    }
    if (progress != nullptr)
        progress->Done();
    for (const auto& output : outputs)
        if (Error error = output->Finish())
            return error;
    return std::nullopt;
}

Progress::Progress(std::FILE* stream) : stream_(stream), start_(std::chrono::steady_clock::now()) {}

void Progress::Update(long long frame, long long lastFrame) {
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < std::chrono::seconds(1) || now - lastShown_ < std::chrono::milliseconds(200))
        return;
    lastShown_ = now;
    shown_ = true;
    const long long percent = lastFrame > 0 ? frame * 100 / lastFrame : 100;
    std::fprintf(stream_, "\rkulomir-render: frame %lld of %lld (%lld%%)", frame, lastFrame, percent);
    std::fflush(stream_);
}

void Progress::Done() {
    if (!shown_)
        return;
    // Cleared, so that what comes next starts on a clean line.
    std::fprintf(stream_, "\r\033[K");
    std::fflush(stream_);
    shown_ = false;
}

namespace {

// One line on standard error, with whatever a name or an argument brought
// in (a newline, an escape sequence, bytes that are not UTF-8) made visible.
void Complain(const std::string& message) {
    std::fprintf(stderr, "kulomir-render: %s\n", EscapedForTerminal(message).c_str());
}

QtMessageHandler qtHandler = nullptr;

// Qt's note that XDG_RUNTIME_DIR is not set (a service, a container, a
// build server) is not the user's concern here: the renderer keeps nothing
// in that folder, and a successful run prints nothing. Everything else goes
// to Qt's own handler.
void QuietRuntimeDirNote(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qtHandler(type, context, message);
}

} // namespace

int RenderMain(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParseOutcome parsed = ParseRenderOptions(args);
    switch (parsed.action) {
    case ParseOutcome::Action::Help:
        std::fputs(UsageText().c_str(), stdout);
        return kExitOk;
    case ParseOutcome::Action::Version:
        std::fputs(VersionText().c_str(), stdout);
        return kExitOk;
    case ParseOutcome::Action::Error:
        Complain(parsed.error);
        return kExitBadInput;
    case ParseOutcome::Action::Run:
        break;
    }
    const RenderOptions& options = parsed.options;

    const QString decimalSeparator = FrameDecimalSeparator(options);
    const Outputs outputs = MakeOutputs(options, stdout, decimalSeparator);
    Error refused = CheckOutputs(outputs, options.force);
    if (!refused)
        refused = CheckPlaces(options);
    if (refused) {
        Complain(*refused);
        return kExitBadInput;
    }

    // Qt sees only the program name: every argument has been read above, and
    // none of them is meant for Qt. Painting needs a QGuiApplication, and no
    // display: Qt's offscreen platform unless the caller chose another.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::unique_ptr<QCoreApplication> app;
    qtHandler = qInstallMessageHandler(QuietRuntimeDirNote);
    if (NeedsGuiApplication(outputs)) {
        if (std::getenv("QT_QPA_PLATFORM") == nullptr)
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
        InstallFontSubstitutions();
    } else {
        app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    }

    // Every folder and file is made before the first frame: a place that
    // turns out unwritable only now (a folder in /proc, a read-only file
    // system) is bad input like the rest, and leaves nothing behind.
    if (Error error = BeginOutputs(outputs)) {
        Complain(*error);
        return kExitBadInput;
    }

    // A progress line only for a person watching a terminal; logs and pipes
    // get nothing.
    std::optional<Progress> progress;
    if (::isatty(STDERR_FILENO) == 1)
        progress.emplace(stderr);
    if (Error error = RunFrames(options, outputs, decimalSeparator, progress ? &*progress : nullptr)) {
        if (progress)
            progress->Done();
        Complain(*error);
        return kExitWriteFailed;
    }
    return kExitOk;
}

} // namespace kulomir::cli
