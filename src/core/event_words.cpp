// The run's events and state as lines for screen readers.
#include "core/event_words.h"

#include "core/event_table.h"
#include "core/measurements.h"
#include "core/time_graph.h"

#include <cmath>

namespace kulomir {

namespace {

// The least speed the picture's two decimals show.
constexpr double kLeastSpeed = 0.005;

// The arguments are views, so the strings behind them must live through the call. Named strings
// do, and so do temporaries written inside the braces, which last until the end of the full
// expression.
std::string Format(const Catalogue& catalogue, TextId id, std::initializer_list<std::string_view> args) {
    return FormatText(catalogue.Text(id), std::span<const std::string_view>(args.begin(), args.size()));
}

// What a ball does after a collision: its way and speed, or at rest.
std::string BallAfter(double v, const Catalogue& catalogue, std::string_view separator) {
    // Tested on the size of the velocity, so -0.004 is told as at rest and not as a move to the
    // left at a speed of zero.
    if (std::fabs(v) < kLeastSpeed)
        return std::string(catalogue.Text(TextId::SayBallAtRest));
    // The sign is dropped because the chosen text tells the way: -3 becomes the leftward text with
    // a speed of 3.
    const std::string speed = MeasurementText(std::fabs(v), separator);
    return Format(catalogue, v < 0 ? TextId::SayBallLeft : TextId::SayBallRight, {speed});
}

// For wall bounces only; EventLine handles collisions before it gets here. Collision is listed to
// complete the switch and would fall through to the text of Wall2Right.
TextId WallLine(StepEventKind kind) {
    switch (kind) {
    case StepEventKind::Wall1Left:
        return TextId::SayWall1Left;
    case StepEventKind::Wall1Right:
        return TextId::SayWall1Right;
    case StepEventKind::Wall2Left:
        return TextId::SayWall2Left;
    case StepEventKind::Wall2Right:
    case StepEventKind::Collision:
        break;
    }
    return TextId::SayWall2Right;
}

} // namespace

std::string EventLine(const EventRow& row, const Catalogue& catalogue, std::string_view decimalSeparator) {
    if (IsWallBounce(row.kind)) {
        // The push keeps its sign, which tells the way the momentum changed: a ball of mass 1
        // arriving at 4 gives -2 x 1 x 4 = -8.
        const std::string push = MeasurementText(row.wallDeltaP, decimalSeparator);
        return Format(catalogue, WallLine(row.kind), {push});
    }
    const std::string ball1 = BallAfter(row.v1After, catalogue, decimalSeparator);
    const std::string ball2 = BallAfter(row.v2After, catalogue, decimalSeparator);
    // The momentum as "Pomiary" writes it: kept by every collision, so the
    // same text before and after but for a rounding at a last decimal.
    const std::string before = MeasurementText(row.pBefore, decimalSeparator);
    // The written texts are compared, not the doubles, so a difference too small to show in the
    // decimals still counts as momentum kept.
    const std::string after = MeasurementText(row.pAfter, decimalSeparator);
    const std::string momentum = before == after ? Format(catalogue, TextId::SayMomentumKept, {after})
                                                 : Format(catalogue, TextId::SayMomentumChanged, {before, after});
    return Format(catalogue, TextId::SayCollision, {ball1, ball2, momentum});
}

// Rows must be added in the order they happened, since each one replaces `last`.
void EventTally::Add(const EventRow& row) {
    if (IsWallBounce(row.kind))
        ++wallBounces;
    else
        ++collisions;
    last = row;
}

std::string TallyLine(const EventTally& tally, const Catalogue& catalogue, std::string_view decimalSeparator) {
    // With nothing added, `last` is still a default row, which must not be told as an event.
    if (tally.Count() == 0)
        return {};
    const std::string last = EventLine(tally.last, catalogue, decimalSeparator);
    // A single event needs no counts, so its line stands alone.
    if (tally.Count() == 1)
        return last;
    const std::string count = std::to_string(tally.Count());
    const std::string collisions = std::to_string(tally.collisions);
    const std::string walls = std::to_string(tally.wallBounces);
    return Format(catalogue, TextId::SaySummary, {count, collisions, walls, last});
}

// The caller must pass matching arguments: the time comes from `frame` and the state's dt, the
// balls' numbers from `s`, and `lastEvent` is told as given, without a check against `frame`.
std::string StateDescription(const TSimState& s, long long frame, const std::optional<EventRow>& lastEvent,
                             const Catalogue& catalogue, std::string_view decimalSeparator) {
    const GraphValues g = GraphValuesOf(s);
    // GraphSeries values serve as indexes into the graph's values, so the description gives the
    // same quantities as the graph.
    const auto number = [&](GraphSeries series) {
        return MeasurementText(g[static_cast<std::size_t>(series)], decimalSeparator);
    };
    using enum GraphSeries;
    std::string out = Format(catalogue, TextId::DescribeTime,
                             {TimeText(FrameTime(frame, s.dt), decimalSeparator), std::to_string(frame)});
    out += '\n';
    out += Format(catalogue, TextId::DescribeBall1, {number(X1), number(V1), number(P1), number(E1)});
    out += '\n';
    out += Format(catalogue, TextId::DescribeBall2, {number(X2), number(V2), number(P2), number(E2)});
    out += '\n';
    out += Format(catalogue, TextId::DescribeSystem, {number(P), number(E)});
    out += '\n';
    if (lastEvent)
        out += Format(catalogue, TextId::DescribeLastEvent,
                      {TimeText(lastEvent->t, decimalSeparator), EventLine(*lastEvent, catalogue, decimalSeparator)});
    else
        out += catalogue.Text(TextId::DescribeNoEvent);
    // Line breaks stand between the five parts only; the text does not end in one.
    return out;
}

} // namespace kulomir
