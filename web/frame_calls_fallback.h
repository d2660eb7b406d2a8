// The frame as a list of drawing calls, for builds of the core that do not
// have src/core/frame_calls.h yet. Same calls, same order as the desktop's
// frame painter; it goes away once the core carries its own list.
#pragma once

#include "number_text.h"
#include "sim_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kulomir {

using TColor = unsigned int; // 0x00BBGGRR
// Red sits in the lowest byte, so 0x0000FF is red and 0xFF0000 blue, the reverse of a web colour.
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;

enum class DrawOp { SetPenColor, SetPenWidth, SetBrushColor, Rectangle, Ellipse, MoveTo, LineTo, Polygon,
                    SetFontHeight, SetFontColor, TextOut };

struct DrawPoint {
    std::int32_t x = 0, y = 0;
};

// One shape serves every operation, and fields an operation has no use for stay zero. FrameCalls
// fills it by position, so reordering the fields breaks those initialisers.
struct DrawCall {
    DrawOp op;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    TColor color = 0;
    std::array<DrawPoint, 3> points{};
    // How many of the three points count; zero for everything but a Polygon.
    int pointCount = 0;
    std::string text;
};

// Dividing in floating point keeps the fraction: 150 at a vscale of 100 gives 1.5. vscale must not
// be zero.
inline std::string VelocityText(int ball, double velocity, std::int32_t vscale, std::string_view decimalSeparator) {
    const long double value = static_cast<long double>(velocity) / static_cast<long double>(vscale);
    return " v" + std::to_string(ball) + " = " + FloatToStrF(value, 4, 2, decimalSeparator);
}

// Pen, brush and font settings hold until changed, so each call depends on those before it.
inline std::vector<DrawCall> FrameCalls(const TSimState& s, std::string_view decimalSeparator) {
    std::vector<DrawCall> calls;
    const auto op = [&](DrawOp o, std::int32_t x1 = 0, std::int32_t y1 = 0, std::int32_t x2 = 0, std::int32_t y2 = 0) {
        calls.push_back(DrawCall{o, x1, y1, x2, y2, 0, {}, 0, {}});
    };
    const auto colour = [&](DrawOp o, TColor c) {
        calls.push_back(DrawCall{o, 0, 0, 0, 0, c, {}, 0, {}});
    };
    colour(DrawOp::SetPenColor, clGray);
    colour(DrawOp::SetBrushColor, clGray);
    op(DrawOp::Rectangle, 0, 0, kPictureWidth, kPictureHeight);
    // The width travels in x1.
    op(DrawOp::SetPenWidth, 2);
    colour(DrawOp::SetPenColor, clWhite);
    colour(DrawOp::SetBrushColor, clWhite);
    // Painted over the grey, this leaves grey only outside kWallLeft to kWallRight.
    op(DrawOp::Rectangle, kWallLeft, 0, kWallRight, kPictureHeight);
    // The brush is not set here, so ball and arrowhead are filled with the white left from the
    // background.
    const auto ball = [&](TColor c, std::int32_t px, std::int32_t r, std::int32_t tip, double v) {
        colour(DrawOp::SetPenColor, c);
        op(DrawOp::Ellipse, px - r, kTrackY - r, px + r, kTrackY + r);
        op(DrawOp::MoveTo, px, kTrackY);
        op(DrawOp::LineTo, tip, kTrackY);
        // A ball at rest gets no arrowhead, which would have no direction. With tip 100 and v
        // above zero the point lies at 107, below zero at 93.
        if (v != 0.0) {
            const int sign = v > 0.0 ? 1 : -1;
            op(DrawOp::LineTo, tip, kTrackY - 4);
            DrawCall polygon{DrawOp::Polygon, 0, 0, 0, 0, 0, {}, 3, {}};
            polygon.points = {DrawPoint{tip + 7 * sign, kTrackY}, DrawPoint{tip, kTrackY + 4}, DrawPoint{tip, kTrackY - 4}};
            calls.push_back(polygon);
        }
    };
    // The second ball comes later and so covers the first where they overlap.
    ball(clRed, s.px1, s.r1, s.tip1, s.v1);
    ball(clBlue, s.px2, s.r2, s.tip2, s.v2);
    op(DrawOp::SetFontHeight, -14);
    colour(DrawOp::SetFontColor, clRed);
    calls.push_back(DrawCall{DrawOp::TextOut, 175, 30, 0, 0, 0, {}, 0, VelocityText(1, s.v1, s.vscale, decimalSeparator)});
    colour(DrawOp::SetFontColor, clBlue);
    calls.push_back(DrawCall{DrawOp::TextOut, 320, 30, 0, 0, 0, {}, 0, VelocityText(2, s.v2, s.vscale, decimalSeparator)});
    return calls;
}

} // namespace kulomir
