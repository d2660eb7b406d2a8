// Drawing the teachers' plot with QPainter, onto an image or into SVG.
#include "export/plot.h"

#include "core/event_log.h"
#include "core/number_text.h"
#include "core/texts.h"
#include "core/totals.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kulomir {

namespace {

// Layout of the figure [px].
constexpr int kTitleHeight = 70;
constexpr int kFootHeight = 40;
constexpr int kLeftMargin = 90;
constexpr int kRightMargin = 100; // room for the energy axis
constexpr int kChartGap = 62;     // time axis labels and the next chart's title
constexpr int kChartTitleHeight = 24;
constexpr int kFontSize = 13;
constexpr int kTitleFontSize = 17;

const QColor kBall1Colour(0xFF, 0x00, 0x00); // as in the picture
const QColor kBall2Colour(0x00, 0x00, 0xFF);
const QColor kWallColour(0x80, 0x80, 0x80);

QFont PlotFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A scale's or a parameter's number as the core writes every number with a
// fixed count of decimals (no "-0").
QString Number(double value, int decimals, const QString& separator) {
    return QString::fromStdString(FixedText(value, decimals, separator.toStdString()));
}

// A step of 1, 2 or 5 times a power of ten giving about `ticks` ticks.
double NiceStep(double span, int ticks) {
    if (!(span > 0.0))
        return 1.0;
    const double raw = span / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw)
            return m * power;
    return 10.0 * power;
}

int DecimalsFor(double step) { return step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9)); }

using Axis = PlotAxis;

// An axis over [low, high] widened to whole ticks, never empty.
Axis MakeAxis(double low, double high, int ticks = 5) {
    if (!(high > low)) {
        const double pad = std::max(1.0, std::fabs(low) * 0.1);
        low -= pad;
        high += pad;
    }
    Axis axis;
    axis.step = NiceStep(high - low, ticks);
    axis.low = std::floor(low / axis.step) * axis.step;
    axis.high = std::ceil(high / axis.step) * axis.step;
    return axis;
}

struct SeriesStyle {
    PlotRecorder::Series series;
    QPen pen;
    QString label;
    bool rightAxis = false;
};

QPen StylePen(const QColor& colour, Qt::PenStyle style, qreal width = 2.0) {
    QPen pen(colour, width, style, Qt::FlatCap, Qt::RoundJoin);
    return pen;
}

class ChartPainter {
  public:
    ChartPainter(QPainter& painter, const QRect& area, const PlotRecorder& data, const QString& separator,
                 QString timeLabel)
        : p_(painter), area_(area), data_(data), separator_(separator), timeLabel_(std::move(timeLabel)) {
        // A run of frame 0 alone still gets a time axis one tick long.
        tMax_ = static_cast<double>(static_cast<long double>(std::max(1LL, data.LastFrame())) * data.Dt());
    }

    qreal X(double t) const { return area_.left() + t / tMax_ * area_.width(); }
    qreal Y(const Axis& axis, double v) const {
        return area_.bottom() - (v - axis.low) / (axis.high - axis.low) * area_.height();
    }
    double T(long long frame) const { return static_cast<double>(static_cast<long double>(frame) * data_.Dt()); }

