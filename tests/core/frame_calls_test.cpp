// The frame's drawing calls without any GUI: which calls, in which order,
// at which coordinates, with which colours and texts.
#include "core/frame_calls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace kulomir {
namespace {

// Names the four colours the expected lists use; another colour comes out as its decimal number,
// so a wrong one still shows in a failed comparison.
std::string Color(TColor c) {
    switch (c) {
    case clGray:
        return "gray";
    case clWhite:
        return "white";
    case clRed:
        return "red";
    case clBlue:
        return "blue";
    default:
        return std::to_string(c);
    }
}

// One call as a short line: "Ellipse 190,115,210,135".
std::string Describe(const DrawCall& c) {
    const auto xy = [](std::int32_t x, std::int32_t y) { return std::to_string(x) + "," + std::to_string(y); };
    // Each case reads just the fields its operation uses, so a stray value in an unused field does
    // not show in the line. There is no default, which lets a compiler warn when an operation is
    // added without its text here.
    switch (c.op) {
    case DrawOp::SetPenColor:
        return "Pen " + Color(c.color);
    // The pen's width travels in x1, as the font's height does below; these calls have no fields
    // of their own for it.
    case DrawOp::SetPenWidth:
        return "PenWidth " + std::to_string(c.x1);
    case DrawOp::SetBrushColor:
        return "Brush " + Color(c.color);
    case DrawOp::Rectangle:
        return "Rectangle " + xy(c.x1, c.y1) + "," + xy(c.x2, c.y2);
    case DrawOp::Ellipse:
        return "Ellipse " + xy(c.x1, c.y1) + "," + xy(c.x2, c.y2);
    case DrawOp::MoveTo:
        return "MoveTo " + xy(c.x1, c.y1);
    case DrawOp::LineTo:
        return "LineTo " + xy(c.x1, c.y1);
    case DrawOp::Polygon: {
        std::string text = "Polygon";
        // Appended piece by piece: GCC 12 at -O3 warns of an overlapping copy
        // (a false -Wrestrict) in an inlined " " + std::string.
        for (int i = 0; i < c.pointCount; ++i) {
            // A space goes before each point, so three points read "Polygon 247,125 240,129
            // 240,121". The loop stops at pointCount, and entries of the array beyond it are not
            // written.
            text += ' ';
            text += xy(c.points[static_cast<std::size_t>(i)].x, c.points[static_cast<std::size_t>(i)].y);
        }
        return text;
    }
    case DrawOp::SetFontHeight:
        return "FontHeight " + std::to_string(c.x1);
    case DrawOp::SetFontColor:
        return "Font " + Color(c.color);
    case DrawOp::TextOut:
        return "TextOut " + xy(c.x1, c.y1) + " '" + c.text + "'";
    case DrawOp::TextOutAligned:
        return "TextOutAligned " + xy(c.x1, c.y1) + " " + std::to_string(c.x2) + " '" + c.text + "'";
    }
    // Reached only by a value that none of the cases names.
    return "?";
}

// One string a call lets a failed comparison print readable lines instead of raw structs.
std::vector<std::string> Describe(const std::vector<DrawCall>& calls) {
    std::vector<std::string> lines;
    for (const DrawCall& c : calls)
        lines.push_back(Describe(c));
    return lines;
}

// A state as the painter sees it after a step: rounded centres, tips,
// velocities and radii.
TSimState Shown(std::int32_t px1, std::int32_t tip1, double v1, std::int32_t r1, std::int32_t px2, std::int32_t tip2,
                double v2, std::int32_t r2) {
    // Fields not set below keep the defaults of TSimState. Tip and velocity are given separately
    // and nothing here makes them agree, which lets a case combine a zero-length arrow with a
    // velocity that is not zero.
    TSimState s;
    s.vscale = kVelocityScale;
    s.px1 = px1;
    s.tip1 = tip1;
    s.v1 = v1;
    s.r1 = r1;
    s.px2 = px2;
    s.tip2 = tip2;
    s.v2 = v2;
    s.r2 = r2;
    return s;
}

TEST(FrameCallsTest, FirstFrameOfTheDefaultsCallByCall) {
    // The step is taken without StartMotion, so the balls are still at 200 and 370. With 10 px for
    // a unit of velocity, 4 puts ball 1's tip at 240 and -3 puts ball 2's at 340. The head reaches
    // 7 px beyond the tip, to 247 and 333, and 4 px to either side of y = 125.
    TSimState s = SetUpState(4, -3, 1, 1, 4);
    AdvanceFrame(s);
    const std::vector<std::string> expected = {
        "Pen gray",
        "Brush gray",
        "Rectangle 0,0,570,250",
        "PenWidth 2",
        "Pen white",
        "Brush white",
        "Rectangle 80,0,490,250",
        "Pen red",
        "Ellipse 190,115,210,135",
        "MoveTo 200,125",
        "LineTo 240,125",
        "LineTo 240,121",
        "Polygon 247,125 240,129 240,121",
        "Pen blue",
        "Ellipse 360,115,380,135",
        "MoveTo 370,125",
        "LineTo 340,125",
        "LineTo 340,121",
        "Polygon 333,125 340,129 340,121",
        "FontHeight -14",
        "Font red",
        "TextOut 175,30 ' v1 = 4,00'",
        "Font blue",
        "TextOut 320,30 ' v2 = -3,00'",
    };
    // The order matters as much as the calls: a shape or text is drawn with the pen, brush and
    // font colours set before it.
    EXPECT_EQ(Describe(FrameCalls(s, ",")), expected);
}

// Without walls ("Bez ścian") the white track is the whole picture; every
// other call is as with them.
TEST(FrameCallsTest, WithoutWallsTheTrackRunsAcrossTheWholePicture) {
    TSimState s = SetUpState(4, -3, 1, 1, 4);
    AdvanceFrame(s);
    FrameOptions noWalls;
    noWalls.walls = false;
    std::vector<std::string> with = Describe(FrameCalls(s, ","));
    const std::vector<std::string> without = Describe(FrameCalls(s, ",", noWalls));
    // Entry 6 is the track, after the background's three calls and the pen and brush settings.
    // Checking it first makes sure that the replacement below hides no other difference.
    ASSERT_EQ(with[6], "Rectangle 80,0,490,250");
    EXPECT_EQ(without[6], "Rectangle 0,0,570,250");
    // With the track made equal, comparing the whole lists proves that the number, order and
    // content of the other calls match.
    with[6] = without[6];
    EXPECT_EQ(with, without);
}

// The calls after the background and the track, for states that matter.
TEST(FrameCallsTest, BallsArrowsAndTextsFollowTheState) {
    struct Case {
        const char* what;
        TSimState s;
        const char* separator;
        std::vector<std::string> expected;
    };
    // Radius 18 at 370 gives the ellipse 352 to 388. The balls at the walls touch the track's
    // edges: 98 - 18 = 80 and 480 + 10 = 490. A ball at rest still gets its MoveTo and LineTo, of
    // length 0, but no head. For -1e-17 the tip equals the centre, so the head's direction can
    // come only from the velocity's sign. 6.25 / 10 = 0.625 is written 0,63: the half goes up,
    // where rounding to even would give 0,62.
    const Case cases[] = {
        {"ball 1 at rest, ball 2 heavy and moving right: no head on ball 1's arrow",
         Shown(200, 200, 0.0, 10, 370, 400, 30.0, 18),
         ".",
         {"Pen red", "Ellipse 190,115,210,135", "MoveTo 200,125", "LineTo 200,125", "Pen blue",
          "Ellipse 352,107,388,143", "MoveTo 370,125", "LineTo 400,125", "LineTo 400,121",
          "Polygon 407,125 400,129 400,121", "FontHeight -14", "Font red", "TextOut 175,30 ' v1 = 0.00'", "Font blue",
          "TextOut 320,30 ' v2 = 3.00'"}},
        {"ball 1 heavy against the left wall moving left, ball 2 against the right wall moving right",
         Shown(98, 38, -60.0, 18, 480, 541, 60.0, 10),
         ",",
         {"Pen red", "Ellipse 80,107,116,143", "MoveTo 98,125", "LineTo 38,125", "LineTo 38,121",
          "Polygon 31,125 38,129 38,121", "Pen blue", "Ellipse 470,115,490,135", "MoveTo 480,125", "LineTo 541,125",
          "LineTo 541,121", "Polygon 548,125 541,129 541,121", "FontHeight -14", "Font red",
          "TextOut 175,30 ' v1 = -6,00'", "Font blue", "TextOut 320,30 ' v2 = 6,00'"}},
        {"a tiny negative velocity: written 0,00 without a sign, yet its head points left",
         Shown(300, 300, -1e-17, 14, 330, 331, 6.25, 12),
         ",",
         {"Pen red", "Ellipse 286,111,314,139", "MoveTo 300,125", "LineTo 300,125", "LineTo 300,121",
          "Polygon 293,125 300,129 300,121", "Pen blue", "Ellipse 318,113,342,137", "MoveTo 330,125", "LineTo 331,125",
          "LineTo 331,121", "Polygon 338,125 331,129 331,121", "FontHeight -14", "Font red",
          "TextOut 175,30 ' v1 = 0,00'", "Font blue", "TextOut 320,30 ' v2 = 0,63'"}},
        {"-0.0 counts as at rest",
         Shown(200, 200, -0.0, 10, 370, 370, 0.0, 10),
         ".",
         {"Pen red", "Ellipse 190,115,210,135", "MoveTo 200,125", "LineTo 200,125", "Pen blue",
          "Ellipse 360,115,380,135", "MoveTo 370,125", "LineTo 370,125", "FontHeight -14", "Font red",
          "TextOut 175,30 ' v1 = 0.00'", "Font blue", "TextOut 320,30 ' v2 = 0.00'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> all = Describe(FrameCalls(c.s, c.separator));
        // Forming begin() + 7 on a shorter list would be undefined, so the test must stop here,
        // not merely record a failure.
        ASSERT_GE(all.size(), 7U);
        EXPECT_EQ(std::vector<std::string>(all.begin() + 7, all.end()), c.expected);
    }
}

TEST(FrameCallsTest, PaintsTheStateWithoutMovingIt) {
    TSimState s = SetUpState(4, -3, 1, 1, 4);
    StartMotion(s);
    AdvanceFrame(s);
    const TSimState before = s;
    std::vector<DrawCall> calls;
    FrameCalls(s, ",", calls);
    // 24 is 7 calls for background and track, 6 for each moving ball and 5 for the texts;
    // appending would leave 48.
    FrameCalls(s, ",", calls); // the list is refilled, not appended to
    EXPECT_EQ(calls.size(), 24U);
    // Comparing bytes covers the whole state without naming its fields, and tells 0.0 from -0.0,
    // which == does not.
    EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0);
}

TEST(VelocityTextTest, TrackBarUnitsWithTheGivenSeparator) {
    EXPECT_EQ(VelocityText(1, 40.0, 10, ","), " v1 = 4,00");
    EXPECT_EQ(VelocityText(2, -30.0, 10, "."), " v2 = -3.00");
    // 0.625 again, a half that goes away from zero.
    EXPECT_EQ(VelocityText(1, 6.25, 10, ","), " v1 = 0,63");
    // The separator may take several bytes: U+066B has two in UTF-8. The escape takes exactly four
    // hex digits, so the 01 after it is text. -0.05 / 10 = -0.005 rounds to -0.01 and keeps its
    // sign.
    EXPECT_EQ(VelocityText(2, -0.05, 10, "\u066B"), " v2 = -0\u066B01");
}

// The text of a ball is kept from one frame to the next; each call below
// changes one input of the one before, and must be written anew.
TEST(VelocityTextTest, EachChangedInputWritesTheTextAnew) {
    struct Case {
        int ball;
        double velocity;
        std::int32_t vscale;
        const char* separator;
        const char* text;
    };
    // The order of the rows is part of the test, as each call meets what the earlier ones left.
    // The second row repeats the first and must give the same text. Doubling vscale halves the
    // number, 40 / 20 = 2.00, and 41 / 20 = 2.05. Ball 3 checks a number other than the picture's
    // two.
    const Case cases[] = {
        {1, 40.0, 10, ",", " v1 = 4,00"},   {1, 40.0, 10, ",", " v1 = 4,00"}, {1, 40.0, 10, ".", " v1 = 4.00"},
        {1, 40.0, 20, ".", " v1 = 2.00"},   {1, 41.0, 20, ".", " v1 = 2.05"}, {2, 41.0, 20, ".", " v2 = 2.05"},
        {1, -41.0, 20, ".", " v1 = -2.05"}, {1, 40.0, 10, ",", " v1 = 4,00"}, {3, 40.0, 10, ",", " v3 = 4,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VelocityText(c.ball, c.velocity, c.vscale, c.separator), c.text) << c.ball << " " << c.velocity;
    // Zero and minus zero compare equal but are different inputs: each is
    // written as it would be with nothing kept before it.
    VelocityText(1, 5.0, 10, ",");
    // The call with 5.0 came between, so this text cannot be one kept for a zero. The std::string
    // holds its own copy, which later calls cannot change.
    const std::string minusZero = VelocityText(1, -0.0, 10, ",");
    VelocityText(1, 5.0, 10, ",");
    const std::string zero = VelocityText(1, 0.0, 10, ",");
    // The call before this one wrote 0.0 for the same ball, scale and separator, so a check of the
    // kept velocity by == alone would take the two for the same input. The next line tries the
    // opposite order.
    EXPECT_EQ(VelocityText(1, -0.0, 10, ","), minusZero);
    EXPECT_EQ(VelocityText(1, 0.0, 10, ","), zero);
}

} // namespace
} // namespace kulomir
