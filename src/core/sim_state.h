// The state of the two balls on the track and one time step of their motion:
// wall bounces and the central collision with restitution. No Qt in here.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace kulomir {

// Geometry of the 570 x 250 picture, in pixels.
inline constexpr int kPictureWidth = 570;
inline constexpr int kPictureHeight = 250;
inline constexpr int kTrackY = 125;    // the line the balls move along
inline constexpr int kWallLeft = 80;   // x of the left wall
inline constexpr int kWallRight = 490; // x of the right wall
inline constexpr double kStartX1 = 200.0;
inline constexpr double kStartX2 = 370.0;

// Time advanced by one step once the animation runs. Deliberately 0.033334
// and not 1/30: the whole animation's numbers depend on this exact value.
inline constexpr double kRunningDt = 0.033334;
inline constexpr std::int32_t kVelocityScale = 10;

// Track-bar ranges the window and the renderer allow.
inline constexpr int kVelocityMin = -6;
inline constexpr int kVelocityMax = 6;
inline constexpr int kMassMin = 1;
inline constexpr int kMassMax = 5;
// The entries of the restitution box, as the window shows them in every
// language, in order: entry k sets e = k x 0.25 (SetRestitution).
inline constexpr std::string_view kRestitutionEntryTexts[] = {"0", "0.25", "0.5", "0.75", "1"};
inline constexpr int kRestitutionEntries = static_cast<int>(std::size(kRestitutionEntryTexts));

// One instance for the whole program. Field order and widths are fixed.
struct TSimState {
    double dt = 0.0;       // time advanced by one step; 0 after a reset
    double e = 0.0;        // restitution coefficient: 0, 0.25, 0.5, 0.75 or 1
    std::int32_t px1 = 0;  // centre of ball 1 rounded to whole pixels [px]
    std::int32_t px2 = 0;  // centre of ball 2 rounded to whole pixels [px]
    std::int32_t r1 = 0;   // radius of ball 1 [px], 2 x mass + 8
    std::int32_t r2 = 0;   // radius of ball 2 [px]
    std::int32_t tip1 = 0; // x of the tip of ball 1's velocity arrow [px]
    std::int32_t tip2 = 0; // x of the tip of ball 2's velocity arrow [px]
    double x1 = 0.0;       // centre of ball 1 along the track [px]
    double x2 = 0.0;       // centre of ball 2 along the track [px]
    double v1 = 0.0;       // velocity of ball 1, positive to the right [px per unit of dt]
    double v2 = 0.0;       // velocity of ball 2 [px per unit of dt]
    std::int32_t m1 = 0;   // mass of ball 1, 1 to 5
    std::int32_t m2 = 0;   // mass of ball 2, 1 to 5
    // Collision latch, 0 or 1: a collision has been applied and no wall
    // bounce has happened since. It is the only guard against applying the
    // collision twice to balls that are still touching.
    std::int32_t collided = 0;
    std::int32_t vscale = 0; // track-bar units to velocity; always 10
};

// Reset shared by start-up and Clear: track-bar values sv1, sv2 (-6..6) and
// sm1, sm2 (1..5). Leaves r1, r2 and e to the caller.
void ResetState(TSimState& s, int sv1, int sv2, int sm1, int sm2);

// Setters of the parameter handlers. None moves a ball or clears the latch.
void SetVelocity1(TSimState& s, int trackBarValue);
void SetVelocity2(TSimState& s, int trackBarValue);
void SetMass1(TSimState& s, int trackBarValue);
void SetMass2(TSimState& s, int trackBarValue);
void SetRestitution(TSimState& s, int entryIndex);
void StartMotion(TSimState& s);

// What a step met, in the order it met them: ball 1's wall, ball 2's wall,
// the collision. Velocities are those just around the one event.
enum class StepEventKind { Wall1Left, Wall1Right, Wall2Left, Wall2Right, Collision };

struct StepEvent {
    StepEventKind kind;
    double v1Before, v2Before;
    double v1After, v2After;
};

struct StepEvents {
    int count = 0;
    StepEvent items[3]; // at most one of each: wall 1, wall 2, collision
};

// Radius of a ball of the given mass [px].
constexpr std::int32_t RadiusForMass(int mass) { return (mass - 1) * 2 + 10; }

// The state before Start for the given track-bar values and restitution
// entry (0..4): reset, radii from the masses, e from the entry.
TSimState SetUpState(int sv1, int sv2, int sm1, int sm2, int restitutionIndex);

// Options of a run that live beside the state, not in it (TSimState's
// fields stay those of the program).
struct StepOptions {
    // "Bez ścian" off: the walls at kWallLeft and kWallRight reflect the
    // balls. On (walls = false), steps 3 and 4 are left out: the balls pass
    // the walls' places and leave the picture, nothing but the collision
    // changes a velocity, and the system's momentum stays level. Without
    // walls nothing clears the latch, so the two balls collide at most once.
    bool walls = true;
};

// One time step: move, round for drawing, walls (ball 1, then ball 2),
// collision. When `events` is given it receives what the step met, every
// wall bounce and collision however small (the rule of what people are
// shown as an event is IsEvent in event_log.h).
void Step(TSimState& s, StepEvents* events = nullptr, const StepOptions& options = {});

// x of the tip of a velocity arrow drawn from a ball at x with velocity v:
// round(v x 10 / vscale + x), halves to even.
std::int32_t ArrowTip(double x, double v, std::int32_t vscale);

// What one frame does to the state: Step, then the two arrow tips. The frame
// painter and the trace-only renderer both go through here, so their
// numbers cannot drift apart.
void AdvanceFrame(TSimState& s, StepEvents* events = nullptr, const StepOptions& options = {});

// Whether both balls, with their outlines, are wholly outside the picture
// (left of x = 0 or right of x = kPictureWidth). Only a run without walls
// gets there; it then stops by itself.
bool BothBallsLeftPicture(const TSimState& s);

// x of the centre of mass of the two balls [px]: (m1 x1 + m2 x2) / (m1 + m2),
// in extended precision, rounded once.
double CentreOfMass(const TSimState& s);

} // namespace kulomir