    void Frame(const QString& title, const QString& leftLabel, const Axis& left, const QString& rightLabel,
               const Axis* right) {
        p_.setFont(PlotFont(kFontSize, true));
        p_.setPen(Qt::black);
        p_.drawText(QRect(area_.left(), area_.top() - kChartTitleHeight, area_.width(), kChartTitleHeight),
                    Qt::AlignLeft | Qt::AlignVCenter, title);
        p_.setFont(PlotFont(kFontSize));
        const QPen grid(QColor(0xDD, 0xDD, 0xDD), 1.0);
        const QPen black(Qt::black, 1.0);
        // Value ticks and grid.
        const int leftDecimals = DecimalsFor(left.step);
        for (double v = left.low; v <= left.high + left.step * 1e-6; v += left.step) {
            const qreal y = Y(left, v);
            p_.setPen(grid);
            p_.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
            p_.setPen(black);
            p_.drawText(QRectF(area_.left() - 60, y - 9, 54, 18), Qt::AlignRight | Qt::AlignVCenter,
                        Number(v, leftDecimals, separator_));
        }
        if (right != nullptr) {
            const int rightDecimals = DecimalsFor(right->step);
            for (double v = right->low; v <= right->high + right->step * 1e-6; v += right->step) {
                const qreal y = Y(*right, v);
                p_.setPen(black);
                p_.drawLine(QPointF(area_.right(), y), QPointF(area_.right() + 4, y));
                p_.drawText(QRectF(area_.right() + 6, y - 9, 80, 18), Qt::AlignLeft | Qt::AlignVCenter,
                            Number(v, rightDecimals, separator_));
            }
        }
        // Time ticks.
        const Axis time = MakeAxis(0.0, tMax_, 8);
        const int timeDecimals = DecimalsFor(time.step);
        for (double t = 0.0; t <= tMax_ + time.step * 1e-6; t += time.step) {
            const qreal x = X(t);
            p_.setPen(grid);
            p_.drawLine(QPointF(x, area_.top()), QPointF(x, area_.bottom()));
            p_.setPen(black);
            p_.drawLine(QPointF(x, area_.bottom()), QPointF(x, area_.bottom() + 4));
            p_.drawText(QRectF(x - 40, area_.bottom() + 5, 80, 16), Qt::AlignHCenter | Qt::AlignTop,
                        Number(t, timeDecimals, separator_));
        }
        p_.drawText(QRectF(area_.left(), area_.bottom() + 20, area_.width(), 18), Qt::AlignHCenter | Qt::AlignTop,
                    timeLabel_);
        // Axis titles, turned along the axes.
        p_.save();
        p_.translate(area_.left() - 72, area_.center().y());
        p_.rotate(-90);
        p_.drawText(QRectF(-area_.height() / 2.0, -10, area_.height(), 20), Qt::AlignCenter, leftLabel);
        p_.restore();
        if (right != nullptr) {
            p_.save();
            p_.translate(area_.right() + 88, area_.center().y());
            p_.rotate(90);
            p_.drawText(QRectF(-area_.height() / 2.0, -10, area_.height(), 20), Qt::AlignCenter, rightLabel);
            p_.restore();
        }
    }

    // Collisions as dashed black lines, wall bounces as dotted gray ones,
    // at most one of each per column.
    void Markers() {
        const QPen collision(Qt::black, 1.0, Qt::DashLine);
        const QPen wall(kWallColour, 1.0, Qt::DotLine);
        for (const auto& column : data_.Columns()) {
            if (column.wallFrame >= 0) {
                p_.setPen(wall);
                const qreal x = X(T(column.wallFrame));
                p_.drawLine(QPointF(x, area_.top()), QPointF(x, area_.bottom()));
            }
            if (column.collisionFrame >= 0) {
                p_.setPen(collision);
                const qreal x = X(T(column.collisionFrame));
                p_.drawLine(QPointF(x, area_.top()), QPointF(x, area_.bottom()));
            }
        }
    }

    void HorizontalLine(const Axis& axis, double v, const QPen& pen) {
        p_.setPen(pen);
        p_.drawLine(QPointF(area_.left(), Y(axis, v)), QPointF(area_.right(), Y(axis, v)));
    }

    // First, smallest and largest (in the order they came) and last value of
    // every column: the line passes through each column's extremes.
    void Series(const Axis& axis, const SeriesStyle& style) {
        QPolygonF line;
        const auto add = [&](long long frame, double v) {
            const QPointF point(X(T(frame)), Y(axis, v));
            if (line.isEmpty() || line.back() != point)
                line.append(point);
        };
        for (const auto& column : data_.Columns()) {
            const PlotRecorder::Range& r = column.values[style.series];
            add(column.firstFrame, r.first);
            if (r.minFrame <= r.maxFrame) {
                add(r.minFrame, r.min);
                add(r.maxFrame, r.max);
            } else {
                add(r.maxFrame, r.max);
                add(r.minFrame, r.min);
            }
            add(column.lastFrame, r.last);
        }
        p_.setPen(style.pen);
        p_.setBrush(Qt::NoBrush);
        if (line.size() == 1) {
            // Frame 0 alone: a dot where the line would start.
            QPen dot = style.pen;
            dot.setStyle(Qt::SolidLine);
            dot.setCapStyle(Qt::RoundCap);
            dot.setWidthF(6.0);
            p_.setPen(dot);
            p_.drawPoint(line.front());
            return;
        }
        p_.drawPolyline(line);
    }

