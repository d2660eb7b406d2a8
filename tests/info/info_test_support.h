// Helpers for driving the information windows while their modal loop runs,
// and for checking their controls against tables of places and fonts.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace kulomir::test {

// Runs an action on each modal window as soon as it is open and active (from
// inside its modal loop). Should a modal window still be open ten seconds
// after the script started or last acted, the test fails and the window is
// closed, so a broken close never hangs the suite.
class ModalScript {
  public:
    explicit ModalScript(std::function<void(QDialog&)> action);
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // How many times the action ran: once per modal window opened.
    int runs() const { return runs_; }

  private:
    std::function<void(QDialog&)> action_;
    QTimer poll_;
    QTimer watchdog_;
    QPointer<QDialog> last_; // the window the action ran on last, while it lives
    int runs_ = 0;
};

// A control of a window: where it is and how it writes.
struct ControlPlace {
    const char* name;
    QRect geometry; // left, top, width, height inside the client area
};

struct ControlFont {
    const char* name;
    const char* family; // the face the window asks for
    int pixelSize;
    bool bold;
    bool underline;
    std::optional<QColor> color; // text colour, when the window sets one
};

void ExpectPlaces(QWidget& window, const std::vector<ControlPlace>& places);
void ExpectFonts(QWidget& window, const std::vector<ControlFont>& fonts);

} // namespace kulomir::test
