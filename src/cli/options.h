// The command line of kulomir-render: what it may be asked for and the strict
// reading of its arguments. No Qt in here, so every rule can be tested alone.
#pragma once

#include "core/frame_calls.h"
#include "core/language.h"
#include "core/sim_state.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kulomir::cli {

inline constexpr int kDefaultFrames = 300;
inline constexpr int kMaxFrames = 1'000'000'000;
// Pictures up to four times the window's size, for projectors and slides.
inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 4;

// Everything one run renders. Each output is optional. A new kind of output
// is: one more field here; one more row in the option table of options.cpp
// and its name in the checks there for "nothing to write" and for two
// outputs named as one file; a FrameOutput in outputs.h; and one line each in
// MakeOutputs and CheckPlaces (render.cpp), which make it and keep it from
// sharing a file with another.
struct RenderOptions {
    int v1 = 4; // track-bar units, kVelocityMin..kVelocityMax
    int v2 = -3;
    int m1 = 1; // kMassMin..kMassMax
    int m2 = 1;
    int restitutionIndex = 4;             // 0..4 for e = 0, 0.25, 0.5, 0.75, 1
    int frames = kDefaultFrames;          // ticks after Start; frame 0 comes on top
    int scale = kMinScale;                // PNG and GIF frames are scale times 570 x 250 pixels
    std::optional<std::string> pngDir;    // one PNG per frame in this folder
    std::optional<std::string> tracePath; // CSV trace; "-" is standard output
    std::optional<std::string> gifPath;   // animated GIF of frames gifFrom..frames
    int gifFrom = 0;                      // the GIF's first frame
    std::optional<std::string> logPath;   // CSV of the wall bounces and collisions; "-" is standard output
    std::optional<std::string> plotPath;  // .svg or .png of positions, velocities, totals
    bool force = false;                   // overwrite existing output files
    // "Bez ścian": no walls; the balls pass the walls' places and leave the
    // picture, and the picture's track runs across its whole width.
    bool noWalls = false;
    // The balls' arrows in the frames: velocity (v, the default), momentum
    // (p) or the change of momentum at the last event (dp); and the frames
    // as seen from the centre of mass (--cm-frame).
    ArrowQuantity arrows = ArrowQuantity::Velocity;
    bool centreOfMassFrame = false;
    // The plot's language; nothing: the system's.
    std::optional<Language> language;
};

struct ParseOutcome {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    RenderOptions options;
    std::string error; // one line, without the program name, when Action::Error
};

// Reads the arguments after the program name. Every value is checked in
// full: no trailing characters, no silent clamping, no option given twice.
ParseOutcome ParseRenderOptions(std::span<const std::string> args);

// The entry index (0..4) of a restitution written as an exact decimal: "0",
// "0.25", ".5", "0,50", "1.000" and the like. The value is compared as a
// decimal, digit by digit, so 0.3 or 0.2500001 are refused even where a
// binary float would round them close to an allowed value.
std::optional<int> ParseRestitution(std::string_view text);

// A message's text as it may reach a terminal: control characters and
// backslashes escaped (a newline as \n, ESC as \x1b), bytes that are not
// UTF-8 as \xNN; valid UTF-8 text (a Polish file name) as it stands.
std::string EscapedForTerminal(std::string_view text);

std::string UsageText();
std::string VersionText();

} // namespace kulomir::cli