    void Legend(const std::vector<std::pair<QPen, QString>>& entries) {
        p_.setFont(PlotFont(kFontSize));
        qreal x = area_.right() - 8;
        const qreal y = area_.top() - kChartTitleHeight / 2.0;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const qreal textWidth = p_.fontMetrics().horizontalAdvance(it->second);
            x -= textWidth;
            p_.setPen(Qt::black);
            p_.drawText(QPointF(x, y + 5), it->second);
            x -= 34;
            p_.setPen(it->first);
            p_.drawLine(QPointF(x, y), QPointF(x + 28, y));
            x -= 18;
        }
    }

    void Border() {
        p_.setPen(QPen(Qt::black, 1.0));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(area_);
    }

    void Clip(bool on) {
        if (on)
            p_.setClipRect(area_.adjusted(-1, -1, 1, 1));
        else
            p_.setClipping(false);
    }

  private:
    QPainter& p_;
    QRect area_;
    const PlotRecorder& data_;
    QString separator_;
    QString timeLabel_;
    double tMax_;
};

Axis AxisFor(const PlotRecorder& data, std::initializer_list<PlotRecorder::Series> series, bool withZero) {
    double low = withZero ? 0.0 : std::numeric_limits<double>::infinity();
    double high = withZero ? 0.0 : -std::numeric_limits<double>::infinity();
    for (const auto& column : data.Columns())
        for (auto s : series) {
            low = std::min(low, column.values[s].min);
            high = std::max(high, column.values[s].max);
        }
    if (!std::isfinite(low) || !std::isfinite(high))
        low = high = 0.0;
    // A little room, so that a line at an extreme is not hidden in the frame.
    const double pad = (high - low) * 0.04;
    return MakeAxis(low - pad, high + pad);
}

} // namespace

PlotAxes PlotAxesOf(const PlotRecorder& data, const PlotParameters& parameters) {
    PlotAxes axes;
    if (parameters.walls) {
        axes.position = MakeAxis(kWallLeft - 20, kWallRight + 20);
    } else {
        double low = 0.0;
        double high = kPictureWidth;
        for (const auto& column : data.Columns())
            for (auto s : {PlotRecorder::X1, PlotRecorder::X2}) {
                low = std::min(low, column.values[s].min);
                high = std::max(high, column.values[s].max);
            }
        const double pad = (high - low) * 0.04;
        axes.position = MakeAxis(low - pad, high + pad);
    }
    axes.velocity = AxisFor(data, {PlotRecorder::V1, PlotRecorder::V2}, true);
    axes.momentum = AxisFor(data, {PlotRecorder::P}, true);
    // Kinetic energy is never negative: its axis starts at 0, with room above.
    double high = 0.0;
    for (const auto& column : data.Columns())
        high = std::max(high, column.values[PlotRecorder::KE].max);
    axes.energy = high > 0.0 && std::isfinite(high) ? MakeAxis(0.0, high * 1.04) : MakeAxis(0.0, 1.0);
    return axes;
}

PlotParameters PlotParametersOf(const TSimState& initial, const StepOptions& options) {
    return PlotParameters{ToDouble(PictureVelocity(initial.v1, initial.vscale)),
                          ToDouble(PictureVelocity(initial.v2, initial.vscale)),
                          initial.m1,
                          initial.m2,
                          initial.e,
                          options.walls};
}

PlotRecorder::PlotRecorder(int columns) : maxColumns_(std::max(2, columns)) {}

void PlotRecorder::MergePairs() {
    std::vector<Column> merged;
    merged.reserve(columns_.size() / 2 + 1);
    for (size_t i = 0; i < columns_.size(); i += 2) {
        Column c = columns_[i];
        if (i + 1 < columns_.size()) {
            const Column& d = columns_[i + 1];
            c.lastFrame = d.lastFrame;
            for (int s = 0; s < kSeriesCount; ++s) {
                Range& r = c.values[s];
                const Range& q = d.values[s];
                r.last = q.last;
                if (q.min < r.min) {
                    r.min = q.min;
                    r.minFrame = q.minFrame;
                }
                if (q.max > r.max) {
                    r.max = q.max;
                    r.maxFrame = q.maxFrame;
                }
            }
            if (c.collisionFrame < 0)
                c.collisionFrame = d.collisionFrame;
            if (c.wallFrame < 0)
                c.wallFrame = d.wallFrame;
        }
        merged.push_back(c);
    }
    columns_ = std::move(merged);
    framesPerColumn_ *= 2;
}

