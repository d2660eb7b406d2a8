#include "app/presentation.h"

#include "paint/frame.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {
// The picture's size in the core's pixels.
constexpr int kPictureWidth = 570;
constexpr int kPictureHeight = 250;
// The share of the height the lines beneath the picture take.
constexpr double kLinesShare = 0.24;
} // namespace

TPresentation::TPresentation(QWidget* owner) : QWidget(owner, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("prezentacja1"));
    setWindowTitle(owner != nullptr ? owner->windowTitle() : QString());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // A projector unplugged while the picture is on it: the window comes
    // back, full screen, to a screen that is there, once the screen is gone.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* gone) {
        if (!isVisible() || (screen() != gone && screen() != nullptr))
            return;
        QTimer::singleShot(0, this, [this] {
            const QWidget* main = parentWidget();
            ShowOn(PresentationScreen(main != nullptr ? main->screen() : QGuiApplication::primaryScreen()));
        });
    });
}

void TPresentation::ShowOn(QScreen* screen) {
    if (screen != nullptr) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    showFullScreen();
    raise();
    activateWindow();
    setFocus();
}

QRect TPresentation::pictureRect() const {
    const int linesHeight = static_cast<int>(height() * kLinesShare);
    const double scale = std::min(static_cast<double>(width()) / kPictureWidth,
                                  static_cast<double>(height() - linesHeight) / kPictureHeight);
    const int w = static_cast<int>(kPictureWidth * scale);
    const int h = static_cast<int>(kPictureHeight * scale);
    return {(width() - w) / 2, (height() - linesHeight - h) / 2, w, h};
}

void TPresentation::Repaint() {
    // At the screen's pixels: the drawing list replayed at the scale that
    // fills the picture's rectangle, times the screen's pixel ratio.
    if (calls_.empty() || width() <= 0)
        return;
    const qreal scale = static_cast<qreal>(pictureRect().width()) / kPictureWidth;
    image_ = kulomir::PaintFrame(calls_, scale * devicePixelRatioF());
    image_.setDevicePixelRatio(devicePixelRatioF());
}

void TPresentation::setFrame(const std::vector<kulomir::DrawCall>& calls) {
    if (calls == calls_)
        return;
    calls_ = calls;
    Repaint();
    update();
}

void TPresentation::setLines(const QStringList& lines) {
    if (lines == lines_)
        return;
    lines_ = lines;
    update();
}

void TPresentation::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Repaint();
}

void TPresentation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(240, 240, 240));
    const QRect picture = pictureRect();
    if (!image_.isNull())
        painter.drawImage(picture.topLeft(), image_);
    const int top = picture.bottom() + 1;
    const int linesHeight = height() - top;
    if (lines_.isEmpty() || linesHeight <= 0)
        return;
    // One line a row across the whole width: the velocities, the masses,
    // e, the status line.
    const int rows = static_cast<int>(lines_.size());
    const int rowHeight = linesHeight / std::max(1, rows);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(12, rowHeight * 7 / 10));
    painter.setPen(Qt::black);
    for (int i = 0; i < lines_.size(); ++i) {
        const QRect cell(0, top + i * rowHeight, width(), rowHeight);
        // Smaller where a long line would not fit its cell.
        QFont fitted = font;
        const int textWidth = QFontMetrics(font).horizontalAdvance(lines_[i]);
        if (textWidth > cell.width() * 95 / 100)
            fitted.setPixelSize(std::max(8, font.pixelSize() * cell.width() * 95 / 100 / textWidth));
        painter.setFont(fitted);
        painter.drawText(cell, Qt::AlignCenter, lines_[i]);
    }
}

void TPresentation::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
        emit startStopRequested();
        break;
    case Qt::Key_Backspace:
        emit clearRequested();
        break;
    case Qt::Key_Escape:
    case Qt::Key_F11:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

QScreen* PresentationScreen(QScreen* current) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* s : screens)
        if (s != current)
            return s;
    return current;
}
