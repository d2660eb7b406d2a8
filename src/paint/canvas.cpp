// The drawing calls of the frame, on QPainter.
#include "canvas.h"

#include "fonts.h"

#include <QFontMetrics>
#include <QPolygon>

namespace kulomir {

QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TCanvas::TCanvas(QImage& image) : painter_(&image), font_(DefaultCanvasFont()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

QPen TCanvas::Pen() const {
    QPen pen(ToQColor(penColor_));
    pen.setWidth(penWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

void TCanvas::SetFontHeight(int height) { font_.setPixelSize(height < 0 ? -height : height); }

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    // Brush over the whole rectangle, then the outline as bands of the pen's
    // width along the inside of its edges.
    painter_.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), ToQColor(brushColor_));
    const QColor pen = ToQColor(penColor_);
    const int w = penWidth_;
    painter_.fillRect(QRect(x1, y1, x2 - x1, w), pen);
    painter_.fillRect(QRect(x1, y2 - w, x2 - x1, w), pen);
    painter_.fillRect(QRect(x1, y1, w, y2 - y1), pen);
    painter_.fillRect(QRect(x2 - w, y1, w, y2 - y1), pen);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    // The stroke is centred on its path, so the path is inset by half the
    // pen's width to keep the whole outline inside the box.
    const qreal half = penWidth_ / 2.0;
    painter_.setPen(Pen());
    painter_.setBrush(ToQColor(brushColor_));
    painter_.drawEllipse(QRectF(x1 + half, y1 + half, (x2 - x1) - 2 * half, (y2 - y1) - 2 * half));
}

void TCanvas::LineTo(int x, int y) {
    painter_.setPen(Pen());
    painter_.drawLine(penPos_, QPoint(x, y));
    penPos_ = QPoint(x, y);
}

void TCanvas::Polygon(std::initializer_list<QPoint> points) {
    painter_.setPen(Pen());
    painter_.setBrush(ToQColor(brushColor_));
    const QPolygon polygon(QList<QPoint>(points.begin(), points.end()));
    painter_.drawPolygon(polygon);
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    painter_.setFont(font_);
    const QFontMetrics metrics(font_, painter_.device());
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    painter_.fillRect(box, ToQColor(brushColor_));
    painter_.setPen(ToQColor(fontColor_));
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
}

} // namespace kulomir
