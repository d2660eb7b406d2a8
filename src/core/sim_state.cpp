// Reset, setters and the time step of the two-ball simulation.
//
// Every formula is evaluated in 80-bit extended (Extended: the x87 on
// x86-64, Float80 elsewhere) and rounded to double only where a field is
// stored: the program's numbers were defined with extended intermediates, and
// plain double arithmetic would differ in the last bit often enough to change
// when a ball touches a wall.
#include "core/sim_state.h"

#include "core/extended.h"

namespace kulomir {

namespace {

using Ext = Extended;

// Rounds to the nearest integer, halves to the even neighbour: the default
// rounding mode, not std::round (which takes halves away from zero).
std::int32_t RoundEven(Ext value) { return static_cast<std::int32_t>(RoundToInt64(value)); }

// The sums are compared unrounded; a ball that reaches a wall exactly counts
// as touching it. Kept on purpose: the direction of motion is not looked at.
bool TouchesRightWall(double x, std::int32_t r) { return static_cast<Ext>(x) + r >= kWallRight; }
bool TouchesLeftWall(double x, std::int32_t r) { return static_cast<Ext>(x) - r <= kWallLeft; }

void Record(StepEvents* events, StepEventKind kind, double v1Before, double v2Before, const TSimState& s) {
    if (events != nullptr) {
        events->items[events->count++] = StepEvent{kind, v1Before, v2Before, s.v1, s.v2};
    }
}

// Steps 3 and 4: ball 1's wall, then ball 2's.
void Walls(TSimState& s, StepEvents* events) {
    const bool right1 = TouchesRightWall(s.x1, s.r1);
    if (right1 || TouchesLeftWall(s.x1, s.r1)) {
        const double v1 = s.v1;
        s.v1 = -s.v1;
        s.collided = 0;
        Record(events, right1 ? StepEventKind::Wall1Right : StepEventKind::Wall1Left, v1, s.v2, s);
    }
    const bool right2 = TouchesRightWall(s.x2, s.r2);
    if (right2 || TouchesLeftWall(s.x2, s.r2)) {
        const double v2 = s.v2;
        s.v2 = -s.v2;
        s.collided = 0;
        Record(events, right2 ? StepEventKind::Wall2Right : StepEventKind::Wall2Left, s.v1, v2, s);
    }
}

} // namespace

void ResetState(TSimState& s, int sv1, int sv2, int sm1, int sm2) {
    s.vscale = kVelocityScale;
    s.dt = 0.0;
    s.m1 = sm1;
    s.m2 = sm2;
    s.x1 = kStartX1;
    s.x2 = kStartX2;
    s.v1 = static_cast<double>(sv1 * s.vscale);
    s.v2 = static_cast<double>(sv2 * s.vscale);
    s.collided = 0;
}

void SetVelocity1(TSimState& s, int trackBarValue) { s.v1 = static_cast<double>(trackBarValue * s.vscale); }
void SetVelocity2(TSimState& s, int trackBarValue) { s.v2 = static_cast<double>(trackBarValue * s.vscale); }

void SetMass1(TSimState& s, int trackBarValue) {
    s.m1 = trackBarValue;
    s.r1 = RadiusForMass(trackBarValue);
}

void SetMass2(TSimState& s, int trackBarValue) {
    s.m2 = trackBarValue;
    s.r2 = RadiusForMass(trackBarValue);
}

void SetRestitution(TSimState& s, int entryIndex) { s.e = ToDouble(Ext(entryIndex) * Ext(0.25)); }

void StartMotion(TSimState& s) { s.dt = kRunningDt; }

TSimState SetUpState(int sv1, int sv2, int sm1, int sm2, int restitutionIndex) {
    TSimState s;
    ResetState(s, sv1, sv2, sm1, sm2);
    SetMass1(s, sm1);
    SetMass2(s, sm2);
    SetRestitution(s, restitutionIndex);
    return s;
}

void Step(TSimState& s, StepEvents* events, const StepOptions& options) {
    if (events != nullptr) {
        events->count = 0;
    }

    // 1. Move, with the velocities from before this step.
    s.x1 = ToDouble(static_cast<Ext>(s.x1) + static_cast<Ext>(s.v1) * static_cast<Ext>(s.dt));
    s.x2 = ToDouble(static_cast<Ext>(s.x2) + static_cast<Ext>(s.v2) * static_cast<Ext>(s.dt));

    // 2. Positions do not change after this point, so these are final.
    s.px1 = RoundEven(s.x1);
    s.px2 = RoundEven(s.x2);

    // 3, 4. Walls: ball 1 first, then ball 2. A bounce clears the latch, so
    // touching balls collide again in the step in which one of them bounces.
    if (options.walls)
        Walls(s, events);

    // 5. Collision. Kept on purpose: whether the balls approach is not looked
    // at, the latch alone keeps a collision from being applied twice, and
    // positions are never corrected, so overlapping balls stay overlapped.
    if (Abs(static_cast<Ext>(s.x1) - static_cast<Ext>(s.x2)) <= s.r1 + s.r2 && s.collided == 0) {
        s.collided = 1;
        const double u = s.v1;
        const double v2Before = s.v2;
        const Ext m1 = s.m1;
        const Ext m2 = s.m2;
        const Ext e = s.e;
        s.v1 = ToDouble(((m1 - e * m2) * static_cast<Ext>(s.v1) + m2 * static_cast<Ext>(s.v2) * (Ext(1.0) + e)) /
                        (m1 + m2));
        // Separation speed is e times the approach speed; uses the new v1.
        s.v2 = ToDouble((static_cast<Ext>(u) - static_cast<Ext>(s.v2)) * e + static_cast<Ext>(s.v1));
        Record(events, StepEventKind::Collision, u, v2Before, s);
    }
}

std::int32_t ArrowTip(double x, double v, std::int32_t vscale) {
    return RoundEven(static_cast<Ext>(v) * Ext(10) / static_cast<Ext>(vscale) + static_cast<Ext>(x));
}

void AdvanceFrame(TSimState& s, StepEvents* events, const StepOptions& options) {
    Step(s, events, options);
    s.tip1 = ArrowTip(s.x1, s.v1, s.vscale);
    s.tip2 = ArrowTip(s.x2, s.v2, s.vscale);
}

bool BothBallsLeftPicture(const TSimState& s) {
    // The outline is drawn with a pen two pixels wide, centred on the circle
    // of radius r around the rounded centre: one pixel more on each side.
    const auto left = [](std::int32_t px, std::int32_t r) { return px + r + 1 < 0 || px - r - 1 >= kPictureWidth; };
    return left(s.px1, s.r1) && left(s.px2, s.r2);
}

double CentreOfMass(const TSimState& s) {
    const Ext m1 = Ext(s.m1);
    const Ext m2 = Ext(s.m2);
    return ToDouble((m1 * Ext(s.x1) + m2 * Ext(s.x2)) / (m1 + m2));
}

} // namespace kulomir
