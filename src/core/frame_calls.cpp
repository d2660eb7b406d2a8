// The frame's drawing calls, in the order the program has always drawn them.
#include "core/frame_calls.h"

#include "core/event_log.h"
#include "core/extended.h"
#include "core/measurements.h"
#include "core/number_text.h"
#include "core/texts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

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
constexpr double kLongestArrow = 120.0; // pixels, of the largest momentum a run can have
constexpr std::int32_t kFrameLineX = 8; // the centre-of-mass frame's line
constexpr std::int32_t kFrameLineY = 226;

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

double ArrowScale(double momentumScale) {
    for (const double scale : {10.0, 5.0, 4.0, 2.0})
        if (scale * momentumScale <= kLongestArrow)
            return scale;
    return 1.0;
}

LastImpulse ImpulseOf(const EventRow& row, int m1, int m2) {
    using Ext = Extended;
    LastImpulse impulse;
    impulse.shown = true;
    impulse.kind = row.kind;
    impulse.dp1 = ToDouble(Ext(m1) * (Ext(row.v1After) - Ext(row.v1Before)));
    impulse.dp2 = ToDouble(Ext(m2) * (Ext(row.v2After) - Ext(row.v2Before)));
    return impulse;
}

CentreOfMassFrame CentreOfMassFrameOf(const TSimState& s) {
    using Ext = Extended;
    const Ext m1 = Ext(s.m1);
    const Ext m2 = Ext(s.m2);
    const Ext w1 = Ext(s.v1) / Ext(s.vscale);
    const Ext w2 = Ext(s.v2) / Ext(s.vscale);
    const Ext vcm = (m1 * w1 + m2 * w2) / (m1 + m2);
    const Ext u1 = w1 - vcm;
    const Ext u2 = w2 - vcm;
    const Ext shift = Ext(static_cast<double>(kCentreOfMassFrameX)) - Ext(CentreOfMass(s));
    CentreOfMassFrame f;
    f.vcm = ToDouble(vcm);
    f.u1 = ToDouble(u1);
    f.u2 = ToDouble(u2);
    f.p1 = ToDouble(m1 * u1);
    f.p2 = ToDouble(m2 * u2);
    f.x1 = ToDouble(Ext(s.x1) + shift);
    f.x2 = ToDouble(Ext(s.x2) + shift);
    f.shift = ToDouble(shift);
    return f;
}

namespace {

std::int32_t Rounded(double x) { return static_cast<std::int32_t>(RoundToInt64(Extended(x))); }

const Catalogue& TextsOf(const FrameOptions& options) {
    return options.catalogue != nullptr ? *options.catalogue : PolishCatalogue();
}

// " p1 = 4,00 j.p.": a pattern of the catalogue with the ball's number and
// the value as the events table writes it.
std::string BallText(TextId pattern, int ball, double value, std::string_view decimalSeparator,
                     const Catalogue& catalogue) {
    const std::string number = std::to_string(ball);
    const std::string text = MeasurementText(value, decimalSeparator);
    const std::string_view args[] = {number, text};
    std::string out = " ";
    out += FormatText(catalogue.Text(pattern), args);
    return out;
}

// The picture with its options: a frame of reference (the picture's own or
// the centre of mass's) and the arrows' quantity.
struct Shown {
    std::int32_t px1, px2;   // the balls' rounded centres
    std::int32_t tip1, tip2; // the velocity arrows' tips
    double v1, v2;           // the velocities shown [px per time unit]
    double p1, p2;           // the momenta shown [j.p.]
    double shift;            // added to a place of the picture (the walls')
};

Shown ShownOf(const TSimState& s, const FrameOptions& options) {
    if (!options.centreOfMassFrame) {
        const Measurements m = MeasurementsOf(s);
        return Shown{s.px1, s.px2, s.tip1, s.tip2, s.v1, s.v2, m.p1, m.p2, 0.0};
    }
    const CentreOfMassFrame f = CentreOfMassFrameOf(s);
    // The velocity arrows as the picture's own: from the unrounded place, as
    // long in pixels as the velocity's value.
    const auto tip = [&](double u, double x) {
        return static_cast<std::int32_t>(RoundToInt64(Extended(u) * Extended(10.0) + Extended(x)));
    };
    return Shown{Rounded(f.x1),
                 Rounded(f.x2),
                 tip(f.u1, f.x1),
                 tip(f.u2, f.x2),
                 f.u1 * static_cast<double>(s.vscale),
                 f.u2 * static_cast<double>(s.vscale),
                 f.p1,
                 f.p2,
                 f.shift};
}

void AddArrowOf(std::vector<DrawCall>& out, std::int32_t from, double value, double scale) {
    AddArrow(out, from, from + Rounded(value * scale), value);
}

void FrameCallsWithOptions(const TSimState& s, std::string_view decimalSeparator, std::vector<DrawCall>& out,
                           const FrameOptions& options);

} // namespace

