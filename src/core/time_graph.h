// Graphs of a run against time, without any window: the recorder of the
// run's quantities, reduced to columns so that neither its memory nor the
// cost of a graph grows with the run, and the drawing list of one graph at
// any size, which the faces ("Pomiary") and the renderer's --plot replay as
// they replay the picture's (frame_calls.h).
#pragma once

#include "core/catalogue.h"
#include "core/colors.h"
#include "core/frame_calls.h"
#include "core/measurements.h"
#include "core/sim_state.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kulomir {

// The quantities recorded, in the units "Pomiary" and the events table use:
// positions of the centres and of the centre of mass [px], velocities as the
// picture writes them (v / vscale) [j.v.], momentum [j.p.] and kinetic
// energy [j.E.] of each ball and of the system (MeasurementsOf).
enum class GraphSeries { X1, X2, XC, V1, V2, P1, P2, P, E1, E2, E };
inline constexpr int kGraphSeriesCount = 11;
using GraphValues = std::array<double, kGraphSeriesCount>;

// The values of a state, exactly as "Pomiary" and the events table make them.
GraphValues GraphValuesOf(const TSimState& s);

// How many columns a recorder keeps at most: more than the device pixels of
// a graph's plot on a projector's 900 px at a ratio of 2.
inline constexpr int kGraphColumns = 2048;

class GraphRecorder {
  public:
    // `run`: whether the run has walls, which the graph of positions shows;
    // `columns`: how many columns the frames are reduced to at most.
    explicit GraphRecorder(const StepOptions& run = {}, int columns = kGraphColumns);

    // Forgets the run, for a new one (Start, Clear).
    void Clear(const StepOptions& run = {});

    // The state after frame `frame` (0, 1, 2, ... in order; frame 0 the
    // picture before Start) and what that frame's step met; of that, the
    // events (IsEvent) are marked. The first state added fixes the value
    // axes of the run (BarScalesFor), as it fixes the bars of "Pomiary".
    void Add(long long frame, const TSimState& s, const StepEvents* events);

    struct Range {
        double first = 0.0, last = 0.0, min = 0.0, max = 0.0;
        long long minFrame = 0, maxFrame = 0;
    };
    // One column: frames [firstFrame, lastFrame], and the first collision
    // and the first wall bounce among them.
    struct Column {
        long long firstFrame = 0, lastFrame = 0;
        long long collisionFrame = -1; // -1: none
        long long wallFrame = -1;      // -1: none
    };
    const std::vector<Column>& Columns() const { return columns_; }
    // A series' range over each column, in the order of Columns(). Kept a
    // series apiece, so that a graph reads only the series it draws.
    const std::vector<Range>& Ranges(GraphSeries series) const { return ranges_[static_cast<std::size_t>(series)]; }
    bool Empty() const { return columns_.empty(); }
    long long LastFrame() const { return columns_.empty() ? 0 : columns_.back().lastFrame; }
    // The values after the last frame added, exactly.
    const GraphValues& LastValues() const { return last_; }
    double Dt() const { return dt_; }
    bool Walls() const { return run_.walls; }
    // The run's masses and the bars' scales, from the first state added.
    int Mass1() const { return m1_; }
    int Mass2() const { return m2_; }
    const BarScales& Scales() const { return scales_; }

  private:
    void MergePairs();

    int maxColumns_;
    StepOptions run_;
    long long framesPerColumn_ = 1;
    double dt_ = kRunningDt;
    int m1_ = 1, m2_ = 1;
    BarScales scales_;
    GraphValues last_{};
    std::vector<Column> columns_;
    std::array<std::vector<Range>, kGraphSeriesCount> ranges_;
};

// The four graphs "Pomiary" and the plot show: x1, x2 and the centre of
// mass; v1 and v2; p1, p2 and the system's p; E1, E2 and the system's E.
enum class GraphQuantity { Position, Velocity, Momentum, Energy };

