// "Co się stanie?": the pupil predicts the first collision before it
// happens. Where the run stops to ask (the last frame before the collision,
// found with the program's own step), the judge of a prediction by the laws
// of the collision, the verdict and the closed form in the user's language,
// and the teacher's series of cases read from a link. No Qt in here.
#pragma once

#include "core/catalogue.h"
#include "core/sim_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kulomir {

// --- Where the run stops -------------------------------------------------

// How far ahead the first collision is looked for: the slowest balls (1
// j.v., 0.33 px a frame) cross the track between the walls and back in
// about 2,500 frames, so a collision that is not met within this many
// frames never comes (both balls at rest, or apart without walls).
inline constexpr long long kCollisionSearchFrames = 20'000;

// The first collision of a run, from its frame 0 (the state after Start,
// dt set), frames numbered as the time line numbers them.
struct CollisionAhead {
    bool meets = false;
    // The last frame before the tick that collides: the run stops here and
    // asks. 0 when the first tick collides already.
    long long stopFrame = 0;
    TSimState atStop{};
    // The collision as the step met it: the velocities just before it
    // (after a wall bounce of the same tick) and just after it.
    StepEvent collision{};
};
CollisionAhead FindCollisionAhead(const TSimState& frame0, const StepOptions& options = {},
                                  long long maxFrames = kCollisionSearchFrames);

// --- The case and the judge -----------------------------------------------

// One collision in the units the picture writes: velocities in j.v.
// (the step's own numbers over vscale), the masses and e.
struct CollisionCase {
    int m1 = 1, m2 = 1;
    double e = 1.0;
    double v1 = 0.0, v2 = 0.0;           // just before the collision
    double v1After = 0.0, v2After = 0.0; // just after it, as the step made them
};
CollisionCase CaseOf(const TSimState& s, const StepEvent& collision);

// A velocity the picture writes as 0,00 is at rest; two that differ by less
// than that move on together.
inline constexpr double kRestBelow = 0.005;
enum class Direction { Left = -1, Rest = 0, Right = 1 };
Direction DirectionOf(double velocity);
bool MoveTogether(double v1, double v2);

// Level 1: where each ball goes, and whether they move on together.
struct DirectionGuess {
    Direction ball1 = Direction::Rest;
    Direction ball2 = Direction::Rest;
    bool together = false;
};
// Level 2: the two velocities after, in j.v.
struct VelocityGuess {
    double v1 = 0.0, v2 = 0.0;
};

// A velocity of level 2 counts as right within this much of the real one
// (each velocity alone, both ends included).
inline constexpr double kVelocityTolerance = 0.05;

enum class Law { Momentum, Restitution, Energy };

struct Verdict {
    bool right = false;
    // The laws the prediction breaks, in the order above; each is broken
    // when its two sides differ by at least 0.005 (the least two decimals
    // show), energy when the prediction has that much more than before.
    // A right prediction is said to break none.
    std::vector<Law> broken;
};
Verdict Judge(const CollisionCase& c, const VelocityGuess& guess);
// Level 1: momentum is broken when no velocities in the directions given
// can add up to the system's momentum (its sign), restitution when the
// balls are said to move on together while e > 0, to pass through each
// other, or to part while e = 0. Energy cannot be told from directions.
Verdict Judge(const CollisionCase& c, const DirectionGuess& guess);

// The verdict in words: right or wrong, the prediction beside the real
// values (level 2 with the tolerance), each law broken with the case's
// numbers put in.
std::vector<std::string> VerdictLines(const CollisionCase& c, const VelocityGuess& guess, const Verdict& verdict,
                                      const Catalogue& catalogue);
std::vector<std::string> VerdictLines(const CollisionCase& c, const DirectionGuess& guess, const Verdict& verdict,
                                      const Catalogue& catalogue);
// The two velocities after by the closed form, with the numbers put in.
std::vector<std::string> ClosedFormLines(const CollisionCase& c, const Catalogue& catalogue);
// The question asked at the stop, with the velocities before.
std::string QuestionLine(const CollisionCase& c, const Catalogue& catalogue);

// A velocity typed by the pupil: "-1,25", "-1.25", "+2", ",5", "3." and a
// minus sign (U+2212), blanks around it; anything else (an exponent, two
// numbers, letters) is nothing. At most 16 characters.
std::optional<double> ReadVelocityGuess(std::string_view text);
// The same in hundredths of j.v., rounded half away from zero, as the
// windows' commands carry it; kNoGuess for a text that is no velocity or
// one beyond +-1000.
inline constexpr int kNoGuess = -2'147'483'647 - 1;
int GuessHundredths(std::string_view text);

// --- The link --------------------------------------------------------------

// One case of a teacher's series: the track bars' positions and the
// restitution box's entry, as a prepared link sets them.
struct TaskCase {
    int v1 = 4, v2 = -3, m1 = 1, m2 = 1;
    int restitution = 4; // the entry of the box: e = restitution x 0.25
    bool operator==(const TaskCase&) const = default;
};

// A case of the series that is not played, and why.
enum class SkipReason { WrongCount, NotANumber, OutOfRange, BadRestitution, TooMany };
struct SkippedTask {
    int number = 0; // 1 for the first case of the link
    SkipReason reason = SkipReason::WrongCount;
    int count = 0; // WrongCount: how many values the case has
    int value = 0; // NotANumber, OutOfRange: which value (0 v1 .. 4 e)
    bool operator==(const SkippedTask&) const = default;
};

// At most this many cases of a series are played; more are one skipped line.
inline constexpr int kMaxTasks = 100;

struct PredictionLink {
    bool on = false; // przewiduj=1, or a series given
    int level = 0;   // poziom=1 or 2 fixes it; 0 leaves the choice to the pupil
    std::vector<TaskCase> tasks;
    std::vector<SkippedTask> skipped;
};

// The link's values, each as written after its name (already decoded), or
// nothing where the link does not name it: przewiduj=1 turns the mode on,
// poziom=1|2 fixes the level, zadania=v1,v2,m1,m2,e;... is the series
// (empty cases, as after a last ';', are no cases). A value that is not one
// of these is as if missing.
PredictionLink ParsePredictionLink(std::optional<std::string_view> przewiduj, std::optional<std::string_view> poziom,
                                   std::optional<std::string_view> zadania);
// "Zadanie 3 pominięte: v1 nie jest liczbą." in the catalogue's language.
std::string SkippedLine(const SkippedTask& skipped, const Catalogue& catalogue);

} // namespace kulomir
