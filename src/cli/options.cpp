// Strict reading of kulomir-render's arguments, driven by one table of
// options so that the help text and the parser cannot disagree.
#include "cli/options.h"

#include "export/plot_format.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#ifndef KULOMIR_VERSION
#error "KULOMIR_VERSION must come from the build (the project's version)"
#endif

namespace kulomir::cli {

namespace {

// Turns the command line into a RenderOptions or an error text, and writes the help from the same
// table. ParseRenderOptions matches each argument to an entry of OptionTable, finds its value and
// hands it to the entry's apply, which checks and stores it; after the last argument it checks the
// options against one another. The first error ends the reading. OptionNames and UsageText walk
// the same table, so a new entry appears in the help and in the list of allowed names by itself.
// EscapedForTerminal stands apart from the parsing: it rewrites control characters and broken
// UTF-8 as visible escapes.
constexpr std::string_view kRestitutionAllowed = "0, 0.25, 0.5, 0.75 or 1 (a decimal comma is fine)";

// Built by appending: GCC 12 at -O3 warns of an overlapping copy (a false
// -Wrestrict) in the inlined operator+ chain.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('\'');
    quoted.append(text);
    quoted.push_back('\'');
    return quoted;
}

// One wording for both the table's `allowed` texts and the errors of ParseWholeNumber, so the two
// name the same range.
std::string WholeNumbersAllowed(int min, int max) {
    return "whole numbers from " + std::to_string(min) + " to " + std::to_string(max);
}

// An integer written in full, an optional sign and digits only; anything
// else ("4.0", "4x", " 4", "") is not a whole number. Returns an error text
// or nothing.
std::optional<std::string> ParseWholeNumber(std::string_view text, int min, int max, int& out) {
    const std::string allowed = "; allowed: " + WholeNumbersAllowed(min, max);
    std::string_view digits = text;
    // std::from_chars reads a minus but no plus, so the plus is taken off here. What follows must
    // not be a minus, or "+-4" would pass as -4.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-'))
            return Quoted(text) + " is not a whole number" + allowed;
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Every character must have been read: "4x" stops at the x and is refused. For a number too
    // long for the type, `end` still lies behind the last digit, so it gets past this test and is
    // reported as out of range instead.
    if (ec == std::errc::invalid_argument || end != digits.data() + digits.size())
        return Quoted(text) + " is not a whole number" + allowed;
    if (ec == std::errc::result_out_of_range || value < min || value > max)
        return Quoted(text) + " is out of range" + allowed;
    // The cast loses nothing, as the value lies between two ints. On every error path `out` keeps
    // what it had.
    out = static_cast<int>(value);
    return std::nullopt;
}

// One option as both the parser and the help see it. The texts are views, so what they point to
// must live as long as the table.
struct OptionEntry {
    std::string_view name;      // with the leading "--"
    std::string_view valueName; // empty for a switch
    std::string_view help;
    // Shown when the value is missing; a bad value is described by the text that `apply` returns.
    // Empty for a switch, which has no value to miss.
    std::string_view allowed; // what a missing or bad value is told
    // Stores the value; returns an error text (without the option name).
    std::function<std::optional<std::string>(RenderOptions&, std::string_view)> apply;
};

// Builds the `apply` of a number option from a pointer to the member it fills, so options of this
// kind differ only in member and range.
auto WholeNumberInto(int RenderOptions::*field, int min, int max) {
    return [field, min, max](RenderOptions& o, std::string_view v) { return ParseWholeNumber(v, min, max, o.*field); };
}

// Takes any text as a path and never fails; an empty value has been refused by the parser before
// this is called.
auto PathInto(std::optional<std::string> RenderOptions::*field) {
    return [field](RenderOptions& o, std::string_view v) -> std::optional<std::string> {
        o.*field = std::string(v);
        return std::nullopt;
    };
}

// Built at the first call and shared by all later ones. The four range strings must be declared
// before the table: its entries hold views into them, and statics are destroyed in reverse order,
// so the strings outlast the table.
const std::vector<OptionEntry>& OptionTable() {
    static const std::string velocities = WholeNumbersAllowed(kVelocityMin, kVelocityMax);
    static const std::string masses = WholeNumbersAllowed(kMassMin, kMassMax);
    static const std::string frames = WholeNumbersAllowed(0, kMaxFrames);
    static const std::string scales = WholeNumbersAllowed(kMinScale, kMaxScale);
    static const std::vector<OptionEntry> table = {
        {"--v1", "N", "initial velocity of ball 1 in track-bar units (default 4)", velocities,
         WholeNumberInto(&RenderOptions::v1, kVelocityMin, kVelocityMax)},
        {"--v2", "N", "initial velocity of ball 2 (default -3)", velocities,
         WholeNumberInto(&RenderOptions::v2, kVelocityMin, kVelocityMax)},
        {"--m1", "N", "mass of ball 1 (default 1)", masses, WholeNumberInto(&RenderOptions::m1, kMassMin, kMassMax)},
        {"--m2", "N", "mass of ball 2 (default 1)", masses, WholeNumberInto(&RenderOptions::m2, kMassMin, kMassMax)},
        {"--e", "E", "restitution coefficient: 0, 0.25, 0.5, 0.75 or 1 (default 1)", kRestitutionAllowed,
         [](RenderOptions& o, std::string_view v) -> std::optional<std::string> {
             // What is stored is the position in the list of allowed values, not the number: "0,5"
             // gives 2.
             const std::optional<int> index = ParseRestitution(v);
             if (!index)
                 return Quoted(v) + " is not an allowed value; allowed: " + std::string(kRestitutionAllowed);
             o.restitutionIndex = *index;
             return std::nullopt;
         }},
        {"--frames", "N", "animation ticks after Start (default 300); frame 0 is the picture before Start", frames,
         WholeNumberInto(&RenderOptions::frames, 0, kMaxFrames)},
        {"--png", "DIR", "write frame-0000.png, frame-0001.png, ... into DIR (created if missing)", "a folder",
         PathInto(&RenderOptions::pngDir)},
        {"--trace", "FILE", "write the state after every frame as CSV to FILE ('-': standard output)",
         "a file name or -", PathInto(&RenderOptions::tracePath)},
        {"--gif", "FILE", "write the animation as a GIF that loops forever, 3/100 s a frame", "a file name",
         PathInto(&RenderOptions::gifPath)},
        {"--gif-from", "N", "begin the GIF at frame N rather than 0, for a stretch around an event (at most --frames)",
         frames, WholeNumberInto(&RenderOptions::gifFrom, 0, kMaxFrames)},
        {"--log", "FILE",
         "write the events table as CSV: each wall bounce and collision with velocities, momentum, energy and the "
         "wall's push ('-': standard output)",
         "a file name or -", PathInto(&RenderOptions::logPath)},
        {"--plot", "FILE", "draw positions, velocities, momentum and energy against time (.svg or .png)",
         "a file name ending in .svg or .png",
         [](RenderOptions& o, std::string_view v) -> std::optional<std::string> {
             // The ending is judged while reading the arguments, so a format that cannot be drawn
             // is refused before anything is rendered.
             if (!PlotFormatForPath(v))
                 return Quoted(v) + " is neither .svg nor .png; allowed: a file name ending in .svg or .png";
             o.plotPath = std::string(v);
             return std::nullopt;
         }},
        {"--scale", "N", "paint the PNG and GIF frames N times as large, 1 to 4 (default 1); the trace is the same",
         scales, WholeNumberInto(&RenderOptions::scale, kMinScale, kMaxScale)},
        {"--no-walls",
         "",
         "no walls (the window's \"Bez ścian\"): the balls leave the picture, the momentum stays level",
         "",
         {}},
        {"--arrows", "v|p|dp",
         "the balls' arrows in the frames: velocity v (default), momentum p, or dp, the change of momentum at the "
         "last collision or wall bounce",
         "v, p or dp",
         [](RenderOptions& o, std::string_view v) -> std::optional<std::string> {
             // Compared exactly, so "V" or "DP" is refused.
             if (v == "v")
                 o.arrows = ArrowQuantity::Velocity;
             else if (v == "p")
                 o.arrows = ArrowQuantity::Momentum;
             else if (v == "dp")
                 o.arrows = ArrowQuantity::Impulse;
             else
                 return Quoted(v) + " is not an allowed value; allowed: v, p or dp";
             return std::nullopt;
         }},
        {"--cm-frame",
         "",
         "the frames as seen from the centre of mass, which stands in the middle; a line says how fast it moves",
         "",
         {}},
        {"--lang", "CODE",
         "the language of the plot's texts, and the decimal separator of the plot, the frames and the trace: pl, uk "
         "or en (default: the system's)",
         "pl, uk or en",
         [](RenderOptions& o, std::string_view v) -> std::optional<std::string> {
             // An unknown code leaves `language` empty, which is also its state when the option is
             // absent; the error return keeps the two apart.
             o.language = ParseLanguageValue(v);
             if (!o.language)
                 return Quoted(v) + " is no language of the program; allowed: pl, uk or en";
             return std::nullopt;
         }},
        {"--force", "", "overwrite existing output files", "", {}},
        {"--help", "", "show this help and exit", "", {}},
        {"--version", "", "show the version and exit", "", {}},
    };
    return table;
}

std::string OptionNames() {
    std::string names;
    for (const OptionEntry& entry : OptionTable())
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

// Whether two paths name the same place, as far as their text tells.
bool SamePlace(const std::string& a, const std::string& b) {
    // Both paths are made absolute and their "." and ".." resolved as text, so "out/../a.csv" and
    // "a.csv" are the same place. Links are not followed: two names that lead to one file through
    // a link count as different.
    std::error_code ec;
    const std::filesystem::path pa = std::filesystem::absolute(a, ec).lexically_normal();
    const std::filesystem::path pb = std::filesystem::absolute(b, ec).lexically_normal();
    return pa == pb;
}

// A lone "--" and anything with a single dash are not options, which lets "--v2 -3" take -3 as its
// value and "--trace -" take the dash.
bool LooksLikeOption(std::string_view arg) { return arg.size() > 2 && arg.starts_with("--"); }

// True for an empty text as well; ParseRestitution relies on that for ".5" and "1.", where one
// side of the separator is missing.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// Compares digits as text rather than converting to floating point, so only the exact values match
// and the result does not depend on the locale. Returns the position 0 to 4 in the order 0, 0.25,
// 0.5, 0.75, 1.
std::optional<int> ParseRestitution(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only the first separator splits the text. A second one stays in the fraction and fails the
    // digit test, so "0.2,5" is refused.
    const std::size_t separator = text.find_first_of(".,");
    std::string_view whole = text.substr(0, separator);
    std::string_view fraction = separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction))
        return std::nullopt;
    // Zeros that do not change the value are dropped from both ends: "00.50" becomes an empty
    // whole part and the fraction "5", while "1.00" becomes "1" with no fraction. The comparisons
    // below then need one spelling for each value.
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);

    // Stays empty for a number that is well written but not in the list, such as "0.3" or "2".
    std::optional<int> index;
    if (whole.empty()) {
        if (fraction.empty())
            index = 0;
        else if (fraction == "25")
            index = 1;
        else if (fraction == "5")
            index = 2;
        else if (fraction == "75")
            index = 3;
    } else if (whole == "1" && fraction.empty()) {
        index = 4;
    }
    // Minus zero is zero; every other negative is out.
    if (negative && index != 0)
        return std::nullopt;
    return index;
}

