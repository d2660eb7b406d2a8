// Momentum, energy, centre of mass, the events table's texts and the run
// controls of the "Pomiary" window.
#include "core/measurements.h"

#include "core/csv.h"
#include "core/number_text.h"
#include "core/texts.h"
#include "core/totals.h"

#include <algorithm>
#include <cmath>

namespace kulomir {

namespace {

using Ext = Extended;

// Time in the program's time units with three decimals: the ticks are
// 0.033334 apart, so two decimals would give neighbouring ticks the same time.
constexpr int kTimeDecimals = 3;
constexpr int kMeasurementDecimals = 2;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCsvLineEnd = "\r\n";

void AppendJoined(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += '\t';
        out += cells[i];
    }
    out += '\n';
}

void AppendCsvLine(std::string& out, const std::vector<std::string>& cells, char separator) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += separator;
        AppendCsvField(out, cells[i], separator);
    }
    out += kCsvLineEnd;
}

} // namespace

Measurements MeasurementsOf(const TSimState& s) {
    const Ext w1 = PictureVelocity(s.v1, s.vscale);
    const Ext w2 = PictureVelocity(s.v2, s.vscale);
    const Ext p1 = Ext(s.m1) * w1;
    const Ext p2 = Ext(s.m2) * w2;
    const Ext ke1 = p1 * w1 / Ext(2.0);
    const Ext ke2 = p2 * w2 / Ext(2.0);
    return Measurements{ToDouble(p1),  ToDouble(p2),  ToDouble(p1 + p2),
                        ToDouble(ke1), ToDouble(ke2), ToDouble(ke1 + ke2)};
}

BarScales BarScalesFor(const TSimState& s) {
    const Measurements m = MeasurementsOf(s);
    if (!(m.ke > 0.0))
        return BarScales{}; // nothing moves: every bar is empty at any scale
    const double momentum = std::sqrt(2.0 * static_cast<double>(s.m1 + s.m2) * m.ke);
    return BarScales{momentum, m.ke};
}

std::string MeasurementText(double value, std::string_view decimalSeparator) {
    return FixedText(value, kMeasurementDecimals, decimalSeparator);
}

std::string_view UnitsNote(const Catalogue& catalogue) { return catalogue.Text(TextId::UnitsNote); }

std::string_view EventNamePolish(StepEventKind kind) { return EventName(kind, PolishCatalogue()); }

std::string_view EventName(StepEventKind kind, const Catalogue& catalogue) {
    switch (kind) {
    case StepEventKind::Wall1Left:
        return catalogue.Text(TextId::EventWall1Left);
    case StepEventKind::Wall1Right:
        return catalogue.Text(TextId::EventWall1Right);
    case StepEventKind::Wall2Left:
        return catalogue.Text(TextId::EventWall2Left);
    case StepEventKind::Wall2Right:
        return catalogue.Text(TextId::EventWall2Right);
    case StepEventKind::Collision:
        return catalogue.Text(TextId::EventCollision);
    }
    return "";
}

std::vector<std::string> EventTableHeadings(const Catalogue& catalogue) {
    std::vector<std::string> headings;
    for (int id = static_cast<int>(TextId::HeadingFrame); id <= static_cast<int>(TextId::HeadingWallDeltaP); ++id)
        headings.emplace_back(catalogue.Text(static_cast<TextId>(id)));
    return headings;
}

std::vector<std::string> EventTableCells(const EventRow& row, std::string_view decimalSeparator,
                                         const Catalogue& catalogue) {
    const auto number = [&](double value) { return MeasurementText(value, decimalSeparator); };
    return {std::to_string(row.frame),
            FixedText(row.t, kTimeDecimals, decimalSeparator),
            std::string(EventName(row.kind, catalogue)),
            number(row.v1Before),
            number(row.v2Before),
            number(row.v1After),
            number(row.v2After),
            number(row.pBefore),
            number(row.pAfter),
            number(row.keBefore),
            number(row.keAfter),
            row.hasMeasuredE ? number(row.eMeasured) : std::string(),
            row.hasWallDeltaP ? number(row.wallDeltaP) : std::string()};
}

std::vector<std::string> EventTableWidestCells(std::string_view decimalSeparator, const Catalogue& catalogue) {
    const std::string small = MeasurementText(-99.99, decimalSeparator);
    const std::string energy = MeasurementText(999.99, decimalSeparator);
    return {"9999999",
            FixedText(99999.999, kTimeDecimals, decimalSeparator),
            std::string(EventName(StepEventKind::Collision, catalogue)),
            small,
            small,
            small,
            small,
            small,
            small,
            energy,
            energy,
            MeasurementText(9.99, decimalSeparator),
            small};
}

int EventColumnWidth(double widestCell, std::span<const double> headingWords) {
    double width = widestCell;
    for (const double word : headingWords)
        width = std::max(width, word);
    return static_cast<int>(std::ceil(width));
}

