// What the "Pomiary" window shows and does, without any window: momentum and
// kinetic energy of each ball and of the system in the picture's units, the
// bars' scales, the centre of mass, the events table and its texts, and what
// a tempo, a single step and a stop at a collision do to the run. Plain
// structs, strings and vectors, so any front end can call it.
#pragma once

#include "core/event_log.h"
#include "core/extended.h"
#include "core/sim_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace kulomir {

// Momentum and kinetic energy in the units of the numbers the picture shows:
// velocity as painted (v / vscale, track-bar units) and mass 1..5, so that
// p = m v and E = m v^2 / 2 can be checked against the picture.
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

// A number as the picture writes it: four significant digits, at most two
// decimals, the given decimal separator ("-3,00", "12,50", "180,0").
std::string PictureNumber(Extended value, std::string_view decimalSeparator);

// The bars' one-line note on units.
std::string_view UnitsNote();

// The events table: Polish names and headings, and the cells of a row in the
// picture's units and number format (the row itself is in the program's
// units, as the renderer's --log).
std::string_view EventNamePolish(StepEventKind kind);
std::vector<std::string> EventTableHeadings();
std::vector<std::string> EventTableCells(const EventRow& row, std::int32_t vscale, std::string_view decimalSeparator);
// Headings and rows as tab-separated lines, for the clipboard and a
// spreadsheet.
std::string EventTableText(const std::vector<EventRow>& rows, std::int32_t vscale, std::string_view decimalSeparator);
// The rows in the renderer's --log format: header, then one line a row.
std::string EventLogText(const std::vector<EventRow>& rows);

// Slow motion: every tick is still one step; only the timer's interval grows.
enum class Tempo { Full, Half, Quarter }; // 1x, 1/2x, 1/4x
int TimerIntervalMs(Tempo tempo);         // 30, 60, 120

// What "Krok" does: nothing while the timer runs; from Set-up (dt still 0)
// what Start does without the timer, then one tick; otherwise one tick.
enum class KrokAction { None, Tick, StartThenTick };
KrokAction KrokFor(bool timerActive, const TSimState& s);

// "Zatrzymaj przy zderzeniu": whether the timer stops after a tick that met
// `events`.
bool StopsAfterTick(bool stopAtCollision, const StepEvents& events);

// The record of the run since start-up or the last Clear: the number of
// ticks that moved the balls (the renderer's frame numbers), the events met,
// and the bars' scales of the state before Start.
class RunRecord {
  public:
    // Start-up and Clear: no ticks, no rows; scales from `s`.
    void Reset(const TSimState& s);
    // After every frame call, with the state after it and what its step met.
    // A call with dt = 0 (Set-up, a parameter change) moves nothing and only
    // takes the scales again from the parameters.
    void AfterFrame(const TSimState& s, const StepEvents& events);

    long long Frame() const { return frame_; }
    const std::vector<EventRow>& Rows() const { return rows_; }
    BarScales Scales() const { return scales_; }
    // Counts the resets, so a viewer can tell a new run from the old one
    // even when both have as many rows.
    long long Resets() const { return resets_; }

  private:
    long long resets_ = 0;
    long long frame_ = 0;
    std::vector<EventRow> rows_;
    BarScales scales_;
};

// Where a companion window goes: beside the main window on the right where
// the screen has room, else on the left, else below, else above; where none
// has room, as far right and down as fits. Rectangles of whole pixels,
// frames included.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};
PixelRect PlaceBeside(const PixelRect& main, int width, int height, const PixelRect& screen);

} // namespace kulomir