// Reads the arguments without the program's name, from left to right. Help and version end the
// reading at once, so they win over anything after them, but an error in an earlier argument is
// reported first.
ParseOutcome ParseRenderOptions(std::span<const std::string> args) {
    ParseOutcome outcome;
    // Marks the outcome as an error and returns a copy of it, so that each check can be written as
    // a single return. Options read up to then remain in it.
    const auto fail = [&outcome](std::string message) {
        outcome.action = ParseOutcome::Action::Error;
        outcome.error = std::move(message);
        return outcome;
    };
    // Names already met, as views into the table, which lives on after the call.
    std::vector<std::string_view> seen;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const std::size_t equals = arg.find('=');
        // Only a long option is cut at its first "=": "--gif=a=b.gif" gives the name "--gif" and
        // the value "a=b.gif". Other arguments are looked up whole.
        const std::string_view name = LooksLikeOption(arg) ? arg.substr(0, equals) : arg;
        const auto entry = std::find_if(OptionTable().begin(), OptionTable().end(),
                                        [name](const OptionEntry& s) { return s.name == name; });
        if (entry == OptionTable().end()) {
            // "-v1" is taken for a mistyped option and answered with the list of names; "4" or a
            // lone "-" is a value with no option before it.
            if (arg.starts_with("-") && arg != "-")
                return fail("unknown option " + Quoted(name) + "; allowed: " + OptionNames());
            return fail("unexpected argument " + Quoted(arg) + "; every value follows its option (see --help)");
        }
        const std::string option(entry->name);
        if (std::find(seen.begin(), seen.end(), entry->name) != seen.end())
            return fail(option + " is given more than once");
        seen.push_back(entry->name);

        // An entry without a value name is a switch. Its `apply` is empty, and calling an empty
        // std::function throws, so this branch must leave the round before the call further down.
        if (entry->valueName.empty()) {
            if (equals != std::string_view::npos)
                return fail(option + " takes no value");
            if (entry->name == "--help") {
                outcome.action = ParseOutcome::Action::Help;
                return outcome;
            }
            if (entry->name == "--version") {
                outcome.action = ParseOutcome::Action::Version;
                return outcome;
            }
            // The last branch stands for --force simply as the one switch left. A new switch in
            // the table needs a branch of its own here, or it would turn on overwriting.
            if (entry->name == "--no-walls")
                outcome.options.noWalls = true;
            else if (entry->name == "--cm-frame")
                outcome.options.centreOfMassFrame = true;
            else
                outcome.options.force = true;
            continue;
        }

        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size() && !LooksLikeOption(args[i + 1])) {
            // The value is the next argument, and the index moves past it so that it is not read
            // as an option. An argument starting with "--" is not taken: in "--trace --gif a.gif"
            // the value of --trace is missing. Such a value can still be given as "--png=--dir".
            value = args[++i];
        } else {
            return fail(option + ": missing value; allowed: " + std::string(entry->allowed));
        }
        // Catches "--png=" and an empty argument after the option, neither of which counts as a
        // value.
        if (value.empty())
            return fail(option + ": missing value; allowed: " + std::string(entry->allowed));
        if (const std::optional<std::string> error = entry->apply(outcome.options, value))
            return fail(option + ": " + *error);
    }

    // From here on the options are checked together, which has to wait for the last argument,
    // since they may come in any order.
    const RenderOptions& o = outcome.options;
    if (!o.pngDir && !o.tracePath && !o.gifPath && !o.logPath && !o.plotPath)
        return fail("nothing to write: give --png DIR, --trace FILE, --gif FILE, --log FILE and/or --plot FILE "
                    "(see --help)");
    // An explicit 0 equals the default and passes even without --gif.
    if (o.gifFrom > 0 && !o.gifPath)
        return fail("--gif-from: there is no --gif FILE to begin");
    // Frames count from 0 and --frames is the number of the last one, so starting the GIF at that
    // very frame is still allowed.
    if (o.gifFrom > o.frames)
        return fail("--gif-from: frame " + std::to_string(o.gifFrom) + " is past the last frame, --frames " +
                    std::to_string(o.frames));
    // Two outputs into one file would leave only the last one.
    const std::pair<std::string_view, const std::optional<std::string>*> files[] = {
        {"--trace", &o.tracePath}, {"--gif", &o.gifPath}, {"--log", &o.logPath}, {"--plot", &o.plotPath}};
    // Each pair is looked at once, as j starts behind i. The message names the later option of the
    // list above, whatever their order on the command line.
    for (std::size_t i = 0; i < std::size(files); ++i)
        for (std::size_t j = i + 1; j < std::size(files); ++j) {
            if (!*files[i].second || !*files[j].second)
                continue;
            if (**files[i].second == "-" && **files[j].second == "-")
                return fail(std::string(files[j].first) + ": standard output is also the output of " +
                            std::string(files[i].first));
            if (**files[i].second != "-" && SamePlace(**files[i].second, **files[j].second))
                return fail(std::string(files[j].first) + ": " + Quoted(**files[j].second) + " is also the file of " +
                            std::string(files[i].first));
        }
    return outcome;
}

