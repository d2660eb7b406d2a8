// What the "Pomiary" window shows and does, without any window: momentum and
// kinetic energy of each ball and of the system in the picture's units, the
// bars' scales, the centre of mass, the events table and its texts, and what
// a tempo, a single step and a stop at a collision do to the run. Plain
// structs, strings and vectors, so any front end can call it.
#pragma once

#include "core/catalogue.h"
#include "core/event_log.h"
#include "core/sim_state.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kulomir {

// Momentum and kinetic energy in the units of the numbers the picture shows:
// velocity as painted (v / vscale, track-bar units) and mass 1..5, so that
// p = m v and E = m v^2 / 2 can be checked against the picture. The same
// numbers as the events table's (TotalsInPictureUnits in totals.h).
struct Measurements {
    double p1 = 0.0, p2 = 0.0, p = 0.0;    // momentum of ball 1, ball 2, the system
    double ke1 = 0.0, ke2 = 0.0, ke = 0.0; // kinetic energy of ball 1, ball 2, the system
};
Measurements MeasurementsOf(const TSimState& s);

// Full lengths of the bars: one scale for the three momenta, one for the
// three energies. Taken from the state before Start and kept for the whole
// run, so a bar that shrinks shows a real loss. Neither value can be passed
// during the run: the system's energy never grows (the walls are elastic,
// a collision with e <= 1 only loses energy, whichever way the balls move),
// and |p1|, |p2| and |p1 + p2| are at most sqrt(2 (m1 + m2) E) by the
// Cauchy-Schwarz inequality.
struct BarScales {
    double momentum = 1.0;
    double energy = 1.0;
};
BarScales BarScalesFor(const TSimState& s);

// The centre of mass of the two balls: CentreOfMass in sim_state.h.

// A number of "Pomiary", the clipboard and the saved file: exactly two
// decimals, rounded once from the exact value ("-3,00", "12,50", "101,25",
// "180,00"), with the given decimal separator. The picture's own velocity
// texts keep their format (VelocityText in frame_calls.h: four significant
// digits, then two decimals), which would write 101.25 as "101,30".
std::string MeasurementText(double value, std::string_view decimalSeparator);

// The one line that defines the units every person reads: of the bars, the
// table's headings, the clipboard, the saved file, --log and the plot.
std::string_view UnitsNote(const Catalogue& catalogue = PolishCatalogue());

// The events table: names and headings (each with its unit) in the
// catalogue's language, Polish by default, and the cells of a row: the
// frame, the time with three decimals, the event's name, and every velocity,
// p, E, measured e and wall push with two (MeasurementText). Cells the row
// has none of (e of a wall bounce, the wall's push of a collision) are empty.
std::string_view EventNamePolish(StepEventKind kind);
std::string_view EventName(StepEventKind kind, const Catalogue& catalogue);
std::vector<std::string> EventTableHeadings(const Catalogue& catalogue = PolishCatalogue());
std::vector<std::string> EventTableCells(const EventRow& row, std::string_view decimalSeparator,
                                         const Catalogue& catalogue = PolishCatalogue());
// For the widths of the table's columns, in the order of its cells: the
// widest cell each column holds in a run the window's controls allow (up to
// 2,999,999 ticks, 25 hours at 1x, whose time is below 100,000: a projector
// left on all school day passes a million; |v| <= 6 and m <= 5 leave E <= 180 and every
// velocity, momentum and wall push under 100 in size), and for the event's
// column the shortest name (that column takes the rest of the width, a
// longer name cut).
std::vector<std::string> EventTableWidestCells(std::string_view decimalSeparator,
                                               const Catalogue& catalogue = PolishCatalogue());
// The table's columns as both windows lay them out: the event's name
// (kEventNameColumn) to the left, taking the width the other columns leave,
// a longer name cut and whole in its cell's tooltip; every other column a
// number's, to the right, as wide as its widest cell and the longest word
// of its heading, which wraps between words (EventColumnWidth). A window
// narrower than the columns scrolls sideways.
inline constexpr std::size_t kEventNameColumn = 2;
// The width of a number's column in whole pixels, from the widths the face
// measures, each with what it needs beside its text (margins, the grid's
// line): the column's widest cell's and each word's of its heading.
int EventColumnWidth(double widestCell, std::span<const double> headingWords);
// Headings and rows as tab-separated lines, for the clipboard.
std::string EventTableText(const std::vector<EventRow>& rows, std::string_view decimalSeparator,
                           const Catalogue& catalogue = PolishCatalogue());

