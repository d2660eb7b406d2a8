// "Co się stanie?": where the run stops before the first collision, the
// judge of predictions worked out by hand with the laws each breaks, the
// tolerance's edges, the verdict's and the closed form's words, and the
// teacher's series read from hostile links.
#include "core/prediction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace kulomir {
namespace {

// --- Where the run stops ---------------------------------------------------

TSimState Frame0(int v1, int v2, int m1, int m2, int restitution) {
    // The last argument is a place in the table of e, not e itself: 0 stands for e = 0, 2 for e =
    // 0.5 and 4 for e = 1. The case tables below carry the same kind of number.
    TSimState s = SetUpState(v1, v2, m1, m2, restitution);
    StartMotion(s);
    return s;
}

// One row of the stop test. A row with meets false gives 0 as its stopFrame only to fill the
// field: the test leaves the row before reading it.
struct StopCase {
    const char* name;
    int v1, v2, m1, m2, restitution;
    bool walls;
    bool meets;
    // One less than the tick of the collision, because the stop is the last frame before contact.
    // In the default run the centres are 170 - 64 x 2.33338 = 20.66 px apart at tick 64 and 18.33
    // px at tick 65; contact is at 20 px, so the value is 64.
    long long stopFrame; // worked out by hand from the positions
};

// Default: 170 - 70 x 0.033334 k <= 20 first at k = 65.
// Wall first: ball 1 reaches the left wall at tick 110 (x1 - 10 <= 80),
//   then closes 350 - 89.9978 px at 1.00002 px a tick: tick 370.
// Heavy on light: 170 - 28 = 142 px at 0.66668 px a tick: tick 213.
// Ball 2's wall first: x2 + 10 >= 490 at tick 55, then 261.6685 - 20 px
//   at 2.33338 px a tick: 104 ticks more, tick 159.
const StopCase kStopCases[] = {
    {"default", 4, -3, 1, 1, 4, true, true, 64},
    {"wall bounce of ball 1 first", -3, 0, 1, 1, 4, true, true, 369},
    {"heavy ball on a ball at rest", 2, 0, 5, 1, 4, true, true, 212},
    {"wall bounce of ball 2 first", 1, 6, 1, 1, 4, true, true, 158},
    {"both at rest", 0, 0, 3, 2, 2, true, false, 0},
    {"apart without walls", -3, 3, 1, 1, 4, false, false, 0},
    {"side by side without walls", 2, 2, 1, 4, 0, false, false, 0},
};

// Checks the search against the run itself: the found frame is compared with the hand value, then
// the same start is stepped frame by frame to that stop and one tick beyond. Both ways must use
// the same options, or a run with walls would be compared with one without.
TEST(PredictionStop, StopsAtTheLastFrameBeforeTheFirstCollision) {
    for (const StopCase& c : kStopCases) {
        SCOPED_TRACE(c.name);
        const StepOptions options{c.walls};
        const TSimState frame0 = Frame0(c.v1, c.v2, c.m1, c.m2, c.restitution);
        const CollisionAhead ahead = FindCollisionAhead(frame0, options);
        EXPECT_EQ(ahead.meets, c.meets);
        // Without a meeting there is no stop and no collision to compare, and stepping on would
        // prove nothing.
        if (!c.meets)
            continue;
        EXPECT_EQ(ahead.stopFrame, c.stopFrame);
        // The stop is the run's own frame, and the very next tick collides.
        TSimState s = frame0;
        // Takes exactly stopFrame ticks, so s ends on the stop and has not yet made the tick that
        // collides. No events are asked for on the way.
        for (long long k = 0; k < ahead.stopFrame; ++k)
            AdvanceFrame(s, nullptr, options);
        // Compared exactly, not within a tolerance: the state at the stop has to be the one the
        // stepping reaches, down to the last bit. A position worked out by a formula could differ
        // by rounding and fail here.
        EXPECT_EQ(s.x1, ahead.atStop.x1);
        EXPECT_EQ(s.x2, ahead.atStop.x2);
        EXPECT_EQ(s.v1, ahead.atStop.v1);
        EXPECT_GT(std::abs(s.x1 - s.x2), s.r1 + s.r2) << "the balls do not touch yet at the stop";
        StepEvents events;
        AdvanceFrame(s, &events, options);
        // Has to end the test when there is no event, since the next line reads items[count - 1]
        // and a count of 0 would index before the array.
        ASSERT_GE(events.count, 1);
        // Looks at the last event, not the first, because a wall bounce can come before the
        // collision in the same tick.
        EXPECT_EQ(events.items[events.count - 1].kind, StepEventKind::Collision);
        EXPECT_EQ(s.v1, ahead.collision.v1After);
        EXPECT_EQ(s.v2, ahead.collision.v2After);
    }
}

TEST(PredictionStop, TheCaseTakesTheVelocitiesAfterAWallBounceOfTheSameTick) {
    // Ball 1 moving left toward the wall with ball 2 just right of it: the
    // wall turns it, then it meets ball 2 in the same tick. The case's
    // "before" is the collision's, after the bounce.
    TSimState s = Frame0(-3, 0, 1, 1, 4);
    // Ball 1 moves 1.00002 px a tick, so its left edge goes from 80.5 to 79.49998, just past the
    // wall at 80. The positions are set by hand after the start, which puts the bounce and the
    // meeting into the very first tick.
    s.x1 = 90.5; // x1 - r1 reaches 80 in this tick
    s.x2 = 109.0;
    const CollisionAhead ahead = FindCollisionAhead(s);
    ASSERT_TRUE(ahead.meets);
    EXPECT_EQ(ahead.stopFrame, 0);
    // The state at the stop still has ball 1 moving left, so the velocities before the collision
    // have to come from the collision's own record. Taken from the stop, v1 would be -3 instead of
    // 3.
    const CollisionCase c = CaseOf(ahead.atStop, ahead.collision);
    EXPECT_DOUBLE_EQ(c.v1, 3.0);
    EXPECT_DOUBLE_EQ(c.v2, 0.0);
    // Equal masses with e = 1 exchange their velocities: 3 and 0 become 0 and 3.
    EXPECT_DOUBLE_EQ(c.v1After, 0.0);
    EXPECT_DOUBLE_EQ(c.v2After, 3.0);
}

// --- The judge ---------------------------------------------------------------

CollisionCase CaseFor(int v1, int v2, int m1, int m2, int restitution) {
    const CollisionAhead ahead = FindCollisionAhead(Frame0(v1, v2, m1, m2, restitution));
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // cannot stand in a function that returns one. A failure is recorded and the function goes on.
    EXPECT_TRUE(ahead.meets);
    return CaseOf(ahead.atStop, ahead.collision);
}

using Laws = std::vector<Law>;
// Short names for the tables. The lists of broken laws are compared as vectors, so their order
// counts: momentum, then restitution, then energy. A new row has to keep to it.
constexpr Law M = Law::Momentum;
constexpr Law R = Law::Restitution;
constexpr Law E = Law::Energy;

// One guess in velocities with the verdict expected for it. The guess g1, g2 is in the same units
// as v1 and v2, and broken is empty for a right answer.
struct VelocityCase {
    const char* name;
    int v1, v2, m1, m2, restitution;
    double g1, g2;
    bool right;
    Laws broken;
};

// Worked out by hand. Default, e = 1: after (-3, 4), p = 1, E = 12.5.
// e = 0.5: after (-1.25, 2.25). e = 0: both 0.5. Masses 5 and 1 at 2 and 0,
// e = 1: after (4/3, 10/3), p = 10, E = 10. Masses 2 and 2 at 3 and -3,
// e = 0.5: after (-1.5, 1.5), p = 0, E = 18.
const VelocityCase kVelocityCases[] = {
    {"elastic, right", 4, -3, 1, 1, 4, -3, 4, true, {}},
    {"elastic, passing through", 4, -3, 1, 1, 4, 4, -3, false, {R}},
    {"elastic, both stop", 4, -3, 1, 1, 4, 0, 0, false, {M, R}},
    {"elastic, too fast apart", 4, -3, 1, 1, 4, -4, 5, false, {R, E}},
    {"e = 0.5, right", 4, -3, 1, 1, 2, -1.25, 2.25, true, {}},
    {"e = 0.5, the elastic answer", 4, -3, 1, 1, 2, -3, 4, false, {R}},
    {"e = 0.5, ball 1 off by 0.06", 4, -3, 1, 1, 2, -1.19, 2.25, false, {M, R}},
    {"e = 0, right", 4, -3, 1, 1, 0, 0.5, 0.5, true, {}},
    {"e = 0, the elastic answer", 4, -3, 1, 1, 0, -3, 4, false, {R}},
    {"e = 0, together but too fast", 4, -3, 1, 1, 0, 4, 4, false, {M, E}},
    {"heavy on light, rounded", 2, 0, 5, 1, 4, 1.33, 3.33, true, {}},
    {"heavy on light, ball 1 off by 0.053", 2, 0, 5, 1, 4, 1.28, 3.33, false, {M, R}},
    {"heavy on light, the equal masses' answer", 2, 0, 5, 1, 4, 0, 2, false, {M}},
    {"heavy on light, five times faster", 2, 0, 5, 1, 4, 2, 10, false, {M, R, E}},
    {"ball at rest, right", 3, 0, 1, 1, 4, 0, 3, true, {}},
    {"equal and opposite, going on slower", 3, -3, 2, 2, 2, 1.5, -1.5, false, {R}},
    {"equal and opposite, the elastic answer", 3, -3, 2, 2, 2, -3, 3, false, {R}},
    {"equal and opposite, too fast", 3, -3, 2, 2, 2, -4, 4, false, {R, E}},
};

// The rows keep the three laws apart. Passing through (4, -3) keeps momentum 1 and energy 12.5,
// and only restitution speaks against it: v2' - v1' is -7 instead of 7. Energy counts as broken
// only when it grows: both balls stopping loses all 12.5 and is not blamed for it, while 4 and 4
// give 16 and are.
TEST(PredictionJudge, VelocitiesWorkedOutByHand) {
    for (const VelocityCase& c : kVelocityCases) {
        SCOPED_TRACE(c.name);
        const Verdict verdict = Judge(CaseFor(c.v1, c.v2, c.m1, c.m2, c.restitution), VelocityGuess{c.g1, c.g2});
        EXPECT_EQ(verdict.right, c.right);
        EXPECT_EQ(verdict.broken, c.broken);
    }
}

// Searches the list for single laws instead of comparing it whole, because restitution's place in
// it changes with e: the guess (-3, 4) breaks no law at e = 1 but breaks restitution at e = 0.5.
TEST(PredictionJudge, EnergyFromNowhereIsCaughtForEveryE) {
    for (int restitution = 0; restitution < kRestitutionEntries; ++restitution) {
        SCOPED_TRACE(restitution);
        const CollisionCase c = CaseFor(4, -3, 1, 1, restitution);
        // The momentum is kept and the energy is 20.5 against 12.5 before.
        const Verdict more = Judge(c, VelocityGuess{-4, 5});
        EXPECT_FALSE(more.right);
        EXPECT_NE(std::find(more.broken.begin(), more.broken.end(), E), more.broken.end());
        // Momentum before is 4 - 3 = 1 and after the guess -4 + 5 = 1, so it must not be named
        // beside the energy.
        EXPECT_EQ(std::find(more.broken.begin(), more.broken.end(), M), more.broken.end());
        // The same energy as before is no energy from nowhere.
        const Verdict same = Judge(c, VelocityGuess{-3, 4});
        EXPECT_EQ(std::find(same.broken.begin(), same.broken.end(), E), same.broken.end());
    }
}

TEST(PredictionJudge, TheToleranceIncludesItsEndsAndNoMore) {
    // e = 0.5: the real velocities after are -1.25 and 2.25 exactly.
    const CollisionCase c = CaseFor(4, -3, 1, 1, 2);
    // Both values are exact in binary, so they can be compared exactly. The edges below are
    // counted from them, and the test stops here if they are off.
    ASSERT_EQ(c.v1After, -1.25);
    ASSERT_EQ(c.v2After, 2.25);
    struct Edge {
        // Kept as text so that each edge takes the pupil's path through ReadVelocityGuess, with a
        // comma or a point, and meets the judge as the double that path gives.
        const char* v1;
        const char* v2;
        bool right;
    };
    // The ends lie 0.05 away in decimals but not in binary: -1.30 read as a double is about
    // 0.05000000000000004 from -1.25, a little more than the double 0.05. A bare comparison with
    // 0.05 would refuse it. The last row has the right size with the wrong sign.
    const Edge kEdges[] = {
        {"-1,2", "2,25", true},   {"-1.30", "2,25", true},  {"-1,25", "2.3", true},   {"-1,25", "2,20", true},
        {"-1,2", "2,3", true},    {"-1,19", "2,25", false}, {"-1,31", "2,25", false}, {"-1,25", "2,31", false},
        {"-1,25", "2,19", false}, {"1,25", "2,25", false},
    };
    for (const Edge& edge : kEdges) {
        SCOPED_TRACE(std::string(edge.v1) + " " + edge.v2);
        const auto g1 = ReadVelocityGuess(edge.v1);
        const auto g2 = ReadVelocityGuess(edge.v2);
        // Both guesses must have been read before they are dereferenced below; an empty optional
        // has no value to take.
        ASSERT_TRUE(g1 && g2);
        EXPECT_EQ(Judge(c, VelocityGuess{*g1, *g2}).right, edge.right);
    }
}

struct DirectionCase {
    const char* name;
    int v1, v2, m1, m2, restitution;
    DirectionGuess guess;
    bool right;
    Laws broken;
};

constexpr Direction L = Direction::Left;
constexpr Direction S = Direction::Rest;
constexpr Direction P = Direction::Right;

// A guess is ball 1's direction, ball 2's direction and whether they go on together. It carries no
// speeds, so a law counts as broken only where the directions alone rule it out. With total
// momentum 1, both going left or both stopping cannot be, hence M. With total momentum 0, stopping
// together keeps momentum but contradicts e = 0.5, hence R.
const DirectionCase kDirectionCases[] = {
    {"elastic, right", 4, -3, 1, 1, 4, {L, P, false}, true, {}},
    {"elastic, passing through", 4, -3, 1, 1, 4, {P, L, false}, false, {R}},
    {"elastic, on together", 4, -3, 1, 1, 4, {P, P, true}, false, {R}},
    {"elastic, both back left", 4, -3, 1, 1, 4, {L, L, false}, false, {M}},
    {"elastic, both stop", 4, -3, 1, 1, 4, {S, S, false}, false, {M}},
    {"e = 0, right", 4, -3, 1, 1, 0, {P, P, true}, true, {}},
    {"e = 0, bouncing apart", 4, -3, 1, 1, 0, {L, P, false}, false, {R}},
    {"equal and opposite, right", 3, -3, 2, 2, 2, {L, P, false}, true, {}},
    {"equal and opposite, both stop together", 3, -3, 2, 2, 2, {S, S, true}, false, {R}},
    {"equal and opposite, both right", 3, -3, 2, 2, 2, {P, P, false}, false, {M}},
    {"ball at rest, right", 3, 0, 1, 1, 4, {S, P, false}, true, {}},
    // A lighter ball could bounce back: wrong, but no law says so.
    {"ball at rest, ball 1 back", 3, 0, 1, 1, 4, {L, P, false}, false, {}},
};

TEST(PredictionJudge, DirectionsWorkedOutByHand) {
    for (const DirectionCase& c : kDirectionCases) {
        SCOPED_TRACE(c.name);
        const Verdict verdict = Judge(CaseFor(c.v1, c.v2, c.m1, c.m2, c.restitution), c.guess);
        EXPECT_EQ(verdict.right, c.right);
        EXPECT_EQ(verdict.broken, c.broken);
    }
}

// --- The words ---------------------------------------------------------------

TEST(PredictionWords, TheVerdictPutsTodaysNumbersIntoEachLawBroken) {
    const Catalogue& pl = PolishCatalogue();
    const CollisionCase half = CaseFor(4, -3, 1, 1, 2);
    // Texts are compared character by character. A negative number has the plain hyphen, as in
    // -3,00, while the formulas further down subtract with the longer minus sign, so the two must
    // not be swapped when a text is edited.
    EXPECT_EQ(QuestionLine(half, pl), "Co się stanie po zderzeniu? Tuż przed nim: v1 = 4,00, v2 = -3,00.");
    const VelocityGuess elastic{-3, 4};
    // Four lines come with a wrong guess in velocities, ending with the tolerance, and then one
    // line for each broken law. A negative number after an operator stands in brackets: 4,00 −
    // (-3,00).
    EXPECT_EQ(VerdictLines(half, elastic, Judge(half, elastic), pl),
              (std::vector<std::string>{
                  "Niestety, nie tak.",
                  "Twoja odpowiedź: v1' = -3,00, v2' = 4,00.",
                  "Naprawdę: v1' = -1,25, v2' = 2,25.",
                  "Odpowiedź jest dobra, gdy każda prędkość różni się od prawdziwej najwyżej o 0,05.",
                  "Nie zgadza się współczynnik restytucji: v2' − v1' = 4,00 − (-3,00) = 7,00, a powinno być "
                  "−e·(v2 − v1) = −0,50·(-3,00 − 4,00) = 3,50.",
              }));

    const CollisionCase heavy = CaseFor(2, 0, 5, 1, 4);
    const VelocityGuess fast{2, 10};
    const auto lines = VerdictLines(heavy, fast, Judge(heavy, fast), pl);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], "Pęd całkowity nie jest zachowany: przed zderzeniem m1·v1 + m2·v2 = 5·2,00 + 1·0,00 = "
                        "10,00, po nim m1·v1' + m2·v2' = 5·2,00 + 1·10,00 = 20,00.");
    // The energies are 5 x 2² / 2 + 1 x 10² / 2 = 60 after the guess and 5 x 2² / 2 = 10 before.
    EXPECT_EQ(lines[6], "Energia z niczego: po zderzeniu kule miałyby energię kinetyczną 60,00, a przed nim miały "
                        "10,00. Przy żadnym e zderzenie nie dodaje energii.");

    const CollisionCase elasticCase = CaseFor(4, -3, 1, 1, 4);
    const DirectionGuess through{P, L, false};
    // A guess in directions has no line about the tolerance, so the law follows straight after the
    // real answer.
    EXPECT_EQ(VerdictLines(elasticCase, through, Judge(elasticCase, through), pl),
              (std::vector<std::string>{
                  "Niestety, nie tak.",
                  "Twoja odpowiedź: kula 1 – w prawo, kula 2 – w lewo, dalej osobno.",
                  "Naprawdę: kula 1 – w lewo, kula 2 – w prawo, dalej osobno.",
                  "Nie zgadza się współczynnik restytucji: przy e = 1,00 kule po zderzeniu oddalają się od siebie, "
                  "bo v2' − v1' = −e·(v2 − v1) = −1,00·(-3,00 − 4,00) = 7,00.",
              }));
}

