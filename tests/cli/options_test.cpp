// Reading kulomir-render's arguments: the restitution spellings, the
// defaults, the value forms and the rules that refuse bad input.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kulomir::cli {
namespace {

// Passes argument lists, without the program's name, to ParseRenderOptions and reads the
// ParseOutcome that comes back: its action tells whether the options or the error text are the
// part to look at. A run needs at least one output, so lists that are meant to succeed carry one,
// mostly "--log -" or a trace. ParseRestitution and EscapedForTerminal are also tested directly,
// since their tables of edge cases need no whole command line.
ParseOutcome Parse(std::vector<std::string> args) { return ParseRenderOptions(args); }

// The index counts quarters: "0,75" gives 3 and "1" gives 4. Point and comma are equal, a sign is
// allowed, and zeros may be added at either end; one side of the separator may be empty, as in
// ".25" and "1.".
TEST(RestitutionTest, ExactDecimalSpellingsOfTheFiveValues) {
    const struct {
        const char* text;
        int index;
    } accepted[] = {
        {"0", 0},    {"0.0", 0},    {"00", 0},    {"-0", 0},  {"0,000", 0}, {".25", 1}, {"0.25", 1},
        {"0,25", 1}, {"0.2500", 1}, {"+0.25", 1}, {"0.5", 2}, {"0.50", 2},  {"0,5", 2}, {".5", 2},
        {"0.75", 3}, {"0,750", 3},  {"1", 4},     {"1.0", 4}, {"1,00", 4},  {"01", 4},  {"1.", 4},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRestitution(c.text), c.index);
    }
}

// Refusal is nullopt, not an index, because 0 is a valid index. The text must match as a whole:
// spaces, exponents, hexadecimal and a second separator all refuse it, and so does a sign or a
// separator with no digit.
TEST(RestitutionTest, EverythingElseIsRefused) {
    const char* refused[] = {
        "0.3",
        "0.2500001",
        "1.01",
        "2",
        "-1",
        "-0.25",
        "",
        ".",
        ",",
        "+",
        "0.2.5",
        "0,2,5",
        "0.,5",
        "1e0",
        "0x1",
        " 1",
        "1 ",
        "abc",
        "0.25x",
        "--1",
        "0..5",
        // Decimals that strtod would round to exactly 0.25 or 1: still not 0.25 or 1.
        "0.2499999999999999999999",
        "0.25000000000000000001",
        "0.99999999999999999999",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseRestitution(text), std::nullopt);
    }
}

TEST(OptionsTest, DefaultsAreTheWindowsStartingParameters) {
    const ParseOutcome outcome = Parse({"--trace", "-"});
    // Stops at any other action and prints the parser's message, since the options below count
    // only for a run.
    ASSERT_EQ(outcome.action, ParseOutcome::Action::Run) << outcome.error;
    const RenderOptions& o = outcome.options;
    EXPECT_EQ(o.v1, 4);
    EXPECT_EQ(o.v2, -3);
    EXPECT_EQ(o.m1, 1);
    EXPECT_EQ(o.m2, 1);
    // Index 4 is e = 1, the elastic collision.
    EXPECT_EQ(o.restitutionIndex, 4);
    EXPECT_EQ(o.frames, 300);
    EXPECT_EQ(o.tracePath, "-");
    EXPECT_FALSE(o.pngDir);
    EXPECT_FALSE(o.force);
    EXPECT_FALSE(o.noWalls);
}

TEST(OptionsTest, LangNamesOneOfTheProgramsLanguages) {
    // Without --lang the field stays empty rather than Polish, so later code can still tell "not
    // asked for" from a choice.
    EXPECT_EQ(Parse({"--log", "-"}).options.language, std::nullopt);
    EXPECT_EQ(Parse({"--lang", "uk", "--log", "-"}).options.language, Language::Ukrainian);
    // Capitals are accepted here, unlike in the values of --arrows.
    EXPECT_EQ(Parse({"--lang=EN", "--log", "-"}).options.language, Language::English);
    EXPECT_EQ(Parse({"--lang", "pl", "--log", "-"}).options.language, Language::Polish);
    EXPECT_EQ(Parse({"--lang", "de", "--log", "-"}).error,
              "--lang: 'de' is no language of the program; allowed: pl, uk or en");
    EXPECT_NE(UsageText().find("--lang CODE"), std::string::npos);
}

TEST(OptionsTest, NoWallsIsASwitch) {
    EXPECT_TRUE(Parse({"--no-walls", "--log", "-"}).options.noWalls);
    // One switch must not set another.
    EXPECT_FALSE(Parse({"--no-walls", "--log", "-"}).options.force);
    // A switch refuses any value, even one that would agree with it.
    EXPECT_EQ(Parse({"--no-walls=1", "--log", "-"}).error, "--no-walls takes no value");
    EXPECT_EQ(Parse({"--no-walls", "--no-walls", "--log", "-"}).error, "--no-walls is given more than once");
    EXPECT_NE(UsageText().find("--no-walls"), std::string::npos);
}

