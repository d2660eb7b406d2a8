#pragma once
// The picture alone for a projector: full screen on a screen of its own,
// painted from the main window's drawing list at that screen's size and
// pixel ratio, with the initial velocities, the masses, e (each under its
// group's heading) and the status line in large type beneath. Its keys ask the main window for its commands: Space for
// Start or Stop, Backspace for Wyczyść; Escape closes it.

#include "core/frame_calls.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <vector>

class QScreen;

class TPresentation : public QWidget {
    Q_OBJECT

  public:
    explicit TPresentation(QWidget* owner);

    // Full screen on `screen`.
    void ShowOn(QScreen* screen);
    void setFrame(const std::vector<kulomir::DrawCall>& calls);
    // The lines beneath the picture, each as the main window shows it.
    void setLines(const QStringList& lines);
    const QStringList& lines() const { return lines_; }
    // The picture's rectangle in the window, in its logical pixels.
    QRect pictureRect() const;
    const QImage& image() const { return image_; }

  signals:
    void startStopRequested();
    void clearRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Repaint();

    std::vector<kulomir::DrawCall> calls_;
    QStringList lines_;
    QImage image_;
};

// The screen for the presentation: the second screen when there is one, so
// that the main window's controls stay on the first (the one `current`).
QScreen* PresentationScreen(QScreen* current);
