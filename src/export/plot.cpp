// The teachers' plot: the graphs of the core stacked into one figure and
// replayed on the canvas, onto an image or into SVG.
#include "export/plot.h"

#include "core/number_text.h"
#include "core/texts.h"
#include "core/totals.h"
#include "paint/canvas.h"
#include "paint/frame.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

#include <iterator>

namespace kulomir {

namespace {

// Layout of the figure [px].
constexpr int kTitleHeight = 64;
// Holds two lines of the units text: the second starts 6 + 17 = 23 px down and its 12 px font ends
// near 35.
constexpr int kFootHeight = 44;
constexpr int kMargin = 12;
constexpr int kFontSize = 13;
constexpr int kTitleFontSize = 17;
// Travels in x2 of a TextOutAligned call, see Text.
constexpr std::int32_t kAlignCentre = 1;

QString Number(double value, int decimals, const QString& separator) {
    return QString::fromStdString(FixedText(value, decimals, separator.toStdString()));
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Moves the calls from `from` on by (dx, dy).
void Shift(std::vector<DrawCall>& calls, std::size_t from, int dx, int dy) {
    // Calls before `from` belong to parts already in place and must not move again.
    for (std::size_t i = from; i < calls.size(); ++i) {
        DrawCall& c = calls[i];
        switch (c.op) {
        case DrawOp::Rectangle:
        case DrawOp::Ellipse:
            // These two have a second corner in x2, y2; the first corner is moved by the shared
            // case below. TextOutAligned must not enter here, since its x2 is the alignment and
            // not a position.
            c.x2 += dx;
            c.y2 += dy;
            [[fallthrough]];
        case DrawOp::MoveTo:
        case DrawOp::LineTo:
        case DrawOp::TextOut:
        case DrawOp::TextOutAligned:
            c.x1 += dx;
            c.y1 += dy;
            break;
        case DrawOp::Polygon:
            for (int k = 0; k < c.pointCount; ++k) {
                c.points[static_cast<std::size_t>(k)].x += dx;
                c.points[static_cast<std::size_t>(k)].y += dy;
            }
            break;
        // Colour and font calls keep a setting in x1, such as a font height of -13, so adding dx
        // would spoil it.
        default:
            break;
        }
    }
}

void Text(std::vector<DrawCall>& out, int x, int y, std::int32_t align, const QString& text) {
    DrawCall& c = out.emplace_back();
    c.op = DrawOp::TextOutAligned;
    c.x1 = x;
    c.y1 = y;
    c.x2 = align;
    c.text = text.toStdString();
}

// The value goes to x1 and the colour to its own field; a colour call passes 0 as the value, a
// font height leaves the colour at 0.
void Set(std::vector<DrawCall>& out, DrawOp op, std::int32_t value, TColor color = 0) {
    DrawCall& c = out.emplace_back();
    c.op = op;
    c.x1 = value;
    c.color = color;
}

// Replays the figure on a canvas over `device`.
void PaintPlot(QPaintDevice& device, TCanvas::Drawing drawing, const std::vector<DrawCall>& calls) {
    TCanvas canvas(device, drawing);
    PaintCalls(calls, canvas);
}

} // namespace

PlotParameters PlotParametersOf(const TSimState& initial, const StepOptions& options) {
    // The values are matched to the fields by position, so this order must follow PlotParameters.
    return PlotParameters{ToDouble(PictureVelocity(initial.v1, initial.vscale)),
                          ToDouble(PictureVelocity(initial.v2, initial.vscale)),
                          initial.m1,
                          initial.m2,
                          initial.e,
                          options.walls};
}

// The list is replayed in order: the ground comes first because later calls paint over it, and a
// colour or font height holds until the next call that sets it.
void PlotCalls(const GraphRecorder& data, const PlotParameters& parameters, std::string_view decimalSeparator,
               const Catalogue& catalogue, std::vector<DrawCall>& out) {
    const auto T = [&catalogue](TextId id) { return FromUtf8(catalogue.Text(id)); };
    const QString sep = FromUtf8(decimalSeparator);
    out.clear();
    // The pen is white as well, so the ground shows no outline.
    Set(out, DrawOp::SetPenColor, 0, clWhite);
    Set(out, DrawOp::SetBrushColor, 0, clWhite);
    // This reference is good only until the next call is appended, which may move the vector's
    // storage; the ground is therefore filled in before the next Set.
    DrawCall& ground = out.emplace_back();
    ground.op = DrawOp::Rectangle;
    ground.x2 = kPlotWidth;
    ground.y2 = kPlotHeight;
    Set(out, DrawOp::SetFontColor, 0, clBlack);
    Set(out, DrawOp::SetFontHeight, -kTitleFontSize);
    Text(out, kPlotWidth / 2, 10, kAlignCentre, T(TextId::PlotTitle));
    Set(out, DrawOp::SetFontHeight, -(kFontSize + 1));
    // Each arg() fills the lowest-numbered place markers still left, so the order of the values is
    // the order of the markers in the catalogue's text. With walls the last marker becomes empty.
    Text(out, kPlotWidth / 2, 38, kAlignCentre,
         T(TextId::PlotParameters)
             .arg(Number(parameters.v1, 0, sep), Number(parameters.v2, 0, sep))
             .arg(parameters.m1)
             .arg(parameters.m2)
             .arg(Number(parameters.e, 2, sep))
             .arg(parameters.walls ? QString() : T(TextId::PlotNoWalls)));

    // With four graphs this is (1000 - 64 - 44) / 4 = 223 px. A remainder of the division would
    // stay blank above the foot.
    const int graphHeight = (kPlotHeight - kTitleHeight - kFootHeight) / static_cast<int>(std::size(kGraphQuantities));
    const GraphLayout layout{kPlotWidth - 2 * kMargin, graphHeight, kFontSize, 1.0};
    int top = kTitleHeight;
    for (GraphQuantity quantity : kGraphQuantities) {
        // Each graph is laid out from its own origin, then only the calls it added are shifted
        // into place: tops at 64, 287, 510 and 733, the last ending at 956 where the foot begins.
        const std::size_t from = out.size();
        GraphCalls(data, quantity, nullptr, layout, catalogue, decimalSeparator, out);
        Shift(out, from, kMargin, top);
        top += graphHeight;
    }

    // The units line at the foot, in two lines where it is long.
    Set(out, DrawOp::SetFontColor, 0, clBlack);
    Set(out, DrawOp::SetFontHeight, -(kFontSize - 1));
    const QString units = T(TextId::UnitsNote);
    // The cut is the first comma followed by a space from the middle on, or failing that the last
    // space up to the middle. Without either, the text stays on one line.
    const qsizetype half = units.size() / 2;
    qsizetype cut = units.indexOf(QLatin1String(", "), half);
    if (cut < 0)
        cut = units.lastIndexOf(QLatin1Char(' '), half);
    const int footTop = kPlotHeight - kFootHeight + 6;
    if (cut < 0) {
        Text(out, kPlotWidth / 2, footTop, kAlignCentre, units);
    } else {
        // cut + 1 keeps the comma on the first line. In a text of 60 characters with the comma at
        // 34, the first line takes 35 characters and the second starts at the space, which
        // trimmed() drops.
        Text(out, kPlotWidth / 2, footTop, kAlignCentre, units.left(cut + 1));
        Text(out, kPlotWidth / 2, footTop + 17, kAlignCentre, units.mid(cut + 1).trimmed());
    }
}

// Both formats replay the same list, so a change in PlotCalls reaches the PNG and the SVG alike.
ExportError WritePlot(QIODevice& device, PlotFormat format, const GraphRecorder& data, const PlotParameters& parameters,
                      const QString& decimalSeparator, const Catalogue& catalogue) {
    std::vector<DrawCall> calls;
    PlotCalls(data, parameters, decimalSeparator.toStdString(), catalogue, calls);
    if (format == PlotFormat::Png) {
        QImage image(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        PaintPlot(image, TCanvas::Drawing::Cached, calls);
        if (!image.save(&device, "PNG"))
            return "plot: cannot write the PNG: " + device.errorString().toStdString();
        return std::nullopt;
    }
    QSvgGenerator generator;
    // Device, size and view box have to be set before painting starts, as QSvgGenerator does not
    // accept them while a painter is active. The view box equals the size, so one unit of the
    // drawing list is one unit of the SVG.
    generator.setOutputDevice(&device);
    generator.setSize(QSize(kPlotWidth, kPlotHeight));
    generator.setViewBox(QRect(0, 0, kPlotWidth, kPlotHeight));
    generator.setTitle(QStringLiteral("Kulomir 1D"));
    // Direct: the texts stay texts in the SVG, not pictures of them.
    PaintPlot(generator, TCanvas::Drawing::Direct, calls);
    return std::nullopt;
}

} // namespace kulomir
