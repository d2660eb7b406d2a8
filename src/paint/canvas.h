// A small drawing surface with the calls the frame is made of: pen and brush,
// Rectangle, Ellipse, MoveTo/LineTo, Polygon and TextOut, on a QImage.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>

#include "core/colors.h"

#include <initializer_list>

namespace kulomir {

QColor ToQColor(TColor color);

// Draws into an image it does not own. Coordinates are whole pixels; right
// and bottom edges of rectangles are exclusive. Shapes are drawn without
// antialiasing, so every pixel of a ball or an arrow is one of the palette
// colours and a frame looks the same on every machine.
class TCanvas {
  public:
    // Cached: ellipses and texts are drawn once into small images and then
    // copied, the same pixels at a fraction of the cost per frame. Direct
    // draws every call in full (kept to check the cache against).
    enum class Drawing { Cached, Direct };

    explicit TCanvas(QImage& image, Drawing drawing = Drawing::Cached);
    // On any device, an SVG generator's say, where the texts stay texts.
    TCanvas(QPaintDevice& device, Drawing drawing);

    void SetPenColor(TColor color) { penColor_ = color; }
    void SetPenWidth(int width) { penWidth_ = width; }
    void SetBrushColor(TColor color) { brushColor_ = color; }
    void SetFontHeight(int height); // negative: character height in pixels
    void SetFontColor(TColor color) { fontColor_ = color; }

    // Fills with the brush and outlines with the pen, the outline inside
    // the rectangle [X1, X2) x [Y1, Y2).
    void Rectangle(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in [X1, X2) x [Y1, Y2), filled and outlined.
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    void LineTo(int x, int y);
    // LineTo to each point in turn, in one go.
    void LinesTo(const QPoint* points, int count);
    // Closed polygon through the points, filled and outlined.
    void Polygon(std::initializer_list<QPoint> points) { Polygon(points.begin(), static_cast<int>(points.size())); }
    void Polygon(const QPoint* points, int count);
    // Text with its top-left corner at (X, Y) on a box filled with the brush.
    void TextOut(int x, int y, const QString& text);
    // As TextOut, with the box's left edge (alignment 0), centre (1) or
    // right edge (2) at X.
    void TextOutAligned(int x, int y, int alignment, const QString& text);

    QPoint PenPos() const { return penPos_; }

  private:
    QPen Pen() const;

    QPainter painter_;
    Drawing drawing_;
    qreal devicePixelRatio_;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TColor brushColor_ = clWhite;
    TColor fontColor_ = clBlack;
    int fontPixelSize_ = 13;
    QPoint penPos_;
};

} // namespace kulomir
