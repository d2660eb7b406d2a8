// The run loop of kulomir-render and its command-line front.
#include "render.h"

#include "fonts.h"
#include "frame.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kulomir::cli {

Outputs MakeOutputs(const RenderOptions& options, std::FILE* standardOutput, const QString& decimalSeparator) {
    Outputs outputs;
    if (options.pngDir)
        outputs.push_back(std::make_unique<PngOutput>(*options.pngDir, options.frames));
    if (options.tracePath)
        outputs.push_back(std::make_unique<TraceOutput>(*options.tracePath, standardOutput, decimalSeparator));
    return outputs;
}

Error CheckOutputs(const Outputs& outputs, bool force) {
    for (const auto& output : outputs)
        if (Error error = output->Check(force))
            return error;
    return std::nullopt;
}

TSimState InitialState(const RenderOptions& options) {
    TSimState s;
    ResetState(s, options.v1, options.v2, options.m1, options.m2);
    s.r1 = RadiusForMass(options.m1);
    s.r2 = RadiusForMass(options.m2);
    SetRestitution(s, options.restitutionIndex);
    return s;
}

bool NeedsPicture(const Outputs& outputs) {
    return std::any_of(outputs.begin(), outputs.end(), [](const auto& output) { return output->NeedsPicture(); });
}

Error RenderFrames(const RenderOptions& options, const Outputs& outputs, const QString& decimalSeparator) {
    const bool picture = NeedsPicture(outputs);

    for (const auto& output : outputs)
        if (Error error = output->Begin())
            return error;
    TSimState s = InitialState(options);
    for (long long frame = 0; frame <= options.frames; ++frame) {
        if (frame == 1)
            StartMotion(s);
        QImage image;
        if (picture)
            image = PaintFrame(s, decimalSeparator);
        else
            AdvanceFrame(s);
        for (const auto& output : outputs)
            if (Error error = output->Write(frame, s, picture ? &image : nullptr))
                return error;
    }
    for (const auto& output : outputs)
        if (Error error = output->Finish())
            return error;
    return std::nullopt;
}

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
        std::fprintf(stderr, "kulomir-render: %s\n", parsed.error.c_str());
        return kExitBadInput;
    case ParseOutcome::Action::Run:
        break;
    }
    const RenderOptions& options = parsed.options;

    // The window's texts follow the user's locale, and so do the trace's.
    const QString decimalSeparator = SystemDecimalSeparator();
    const Outputs outputs = MakeOutputs(options, stdout, decimalSeparator);
    if (Error error = CheckOutputs(outputs, options.force)) {
        std::fprintf(stderr, "kulomir-render: %s\n", error->c_str());
        return kExitBadInput;
    }

    // Qt sees only the program name: every argument has been read above, and
    // none of them is meant for Qt. Painting needs a QGuiApplication, and no
    // display: Qt's offscreen platform unless the caller chose another.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (NeedsPicture(outputs)) {
        if (std::getenv("QT_QPA_PLATFORM") == nullptr)
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
        InstallFontSubstitutions();
    } else {
        app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    }

    if (Error error = RenderFrames(options, outputs, decimalSeparator)) {
        std::fprintf(stderr, "kulomir-render: %s\n", error->c_str());
        return kExitWriteFailed;
    }
    return kExitOk;
}

} // namespace kulomir::cli
