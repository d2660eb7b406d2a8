// Painting of the ball markers.
#include "app/circle_shape.h"

#include <QPainter>

#include <algorithm>

namespace kulomir {

CircleShape::CircleShape(QWidget* parent) : QWidget(parent) {}

void CircleShape::setPenColor(const QColor& color) {
    penColor_ = color;
    update();
}

void CircleShape::setBrushColor(const QColor& color) {
    brushColor_ = color;
    update();
}

void CircleShape::paintEvent(QPaintEvent*) {
    const int d = std::min(width(), height());
    if (d <= 0)
        return;
    // A one-pixel pen strokes along the inside of the d x d square, as the
    // circles of the picture do, so the marker covers exactly d pixels.
    const QRect square((width() - d) / 2, (height() - d) / 2, d - 1, d - 1);
    QPainter painter(this);
    painter.setPen(QPen(penColor_, 1));
    painter.setBrush(brushColor_);
    painter.drawEllipse(square);
}

} // namespace kulomir