// The colours of the events' marks on a time axis, the graph's and the time
// slider's: a collision orange, a wall bounce gray.
inline constexpr TColor kCollisionMarkColor = 0x0070E8;
inline constexpr TColor kWallMarkColor = clGray;
inline constexpr GraphQuantity kGraphQuantities[] = {GraphQuantity::Position, GraphQuantity::Velocity,
                                                     GraphQuantity::Momentum, GraphQuantity::Energy};

// Where a graph is drawn: its size in the face's logical pixels, the height
// of its texts (a face passes its own font's pixel size) and the device
// pixels per logical pixel. The drawing list's coordinates, pen widths and
// font heights are in device pixels: a face replays it on a canvas of
// ratio 1 and width x ratio by height x ratio pixels.
struct GraphLayout {
    int width = 600;
    int height = 240;
    int fontHeight = 13;
    double devicePixelRatio = 1.0;
};

// The cursor: a frame of the run and the values after it (GraphValuesOf of
// the state the face shows at that frame; the recorder's LastValues() at
// its LastFrame()).
struct GraphCursor {
    long long frame = 0;
    GraphValues values{};
};

// A value axis: its range, fixed for the whole run, and its ticks' step.
struct GraphAxis {
    double low = 0.0, high = 1.0;
    double step = 1.0;
};
// The value axis of a quantity: positions from wall to wall (without walls
// the picture and beyond, grown in steps of 500 px as the balls go); v from
// the run's energy, |v_i| <= sqrt(2 E / m_i); p and E from the bars' scales,
// which no value passes. `plotHeight` in device pixels, for the ticks.
GraphAxis GraphValueAxis(const GraphRecorder& data, GraphQuantity quantity, int plotHeight, int fontHeight);
// The time span the graph shows [j.t.]: 1, 2 or 5 times a power of ten, at
// least 5 and at least the last frame's time, so it grows in steps.
double GraphTimeSpan(const GraphRecorder& data);

// The plot's rectangle inside the graph, in device pixels, for a layout: a
// face maps a click to the cursor's frame by it. Its left edge is the same
// for the four quantities, so that graphs one under another line up.
struct GraphPlotArea {
    int left = 0, top = 0, width = 0, height = 0;
};
GraphPlotArea GraphPlotAreaOf(const GraphRecorder& data, GraphQuantity quantity, const GraphLayout& layout,
                              const Catalogue& catalogue);

// Appends the drawing list of one graph of `quantity` at `layout`: white
// ground, title, legend, grid and axes with their units (the table's
// headings' units), the events marked on the time axis (a collision as an
// orange tick up from it, a wall bounce as a gray one half as long), each
// series as a line in its bar's colour (ball 1 red, ball 2
// blue, the system black) with at most one x per device pixel column, and,
// with a cursor, a line at its frame and its values beside it in the
// table's format. Texts in the catalogue's language, numbers with
// `decimalSeparator`. `out` is not cleared; calls are appended.
void GraphCalls(const GraphRecorder& data, GraphQuantity quantity, const GraphCursor* cursor, const GraphLayout& layout,
                const Catalogue& catalogue, std::string_view decimalSeparator, std::vector<DrawCall>& out);

// The cursor's values as one line for a screen reader: the graph's title,
// the time and each series' value with its unit, as the graph writes them.
std::string GraphCursorText(GraphQuantity quantity, const GraphCursor& cursor, double dt, const Catalogue& catalogue,
                            std::string_view decimalSeparator);

// The series of one graph as the spreadsheet takes them, in the events
// table's CSV form (EventCsvText: a byte order mark, a semicolon under a
// decimal comma, CR LF): the head ("Takt;Czas [j.t.];p1 [j.p.];p2 [j.p.];
// p [j.p.]") and one row a frame, its time as the table writes it and each
// value with two decimals (MeasurementText).
std::string GraphCsvHead(GraphQuantity quantity, const Catalogue& catalogue, std::string_view decimalSeparator);
void AppendGraphCsvRow(std::string& out, GraphQuantity quantity, long long frame, double dt, const GraphValues& values,
                       std::string_view decimalSeparator);

} // namespace kulomir