// Puts the usage lines, one line for each table entry, the units and the exit statuses into one
// string, ready to print.
std::string UsageText() {
    std::string text = "Usage: kulomir-render [options]\n"
                       "Renders the two-ball collision animation without a display: the picture before\n"
                       "Start (frame 0) and the given number of ticks after it, as PNG frames, a CSV\n"
                       "trace of the state after every frame, an animated GIF, a CSV log of the wall\n"
                       "bounces and collisions, and a plot; any of them together in one run.\n\nOptions:\n";
    // Each line appended piece by piece: GCC 12 at -O3 warns of an
    // overlapping copy (a false -Wrestrict) in an inlined "  " + name.
    for (const OptionEntry& entry : OptionTable()) {
        std::string left = "  ";
        left.append(entry.name);
        if (!entry.valueName.empty()) {
            left.push_back(' ');
            left.append(entry.valueName);
        }
        // The help starts in column 16, or two spaces after a longer left side. "  --v1 N" is 8
        // characters and is padded to 16, while "  --arrows v|p|dp" is 17 and its help starts at
        // 19.
        left.resize(std::max<std::size_t>(left.size() + 2, 16), ' ');
        text.append(left).append(entry.help).push_back('\n');
    }
    text += "\nUnits of --log and --plot, as the window shows them: velocity as the picture writes it (4.00\n"
            "for --v1 4), mass 1 to 5, momentum p = m v and kinetic energy E = m v^2 / 2 from those,\n"
            "positions in pixels, time in the program's time units (0.033334 a tick). A wall bounce or\n"
            "collision is listed when it changes a velocity by 0.005 or more. --trace is the simulation's\n"
            "own record: velocities in pixels per time unit, ten times the picture's.\n";
    text += "\nExit status: 0 done, 1 an output could not be written while the run went on, 2 bad arguments\n"
            "or an output refused before the first frame (nothing written).\n";
    return text;
}