std::string EventTextHead(EventTextForm form, std::string_view decimalSeparator, const Catalogue& catalogue) {
    std::string out;
    switch (form) {
    case EventTextForm::Table:
        AppendJoined(out, EventTableHeadings(catalogue));
        break;
    case EventTextForm::Csv:
        out = kUtf8ByteOrderMark;
        AppendCsvLine(out, EventTableHeadings(catalogue), CsvSeparatorFor(decimalSeparator));
        break;
    case EventTextForm::Log:
        out = EventLogHeader();
        break;
    }
    return out;
}

void AppendEventText(std::string& out, EventTextForm form, const EventRow& row, std::string_view decimalSeparator,
                     const Catalogue& catalogue) {
    switch (form) {
    case EventTextForm::Table:
        AppendJoined(out, EventTableCells(row, decimalSeparator, catalogue));
        break;
    case EventTextForm::Csv:
        AppendCsvLine(out, EventTableCells(row, decimalSeparator, catalogue), CsvSeparatorFor(decimalSeparator));
        break;
    case EventTextForm::Log:
        AppendEventLine(out, row);
        break;
    }
}

namespace {

std::string EventText(EventTextForm form, const std::vector<EventRow>& rows, std::string_view decimalSeparator,
                      const Catalogue& catalogue) {
    std::string out = EventTextHead(form, decimalSeparator, catalogue);
    for (const EventRow& row : rows)
        AppendEventText(out, form, row, decimalSeparator, catalogue);
    return out;
}

} // namespace

std::string EventTableText(const std::vector<EventRow>& rows, std::string_view decimalSeparator,
                           const Catalogue& catalogue) {
    return EventText(EventTextForm::Table, rows, decimalSeparator, catalogue);
}

char CsvSeparatorFor(std::string_view decimalSeparator) { return decimalSeparator == "," ? ';' : ','; }

std::string EventCsvText(const std::vector<EventRow>& rows, std::string_view decimalSeparator,
                         const Catalogue& catalogue) {
    return EventText(EventTextForm::Csv, rows, decimalSeparator, catalogue);
}

std::string EventLogText(const std::vector<EventRow>& rows) {
    return EventText(EventTextForm::Log, rows, ".", PolishCatalogue());
}

int TimerIntervalMs(Tempo tempo) {
    switch (tempo) {
    case Tempo::Full:
        return 30;
    case Tempo::Half:
        return 60;
    case Tempo::Quarter:
        return 120;
    }
    return 30;
}

KrokAction KrokFor(bool timerActive, const TSimState& s) {
    if (timerActive)
        return KrokAction::None;
    return s.dt == 0.0 ? KrokAction::StartThenTick : KrokAction::Tick;
}

bool StopsAfterTick(bool stopAtCollision, const StepEvents& events, std::int32_t vscale) {
    if (!stopAtCollision)
        return false;
    for (int i = 0; i < events.count; ++i)
        if (events.items[i].kind == StepEventKind::Collision && IsEvent(events.items[i], vscale))
            return true;
    return false;
}

void RunRecord::Reset(const TSimState& s) {
    ++resets_;
    frame_ = 0;
    stored_ = {};
    lastWall_ = 0;
    full_ = false;
    run_ = RunConstants{s.m1, s.m2, s.dt, s.vscale};
    scales_ = BarScalesFor(s);
}

void RunRecord::AfterFrame(const TSimState& s, const StepEvents& events) {
    if (s.dt == 0.0) {
        // Before Start (or after Clear while the timer still ticks) a frame
        // call moves nothing and meets nothing; the parameters may have
        // changed, and with them the scales.
        scales_ = BarScalesFor(s);
        return;
    }
    ++frame_;
    run_ = RunConstants{s.m1, s.m2, s.dt, s.vscale};
    for (int i = 0; i < events.count; ++i) {
        const StepEvent& event = events.items[i];
        if (!IsEvent(event, s.vscale))
            continue;
        if (stored_.size() >= rowCap_ || frame_ > static_cast<long long>(UINT32_MAX)) {
            full_ = true;
            continue;
        }
        stored_.push_back(StoredEvent{event.v1Before, event.v2Before, event.v1After, event.v2After,
                                      static_cast<std::uint32_t>(frame_), event.kind});
        if (IsWallBounce(event.kind))
            lastWall_ = stored_.size();
    }
}

EventRow RunRecord::Row(std::size_t i) const {
    const StoredEvent& stored = stored_[i];
    return EventRowOf(stored.frame, run_,
                      StepEvent{stored.kind, stored.v1Before, stored.v2Before, stored.v1After, stored.v2After});
}

std::vector<EventRow> RunRecord::Rows() const {
    std::vector<EventRow> rows;
    rows.reserve(stored_.size());
    for (std::size_t i = 0; i < stored_.size(); ++i)
        rows.push_back(Row(i));
    return rows;
}

std::optional<EventRow> RunRecord::LastWallBounce() const {
    if (lastWall_ == 0)
        return std::nullopt;
    return Row(lastWall_ - 1);
}

} // namespace kulomir
