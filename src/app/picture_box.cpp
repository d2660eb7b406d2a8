// Showing the frames of the animation.
#include "app/picture_box.h"

#include "app/diagnostics.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace kulomir {

namespace {

// Screen readers announce the picture as an animation, with its name and the
// description the window keeps up to date, rather than as an empty pane.
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("kulomir::PictureBox") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Animation);
    return nullptr;
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // The frame covers every pixel, so nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(PictureAccessible);
        return true;
    }();
    (void)factoryInstalled;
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
    const qreal ratio = devicePixelRatioF();
    if (redraw_ && frame_.devicePixelRatio() != ratio)
        frame_ = redraw_(ratio);
    // The frame has the picture's size in device pixels, so this is a plain
    // copy; a picture of another size would be stretched to fit.
    painter.drawImage(rect(), frame_);
    if (!painted_) {
        painted_ = true;
        qCDebug(lcTimer, "first frame painted at %lld us", static_cast<long long>(MonotonicMicroseconds()));
    }
}

} // namespace kulomir