// Makes a text visible on a terminal without letting it steer the terminal: an escape byte comes
// out as the four characters \x1b. Well-formed UTF-8, such as Polish letters, stays readable.
std::string EscapedForTerminal(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    const auto hex = [&out](unsigned char byte) {
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    };
    // The step is taken inside the loop, by one byte or by a whole sequence.
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            switch (byte) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            // Doubled so that a backslash in the text cannot be mistaken for the start of an
            // escape written here.
            case '\\':
                out += "\\\\";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F)
                    hex(byte);
                else
                    out += static_cast<char>(byte);
            }
            ++i;
            continue;
        }
        // A whole UTF-8 sequence stands as it is, unless it is a control
        // character of the C1 range (U+0080 to U+009F); any other byte is
        // shown as its value.
        const std::size_t length = byte >= 0xF0 && byte <= 0xF4 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
        // The length above is 0 for a stray continuation byte and for C0 and C1, which could only
        // begin overlong forms. F5 and higher come out of it as 3, hence the separate limit here.
        // A sequence cut off by the end of the text is not whole either.
        bool whole = length != 0 && byte < 0xF5 && i + length <= text.size();
        // Each following byte must have the form 10xxxxxx, which the mask 0xC0 picks out.
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (whole && length == 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            whole = !(byte == 0xE0 && second < 0xA0) && !(byte == 0xED && second >= 0xA0); // overlong, surrogate
        } else if (whole && length == 4) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            // After F0, a second byte below 0x90 would be an overlong form; after F4, one from
            // 0x90 on would lie past U+10FFFF, the last code point.
            whole = !(byte == 0xF0 && second < 0x90) && !(byte == 0xF4 && second >= 0x90);
        }
        // C2 80 to C2 9F encode U+0080 to U+009F, and some terminals act on these as they do on
        // escape sequences.
        const bool c1 = whole && length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (!whole || c1) {
            // Only the first byte is escaped and the reading goes on at the next. The rest of a
            // refused sequence then meets length 0 byte by byte, so C2 9B becomes \xc2\x9b.
            hex(byte);
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

// The build's version has to be a string, not a bare number, for this to join it to the name.
std::string VersionText() { return std::string("kulomir-render ") + KULOMIR_VERSION + "\n"; }

} // namespace kulomir::cli
