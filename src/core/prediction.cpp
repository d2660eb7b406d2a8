// "Co się stanie?": the stop before the first collision, the judge, its
// words and the teacher's series.
#include "core/prediction.h"

#include "core/number_text.h"

#include <array>
#include <cmath>
#include <string_view>

namespace kulomir {

CollisionAhead FindCollisionAhead(const TSimState& frame0, const StepOptions& options, long long maxFrames) {
    // Balls that nothing will bring together, known without stepping: both
    // at rest apart, or without walls ball 1 left of ball 2 and no faster.
    const bool apart = std::fabs(frame0.x1 - frame0.x2) > frame0.r1 + frame0.r2;
    // The shortcut covers ball 1 on the left only; the mirrored placement goes through the
    // stepping below and gets its answer there. Balls that touch or overlap are stepped too, even
    // at rest, since the step itself has to tell whether they collide.
    if (apart &&
        ((frame0.v1 == 0.0 && frame0.v2 == 0.0) || (!options.walls && frame0.x1 < frame0.x2 && frame0.v1 <= frame0.v2)))
        return {false, 0, frame0, {}};
    TSimState s = frame0;
    // The limit matters where walls keep the balls moving without a meeting: the search then ends
    // after maxFrames steps with "not found".
    for (long long frame = 0; frame < maxFrames; ++frame) {
        // The step works on a copy, so s still holds the state before the frame when a collision
        // turns up in it. That state is what gets returned, with the number of whole frames that
        // lead to it from frame0.
        TSimState next = s;
        StepEvents events;
        AdvanceFrame(next, &events, options);
        // The first collision in the frame's list counts, and wall bounces before it are passed
        // over. After such a bounce the velocities in the event can differ from those in s, so the
        // collision's numbers are to be taken from the event.
        for (int i = 0; i < events.count; ++i)
            if (events.items[i].kind == StepEventKind::Collision)
                return {true, frame, s, events.items[i]};
        // Without walls, balls that have left the picture never come back.
        if (!options.walls && BothBallsLeftPicture(next))
            break;
        s = next;
    }
    // The same answer as the shortcut's: not found, the starting state and an empty event, whether
    // the limit ran out or the balls left the picture.
    return {false, 0, frame0, {}};
}

CollisionCase CaseOf(const TSimState& s, const StepEvent& collision) {
    // A state with vscale 0 is read at the standard scale, which keeps the four divisions below
    // from dividing by zero. The results are in the picture's units, the same as the pupil's
    // guesses.
    const double scale = s.vscale != 0 ? static_cast<double>(s.vscale) : static_cast<double>(kVelocityScale);
    return {s.m1,
            s.m2,
            s.e,
            collision.v1Before / scale,
            collision.v2Before / scale,
            collision.v1After / scale,
            collision.v2After / scale};
}

// The threshold itself counts as motion, and anything strictly between its two signs is rest, so
// the tiny velocity that rounding leaves on a stopped ball gives no direction.
Direction DirectionOf(double velocity) {
    if (velocity <= -kRestBelow)
        return Direction::Left;
    if (velocity >= kRestBelow)
        return Direction::Right;
    return Direction::Rest;
}

// Judged by the difference alone, so two balls at rest also move together. A difference of exactly
// kRestBelow already counts as apart, in line with DirectionOf.
bool MoveTogether(double v1, double v2) { return std::fabs(v1 - v2) < kRestBelow; }

namespace {

// Two sides of a law differ when it shows at two decimals.
constexpr double kLawSlack = 0.005;
// The tolerance's ends are inside: a decimal typed as 1.05 against a real
// 1.00 is a hair more than 0.05 apart in binary.
constexpr double kToleranceSlack = 1e-9;

double Momentum(int m1, int m2, double v1, double v2) { return m1 * v1 + m2 * v2; }
double Energy(int m1, int m2, double v1, double v2) { return (m1 * v1 * v1 + m2 * v2 * v2) / 2; }

// The sign with a dead zone: a sum below 0.005 in size counts as zero, so a momentum that cancels
// on paper is not given a sign by rounding.
int Sign(double value) { return value <= -kLawSlack ? -1 : value >= kLawSlack ? 1 : 0; }

} // namespace

// Judges the numbers first and looks for broken laws only when they are wrong. The laws are added
// in the order momentum, restitution, energy, which is also the order in which VerdictLines
// explains them.
Verdict Judge(const CollisionCase& c, const VelocityGuess& guess) {
    Verdict verdict;
    verdict.right = std::fabs(guess.v1 - c.v1After) <= kVelocityTolerance + kToleranceSlack &&
                    std::fabs(guess.v2 - c.v2After) <= kVelocityTolerance + kToleranceSlack;
    // A guess within the tolerance returns with no broken law, although its rounding may put the
    // sums off by more than kLawSlack: 1.33 for 4/3 with mass 5 already shifts the momentum by
    // about 0.017.
    if (verdict.right)
        return verdict;
    if (std::fabs(Momentum(c.m1, c.m2, guess.v1, guess.v2) - Momentum(c.m1, c.m2, c.v1, c.v2)) >= kLawSlack)
        verdict.broken.push_back(Law::Momentum);
    // The law v2' - v1' = -e (v2 - v1) with all of it on one side, so the sum is zero when it
    // holds. For e = 0.5, v1 = 4, v2 = 0 a guess of 1 and 3 gives 2 + 0.5 x (-4) = 0.
    if (std::fabs((guess.v2 - guess.v1) + c.e * (c.v2 - c.v1)) >= kLawSlack)
        verdict.broken.push_back(Law::Restitution);
    // One-sided, unlike the two laws above: a collision may lose energy, so only a guess with more
    // energy than before the collision breaks this law.
    if (Energy(c.m1, c.m2, guess.v1, guess.v2) - Energy(c.m1, c.m2, c.v1, c.v2) >= kLawSlack)
        verdict.broken.push_back(Law::Energy);
    return verdict;
}

// All three answers have to match: both directions and whether the balls go on together.
// Directions carry no sizes, so the laws are checked by signs, and energy is not checked at all.
Verdict Judge(const CollisionCase& c, const DirectionGuess& guess) {
    Verdict verdict;
    verdict.right = guess.ball1 == DirectionOf(c.v1After) && guess.ball2 == DirectionOf(c.v2After) &&
                    guess.together == MoveTogether(c.v1After, c.v2After);
    if (verdict.right)
        return verdict;
    // The signs m1 u1 + m2 u2 can have for velocities u1, u2 in the
    // directions given: the one sign both share, or any where they oppose.
    const int d1 = static_cast<int>(guess.ball1);
    // The products and comparisons below rely on the values of Direction being signs: negative for
    // Left, zero for Rest, positive for Right, matching what Sign returns.
    const int d2 = static_cast<int>(guess.ball2);
    const int p = Sign(Momentum(c.m1, c.m2, c.v1, c.v2));
    const bool opposed = d1 * d2 < 0;
    // With one ball at rest the other alone sets the sign; with both at rest the sign is 0, which
    // fits only a total momentum of zero. Left with Rest gives -1, so a momentum of +3 breaks the
    // law.
    const int shared = d1 != 0 ? d1 : d2;
    if (!opposed && p != shared)
        verdict.broken.push_back(Law::Momentum);
    // v2' - v1' = -e (v2 - v1): the balls part when e > 0, with ball 2 the
    // faster to the right; they move on together when e = 0.
    if (c.e > 0 ? guess.together || d1 > d2 : !guess.together)
        verdict.broken.push_back(Law::Restitution);
    // The list can stay empty for a wrong guess. Equal masses at 3 and -3 with e = 1 swap
    // velocities; the guess "both at rest, apart" has the right momentum sign and no wrong order,
    // yet the directions are wrong.
    return verdict;
}

namespace {

// The parts one after another (GCC 12 warns falsely on chains of
// operator+ with a literal first).
std::string Join(std::initializer_list<std::string_view> parts) {
    // The result is a copy of the parts, so they need to live only as long as the call; the
    // callers pass temporary strings on that ground.
    std::string out;
    for (const std::string_view part : parts)
        out += part;
    return out;
}

std::string Number(double value, const Catalogue& catalogue) {
    return FixedText(value, 2, catalogue.DecimalSeparator());
}

// A number as a factor or a subtrahend: in brackets when negative.
std::string Factor(double value, const Catalogue& catalogue) {
    // The brackets follow the written text, not the value: -1.5 becomes "(-1.50)", while -0.001 is
    // written "0.00" without a sign and so needs none.
    std::string text = Number(value, catalogue);
    return !text.empty() && text[0] == '-' ? Join({"(", text, ")"}) : text;
}

// The arguments are views, often of strings made in the call itself. These live until the end of
// the full expression, and the formatted text is an own string by then.
std::string Format(const Catalogue& catalogue, TextId id, std::initializer_list<std::string_view> args) {
    return FormatText(catalogue.Text(id), std::span<const std::string_view>(args.begin(), args.size()));
}

// The subtraction sign is U+2212 between spaces, while a negative number carries the plain hyphen
// that FixedText writes; the two stay distinct in a formula.
constexpr std::string_view kMinus = " \u2212 ";
constexpr std::string_view kTimes = "\u00b7";

// m1·v1 + m2·v2 with the numbers put in.
std::string MomentumSum(int m1, int m2, double v1, double v2, const Catalogue& catalogue) {
    // Masses 2 and 1 at 3 and -1.5 give "2·3.00 + 1·(-1.50)" with a decimal point.
    return Join({IntToStr(m1), kTimes, Factor(v1, catalogue), " + ", IntToStr(m2), kTimes, Factor(v2, catalogue)});
}

std::string LawMomentumLine(const CollisionCase& c, const VelocityGuess& g, const Catalogue& catalogue) {
    const std::string before = MomentumSum(c.m1, c.m2, c.v1, c.v2, catalogue);
    // The value comes from the unrounded velocities and is rounded once, so its last digit may
    // differ from a sum worked out from the printed two-decimal factors.
    const std::string beforeValue = Number(Momentum(c.m1, c.m2, c.v1, c.v2), catalogue);
    const std::string after = MomentumSum(c.m1, c.m2, g.v1, g.v2, catalogue);
    const std::string afterValue = Number(Momentum(c.m1, c.m2, g.v1, g.v2), catalogue);
    return Format(catalogue, TextId::PredictLawMomentum, {before, beforeValue, after, afterValue});
}

// -e·(v2 − v1) with the numbers put in, and its value.
std::pair<std::string, std::string> SeparationWanted(const CollisionCase& c, const Catalogue& catalogue) {
    // v2 follows the opening bracket directly and needs none of its own; v1 is subtracted, so it
    // goes through Factor. For e = 0.5, v1 = 4, v2 = -1 the text is "−0.50·(-1.00 − 4.00)" and the
    // value 2.50.
    std::string text = Join(
        {"\u2212", Number(c.e, catalogue), kTimes, "(", Number(c.v2, catalogue), kMinus, Factor(c.v1, catalogue), ")"});
    return {text, Number(-c.e * (c.v2 - c.v1), catalogue)};
}

std::string LawRestitutionLine(const CollisionCase& c, const VelocityGuess& g, const Catalogue& catalogue) {
    const std::string have = Join({Number(g.v2, catalogue), kMinus, Factor(g.v1, catalogue)});
    const std::string haveValue = Number(g.v2 - g.v1, catalogue);
    const auto [wanted, wantedValue] = SeparationWanted(c, catalogue);
    return Format(catalogue, TextId::PredictLawRestitution, {have, haveValue, wanted, wantedValue});
}

std::string LawEnergyLine(const CollisionCase& c, const VelocityGuess& g, const Catalogue& catalogue) {
    // The guess's energy goes in first, then the energy before the collision, which is the limit
    // it passed.
    return Format(
        catalogue, TextId::PredictLawEnergy,
        {Number(Energy(c.m1, c.m2, g.v1, g.v2), catalogue), Number(Energy(c.m1, c.m2, c.v1, c.v2), catalogue)});
}

std::string_view DirectionWord(Direction d, const Catalogue& catalogue) {
    switch (d) {
    case Direction::Left:
        return catalogue.Text(TextId::PredictLeft);
    case Direction::Right:
        return catalogue.Text(TextId::PredictRight);
    // Rest leaves the switch for the return below it, which also serves a value outside the
    // enumeration.
    case Direction::Rest:
        break;
    }
    return catalogue.Text(TextId::PredictRest);
}

std::string DirectionsLine(TextId line, Direction d1, Direction d2, bool together, const Catalogue& catalogue) {
    // The pupil's answer and the real outcome both go through here and differ only in the
    // template, so their wording can be compared part by part.
    return Format(catalogue, line,
                  {DirectionWord(d1, catalogue), DirectionWord(d2, catalogue),
                   catalogue.Text(together ? TextId::PredictTogether : TextId::PredictApart)});
}

} // namespace

// The lines come in a fixed order: the verdict, the guess, the real velocities and the tolerance,
// then one line for each broken law. A right guess as Judge returns it has no broken laws and so
// gives four lines.
std::vector<std::string> VerdictLines(const CollisionCase& c, const VelocityGuess& guess, const Verdict& verdict,
                                      const Catalogue& catalogue) {
    std::vector<std::string> lines;
    lines.emplace_back(catalogue.Text(verdict.right ? TextId::PredictVerdictRight : TextId::PredictVerdictWrong));
    lines.push_back(
        Format(catalogue, TextId::PredictYourVelocities, {Number(guess.v1, catalogue), Number(guess.v2, catalogue)}));
    lines.push_back(
        Format(catalogue, TextId::PredictRealVelocities, {Number(c.v1After, catalogue), Number(c.v2After, catalogue)}));
    lines.push_back(Format(catalogue, TextId::PredictTolerance, {Number(kVelocityTolerance, catalogue)}));
    for (const Law law : verdict.broken) {
        switch (law) {
        case Law::Momentum:
            lines.push_back(LawMomentumLine(c, guess, catalogue));
            break;
        case Law::Restitution:
            lines.push_back(LawRestitutionLine(c, guess, catalogue));
            break;
        case Law::Energy:
            lines.push_back(LawEnergyLine(c, guess, catalogue));
            break;
        }
    }
    return lines;
}

std::vector<std::string> VerdictLines(const CollisionCase& c, const DirectionGuess& guess, const Verdict& verdict,
                                      const Catalogue& catalogue) {
    std::vector<std::string> lines;
    lines.emplace_back(catalogue.Text(verdict.right ? TextId::PredictVerdictRight : TextId::PredictVerdictWrong));
    lines.push_back(DirectionsLine(TextId::PredictYourDirections, guess.ball1, guess.ball2, guess.together, catalogue));
    lines.push_back(DirectionsLine(TextId::PredictRealDirections, DirectionOf(c.v1After), DirectionOf(c.v2After),
                                   MoveTogether(c.v1After, c.v2After), catalogue));
    // Law::Energy adds no line here, as Judge does not report it for directions.
    for (const Law law : verdict.broken) {
        if (law == Law::Momentum) {
            lines.push_back(Format(
                catalogue, TextId::PredictLawMomentumSign,
                {MomentumSum(c.m1, c.m2, c.v1, c.v2, catalogue), Number(Momentum(c.m1, c.m2, c.v1, c.v2), catalogue)}));
        } else if (law == Law::Restitution) {
            // The same split on e as in Judge: with e > 0 the line shows the separation the law
            // asks for, with e = 0 it says that the balls go on together.
            if (c.e > 0) {
                const auto [wanted, wantedValue] = SeparationWanted(c, catalogue);
                lines.push_back(
                    Format(catalogue, TextId::PredictLawApart, {Number(c.e, catalogue), wanted, wantedValue}));
            } else {
                lines.emplace_back(catalogue.Text(TextId::PredictLawTogether));
            }
        }
    }
    return lines;
}

// Ball 1's velocity after is ((m1 - e m2) v1 + (1 + e) m2 v2) / (m1 + m2), and ball 2's is the
// same with the balls swapped. For masses 2 and 1, e = 0.5, v1 = 3, v2 = 0 this gives 4.5 / 3 =
// 1.5 and 9 / 3 = 3.
std::vector<std::string> ClosedFormLines(const CollisionCase& c, const Catalogue& catalogue) {
    const std::string e = Number(c.e, catalogue);
    const std::string sum = Join({"(", IntToStr(c.m1), " + ", IntToStr(c.m2), ")"});
    // ma and va belong to the ball the line is about, mb and vb to the other one. The result
    // printed is the simulated velocity handed in as after, not a value worked out from the text.
    auto line = [&](TextId id, int ma, int mb, double va, double vb, double after) {
        const std::string text =
            Join({"((", IntToStr(ma), kMinus, e, kTimes, IntToStr(mb), ")", kTimes, Factor(va, catalogue), " + (1 + ",
                  e, ")", kTimes, IntToStr(mb), kTimes, Factor(vb, catalogue), ") / ", sum});
        return Format(catalogue, id, {text, Number(after, catalogue)});
    };
    return {line(TextId::PredictClosedForm1, c.m1, c.m2, c.v1, c.v2, c.v1After),
            line(TextId::PredictClosedForm2, c.m2, c.m1, c.v2, c.v1, c.v2After)};
}

std::string QuestionLine(const CollisionCase& c, const Catalogue& catalogue) {
    // Only the velocities before the collision go into the question; the case also holds those
    // after it, which are the answer.
    return Format(catalogue, TextId::PredictQuestion, {Number(c.v1, catalogue), Number(c.v2, catalogue)});
}

namespace {

// A decimal as a link or a box writes it: sign, digits, one separator
// ('.' or, where `comma`, ','), digits; at least one digit in all.
struct Decimal {
    // Stays set for "-0", so a reader that refuses negative values has to look for zero first. The
    // two views below point into the text that was read and must not outlive it.
    bool negative = false;
    std::string_view whole;    // its digits, leading zeros dropped
    std::string_view fraction; // its digits, trailing zeros dropped
};

// Reads the whole text or nothing: blanks, an exponent or a second separator make it fail.
// Trimming is left to the caller.
std::optional<Decimal> ReadDecimal(std::string_view text, bool comma) {
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        d.negative = text[i] == '-';
        ++i;
    }
    const std::size_t wholeBegin = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    d.whole = text.substr(wholeBegin, i - wholeBegin);
    if (i < text.size() && (text[i] == '.' || (comma && text[i] == ','))) {
        ++i;
        const std::size_t fractionBegin = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        d.fraction = text.substr(fractionBegin, i - fractionBegin);
    }
    // The test for a digit comes before the zeros are dropped, so "0" passes although both parts
    // end up empty. "5." and ".5" pass too, while "-" and "." fail.
    if (i != text.size() || (d.whole.empty() && d.fraction.empty()))
        return std::nullopt;
    // Dropping zeros that carry no value lets callers count digits and compare text by value:
    // "007.50" becomes "7" and "5", and zero becomes two empty parts.
    while (!d.whole.empty() && d.whole.front() == '0')
        d.whole.remove_prefix(1);
    while (!d.fraction.empty() && d.fraction.back() == '0')
        d.fraction.remove_suffix(1);
    return d;
}

// The value of a decimal of at most 15 digits: one correctly rounded
// division of two exact doubles.
double ValueOf(const Decimal& d) {
    // Whole and fraction digits run into one integer, divided once at the end: 2.75 is 275 / 100.
    // Up to 15 digits both numbers are below 2^53 and exact, so there is a single rounding; the
    // caller has to keep to that limit.
    double digits = 0;
    for (const char ch : d.whole)
        digits = digits * 10 + (ch - '0');
    double scale = 1;
    for (const char ch : d.fraction) {
        digits = digits * 10 + (ch - '0');
        scale *= 10;
    }
    const double value = digits / scale;
    return d.negative ? -value : value;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<double> ReadVelocityGuess(std::string_view text) {
    // The limit is in bytes and applies before trimming, so blanks around the number count, and
    // U+2212 takes three bytes in UTF-8.
    if (text.size() > 16)
        return std::nullopt;
    // An own copy, because the minus sign may be replaced in it. The decimal read below points
    // into this string, so its value has to be worked out before the function returns.
    std::string plain(Trimmed(text));
    // The minus sign U+2212, which some keyboards and pasted texts give.
    constexpr std::string_view kMinusSign = "\u2212";
    if (plain.starts_with(kMinusSign))
        plain.replace(0, kMinusSign.size(), "-");
    const auto decimal = ReadDecimal(plain, true);
    // Keeps ValueOf within the digits it handles exactly. Zeros already dropped by ReadDecimal do
    // not count.
    if (!decimal || decimal->whole.size() + decimal->fraction.size() > 15)
        return std::nullopt;
    return ValueOf(*decimal);
}

// A guess as a whole number of hundredths, rounded to the nearest with halves away from zero:
// "1,05" gives 105.
int GuessHundredths(std::string_view text) {
    const auto value = ReadVelocityGuess(text);
    // The bound keeps the result within -100000 to 100000, so it fits an int; a larger guess is
    // treated like unreadable text.
    if (!value || std::fabs(*value) > 1000.0)
        return kNoGuess;
    return static_cast<int>(std::lround(*value * 100.0));
}

namespace {

// In the order a task writes its values. SkippedTask's value is an index into this list, so a
// change of order has to be made in ReadTask and SkippedLine as well.
constexpr std::array<std::string_view, 5> kTaskValueNames = {"v1", "v2", "m1", "m2", "e"};

// A whole number in [min, max], or why not.
std::optional<SkipReason> WholeIn(std::string_view text, int min, int max, int& out) {
    // On failure the reason is returned and out is left untouched.
    if (text.size() > 16)
        return SkipReason::NotANumber;
    const auto d = ReadDecimal(text, false);
    if (!d)
        return SkipReason::NotANumber;
    // "3.0" is accepted as 3, as its fraction is empty once the zeros are dropped, while "3.5" is
    // out of range. Refusing more than two digits here also keeps the sum below from overflowing.
    if (!d->fraction.empty() || d->whole.size() > 2)
        return SkipReason::OutOfRange;
    int value = 0;
    for (const char ch : d->whole)
        value = value * 10 + (ch - '0');
    if (d->negative)
        value = -value;
    if (value < min || value > max)
        return SkipReason::OutOfRange;
    out = value;
    return std::nullopt;
}

// The box's entry of e (0, 0.25, 0.5, 0.75, 1, written as any decimal of
// that value), or why not.
std::optional<SkipReason> RestitutionIn(std::string_view text, int& out) {
    // out gets the entry's index, which is e in quarters: 0.75 gives 3 and 1 gives 4.
    if (text.size() > 16)
        return SkipReason::NotANumber;
    const auto d = ReadDecimal(text, false);
    if (!d)
        return SkipReason::NotANumber;
    // "-0" has its negative flag set but is still zero, so it passes as e = 0.
    const bool zero = d->whole.empty() && d->fraction.empty();
    if (d->negative && !zero)
        return SkipReason::BadRestitution;
    if (d->whole == "1" && d->fraction.empty()) {
        out = 4;
        return std::nullopt;
    }
    if (!d->whole.empty())
        return SkipReason::BadRestitution;
    // The position is the number of quarters, and the trailing zeros are already gone: "0.50"
    // arrives as "5" and gives 2, "0" arrives as the empty entry and gives 0.
    constexpr std::array<std::string_view, 4> kFractions = {"", "25", "5", "75"};
    for (int k = 0; k < 4; ++k)
        if (d->fraction == kFractions[static_cast<std::size_t>(k)]) {
            out = k;
            return std::nullopt;
        }
    return SkipReason::BadRestitution;
}

// Returns nothing when the task was read whole. After a failure out may be partly filled, so the
// caller must not use it then.
std::optional<SkippedTask> ReadTask(std::string_view text, int number, TaskCase& out) {
    std::array<std::string_view, 5> values;
    int count = 0;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t comma = text.find(',', begin);
        const std::string_view value = text.substr(begin, comma == std::string_view::npos ? text.npos : comma - begin);
        // Values past the fifth are counted but not stored, so the message can name the real count
        // without writing outside the array.
        if (count < 5)
            values[static_cast<std::size_t>(count)] = value;
        ++count;
        if (comma == std::string_view::npos)
            break;
        begin = comma + 1;
    }
    // A trailing comma adds an empty value: "1,2,3,4," counts as five, and the empty fifth is then
    // refused as not a number.
    if (count != 5)
        return SkippedTask{number, SkipReason::WrongCount, count, 0};
    // These three arrays run in step with the first four values, and their index is also the one
    // reported for a bad value.
    int* const wholes[] = {&out.v1, &out.v2, &out.m1, &out.m2};
    const int mins[] = {kVelocityMin, kVelocityMin, kMassMin, kMassMin};
    const int maxes[] = {kVelocityMax, kVelocityMax, kMassMax, kMassMax};
    for (int i = 0; i < 4; ++i)
        if (const auto why = WholeIn(values[static_cast<std::size_t>(i)], mins[i], maxes[i], *wholes[i]))
            return SkippedTask{number, *why, count, i};
    if (const auto why = RestitutionIn(values[4], out.restitution))
        return SkippedTask{number, *why, count, 4};
    return std::nullopt;
}

} // namespace

PredictionLink ParsePredictionLink(std::optional<std::string_view> przewiduj, std::optional<std::string_view> poziom,
                                   std::optional<std::string_view> zadania) {
    PredictionLink link;
    // Only the exact text "1" switches the mode on here. A level other than "1" or "2" leaves
    // link's default level in place.
    link.on = przewiduj && *przewiduj == "1";
    if (poziom && (*poziom == "1" || *poziom == "2"))
        link.level = *poziom == "1" ? 1 : 2;
    if (!zadania)
        return link;
    int number = 0;
    std::size_t begin = 0;
    // begin may equal the size, where substr gives an empty piece, as after a trailing semicolon.
    // After the last piece begin is one past the size, which ends the loop: for "a;b" it runs 0,
    // 2, 4.
    while (begin <= zadania->size()) {
        const std::size_t semicolon = zadania->find(';', begin);
        const std::size_t end = semicolon == std::string_view::npos ? zadania->size() : semicolon;
        const std::string_view text = zadania->substr(begin, end - begin);
        begin = end + 1;
        // Empty pieces take no number, so doubled semicolons do not shift the numbers of the tasks
        // after them.
        if (text.empty())
            continue;
        ++number;
        // Tasks that could not be read count towards the limit as well. Going past it adds one
        // entry for all the rest and stops reading.
        if (number > kMaxTasks) {
            link.skipped.push_back({number, SkipReason::TooMany, 0, 0});
            break;
        }
        TaskCase task;
        if (const auto skipped = ReadTask(text, number, task))
            link.skipped.push_back(*skipped);
        else
            link.tasks.push_back(task);
    }
    // One readable task is enough to switch the mode on, whatever the first parameter says; a list
    // in which all were skipped leaves it as it was.
    if (!link.tasks.empty())
        link.on = true;
    return link;
}

std::string SkippedLine(const SkippedTask& skipped, const Catalogue& catalogue) {
    // Handled first because this line speaks of the limit, not of one task, and so does not use
    // the common frame at the end.
    if (skipped.reason == SkipReason::TooMany)
        return Format(catalogue, TextId::TaskTooMany, {IntToStr(kMaxTasks)});
    // The remainder keeps the index inside the list for whatever value the struct holds. With a
    // wrong count the value is a plain 0 and the name goes unused.
    const std::string_view name = kTaskValueNames[static_cast<std::size_t>(skipped.value) % kTaskValueNames.size()];
    std::string why;
    switch (skipped.reason) {
    case SkipReason::WrongCount:
        why = Format(catalogue, TextId::TaskWrongCount, {IntToStr(skipped.count)});
        break;
    case SkipReason::NotANumber:
        why = Format(catalogue, TextId::TaskNotNumber, {name});
        break;
    case SkipReason::OutOfRange: {
        // Indices 0 and 1 are the velocities; the others that can be out of range, 2 and 3, are
        // the masses. The limits shown are the ones ReadTask checked against.
        const bool velocity = skipped.value < 2;
        why =
            Format(catalogue, TextId::TaskOutOfRange,
                   {name, IntToStr(velocity ? kVelocityMin : kMassMin), IntToStr(velocity ? kVelocityMax : kMassMax)});
        break;
    }
    case SkipReason::BadRestitution:
    // Has already returned above; it is listed so that the switch names each reason.
    case SkipReason::TooMany:
        why = std::string(catalogue.Text(TextId::TaskBadRestitution));
        break;
    }
    return Format(catalogue, TextId::TaskSkipped, {IntToStr(skipped.number), why});
}

} // namespace kulomir
