// The picture of the animation: holds the last finished frame and shows it.
// A new frame replaces the old one in a single assignment, so the screen
// never shows a frame that is still being drawn.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace kulomir {

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Takes the finished frame and schedules a repaint.
    void setFrame(QImage frame);
    const QImage& frame() const { return frame_; }

    // Paints the shown frame again at another device pixel ratio. Called
    // when the picture is about to be shown on a screen whose ratio differs
    // from the frame's (the window moved to another screen, or the screen's
    // scale changed), so that the picture stays sharp and never shows a
    // stretched bitmap.
    using Redraw = std::function<QImage(qreal devicePixelRatio)>;
    void setRedraw(Redraw redraw) { redraw_ = std::move(redraw); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage frame_;
    Redraw redraw_;
    bool painted_ = false; // for the start-up timing line of the diagnostics
};

} // namespace kulomir