void PlotRecorder::Add(long long frame, const TSimState& s, const StepEvents* events) {
    if (s.dt != 0.0)
        dt_ = s.dt;
    const Totals totals = TotalsInPictureUnits(s);
    const double values[kSeriesCount] = {
        s.x1,     s.x2,     ToDouble(PictureVelocity(s.v1, s.vscale)), ToDouble(PictureVelocity(s.v2, s.vscale)),
        totals.p, totals.ke};
    if (columns_.empty() || frame / framesPerColumn_ != columns_.back().firstFrame / framesPerColumn_) {
        if (static_cast<int>(columns_.size()) >= maxColumns_)
            MergePairs();
    }
    if (columns_.empty() || frame / framesPerColumn_ != columns_.back().firstFrame / framesPerColumn_) {
        Column c;
        c.firstFrame = c.lastFrame = frame;
        for (int i = 0; i < kSeriesCount; ++i)
            c.values[i] = Range{values[i], values[i], values[i], values[i], frame, frame};
        columns_.push_back(c);
    } else {
        Column& c = columns_.back();
        c.lastFrame = frame;
        for (int i = 0; i < kSeriesCount; ++i) {
            Range& r = c.values[i];
            r.last = values[i];
            if (values[i] < r.min) {
                r.min = values[i];
                r.minFrame = frame;
            }
            if (values[i] > r.max) {
                r.max = values[i];
                r.maxFrame = frame;
            }
        }
    }
    if (events != nullptr) {
        Column& c = columns_.back();
        for (int i = 0; i < events->count; ++i) {
            if (!IsEvent(events->items[i], s.vscale))
                continue;
            long long& mark = events->items[i].kind == StepEventKind::Collision ? c.collisionFrame : c.wallFrame;
            if (mark < 0)
                mark = frame;
        }
    }
}

