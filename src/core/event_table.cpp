// The events table's names, headings, cells and columns, and its three text
// forms.
#include "core/event_table.h"

#include "core/csv.h"
#include "core/measurements.h"
#include "core/number_text.h"
#include "core/texts.h"

#include <algorithm>
#include <cmath>

namespace kulomir {

namespace {

// Time in the program's time units with three decimals: the ticks are
// 0.033334 apart, so two decimals would give neighbouring ticks the same time.
constexpr int kTimeDecimals = 3;
// Belongs to the head alone: EventTextHead puts it before the first heading, and the rows appended
// later never repeat it, so a file written in parts carries it once.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCsvLineEnd = "\r\n";

// A tab goes between cells and none after the last, so an empty cell still leaves its two tabs
// side by side and later columns keep their places. The cells go out unquoted: a tab or line break
// inside one would shift the row, so catalogue names and notes must hold neither.
void AppendJoined(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += '\t';
        out += cells[i];
    }
    out += '\n';
}

// The separator is used twice, between the cells and by AppendCsvField to decide on quoting, and
// must be the same character in both.
void AppendCsvLine(std::string& out, const std::vector<std::string>& cells, char separator) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += separator;
        AppendCsvField(out, cells[i], separator);
    }
    out += kCsvLineEnd;
}

// The letters of a UTF-8 text: the longer of two notes is the one with
// more of them, whatever their bytes.
std::size_t Letters(std::string_view text) {
    // In UTF-8 every byte after the first of a letter has the form 10xxxxxx, so masking with 0xC0
    // leaves 0x80 for it. Counting the other bytes counts the letters: "pęd" is four bytes and
    // gives 3.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string_view EventNamePolish(StepEventKind kind) { return EventName(kind, PolishCatalogue()); }

// These names are for people and follow the catalogue. The overload without a catalogue, in
// event_log.h, gives the fixed names of the machine form.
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
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new kind is left without a name.
    return "";
}

std::string_view EnergyNote(StepEventKind kind, const Catalogue& catalogue) {
    return catalogue.Text(IsWallBounce(kind) ? TextId::EnergyNoteWall : TextId::EnergyNoteCollision);
}

// The headings are read as one unbroken run of TextId values, so their order in that enumeration
// is the order of the columns. A new column needs its id at the matching place between
// HeadingFrame and HeadingEnergyNote, its cell in EventTableCells and its widest cell in
// EventTableWidestCells.
std::vector<std::string> EventTableHeadings(const Catalogue& catalogue) {
    std::vector<std::string> headings;
    for (int id = static_cast<int>(TextId::HeadingFrame); id <= static_cast<int>(TextId::HeadingEnergyNote); ++id)
        headings.emplace_back(catalogue.Text(static_cast<TextId>(id)));
    return headings;
}

// StateDescription uses this too, so a time is told with the same decimals as the table shows.
std::string TimeText(double t, std::string_view decimalSeparator) {
    return FixedText(t, kTimeDecimals, decimalSeparator);
}

// Eighteen cells, in the order of the headings. The name must stay at index 2 (kEventNameColumn)
// and the wall's push thirteenth, the last that kEventNarrowColumns lets through. A missing
// measured e or push becomes an empty string, never a dropped cell, which would move the later
// ones to the left.
std::vector<std::string> EventTableCells(const EventRow& row, std::string_view decimalSeparator,
                                         const Catalogue& catalogue) {
    const auto number = [&](double value) { return MeasurementText(value, decimalSeparator); };
    return {std::to_string(row.frame),
            TimeText(row.t, decimalSeparator),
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
            row.hasWallDeltaP ? number(row.wallDeltaP) : std::string(),
            number(row.keCmBefore),
            number(row.keCmAfter),
            number(row.keIntBefore),
            number(row.keIntAfter),
            std::string(EnergyNote(row.kind, catalogue))};
}

namespace {
// The event's name with the most characters (code points, as the faces
// measure them nearly so), the one its column must show whole.
std::string LongestEventName(const Catalogue& catalogue) {
    const auto characters = [](std::string_view text) {
        return std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    // Starts empty, with no characters, so the first name that has some replaces it. The
    // comparison is strict: of equally long names the earlier in the list stays.
    std::string_view longest;
    for (const StepEventKind kind : {StepEventKind::Collision, StepEventKind::Wall1Left, StepEventKind::Wall1Right,
                                     StepEventKind::Wall2Left, StepEventKind::Wall2Right}) {
        const std::string_view name = EventName(kind, catalogue);
        if (characters(name) > characters(longest))
            longest = name;
    }
    return std::string(longest);
}
} // namespace

std::vector<std::string> EventTableWidestCells(std::string_view decimalSeparator, const Catalogue& catalogue) {
    // Velocities, momenta and pushes can be negative, so their widest cell includes the minus
    // sign; an energy is a sum of squares times masses and needs none, but has a third digit
    // before the decimal separator.
    const std::string small = MeasurementText(-99.99, decimalSeparator);
    const std::string energy = MeasurementText(999.99, decimalSeparator);
    // One entry per cell of EventTableCells, in the same order. For the note, any wall kind would
    // do in place of Wall1Left, since EnergyNote gives all four the same text.
    return {"9999999",
            FixedText(99999.999, kTimeDecimals, decimalSeparator),
            LongestEventName(catalogue),
            small,
            small,
            small,
            small,
            small,
            small,
            energy,
            energy,
            MeasurementText(9.99, decimalSeparator),
            small,
            energy,
            energy,
            energy,
            energy,
            std::string(std::max(EnergyNote(StepEventKind::Collision, catalogue),
                                 EnergyNote(StepEventKind::Wall1Left, catalogue),
                                 [](std::string_view a, std::string_view b) { return Letters(a) < Letters(b); }))};
}

// Rounded up, so that no text is cut by a fraction of a pixel: a cell of 41.2 with heading words
// of 38.0 and 44.5 gives 45. With no heading words the cell alone decides.
int EventColumnWidth(double widestCell, std::span<const double> headingWords) {
    double width = widestCell;
    for (const double word : headingWords)
        width = std::max(width, word);
    return static_cast<int>(std::ceil(width));
}

// The log's head depends on neither the decimal separator nor the catalogue, and EventLogHeader
// already ends in a newline. The other two forms get their line end from the function that joins
// the cells.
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

// Pass the same form, decimal separator and catalogue as for the head; otherwise the rows could be
// split by another character than the headings, or be in another language.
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

// Built from the same head and row functions that a front end calls for a table in parts, so both
// ways give the same text. No rows leave the head alone.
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

// Only an exact "," selects semicolons, so that 3,00 stays one value; any other text, even an
// empty one, gives commas.
char CsvSeparatorFor(std::string_view decimalSeparator) { return decimalSeparator == "," ? ';' : ','; }

std::string EventCsvText(const std::vector<EventRow>& rows, std::string_view decimalSeparator,
                         const Catalogue& catalogue) {
    return EventText(EventTextForm::Csv, rows, decimalSeparator, catalogue);
}

std::string EventLogText(const std::vector<EventRow>& rows) {
    // The separator and the catalogue only fill the parameters; the Log branches do not read them.
    return EventText(EventTextForm::Log, rows, ".", PolishCatalogue());
}

} // namespace kulomir
