// The picture of the animation: holds the last finished frame and shows it.
// A new frame replaces the old one in a single assignment, so the screen
// never shows a frame that is still being drawn.
#pragma once

#include <QImage>
#include <QWidget>

namespace kulomir {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Takes the finished frame and schedules a repaint.
    void setFrame(QImage frame);
    const QImage& frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame_;
    bool painted_ = false; // for the start-up timing line of the diagnostics
};

} // namespace kulomir
