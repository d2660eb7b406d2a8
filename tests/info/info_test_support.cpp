// The modal driver and the table checks shared by the information windows'
// tests.
#include "info_test_support.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace kulomir::test {

// The poll timer also fires in the nested event loop of a dialog's exec(), so the action runs
// while the test that opened the dialog is still blocked there.
ModalScript::ModalScript(std::function<void(QDialog&)> action) : action_(std::move(action)) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
        // Wait until the window is active, so the keyboard focus is where
        // the user would find it.
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A destroyed window turns last_ null, so a new dialog at the same address still counts as
        // new.
        if (window == nullptr || window == last_ || !window->isActiveWindow())
            return;
        // Set before the action, so later polls skip this window even if the action leaves it
        // open.
        last_ = window;
        ++runs_;
        watchdog_.start();
        action_(*window);
    });
    // Single shot: after firing it stays idle until the next action restarts it.
    watchdog_.setSingleShot(true);
    watchdog_.setInterval(10'000);
    QObject::connect(&watchdog_, &QTimer::timeout, &watchdog_, [] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the modal window " << window->objectName().toStdString() << " did not close";
            window->close();
        }
    });
    poll_.start();
    watchdog_.start();
}

// A missing control ends the whole table, as ASSERT_NE returns from this function; the caller's
// test still goes on.
void ExpectPlaces(QWidget& window, const std::vector<ControlPlace>& places) {
    for (const ControlPlace& place : places) {
        SCOPED_TRACE(place.name);
        const auto* control = window.findChild<QWidget*>(QString::fromLatin1(place.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget(), &window);
        EXPECT_EQ(control->geometry(), place.geometry);
    }
}

void ExpectFonts(QWidget& window, const std::vector<ControlFont>& fonts) {
    for (const ControlFont& expected : fonts) {
        SCOPED_TRACE(expected.name);
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(expected.name));
        ASSERT_NE(control, nullptr);
        // Polishing applies the style's fonts and palette, which otherwise waits until the widget
        // is shown.
        control->ensurePolished();
        const QFont font = control->font();
        EXPECT_EQ(font.family(), QString::fromLatin1(expected.family));
        EXPECT_EQ(font.pixelSize(), expected.pixelSize);
        EXPECT_EQ(font.bold(), expected.bold);
        EXPECT_EQ(font.underline(), expected.underline);
        const QColor text = control->palette().color(control->foregroundRole());
        EXPECT_EQ(text, expected.color.value_or(QApplication::palette(control).color(control->foregroundRole())));
    }
}

} // namespace kulomir::test
