// One frame of the animation: the core's drawing calls replayed on a canvas.
#include "paint/frame.h"

#include "paint/canvas.h"

#include <QLocale>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <vector>

namespace kulomir {

QString VelocityText(int ball, double velocity, std::int32_t vscale, const QString& decimalSeparator) {
    return QString::fromStdString(VelocityText(ball, velocity, vscale, decimalSeparator.toStdString()));
}

QString SystemDecimalSeparator() { return QLocale::system().decimalPoint(); }

void PaintCalls(const std::vector<DrawCall>& calls, TCanvas& canvas) {
    // Consecutive LineTo calls go to the canvas together, drawn each as its
    // own line as before, at the cost of one: a graph's line is thousands.
    thread_local std::vector<QPoint> run;
    for (std::size_t at = 0; at < calls.size(); ++at) {
        const DrawCall& c = calls[at];
        if (c.op == DrawOp::LineTo && at + 1 < calls.size() && calls[at + 1].op == DrawOp::LineTo) {
            run.clear();
            for (; at < calls.size() && calls[at].op == DrawOp::LineTo; ++at)
                run.emplace_back(calls[at].x1, calls[at].y1);
            --at;
            canvas.LinesTo(run.data(), static_cast<int>(run.size()));
            continue;
        }
        switch (c.op) {
        case DrawOp::SetPenColor:
            canvas.SetPenColor(c.color);
            break;
        case DrawOp::SetPenWidth:
            canvas.SetPenWidth(c.x1);
            break;
        case DrawOp::SetBrushColor:
            canvas.SetBrushColor(c.color);
            break;
        case DrawOp::Rectangle:
            canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
            break;
        case DrawOp::Ellipse:
            canvas.Ellipse(c.x1, c.y1, c.x2, c.y2);
            break;
        case DrawOp::MoveTo:
            canvas.MoveTo(c.x1, c.y1);
            break;
        case DrawOp::LineTo:
            canvas.LineTo(c.x1, c.y1);
            break;
        case DrawOp::Polygon: {
            QPoint points[std::tuple_size_v<decltype(c.points)>];
            for (int i = 0; i < c.pointCount; ++i)
                points[i] = QPoint(c.points[static_cast<std::size_t>(i)].x, c.points[static_cast<std::size_t>(i)].y);
            canvas.Polygon(points, c.pointCount);
            break;
        }
        case DrawOp::SetFontHeight:
            canvas.SetFontHeight(c.x1);
            break;
        case DrawOp::SetFontColor:
            canvas.SetFontColor(c.color);
            break;
        case DrawOp::TextOut:
            canvas.TextOut(c.x1, c.y1, QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size())));
            break;
        case DrawOp::TextOutAligned:
            canvas.TextOutAligned(c.x1, c.y1, c.x2,
                                  QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size())));
            break;
        }
    }
}

QImage PaintFrame(const std::vector<DrawCall>& calls, qreal devicePixelRatio) {
    // RGB32 rather than ARGB: the frame has no transparency, and widgets and
    // the PNG writer take it as it is, without a converted copy.
    QImage image(qRound(kPictureWidth * devicePixelRatio), qRound(kPictureHeight * devicePixelRatio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    {
        TCanvas canvas(image);
        PaintCalls(calls, canvas);
    }
    // A fill covers the pixels whose centres lie in it. Where the picture's
    // size in device pixels ends in exactly a half (250 x 1.33 = 332.5), the
    // image's rounded size takes in a last row (or column) that no call
    // covers, which would show whatever the memory held: it repeats the one
    // before it, as the picture would go on.
    const int rows = qCeil(kPictureHeight * devicePixelRatio - 0.5);
    const int columns = qCeil(kPictureWidth * devicePixelRatio - 0.5);
    for (int y = std::max(rows, 1); y < image.height(); ++y)
        std::memcpy(image.scanLine(y), image.constScanLine(y - 1), static_cast<std::size_t>(image.bytesPerLine()));
    for (int x = std::max(columns, 1); x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x, y, image.pixel(x - 1, y));
    return image;
}

QImage PaintFrame(const TSimState& s, const QString& decimalSeparator, qreal devicePixelRatio,
                  const FrameOptions& options) {
    // Kept from frame to frame: the list's storage is reused, not allocated anew.
    thread_local std::vector<DrawCall> calls;
    FrameCalls(s, decimalSeparator.toStdString(), calls, options);
    return PaintFrame(calls, devicePixelRatio);
}

} // namespace kulomir