TEST(PredictionWords, TheClosedFormGivesTheStepsVelocities) {
    const Catalogue& pl = PolishCatalogue();
    // By hand: v1' = (0.5 x 4 - 1.5 x 3) / 2 = -1.25 and v2' = (-0.5 x 3 + 1.5 x 4) / 2 = 2.25.
    EXPECT_EQ(ClosedFormLines(CaseFor(4, -3, 1, 1, 2), pl),
              (std::vector<std::string>{
                  "v1' = ((m1 − e·m2)·v1 + (1 + e)·m2·v2) / (m1 + m2) = ((1 − 0,50·1)·4,00 + (1 + 0,50)·1·(-3,00)) "
                  "/ (1 + 1) = -1,25",
                  "v2' = ((m2 − e·m1)·v2 + (1 + e)·m1·v1) / (m1 + m2) = ((1 − 0,50·1)·(-3,00) + (1 + 0,50)·1·4,00) "
                  "/ (1 + 1) = 2,25",
              }));
    // Masses 5 and 3 at 1 and 0 with e = 0: both 6.25 px a unit of time,
    // 0.625 j.v., written 0,63 (a half away from zero).
    const auto lines = ClosedFormLines(CaseFor(1, 0, 5, 3, 0), pl);
    // Only the result is compared here. The "= " in front makes sure that 0,63 is the whole number
    // and not the tail of a longer one.
    EXPECT_TRUE(lines[0].ends_with("= 0,63")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("= 0,63")) << lines[1];
    // Every case of the sweep: the closed form's value is the step's.
    for (int e = 0; e < kRestitutionEntries; ++e)
        for (int m1 = 1; m1 <= 5; ++m1)
            for (int m2 = 1; m2 <= 5; ++m2) {
                // Velocities 5 and -2 close on each other whatever the masses and e are, so every
                // case of the sweep has a collision to compare.
                const CollisionCase c = CaseFor(5, -2, m1, m2, e);
                // The loop's e is only the place in the table; the coefficient itself is c.e.
                // Using e here would calculate with 2 where 0.5 is meant.
                const double v1 = ((m1 - c.e * m2) * c.v1 + (1 + c.e) * m2 * c.v2) / (m1 + m2);
                const double v2 = ((m2 - c.e * m1) * c.v2 + (1 + c.e) * m1 * c.v1) / (m1 + m2);
                // A small tolerance, because the step and this formula may round in a different
                // order.
                EXPECT_NEAR(c.v1After, v1, 1e-12);
                EXPECT_NEAR(c.v2After, v2, 1e-12);
            }
}

