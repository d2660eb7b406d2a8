// The plot of a run for teachers: the four graphs against time that
// "Pomiary" shows (core/time_graph.h: positions with the centre of mass,
// velocities, momentum and kinetic energy of each ball and of the system),
// stacked under a title with the run's parameters and over the units line,
// made as one drawing list and replayed on the canvas, so that the
// worksheet's plot and the window's graphs are one picture.
#pragma once

#include "core/catalogue.h"
#include "core/frame_calls.h"
#include "core/sim_state.h"
#include "core/time_graph.h"
#include "export/gif_writer.h"
#include "export/plot_format.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

class QIODevice;

namespace kulomir {

inline constexpr int kPlotWidth = 1000; // the figure [px]
inline constexpr int kPlotHeight = 1000;

// What the title states: the starting velocities as the picture writes them
// [j.v.], the masses and the restitution coefficient; and whether the run
// has walls ("Bez ścian" off), which the graph of positions shows.
struct PlotParameters {
    double v1 = 0.0, v2 = 0.0;
    int m1 = 1, m2 = 1;
    double e = 1.0;
    bool walls = true;
};
PlotParameters PlotParametersOf(const TSimState& initial, const StepOptions& options = {});

// The figure, kPlotWidth x kPlotHeight, as one drawing list: the title and
// the parameters, the four graphs (GraphCalls) one under another, and the
// units line at the foot. Numbers use `decimalSeparator`; the texts are the
// catalogue's, Polish by default. `out` is cleared first.
void PlotCalls(const GraphRecorder& data, const PlotParameters& parameters, std::string_view decimalSeparator,
               const Catalogue& catalogue, std::vector<DrawCall>& out);

// Writes the figure as SVG or PNG into a device opened for writing.
ExportError WritePlot(QIODevice& device, PlotFormat format, const GraphRecorder& data, const PlotParameters& parameters,
                      const QString& decimalSeparator, const Catalogue& catalogue = PolishCatalogue());

} // namespace kulomir
