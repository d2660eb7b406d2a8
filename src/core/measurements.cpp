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

PixelRect PlaceBeside(const PixelRect& main, int width, int height, const PixelRect& screen) {
    const int right = screen.x + screen.width;
    const int bottom = screen.y + screen.height;
    // Aligned with the main window's top, or its left, moved into the screen.
    const int y = std::max(screen.y, std::min(main.y, bottom - height));
    const int x = std::max(screen.x, std::min(main.x, right - width));
    const bool fitsHigh = height <= screen.height;
    const bool fitsWide = width <= screen.width;
    if (fitsHigh && main.x + main.width + width <= right)
        return {main.x + main.width, y, width, height};
    if (fitsHigh && main.x - width >= screen.x)
        return {main.x - width, y, width, height};
    if (fitsWide && main.y + main.height + height <= bottom)
        return {x, main.y + main.height, width, height};
    return {std::max(screen.x, right - width), std::max(screen.y, bottom - height), width, height};
}

PairPlacement PlacePair(const PixelRect& main, const PixelRect& picture, int width, int height, int minWidth,
                        const PixelRect& screen) {
    const int right = screen.x + screen.width;
    const int bottom = screen.y + screen.height;
    const bool fitsHigh = height <= screen.height;
    if ((fitsHigh && (main.x + main.width + width <= right || main.x - width >= screen.x)) ||
        (width <= screen.width && main.y + main.height + height <= bottom))
        return {main, PlaceBeside(main, width, height, screen)};
    // Side by side, the pair in the middle of the screen's width, as high as
    // the main window was where that fits.
    if (fitsHigh && main.height <= screen.height && main.width + width <= screen.width) {
        const int x = screen.x + (screen.width - main.width - width) / 2;
        const int y = std::max(screen.y, std::min(main.y, bottom - std::max(main.height, height)));
        return {{x, y, main.width, main.height}, {x + main.width, y, width, height}};
    }
    // Smaller, in the room right of the picture with the main window at the
    // screen's left edge.
    const int mainX = screen.x;
    const int mainY = std::max(screen.y, std::min(main.y, bottom - main.height));
    const int pictureRight = mainX + (picture.x - main.x) + picture.width;
    const int w = std::min(width, std::max(std::min(minWidth, screen.width), right - pictureRight));
    const int h = std::min(height, screen.height);
    const int y = std::max(screen.y, std::min(mainY, bottom - h));
    return {{mainX, mainY, main.width, main.height}, {right - w, y, w, h}};
}

} // namespace kulomir
