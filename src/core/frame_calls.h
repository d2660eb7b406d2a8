// What one frame draws, as data: the canvas calls in the order the program
// makes them, with their coordinates, colours and texts. Painters (QPainter
// in the window and the renderer, an HTML canvas on the web page) only replay
// the list, so every front end shows the same picture.
#pragma once

#include "core/catalogue.h"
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
//
// The balls' arrows show their velocities (the default: the calls above),
// or their momenta p = m v (ArrowQuantity::Momentum), or the change of
// momentum of the last event at or before the frame (Impulse, `impulse`):
// at a collision two equal and opposite arrows at the balls, at a wall
// bounce the wall's push, drawn at the wall. Momentum and impulse arrows are
// `arrowScale` pixels long per j.p., fixed for a run (ArrowScale), and
// their texts are " p1 = 4,00 j.p.", " Δp1 = -7,00 j.p." in the catalogue's
// language, numbers as the events table writes them.
//
// With `centreOfMassFrame` the picture shows the run as seen from the
// centre of mass (CentreOfMassFrameOf): the centre of mass stands at the
// picture's middle, marked, the balls and the walls move about it, the
// velocities are u = v - vśm (" u1 = 3,50"), and a line at the bottom says
// which frame this is and how fast it moves.
enum class ArrowQuantity : int { Velocity = 0, Momentum = 1, Impulse = 2 };

// The change of each ball's momentum [j.p.] at the last event (IsEvent) at
// or before the frame, while there is one.
struct LastImpulse {
    bool shown = false;
    StepEventKind kind = StepEventKind::Collision;
    double dp1 = 0.0, dp2 = 0.0;
};

struct FrameOptions {
    bool centreOfMass = false; // "Środek masy"
    bool walls = true;         // "Bez ścian" off
    // "Co się stanie?": the pupil's prediction as two ghost balls, pale
    // copies drawn under the real ones at these centres (GhostBalls).
    bool ghosts = false;
    std::int32_t ghostX1 = 0, ghostX2 = 0;
    ArrowQuantity arrows = ArrowQuantity::Velocity;
    double arrowScale = 10.0; // pixels per j.p. of the momentum and impulse arrows
    LastImpulse impulse{};
    bool centreOfMassFrame = false;
    const Catalogue* catalogue = nullptr; // the texts' language; Polish without one
};
void FrameCalls(const TSimState& s, std::string_view decimalSeparator, std::vector<DrawCall>& out,
                const FrameOptions& options = {});
std::vector<DrawCall> FrameCalls(const TSimState& s, std::string_view decimalSeparator,
                                 const FrameOptions& options = {});

// The ghosts' outlines: each ball's colour half mixed with the white of the
// track, as a translucent ball on it shows.
inline constexpr TColor kGhostRed = 0x8080FF;
inline constexpr TColor kGhostBlue = 0xFF8080;
// The impulses of an event of the events table (EventRow in event_log.h):
// each ball's m (v_after - v_before) [j.p.], equal and opposite at a
// collision; at a wall bounce the bounced ball's is the wall's push
// (EventRow::wallDeltaP) and the other's 0.
struct EventRow;
LastImpulse ImpulseOf(const EventRow& row, int m1, int m2);

// The scale of the momentum and impulse arrows for a run whose momenta are
// at most `momentumScale` [j.p.] (BarScales::momentum, fixed before
// Start): the largest of 10, 5, 4, 2 and 1 pixels per j.p. at which the
// longest momentum is drawn at most 120 pixels long, so that lengths
// compare across the run's frames and stay inside the track.
double ArrowScale(double momentumScale);

// The run as seen from the centre of mass: its velocity vśm [j.v.], and each
// ball's velocity u = v - vśm [j.v.], momentum m u [j.p.] (the two add up
// to 0) and place in the picture (the centre of mass at its middle,
// kCentreOfMassFrameX), unrounded.
inline constexpr std::int32_t kCentreOfMassFrameX = kPictureWidth / 2;
struct CentreOfMassFrame {
    double vcm = 0.0;
    double u1 = 0.0, u2 = 0.0;
    double p1 = 0.0, p2 = 0.0;
    double x1 = 0.0, x2 = 0.0;
    double shift = 0.0; // what is added to a place of the picture
};
CentreOfMassFrame CentreOfMassFrameOf(const TSimState& s);

// The arrows' quantities as a sentence for screen readers, added to the
// picture's description: empty for the velocity arrows in the picture's
// own frame (the description says those already), else what the picture
// shows, in the catalogue's language ("Pędy: kula 1 p = 4,00 j.p.; kula 2 p
// = -3,00 j.p.").
std::string ArrowsDescription(const TSimState& s, std::string_view decimalSeparator, const FrameOptions& options);

// Appends the centre-of-mass mark: a black line across the track at
// x = round((m1 x1 + m2 x2) / (m1 + m2)), halves to even, and a black
// triangle under it pointing at the track. Drawn after the balls, so it
// shows even where it falls inside a ball.
void CentreOfMassMark(const TSimState& s, std::vector<DrawCall>& out);

} // namespace kulomir