void FrameCalls(const TSimState& s, std::string_view decimalSeparator, std::vector<DrawCall>& out,
                const FrameOptions& options) {
    if (options.arrows != ArrowQuantity::Velocity || options.centreOfMassFrame) {
        FrameCallsWithOptions(s, decimalSeparator, out, options);
        return;
    }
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

namespace {

// The picture with the arrows of momentum or impulse, or seen from the
// centre of mass: the same background, balls and texts' places as the
// picture's own, which stays as it always was.
void FrameCallsWithOptions(const TSimState& s, std::string_view decimalSeparator, std::vector<DrawCall>& out,
                           const FrameOptions& options) {
    out.clear();
    const Catalogue& catalogue = TextsOf(options);
    const Shown shown = ShownOf(s, options);

    out.push_back(ColorCall(DrawOp::SetPenColor, clGray));
    out.push_back(ColorCall(DrawOp::SetBrushColor, clGray));
    out.push_back(Call(DrawOp::Rectangle, 0, 0, kPictureWidth, kPictureHeight));
    out.push_back(Call(DrawOp::SetPenWidth, kTrackPenWidth));
    out.push_back(ColorCall(DrawOp::SetPenColor, clWhite));
    out.push_back(ColorCall(DrawOp::SetBrushColor, clWhite));
    // The walls where they stand in the frame shown: they move in the centre
    // of mass's.
    const std::int32_t wallLeft = Rounded(kWallLeft + shown.shift);
    const std::int32_t wallRight = Rounded(kWallRight + shown.shift);
    if (options.walls)
        out.push_back(Call(DrawOp::Rectangle, std::max(wallLeft, -kTrackPenWidth), 0,
                           std::min(wallRight, kPictureWidth + kTrackPenWidth), kPictureHeight));
    else
        out.push_back(Call(DrawOp::Rectangle, 0, 0, kPictureWidth, kPictureHeight));

    const double scale = options.arrowScale;
    const auto arrows = [&](std::int32_t px, std::int32_t tip, double v, double p, double dp) {
        switch (options.arrows) {
        case ArrowQuantity::Velocity:
            AddArrow(out, px, tip, v);
            break;
        case ArrowQuantity::Momentum:
            AddArrowOf(out, px, p, scale);
            break;
        case ArrowQuantity::Impulse:
            // A collision's impulses at the balls; a wall's push at the wall.
            if (options.impulse.shown && !IsWallBounce(options.impulse.kind))
                AddArrowOf(out, px, dp, scale);
            else if (options.impulse.shown && dp != 0.0)
                AddArrowOf(out, dp > 0.0 ? wallLeft : wallRight, dp, scale);
            break;
        }
    };
    AddBall(out, clRed, shown.px1, s.r1);
    arrows(shown.px1, shown.tip1, shown.v1, shown.p1, options.impulse.dp1);
    AddBall(out, clBlue, shown.px2, s.r2);
    arrows(shown.px2, shown.tip2, shown.v2, shown.p2, options.impulse.dp2);

    out.push_back(Call(DrawOp::SetFontHeight, kTextHeight));
    const auto text = [&](int ball, double v, double p, double dp) -> std::string {
        switch (options.arrows) {
        case ArrowQuantity::Velocity:
            if (!options.centreOfMassFrame)
                return VelocityText(ball, v, s.vscale, decimalSeparator);
            {
                std::string written = " u";
                written += std::to_string(ball);
                written += " = ";
                written += FloatToStrF(Extended(v) / Extended(s.vscale), 4, 2, decimalSeparator);
                return written;
            }
        case ArrowQuantity::Momentum:
            return BallText(TextId::ArrowMomentumText, ball, p, decimalSeparator, catalogue);
        case ArrowQuantity::Impulse:
            return BallText(TextId::ArrowImpulseText, ball, options.impulse.shown ? dp : 0.0, decimalSeparator,
                            catalogue);
        }
        return {};
    };
    out.push_back(ColorCall(DrawOp::SetFontColor, clRed));
    AddText(out, kText1X, text(1, shown.v1, shown.p1, options.impulse.dp1));
    out.push_back(ColorCall(DrawOp::SetFontColor, clBlue));
    AddText(out, kText2X, text(2, shown.v2, shown.p2, options.impulse.dp2));

    if (options.centreOfMassFrame) {
        // The frame's origin, and what frame this is.
        TSimState middle = s;
        middle.x1 = middle.x2 = kCentreOfMassFrameX;
        CentreOfMassMark(middle, out);
        const std::string vcm = MeasurementText(CentreOfMassFrameOf(s).vcm, decimalSeparator);
        const std::string_view args[] = {vcm};
        out.push_back(ColorCall(DrawOp::SetBrushColor, clWhite));
        out.push_back(ColorCall(DrawOp::SetFontColor, clBlack));
        DrawCall line = Call(DrawOp::TextOut, kFrameLineX, kFrameLineY);
        line.text = FormatText(catalogue.Text(TextId::CentreOfMassFrameLine), args);
        out.push_back(std::move(line));
    } else if (options.centreOfMass) {
        CentreOfMassMark(s, out);
    }
}

} // namespace

std::string ArrowsDescription(const TSimState& s, std::string_view decimalSeparator, const FrameOptions& options) {
    const Catalogue& catalogue = TextsOf(options);
    const Shown shown = ShownOf(s, options);
    const auto number = [&](double value) { return MeasurementText(value, decimalSeparator); };
    std::string out;
    if (options.centreOfMassFrame) {
        const CentreOfMassFrame f = CentreOfMassFrameOf(s);
        const std::string vcm = number(f.vcm), u1 = number(f.u1), u2 = number(f.u2);
        const std::string_view args[] = {vcm, u1, u2};
        out += FormatText(catalogue.Text(TextId::DescribeCentreOfMassFrame), args);
    }
    const auto sentence = [&](TextId pattern, std::span<const std::string_view> args) {
        if (!out.empty())
            out += ' ';
        out += FormatText(catalogue.Text(pattern), args);
    };
    switch (options.arrows) {
    case ArrowQuantity::Velocity:
        break;
    case ArrowQuantity::Momentum: {
        const std::string p1 = number(shown.p1), p2 = number(shown.p2);
        const std::string_view args[] = {p1, p2};
        sentence(TextId::DescribeMomenta, args);
        break;
    }
    case ArrowQuantity::Impulse: {
        const LastImpulse& impulse = options.impulse;
        if (!impulse.shown) {
            sentence(TextId::DescribeNoImpulse, {});
        } else if (!IsWallBounce(impulse.kind)) {
            const std::string dp1 = number(impulse.dp1), dp2 = number(impulse.dp2);
            const std::string_view args[] = {dp1, dp2};
            sentence(TextId::DescribeCollisionImpulse, args);
        } else {
            const bool ball1 = impulse.dp2 == 0.0;
            const std::string ball = ball1 ? "1" : "2";
            const std::string dp = number(ball1 ? impulse.dp1 : impulse.dp2);
            const std::string_view args[] = {ball, dp};
            sentence(TextId::DescribeWallImpulse, args);
        }
        break;
    }
    }
    return out;
}

std::vector<DrawCall> FrameCalls(const TSimState& s, std::string_view decimalSeparator, const FrameOptions& options) {
    std::vector<DrawCall> out;
    out.reserve(24);
    FrameCalls(s, decimalSeparator, out, options);
    return out;
}

} // namespace kulomir
