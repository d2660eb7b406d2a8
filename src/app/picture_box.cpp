// Showing the frames of the animation.
#include "picture_box.h"

#include "diagnostics.h"

#include <QPainter>
#include <QPaintEvent>

#include <utility>

namespace kulomir {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // The frame covers every pixel, so nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setFrame(QImage frame) {
    frame_ = std::move(frame);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (frame_.isNull()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    // The frame has the picture's size, so this is a plain copy; a picture of
    // another size would be stretched to fit.
    painter.drawImage(rect(), frame_);
    if (!painted_) {
        painted_ = true;
        qCDebug(lcTimer, "first frame painted at %lld us", static_cast<long long>(MonotonicMicroseconds()));
    }
}

} // namespace kulomir
