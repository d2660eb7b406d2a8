// The plot of a run for teachers: positions, velocities, and momentum with
// kinetic energy against time, in three stacked charts with the collisions
// and wall bounces marked (the events, IsEvent in core/event_log.h). Units
// as the picture and "Pomiary" give them: velocity as the picture writes it,
// p = m v and E = m v^2 / 2 from it, positions in pixels, time in the
// program's time units. Samples are kept per column of the chart's
// width (first, last, smallest and largest value), so a run of any length
// takes the same memory and draws as fast, and no peak is lost.
#pragma once

#include "core/catalogue.h"
#include "core/sim_state.h"
#include "export/gif_writer.h"
#include "export/plot_format.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

class QIODevice;
class QPainter;

namespace kulomir {

inline constexpr int kPlotWidth = 1000; // the figure [px]
inline constexpr int kPlotHeight = 1000;

// What the title states: the starting velocities as the picture writes them
// [j.v.], the masses and the restitution coefficient; and whether the run
// has walls ("Bez ścian" off), which the chart of positions shows.
struct PlotParameters {
    double v1 = 0.0, v2 = 0.0;
    int m1 = 1, m2 = 1;
    double e = 1.0;
    bool walls = true;
};
PlotParameters PlotParametersOf(const TSimState& initial, const StepOptions& options = {});

class PlotRecorder {
  public:
    // The series, in the order of Sample::values.
    enum Series { X1, X2, V1, V2, P, KE, kSeriesCount };

    // `columns`: how many columns the samples are reduced to at most.
    explicit PlotRecorder(int columns = kPlotWidth);

    // The state after frame `frame` (0, 1, 2, ... in order) and what that
    // frame's step met; of that, the events are marked.
    void Add(long long frame, const TSimState& s, const StepEvents* events);

    struct Range {
        double first = 0.0, last = 0.0, min = 0.0, max = 0.0;
        long long minFrame = 0, maxFrame = 0;
    };
    // One column: frames [firstFrame, lastFrame] and each series' range.
    struct Column {
        long long firstFrame = 0, lastFrame = 0;
        Range values[kSeriesCount];
        long long collisionFrame = -1; // the column's first collision, or -1
        long long wallFrame = -1;      // its first wall bounce, or -1
    };
    const std::vector<Column>& Columns() const { return columns_; }
    long long LastFrame() const { return columns_.empty() ? 0 : columns_.back().lastFrame; }
    double Dt() const { return dt_; }

  private:
    void MergePairs();

    int maxColumns_;
    long long framesPerColumn_ = 1;
    double dt_ = kRunningDt;
    std::vector<Column> columns_;
};

// A value axis of the figure: its range, widened to whole ticks, and the
// distance of its ticks.
struct PlotAxis {
    double low = 0.0, high = 1.0;
    double step = 1.0;
};
// The value axes of the three charts. Positions from wall to wall with a
// little room, or without walls over the whole picture and wherever the
// balls went beyond it; velocities and momentum over their values and 0; kinetic
// energy from 0, as it is never negative.
struct PlotAxes {
    PlotAxis position, velocity, momentum, energy;
};
PlotAxes PlotAxesOf(const PlotRecorder& data, const PlotParameters& parameters);

// Paints the figure, kPlotWidth x kPlotHeight, onto `painter`. Numbers use
// `decimalSeparator`; the texts are the catalogue's, Polish by default.
void PaintPlot(QPainter& painter, const PlotRecorder& data, const PlotParameters& parameters,
               const QString& decimalSeparator, const Catalogue& catalogue = PolishCatalogue());

// Writes the figure as SVG or PNG into a device opened for writing.
ExportError WritePlot(QIODevice& device, PlotFormat format, const PlotRecorder& data, const PlotParameters& parameters,
                      const QString& decimalSeparator, const Catalogue& catalogue = PolishCatalogue());

} // namespace kulomir
