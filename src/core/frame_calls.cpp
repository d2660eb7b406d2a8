// The frame's drawing calls, in the order the program has always drawn them.
#include "core/frame_calls.h"

#include "core/extended.h"
#include "core/number_text.h"

#include <array>
#include <cstring>

namespace kulomir {

namespace {

constexpr std::int32_t kTrackPenWidth = 2;
constexpr std::int32_t kTextHeight = -14;
constexpr std::int32_t kText1X = 175;
constexpr std::int32_t kText2X = 320;
constexpr std::int32_t kTextY = 30;
constexpr std::int32_t kArrowHeadLength = 7;
constexpr std::int32_t kArrowHeadHalfHeight = 4;
constexpr std::int32_t kMarkHalfHeight = 8;     // the centre-of-mass line across the track
constexpr std::int32_t kMarkTriangleHeight = 6; // and its triangle under the line
constexpr std::int32_t kMarkTriangleHalfWidth = 4;

DrawCall Call(DrawOp op, std::int32_t x1 = 0, std::int32_t y1 = 0, std::int32_t x2 = 0, std::int32_t y2 = 0) {
    DrawCall call;
    call.op = op;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    return call;
}

DrawCall ColorCall(DrawOp op, TColor color) {
    DrawCall call;
    call.op = op;
    call.color = color;
    return call;
}

void AddBall(std::vector<DrawCall>& out, TColor color, std::int32_t px, std::int32_t r) {
    out.push_back(ColorCall(DrawOp::SetPenColor, color));
    out.push_back(Call(DrawOp::Ellipse, px - r, kTrackY - r, px + r, kTrackY + r));
}

// The arrow from the rounded centre to the tip; a head only for a moving
// ball, its point showing the direction of motion.
void AddArrow(std::vector<DrawCall>& out, std::int32_t px, std::int32_t tip, double v) {
    out.push_back(Call(DrawOp::MoveTo, px, kTrackY));
    out.push_back(Call(DrawOp::LineTo, tip, kTrackY));
    if (v != 0.0) {
        const std::int32_t sign = v > 0.0 ? 1 : -1;
        out.push_back(Call(DrawOp::LineTo, tip, kTrackY - kArrowHeadHalfHeight));
        DrawCall head;
        head.op = DrawOp::Polygon;
        head.points = {DrawPoint{tip + kArrowHeadLength * sign, kTrackY},
                       DrawPoint{tip, kTrackY + kArrowHeadHalfHeight}, DrawPoint{tip, kTrackY - kArrowHeadHalfHeight}};
        head.pointCount = 3;
        out.push_back(std::move(head));
    }
}

void AddText(std::vector<DrawCall>& out, std::int32_t x, std::string text) {
    DrawCall call = Call(DrawOp::TextOut, x, kTextY);
    call.text = std::move(text);
    out.push_back(std::move(call));
}

} // namespace

namespace {

// The last text written for each ball, and what it was written from. A
// velocity changes only at a bounce or a collision, and the picture and its
// description ask for the same text every frame; with the portable 80-bit
// arithmetic (the page's) the division and the decimal digits are the most
// costly part of a frame. The text depends on nothing but these inputs, so
// an equal input (bit for bit: -0 and 0 write differently) gives it back.
struct VelocityTextMemo {
    bool filled = false;
    double velocity = 0;
    std::int32_t vscale = 0;
    std::string decimalSeparator;
    std::string text;
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string WriteVelocityText(int ball, double velocity, std::int32_t vscale, std::string_view decimalSeparator) {
    // The division stays in extended precision, as the value handed to the
    // fixed format always was.
    const Extended value = Extended(velocity) / Extended(vscale);
    std::string text = " v";
    text += std::to_string(ball);
    text += " = ";
    text += FloatToStrF(value, 4, 2, decimalSeparator);
    return text;
}

} // namespace

std::string VelocityText(int ball, double velocity, std::int32_t vscale, std::string_view decimalSeparator) {
    if (ball != 1 && ball != 2)
        return WriteVelocityText(ball, velocity, vscale, decimalSeparator);
    thread_local std::array<VelocityTextMemo, 2> memos;
    VelocityTextMemo& memo = memos[static_cast<std::size_t>(ball - 1)];
    if (!memo.filled || !SameBits(memo.velocity, velocity) || memo.vscale != vscale ||
        memo.decimalSeparator != decimalSeparator) {
        memo.text = WriteVelocityText(ball, velocity, vscale, decimalSeparator);
        memo.velocity = velocity;
        memo.vscale = vscale;
        memo.decimalSeparator = decimalSeparator;
        memo.filled = true;
    }
    return memo.text;
}

void CentreOfMassMark(const TSimState& s, std::vector<DrawCall>& out) {
    const auto x = static_cast<std::int32_t>(RoundToInt64(Extended(CentreOfMass(s))));
    const std::int32_t bottom = kTrackY + kMarkHalfHeight;
    out.push_back(ColorCall(DrawOp::SetPenColor, clBlack));
    out.push_back(ColorCall(DrawOp::SetBrushColor, clBlack));
    out.push_back(Call(DrawOp::MoveTo, x, kTrackY - kMarkHalfHeight));
    out.push_back(Call(DrawOp::LineTo, x, bottom));
    DrawCall triangle;
    triangle.op = DrawOp::Polygon;
    triangle.points = {DrawPoint{x, bottom}, DrawPoint{x - kMarkTriangleHalfWidth, bottom + kMarkTriangleHeight},
                       DrawPoint{x + kMarkTriangleHalfWidth, bottom + kMarkTriangleHeight}};
    triangle.pointCount = 3;
    out.push_back(std::move(triangle));
}

void FrameCalls(const TSimState& s, std::string_view decimalSeparator, std::vector<DrawCall>& out,
                const FrameOptions& options) {
    out.clear();

    // Background, with the canvas's pen width of 1.
    out.push_back(ColorCall(DrawOp::SetPenColor, clGray));
    out.push_back(ColorCall(DrawOp::SetBrushColor, clGray));
    out.push_back(Call(DrawOp::Rectangle, 0, 0, kPictureWidth, kPictureHeight));

    // The pen width and the white brush stay for the rest of the frame, so
    // the balls and arrowheads are white inside.
    out.push_back(Call(DrawOp::SetPenWidth, kTrackPenWidth));
    out.push_back(ColorCall(DrawOp::SetPenColor, clWhite));
    out.push_back(ColorCall(DrawOp::SetBrushColor, clWhite));
    if (options.walls)
        out.push_back(Call(DrawOp::Rectangle, kWallLeft, 0, kWallRight, kPictureHeight));
    else
        out.push_back(Call(DrawOp::Rectangle, 0, 0, kPictureWidth, kPictureHeight));

    if (options.ghosts) {
        AddBall(out, kGhostRed, options.ghostX1, s.r1);
        AddBall(out, kGhostBlue, options.ghostX2, s.r2);
    }
    AddBall(out, clRed, s.px1, s.r1);
    AddArrow(out, s.px1, s.tip1, s.v1);
    AddBall(out, clBlue, s.px2, s.r2);
    AddArrow(out, s.px2, s.tip2, s.v2);

    out.push_back(Call(DrawOp::SetFontHeight, kTextHeight));
    out.push_back(ColorCall(DrawOp::SetFontColor, clRed));
    AddText(out, kText1X, VelocityText(1, s.v1, s.vscale, decimalSeparator));
    out.push_back(ColorCall(DrawOp::SetFontColor, clBlue));
    AddText(out, kText2X, VelocityText(2, s.v2, s.vscale, decimalSeparator));

    if (options.centreOfMass)
        CentreOfMassMark(s, out);
}

std::vector<DrawCall> FrameCalls(const TSimState& s, std::string_view decimalSeparator, const FrameOptions& options) {
    std::vector<DrawCall> out;
    out.reserve(24);
    FrameCalls(s, decimalSeparator, out, options);
    return out;
}

} // namespace kulomir
