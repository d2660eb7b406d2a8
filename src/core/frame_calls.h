// What one frame draws, as data: the canvas calls in the order the program
// makes them, with their coordinates, colours and texts. Painters (QPainter
// in the window and the renderer, an HTML canvas on the web page) only replay
// the list, so every front end shows the same picture.
#pragma once

#include "core/colors.h"
#include "core/sim_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kulomir {

// The canvas operations a frame is made of. Pen, brush and font settings stay
// until changed; the canvas starts with pen width 1.
enum class DrawOp : std::uint8_t {
    SetPenColor,
    SetPenWidth,
    SetBrushColor,
    Rectangle,     // filled with the brush, outlined with the pen, [x1, x2) x [y1, y2)
    Ellipse,       // inscribed in [x1, x2) x [y1, y2), filled and outlined
    MoveTo,        // pen position to (x1, y1)
    LineTo,        // line with the pen to (x1, y1), which becomes the pen position
    Polygon,       // closed polygon through points[0 .. pointCount), filled and outlined
    SetFontHeight, // x1; negative: character height in pixels
    SetFontColor,
    TextOut,       // text with its top-left corner at (x1, y1), on a box filled with the brush
    TextOutAligned // as TextOut, with the box's left edge (x2 = 0), centre (1) or right edge (2) at x1;
                   // the graphs' (time_graph.h), the picture has none
};

struct DrawPoint {
    std::int32_t x = 0, y = 0;
    bool operator==(const DrawPoint&) const = default;
};

struct DrawCall {
    DrawOp op{};
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Rectangle/Ellipse corners; MoveTo/LineTo point in x1,y1;
                                                 // SetPenWidth/SetFontHeight value in x1; TextOut position in x1,y1;
                                                 // TextOutAligned alignment in x2
    TColor color = 0;                            // SetPenColor/SetBrushColor/SetFontColor
    std::array<DrawPoint, 3> points{};           // Polygon (pointCount used)
    int pointCount = 0;
    std::string text; // TextOut and TextOutAligned, UTF-8
    bool operator==(const DrawCall&) const = default;
};

// The velocity text of ball 1 or 2 exactly as the picture writes it,
// " v1 = 4,00": velocity / vscale in track-bar units, two decimals, the
// locale's separator.
std::string VelocityText(int ball, double velocity, std::int32_t vscale, std::string_view decimalSeparator);

// The calls of the frame that shows `s` as it stands (no step), in the order
// the program draws them: background, track, ball 1 and its arrow, ball 2 and
// its arrow, the two velocity texts. `out` is cleared first; its capacity is
// kept, so a caller that reuses it allocates nothing per frame.
//
// With `options.centreOfMass` a small black mark follows at the centre of
// mass of the two balls (CentreOfMassMark); off by default, and then the
// calls are exactly those above. Without walls ("Bez ścian", walls = false)
// the white track runs across the whole picture, so that no gray wall is
// left for the balls to seem to pass through; with them (the default) it
// runs from wall to wall.
struct FrameOptions {
    bool centreOfMass = false; // "Środek masy"
    bool walls = true;         // "Bez ścian" off
    // "Co się stanie?": the pupil's prediction as two ghost balls, pale
    // copies drawn under the real ones at these centres (GhostBalls).
    bool ghosts = false;
    std::int32_t ghostX1 = 0, ghostX2 = 0;
};
void FrameCalls(const TSimState& s, std::string_view decimalSeparator, std::vector<DrawCall>& out,
                const FrameOptions& options = {});
std::vector<DrawCall> FrameCalls(const TSimState& s, std::string_view decimalSeparator,
                                 const FrameOptions& options = {});

// The ghosts' outlines: each ball's colour half mixed with the white of the
// track, as a translucent ball on it shows.
inline constexpr TColor kGhostRed = 0x8080FF;
inline constexpr TColor kGhostBlue = 0xFF8080;

// Appends the centre-of-mass mark: a black line across the track at
// x = round((m1 x1 + m2 x2) / (m1 + m2)), halves to even, and a black
// triangle under it pointing at the track. Drawn after the balls, so it
// shows even where it falls inside a ball.
void CentreOfMassMark(const TSimState& s, std::vector<DrawCall>& out);

} // namespace kulomir