void PaintPlot(QPainter& painter, const PlotRecorder& data, const PlotParameters& parameters,
               const QString& decimalSeparator, const Catalogue& catalogue) {
    const auto T = [&catalogue](TextId id) {
        const std::string_view text = catalogue.Text(id);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    painter.fillRect(QRect(0, 0, kPlotWidth, kPlotHeight), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    const QString& sep = decimalSeparator;
    painter.setPen(Qt::black);
    painter.setFont(PlotFont(kTitleFontSize, true));
    painter.drawText(QRect(0, 8, kPlotWidth, 26), Qt::AlignHCenter | Qt::AlignVCenter, T(TextId::PlotTitle));
    painter.setFont(PlotFont(kFontSize + 1));
    painter.drawText(QRect(0, 36, kPlotWidth, 22), Qt::AlignHCenter | Qt::AlignVCenter,
                     T(TextId::PlotParameters)
                         .arg(Number(parameters.v1, 0, sep), Number(parameters.v2, 0, sep))
                         .arg(parameters.m1)
                         .arg(parameters.m2)
                         .arg(Number(parameters.e, 2, sep))
                         .arg(parameters.walls ? QString() : T(TextId::PlotNoWalls)));

    const int chartHeight = (kPlotHeight - kTitleHeight - kFootHeight - 3 * kChartGap) / 3;
    const auto area = [&](int index) {
        return QRect(kLeftMargin, kTitleHeight + kChartTitleHeight + index * (chartHeight + kChartGap),
                     kPlotWidth - kLeftMargin - kRightMargin, chartHeight - kChartTitleHeight);
    };

    const QPen ball1 = StylePen(kBall1Colour, Qt::SolidLine);
    const QPen ball2 = StylePen(kBall2Colour, Qt::DashLine);
    const QPen momentum = StylePen(Qt::black, Qt::SolidLine);
    const QPen energy = StylePen(QColor(0x50, 0x50, 0x50), Qt::DashDotLine);
    const QPen wallLine(kWallColour, 3.0);
    const PlotAxes axes = PlotAxesOf(data, parameters);

    {
        ChartPainter chart(painter, area(0), data, sep, T(TextId::PlotTimeAxis));
        const Axis& axis = axes.position;
        chart.Frame(T(TextId::PlotPositions), T(TextId::PlotPositionAxis), axis, QString(), nullptr);
        chart.Clip(true);
        // The walls, or without them the edges of the picture.
        const QPen edgeLine(kWallColour, 1.0, Qt::DashDotLine);
        const QPen& sideLine = parameters.walls ? wallLine : edgeLine;
        chart.HorizontalLine(axis, parameters.walls ? kWallLeft : 0, sideLine);
        chart.HorizontalLine(axis, parameters.walls ? kWallRight : kPictureWidth, sideLine);
        chart.Markers();
        chart.Series(axis, {PlotRecorder::X1, ball1, QString()});
        chart.Series(axis, {PlotRecorder::X2, ball2, QString()});
        chart.Clip(false);
        chart.Border();
        chart.Legend({{ball1, T(TextId::PlotBall1Position)},
                      {ball2, T(TextId::PlotBall2Position)},
                      {sideLine, parameters.walls ? T(TextId::PlotWalls) : T(TextId::PlotPictureEdges)}});
    }
    {
        ChartPainter chart(painter, area(1), data, sep, T(TextId::PlotTimeAxis));
        const Axis& axis = axes.velocity;
        chart.Frame(T(TextId::PlotVelocities), T(TextId::PlotVelocityAxis), axis, QString(), nullptr);
        chart.Clip(true);
        chart.HorizontalLine(axis, 0.0, QPen(Qt::black, 1.0));
        chart.Markers();
        chart.Series(axis, {PlotRecorder::V1, ball1, QString()});
        chart.Series(axis, {PlotRecorder::V2, ball2, QString()});
        chart.Clip(false);
        chart.Border();
        std::vector<std::pair<QPen, QString>> legend = {{ball1, T(TextId::PlotBall1Velocity)},
                                                        {ball2, T(TextId::PlotBall2Velocity)},
                                                        {QPen(Qt::black, 1.0, Qt::DashLine), T(TextId::PlotCollision)}};
        if (parameters.walls)
            legend.emplace_back(QPen(kWallColour, 1.0, Qt::DotLine), T(TextId::PlotWallBounce));
        chart.Legend(legend);
    }
    {
        ChartPainter chart(painter, area(2), data, sep, T(TextId::PlotTimeAxis));
        const Axis& left = axes.momentum;
        const Axis& right = axes.energy;
        chart.Frame(T(TextId::PlotMomentumEnergy), T(TextId::PlotMomentumAxis), left, T(TextId::PlotEnergyAxis),
                    &right);
        chart.Clip(true);
        chart.Markers();
        chart.Series(left, {PlotRecorder::P, momentum, QString()});
        chart.Series(right, {PlotRecorder::KE, energy, QString()});
        chart.Clip(false);
        chart.Border();
        chart.Legend({{momentum, T(TextId::PlotMomentumLegend)}, {energy, T(TextId::PlotEnergyLegend)}});
    }

    painter.setPen(Qt::black);
    painter.setFont(PlotFont(kFontSize - 1));
    painter.drawText(
        QRect(kLeftMargin, kPlotHeight - kFootHeight, kPlotWidth - kLeftMargin - kRightMargin, kFootHeight),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, T(TextId::UnitsNote));
}

ExportError WritePlot(QIODevice& device, PlotFormat format, const PlotRecorder& data, const PlotParameters& parameters,
                      const QString& decimalSeparator, const Catalogue& catalogue) {
    if (format == PlotFormat::Png) {
        QImage image(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            PaintPlot(painter, data, parameters, decimalSeparator, catalogue);
        }
        if (!image.save(&device, "PNG"))
            return "plot: cannot write the PNG: " + device.errorString().toStdString();
        return std::nullopt;
    }
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(QSize(kPlotWidth, kPlotHeight));
    generator.setViewBox(QRect(0, 0, kPlotWidth, kPlotHeight));
    generator.setTitle(QStringLiteral("Kulomir 1D"));
    {
        QPainter painter;
        if (!painter.begin(&generator))
            return "plot: cannot start the SVG";
        PaintPlot(painter, data, parameters, decimalSeparator, catalogue);
        painter.end();
    }
    return std::nullopt;
}

} // namespace kulomir