TEST(PredictionWords, ReadsTheVelocitiesAPupilTypes) {
    struct Typed {
        const char* text;
        std::optional<double> value;
    };
    // A comma or a point may separate the decimals, blanks around the number are dropped, and
    // digits may be missing on one side of the separator but not on both. The typographic minus
    // counts as a minus. Exponents, a second separator, inner blanks and a number of 17 digits
    // give no value.
    const Typed kTyped[] = {
        {"-1,25", -1.25},
        {"-1.25", -1.25},
        {" 2 ", 2.0},
        {"+2", 2.0},
        {",5", 0.5},
        {"3.", 3.0},
        {"0,1", 0.1},
        {"\u22121,5", -1.5},
        {"", std::nullopt},
        {"1e2", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.2.3", std::nullopt},
        {"abc", std::nullopt},
        {"--1", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"12345678901234567", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const Typed& t : kTyped) {
        SCOPED_TRACE(t.text);
        // Compares the optionals whole, so a refused text must give nullopt and not 0. Values are
        // compared exactly: "0,1" has to become the same double as the literal 0.1.
        EXPECT_EQ(ReadVelocityGuess(t.text), t.value);
    }
}

// --- The link ----------------------------------------------------------------

TEST(PredictionLinkTest, TurnsTheModeOnAndFixesTheLevelOnlyWhenAskedExactly) {
    using O = std::optional<std::string_view>;
    EXPECT_FALSE(ParsePredictionLink(std::nullopt, std::nullopt, std::nullopt).on);
    EXPECT_TRUE(ParsePredictionLink(O("1"), std::nullopt, std::nullopt).on);
    // Only the exact text "1" turns the mode on; "01" and "1 " are not read as the number 1.
    for (const char* off : {"0", "", "yes", "1 ", "01", "true"})
        EXPECT_FALSE(ParsePredictionLink(O(off), std::nullopt, std::nullopt).on) << off;
    EXPECT_EQ(ParsePredictionLink(O("1"), O("1"), std::nullopt).level, 1);
    EXPECT_EQ(ParsePredictionLink(O("1"), O("2"), std::nullopt).level, 2);
    // Level 0 means that the link fixes none. A bad level does not borrow the nearest one: "3"
    // gives 0, not 2.
    for (const char* none : {"3", "0", "", "1.0", "-1", "2 "})
        EXPECT_EQ(ParsePredictionLink(O("1"), O(none), std::nullopt).level, 0) << none;
}

TEST(PredictionLinkTest, ReadsTheSeriesAndSaysWhichCaseIsSkippedAndWhy) {
    using O = std::optional<std::string_view>;
    struct SeriesCase {
        const char* zadania;
        std::vector<TaskCase> tasks;
        std::vector<SkippedTask> skipped;
    };
    using W = SkipReason;
    // A case is v1,v2,m1,m2,e, and cases are parted by semicolons. In a task, e has become its
    // place in the table, so 0.5 is 2 and .75 is 3. A skipped entry holds the case's number from
    // 1, the reason, how many values it had and the place of the bad value from 0. A decimal comma
    // splits e in two, so "0,5" makes six values. Mass 2.5 is a number but out of range, while a
    // velocity of twenty digits is not taken as a number at all.
    const SeriesCase kSeries[] = {
        {"4,-3,1,1,0.5;6,0,1,5,1", {{4, -3, 1, 1, 2}, {6, 0, 1, 5, 4}}, {}},
        {"+4,-03,1,1,1.0;4.0,-3,5,1,.75;0,0,1,1,0.250;1,1,1,1,-0;",
         {{4, -3, 1, 1, 4}, {4, -3, 5, 1, 3}, {0, 0, 1, 1, 1}, {1, 1, 1, 1, 0}},
         {}},
        {"", {}, {}},
        {";;;", {}, {}},
        {"4,-3,1,1", {}, {{1, W::WrongCount, 4, 0}}},
        {"4,-3,1,1,0,5", {}, {{1, W::WrongCount, 6, 0}}},
        {"4,-3,1,1,1;x;2,0,1,1,1", {{4, -3, 1, 1, 4}, {2, 0, 1, 1, 4}}, {{2, W::WrongCount, 1, 0}}},
        {"7,0,1,1,1", {}, {{1, W::OutOfRange, 5, 0}}},
        {"4,x,1,1,1", {}, {{1, W::NotANumber, 5, 1}}},
        {"4, -3,1,1,1", {}, {{1, W::NotANumber, 5, 1}}},
        {"4,-3,0,1,1", {}, {{1, W::OutOfRange, 5, 2}}},
        {"4,-3,1,2.5,1", {}, {{1, W::OutOfRange, 5, 3}}},
        {"4,-3,1,100,1", {}, {{1, W::OutOfRange, 5, 3}}},
        {"4,-3,1,1,0.3", {}, {{1, W::BadRestitution, 5, 4}}},
        {"4,-3,1,1,2", {}, {{1, W::BadRestitution, 5, 4}}},
        {"4,-3,1,1,-0.5", {}, {{1, W::BadRestitution, 5, 4}}},
        {"4,-3,1,1,1e0", {}, {{1, W::NotANumber, 5, 4}}},
        {"99999999999999999999,0,1,1,1", {}, {{1, W::NotANumber, 5, 0}}},
        {"4,-3,1,1,", {}, {{1, W::NotANumber, 5, 4}}},
        {"<b>,-3,1,1,1", {}, {{1, W::NotANumber, 5, 0}}},
    };
    for (const SeriesCase& s : kSeries) {
        SCOPED_TRACE(s.zadania);
        const PredictionLink link = ParsePredictionLink(std::nullopt, std::nullopt, O(s.zadania));
        // A bad case is left out without stopping the series: in "4,-3,1,1,1;x;2,0,1,1,1" the
        // first and the third are played and only the second is reported.
        EXPECT_EQ(link.tasks, s.tasks);
        EXPECT_EQ(link.skipped, s.skipped);
        // A series with a case to play turns the mode on by itself.
        EXPECT_EQ(link.on, !s.tasks.empty());
    }
}

TEST(PredictionLinkTest, ALongSeriesIsCutAfterItsHundredthCase) {
    std::string many;
    for (int i = 0; i < 150; ++i)
        many += "1,0,1,1,1;";
    const PredictionLink link = ParsePredictionLink(std::nullopt, std::nullopt, many);
    EXPECT_EQ(link.tasks.size(), static_cast<std::size_t>(kMaxTasks));
    // The fifty cases past the limit give a single entry, not one each. The check stops the test
    // before skipped[0] is read.
    ASSERT_EQ(link.skipped.size(), 1u);
    EXPECT_EQ(link.skipped[0].reason, SkipReason::TooMany);
    EXPECT_EQ(SkippedLine(link.skipped[0], PolishCatalogue()), "Zadań jest więcej niż 100; dalsze pominięto.");
    // A megabyte of separators is no case at all.
    EXPECT_TRUE(ParsePredictionLink(std::nullopt, std::nullopt, std::string(1 << 20, ';')).skipped.empty());
}

TEST(PredictionLinkTest, TheSkippedLineNamesTheCaseAndTheReason) {
    const Catalogue& pl = PolishCatalogue();
    // The last number chooses the name and the rule in the text: 1 is v2, 2 is m1 with its range
    // from 1 to 5, and 0 is v1 with its range from -6 to 6.
    EXPECT_EQ(SkippedLine({3, SkipReason::NotANumber, 5, 1}, pl), "Zadanie 3 pominięte: v2 nie jest liczbą.");
    EXPECT_EQ(SkippedLine({1, SkipReason::OutOfRange, 5, 2}, pl),
              "Zadanie 1 pominięte: m1 musi być liczbą całkowitą od 1 do 5.");
    EXPECT_EQ(SkippedLine({1, SkipReason::OutOfRange, 5, 0}, pl),
              "Zadanie 1 pominięte: v1 musi być liczbą całkowitą od -6 do 6.");
    // Here the third number is the one shown, the count of values found; the last has no part in
    // the text.
    EXPECT_EQ(SkippedLine({2, SkipReason::WrongCount, 4, 0}, pl),
              "Zadanie 2 pominięte: liczba wartości 4 zamiast 5 (v1, v2, m1, m2, e).");
    EXPECT_EQ(SkippedLine({4, SkipReason::BadRestitution, 5, 4}, pl),
              "Zadanie 4 pominięte: e musi być jedną z wartości 0, 0.25, 0.5, 0.75, 1.");
}

} // namespace
} // namespace kulomir