// What "Zapisz CSV..." saves: the table's headings and cells exactly as the
// window shows them, for the spreadsheet a teacher has. Under a decimal
// comma the values are separated by semicolons (what Polish Excel and
// LibreOffice Calc take for a list), else by commas; a cell holding the
// separator, a quote or a line break is quoted, its quotes doubled. UTF-8
// with a byte order mark, so that Excel reads the Polish letters as UTF-8
// and not in the system's code page. Lines end in CR LF, as RFC 4180 has it
// and as Excel writes it; every spreadsheet reads them, and Notepad on an
// older Windows shows them as lines.
std::string EventCsvText(const std::vector<EventRow>& rows, std::string_view decimalSeparator,
                         const Catalogue& catalogue = PolishCatalogue());
// The field separator EventCsvText uses with that decimal separator.
char CsvSeparatorFor(std::string_view decimalSeparator);

// The rows in the renderer's --log form, for a program to read: header,
// then one line a row; the same units, full precision.
std::string EventLogText(const std::vector<EventRow>& rows);

// The three forms of the events table's text, each a head and one line a
// row: the clipboard's (EventTableText), the spreadsheet's (EventCsvText)
// and the renderer's (EventLogText). A front end can write a long table in
// parts: the head, then the lines of the rows in order.
// A part holds kEventTextPartRows rows: a few milliseconds of work, so
// that neither a part nor the time it takes grows with the table, and the
// page can make a slice of parts between two ticks.
inline constexpr std::size_t kEventTextPartRows = 2000;
enum class EventTextForm { Table, Csv, Log };
std::string EventTextHead(EventTextForm form, std::string_view decimalSeparator,
                          const Catalogue& catalogue = PolishCatalogue());
void AppendEventText(std::string& out, EventTextForm form, const EventRow& row, std::string_view decimalSeparator,
                     const Catalogue& catalogue = PolishCatalogue());

// Slow motion: every tick is still one step; only the timer's interval grows.
enum class Tempo { Full, Half, Quarter }; // 1x, 1/2x, 1/4x
int TimerIntervalMs(Tempo tempo);         // 30, 60, 120

// What "Krok" does: nothing while the timer runs; from Set-up (dt still 0)
// what Start does without the timer, then one tick; otherwise one tick.
enum class KrokAction { None, Tick, StartThenTick };
KrokAction KrokFor(bool timerActive, const TSimState& s);

// "Zatrzymaj przy zderzeniu": whether the timer stops after a tick whose step
// met `events`: when one of them is a collision that is an event (IsEvent),
// so a pair at rest against a wall, collided every tick without anything
// changing, lets Start run on.
bool StopsAfterTick(bool stopAtCollision, const StepEvents& events, std::int32_t vscale = kVelocityScale);

// The record of the run since start-up or the last Clear: the number of
// ticks that moved the balls (the renderer's frame numbers), the events met,
// and the bars' scales of the state before Start. A row is kept as the
// step's own numbers (its frame, its kind and the four velocities, 40 bytes);
// the rest of it follows from the run's masses, dt and vscale, which do not
// change within a run. At most kRowCap rows are kept; after that the record
// is full, keeps what it has and counts on.
class RunRecord {
  public:
    // More than eight hours of one event every tick (960,000 ticks of
    // 30 ms), in 60 MB.
    static constexpr std::size_t kRowCap = 1'500'000;

    // A record that keeps at most `rowCap` rows (a smaller one for tests).
    explicit RunRecord(std::size_t rowCap = kRowCap) : rowCap_(rowCap) {}

    // Start-up and Clear: no ticks, no rows; scales from `s`.
    void Reset(const TSimState& s);
    // After every frame call, with the state after it and what its step met;
    // the events among it (IsEvent) become rows. A call with dt = 0 (Set-up,
    // a parameter change) moves nothing and only takes the scales again from
    // the parameters.
    void AfterFrame(const TSimState& s, const StepEvents& events);

    long long Frame() const { return frame_; }
    std::size_t RowCount() const { return stored_.size(); }
    // Row i (below RowCount()), made from what is stored.
    EventRow Row(std::size_t i) const;
    // Every row, made afresh: for short runs and their tests.
    std::vector<EventRow> Rows() const;
    // Whether events have been left out because the record was full.
    bool Full() const { return full_; }
    // The run's last wall bounce, or nothing before the first.
    std::optional<EventRow> LastWallBounce() const;
    BarScales Scales() const { return scales_; }
    // Counts the resets, so a viewer can tell a new run from the old one
    // even when both have as many rows.
    long long Resets() const { return resets_; }

  private:
    struct StoredEvent {
        double v1Before, v2Before, v1After, v2After;
        std::uint32_t frame;
        StepEventKind kind;
    };

    std::size_t rowCap_;
    long long resets_ = 0;
    long long frame_ = 0;
    // Blocks of rows: growing never moves the rows kept, nor needs twice
    // their memory for a moment.
    std::deque<StoredEvent> stored_;
    RunConstants run_;
    std::size_t lastWall_ = 0; // 1 + the index of the last wall bounce; 0 before the first
    bool full_ = false;
    BarScales scales_;
};

} // namespace kulomir
