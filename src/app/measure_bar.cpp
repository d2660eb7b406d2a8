// Painting of a bar and its accessible interface.
#include "app/measure_bar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kulomir {

namespace {

constexpr int kTextRoom = 16; // above the bar's track, for its value
constexpr int kMargin = 2;
constexpr int kBarWidth = 28;

class AccessibleMeasureBar : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit AccessibleMeasureBar(TMeasureBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    // The result is a void pointer, so the cast to the value interface must come first: that base
    // lies at another address than the object's start.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Bar()->text();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return Bar()->value(); }
    void setCurrentValue(const QVariant&) override {} // shows a value; nobody sets it
    QVariant maximumValue() const override { return Bar()->scale(); }
    // At a scale of 5 a signed bar reports -5 to 5, an unsigned one 0 to 5.
    QVariant minimumValue() const override { return Bar()->isSigned() ? -Bar()->scale() : 0.0; }
    QVariant minimumStepSize() const override { return 0.01; }

  private:
    TMeasureBar* Bar() const { return static_cast<TMeasureBar*>(widget()); }
};

QAccessibleInterface* MeasureBarFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("kulomir::TMeasureBar") && object->isWidgetType())
        return new AccessibleMeasureBar(static_cast<TMeasureBar*>(object));
    return nullptr;
}

} // namespace

TMeasureBar::TMeasureBar(QWidget* parent) : QWidget(parent) {
    // A function-local static runs its initialiser once, so the first bar installs the factory and
    // later bars add no second one.
    static const bool installed = [] {
        QAccessible::installFactory(MeasureBarFactory);
        return true;
    }();
    (void)installed;
    // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMeasureBar::setSigned(bool isSigned) {
    if (signed_ == isSigned)
        return;
    signed_ = isSigned;
    update();
}

void TMeasureBar::setColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void TMeasureBar::setValue(double value, double scale, const QString& text) {
    // Taken before the fields are overwritten, since barLength reads value_ and scale_. A change
    // too small to move the bar by a pixel or alter the text is stored but not painted.
    const int oldLength = barLength();
    const bool textChanged = text != text_;
    value_ = value;
    scale_ = scale;
    text_ = text;
    if (!textChanged && barLength() == oldLength)
        return;
    update();
    // A new length under the same text repaints without an event.
    if (textChanged && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, value);
        QAccessible::updateAccessibility(&event);
    }
}

QRect TMeasureBar::Track() const {
    return QRect(kMargin, kTextRoom, width() - 2 * kMargin, height() - kTextRoom - kMargin);
}

int TMeasureBar::barLength() const {
    const QRect track = Track();
    const int room = signed_ ? track.height() / 2 : track.height();
    // Written as a negation so that a NaN scale gives 0 too, as zero and negative ones do, before
    // the division.
    if (!(scale_ > 0.0))
        return 0;
    // At a widget height of 140 the track is 122 high. A signed -2.5 at scale 5 gives -0.5 of 61,
    // rounded away from zero to -31; an unsigned 2.5 gives 61. Values beyond the scale stop at the
    // track's end, and negative ones on an unsigned bar give 0.
    const double fraction = std::clamp(value_ / scale_, signed_ ? -1.0 : 0.0, 1.0);
    return static_cast<int>(std::lround(fraction * room));
}

QSize TMeasureBar::sizeHint() const { return QSize(kBarWidth + 30, 140); }
// Down to 56 px where the screen is low (a 1920 x 1080 screen at scale 2),
// so that "Pomiary" with all its rows of controls still fits.
QSize TMeasureBar::minimumSizeHint() const { return QSize(kBarWidth + 20, 56); }

void TMeasureBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRect track = Track();
    painter.fillRect(track, Qt::white);
    const int zeroY = signed_ ? track.top() + track.height() / 2 : track.bottom();
    const int length = barLength();
    const int barLeft = track.center().x() - kBarWidth / 2;
    if (length != 0) {
        // The rectangle needs a positive height: a length of 40 starts 40 above the zero line, one
        // of -31 starts on it and runs 31 down.
        QRect bar(barLeft, zeroY - std::max(length, 0), kBarWidth, std::abs(length));
        painter.fillRect(bar, color_);
    }
    painter.setPen(Qt::black);
    // Drawn after the bar so that the zero line stays visible over it.
    painter.drawLine(track.left(), zeroY, track.right(), zeroY);
    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(0, 0, width(), kTextRoom), Qt::AlignCenter, text_);
}

} // namespace kulomir