TEST(OptionsTest, ArrowsTakeVPOrDpAndTheCentreOfMassFrameIsASwitch) {
    const struct {
        std::string_view value;
        ArrowQuantity arrows;
    } cases[] = {{"v", ArrowQuantity::Velocity}, {"p", ArrowQuantity::Momentum}, {"dp", ArrowQuantity::Impulse}};
    for (const auto& c : cases)
        EXPECT_EQ(Parse({"--arrows", std::string(c.value), "--log", "-"}).options.arrows, c.arrows) << c.value;
    EXPECT_EQ(Parse({"--log", "-"}).options.arrows, ArrowQuantity::Velocity);
    // Case matters: "p" is momentum, "P" is an error that lists the allowed values.
    EXPECT_EQ(Parse({"--arrows", "P", "--log", "-"}).error,
              "--arrows: 'P' is not an allowed value; allowed: v, p or dp");
    // The word after --arrows starts with two dashes, so it is read as the next option and not as
    // a bad value; the message therefore says that the value is missing.
    EXPECT_EQ(Parse({"--arrows", "--log", "-"}).error, "--arrows: missing value; allowed: v, p or dp");
    EXPECT_TRUE(Parse({"--cm-frame", "--log", "-"}).options.centreOfMassFrame);
    EXPECT_FALSE(Parse({"--log", "-"}).options.centreOfMassFrame);
    EXPECT_EQ(Parse({"--cm-frame=1", "--log", "-"}).error, "--cm-frame takes no value");
    EXPECT_NE(UsageText().find("--arrows v|p|dp"), std::string::npos);
    EXPECT_NE(UsageText().find("--cm-frame"), std::string::npos);
}

TEST(OptionsTest, EveryOptionWithBothValueFormsAndTheRangeEnds) {
    // "-6" after a space is a value although it starts with a dash, and "+6" may carry its sign.
    // Velocities sit at both ends of -6 to 6, masses at both ends of 1 to 5, and 0 is the lowest
    // number of frames.
    const ParseOutcome outcome = Parse({"--v1", "-6", "--v2=+6", "--m1", "5", "--m2=1", "--e", "0,75", "--frames", "0",
                                        "--png", "out/frames", "--trace=t.csv", "--force"});
    ASSERT_EQ(outcome.action, ParseOutcome::Action::Run) << outcome.error;
    const RenderOptions& o = outcome.options;
    EXPECT_EQ(o.v1, -6);
    EXPECT_EQ(o.v2, 6);
    EXPECT_EQ(o.m1, 5);
    EXPECT_EQ(o.m2, 1);
    EXPECT_EQ(o.restitutionIndex, 3);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.pngDir, "out/frames");
    EXPECT_EQ(o.tracePath, "t.csv");
    EXPECT_TRUE(o.force);
}

TEST(OptionsTest, HelpAndVersion) {
    EXPECT_EQ(Parse({"--help"}).action, ParseOutcome::Action::Help);
    // Neither --help nor --version needs an output, and a valid option before --version does not
    // turn the outcome into a run.
    EXPECT_EQ(Parse({"--v1", "3", "--version"}).action, ParseOutcome::Action::Version);
    EXPECT_EQ(VersionText(), "kulomir-render " KULOMIR_VERSION "\n");
    const std::string usage = UsageText();
    for (const char* option :
         {"--v1", "--v2", "--m1", "--m2", "--e", "--frames", "--png", "--trace", "--force", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// The message names the offending option and, for a value, what is allowed.
TEST(OptionsTest, BadArgumentsAreRefusedWithTheirOptionNamed) {
    // Each row is a list of arguments and two pieces its message must contain. The number with
    // twenty digits overflows a 64-bit integer and must still be reported as out of range. With
    // --frames 40 the last frame is number 40, so --gif-from 41 is the first value refused.
    const struct {
        std::vector<std::string> args;
        const char* mustSay;
        const char* allowed;
    } cases[] = {
        {{"--trace", "t.csv", "--speed", "3"}, "'--speed'", "--frames"},
        {{"--trace", "t.csv", "-v1", "3"}, "'-v1'", "--v1"},
        {{"--trace", "t.csv", "extra"}, "'extra'", ""},
        {{"--trace", "t.csv", "--v2"}, "--v2: missing value", "-6 to 6"},
        {{"--m1", "--trace", "t.csv"}, "--m1: missing value", "1 to 5"},
        {{"--trace="}, "--trace: missing value", ""},
        {{"--trace", "t.csv", "--m2", "6"}, "--m2: '6' is out of range", "1 to 5"},
        {{"--trace", "t.csv", "--v1", "-7"}, "--v1: '-7' is out of range", "-6 to 6"},
        {{"--trace", "t.csv", "--frames", "-1"}, "--frames: '-1' is out of range", "0 to"},
        {{"--trace", "t.csv", "--frames", "99999999999999999999"}, "--frames:", "out of range"},
        {{"--trace", "t.csv", "--v1", "four"}, "--v1: 'four' is not a whole number", "-6 to 6"},
        {{"--trace", "t.csv", "--v1", "4.0"}, "--v1: '4.0' is not a whole number", ""},
        {{"--trace", "t.csv", "--m1", "+-2"}, "--m1: '+-2' is not a whole number", ""},
        {{"--trace", "t.csv", "--e", "0.3"}, "--e: '0.3'", "0, 0.25, 0.5, 0.75 or 1"},
        {{"--trace", "t.csv", "--v1", "1", "--v1", "2"}, "--v1 is given more than once", ""},
        {{"--trace", "t.csv", "--force=yes"}, "--force takes no value", ""},
        {{"--v1", "2"}, "nothing to write", "--png"},
        {{"--trace", "t.csv", "--gif-from", "10"}, "--gif-from: there is no --gif FILE", ""},
        {{"--gif", "a.gif", "--frames", "40", "--gif-from", "41"}, "--gif-from: frame 41 is past the last frame", "40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mustSay);
        const ParseOutcome outcome = Parse(c.args);
        // Stops this test at the first list that is not refused, as there would be no message to
        // search.
        ASSERT_EQ(outcome.action, ParseOutcome::Action::Error);
        EXPECT_NE(outcome.error.find(c.mustSay), std::string::npos) << outcome.error;
        // An empty string is found at position 0 of any text, so rows with "" here ask for nothing
        // more than mustSay.
        EXPECT_NE(outcome.error.find(c.allowed), std::string::npos) << outcome.error;
        // The parser's message has no newline of its own, not even at the end.
        EXPECT_EQ(outcome.error.find('\n'), std::string::npos) << outcome.error;
    }
}

// What a message shows of a name or an argument: one line, no escape
// sequence reaching the terminal, no byte lost; Polish letters as they are.
TEST(MessageTextTest, ControlCharactersAndStrayBytesAreEscaped) {
    // Texts are std::string so that one can hold a zero byte: the row with "nul" gives its length,
    // 5, because a plain literal would end at the zero. A backslash is doubled, which keeps a name
    // that really contains "\n" as two characters apart from one with a newline. Valid UTF-8 alone
    // is not enough to pass unchanged: U+009B is well formed but a control character, while the
    // emoji's four bytes stay.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain.csv", "plain.csv"},
        {"wykres-ąęłść.csv", "wykres-ąęłść.csv"},
        {"a\nb.csv", "a\\nb.csv"},
        {"a\rb\tc", "a\\rb\\tc"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"del\x7f", "del\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"latin1-\xff.csv", "latin1-\\xff.csv"},
        {"cut-\xc5", "cut-\\xc5"},                    // the first byte of "ł" alone
        {"c1-\xc2\x9b", "c1-\\xc2\\x9b"},             // U+009B, the terminal's CSI
        {"overlong-\xc0\xaf", "overlong-\\xc0\\xaf"}, // "/" in two bytes
        {"surrogate-\xed\xa0\x80", "surrogate-\\xed\\xa0\\x80"},
        {"emoji-\xf0\x9f\x8e\xb1", "emoji-\xf0\x9f\x8e\xb1"},
    };
    for (const auto& c : cases) {
        // The trace prints the escaped form, so a failing row does not send its raw control bytes
        // to the terminal.
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(EscapedForTerminal(c.text), c.shown);
    }
}

TEST(OptionsTest, LogToStandardOutputAndNotTwoOutputsThere) {
    const ParseOutcome log = Parse({"--log", "-"});
    ASSERT_EQ(log.action, ParseOutcome::Action::Run) << log.error;
    // The parser keeps "-" as the path itself; giving it the meaning of standard output is left to
    // the code that writes.
    EXPECT_EQ(log.options.logPath, "-");
    // Each of the two is valid alone; together they would mix two tables in one stream. The
    // message names both options, so the user can see which pair clashes.
    const ParseOutcome both = Parse({"--trace", "-", "--log", "-"});
    EXPECT_EQ(both.action, ParseOutcome::Action::Error);
    EXPECT_EQ(both.error, "--log: standard output is also the output of --trace");
}

} // namespace
} // namespace kulomir::cli
