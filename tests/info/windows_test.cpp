// What the description and the about window have in common: a fixed frame
// with only the close button, a place in the middle of the screen, a modal
// loop that OK, Enter and the close box end, text that cannot be edited, and
// an owner whose timer keeps ticking behind them.
#include "info/Unit2.h"
#include "info/Unit3.h"
#include "info_test_support.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace kulomir::test {
namespace {

struct WindowCase {
    const char* name;
    // The caller owns the window even when it has an owner widget, so the pointer must be released
    // before that owner is destroyed.
    std::function<std::unique_ptr<QDialog>(QWidget* owner)> make;
    std::function<void(QWidget* owner)> command; // the menu command opening it
    QString title;
    QSize clientSize;
    const char* textView; // the read-only text of the window
};

// Prints the name alone; without it GoogleTest would fall back to dumping the bytes of the struct
// in its messages.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// The table is built before main, when no QApplication exists yet. That is why it holds functions
// that create the windows and not the windows themselves.
const WindowCase kWindows[] = {
    {"description", [](QWidget* owner) { return std::make_unique<Tform3>(owner); }, Opisprogramu,
     QStringLiteral("Opis programu"), QSize(421, 317), "RichEdit1"},
    {"about", [](QWidget* owner) { return std::make_unique<Tform2>(owner); }, Oprogramie, QStringLiteral("O programie"),
     QSize(396, 265), "Memo1"},
};

// Returns HTML for a rich view, so that a change of format counts as a change, and plain text for
// the other kind. Any other widget gives an empty string, which TextCannotBeEdited rejects before
// it compares.
QString TextOf(QWidget* view) {
    if (auto* rich = qobject_cast<QTextEdit*>(view))
        return rich->toHtml();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(view))
        return plain->toPlainText();
    return {};
}

class InfoWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(InfoWindow, HasAFixedFrameWithOnlyTheCloseButtonCentredOnTheScreen) {
    const auto window = GetParam().make(nullptr);
    EXPECT_EQ(window->windowTitle(), GetParam().title);
    EXPECT_EQ(window->size(), GetParam().clientSize);
    // Equal minimum and maximum sizes are what fix the frame.
    EXPECT_EQ(window->minimumSize(), GetParam().clientSize);
    EXPECT_EQ(window->maximumSize(), GetParam().clientSize);

    const Qt::WindowFlags flags = window->windowFlags();
    // Window types share bits, so the whole masked type is compared; testing single flags could
    // accept another type.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->size(), GetParam().clientSize);
}

TEST_P(InfoWindow, IsCentredOnTheScreenNotOverItsOwner) {
    // This is the middle of the full screen, not of the area left free by panels.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    QWidget owner;
    // The owner's centre is at (159, 119), while a 1920 by 1080 screen has its centre at (959,
    // 539), so a window placed over its owner would be far outside the tolerance.
    owner.setGeometry(10, 20, 300, 200);
    owner.show();
    // The cast gives both entries the type QWidget*; a bare nullptr would leave the list without a
    // common type.
    for (QWidget* ownerOrNone : {&owner, static_cast<QWidget*>(nullptr)}) {
        SCOPED_TRACE(ownerOrNone != nullptr ? "with an owner" : "without an owner");
        const auto window = GetParam().make(ownerOrNone);
        // The length is the sum of both offsets, so one pixel of rounding is allowed in all, not
        // one per axis.
        EXPECT_LE((window->geometry().center() - screenCentre).manhattanLength(), 1);
        // Showing it must not move it over the owner; the frame may shift
        // the client area by its margins.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const QPoint offset = window->geometry().center() - screenCentre;
        EXPECT_LE(offset.manhattanLength(), 16) << offset.x() << ", " << offset.y();
    }
}

TEST_P(InfoWindow, RunsModallyWithTheFocusOnOk) {
    const auto window = GetParam().make(nullptr);
    bool modal = false;
    QString focus;
    ModalScript script([&](QDialog& open) {
        // The first part reads the window's property, the second asks whether the application is
        // really blocked by this window.
        modal = open.isModal() && QApplication::activeModalWidget() == &open;
        // With no focus widget the name stays empty and the comparison at the end fails, instead
        // of a null pointer being followed.
        if (QWidget* widget = open.focusWidget())
            focus = widget->objectName();
        open.accept();
    });
    EXPECT_EQ(window->exec(), QDialog::Accepted);
    EXPECT_EQ(script.runs(), 1);
    EXPECT_TRUE(modal);
    EXPECT_EQ(focus, QStringLiteral("OKButton"));
}

// The ways of closing the window, and the result each one gives.
struct Closing {
    const char* name;
    std::function<void(QDialog&)> close;
    int result;
};

// A failed ASSERT leaves only this helper, so no key is sent to a null widget. The window then
// stays open until something else closes it.
void PressEnterOn(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::keyClick(widget, Qt::Key_Return);
}

// Qt has separate codes for the main Enter key and the one on the keypad, so both are tried. Keys
// go to the widget that has the focus at opening, which RunsModallyWithTheFocusOnOk expects to be
// the OK button.
const Closing kClosings[] = {
    {"Enter", [](QDialog& w) { PressEnterOn(w.focusWidget()); }, QDialog::Accepted},
    {"keypad Enter", [](QDialog& w) { QTest::keyClick(w.focusWidget(), Qt::Key_Enter); }, QDialog::Accepted},
    {"OK clicked",
     [](QDialog& w) { QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton); },
     QDialog::Accepted},
    {"close box", [](QDialog& w) { w.close(); }, QDialog::Rejected},
    {"Escape", [](QDialog& w) { QTest::keyClick(w.focusWidget(), Qt::Key_Escape); }, QDialog::Rejected},
};

TEST_P(InfoWindow, OkEnterAndTheCloseBoxEndTheModalLoop) {
    for (const Closing& closing : kClosings) {
        SCOPED_TRACE(closing.name);
        // A new window for each way of closing, so no result or focus carries over from the
        // previous one.
        const auto window = GetParam().make(nullptr);
        ModalScript script(closing.close);
        EXPECT_EQ(window->exec(), closing.result);
        EXPECT_EQ(script.runs(), 1);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_P(InfoWindow, TextCannotBeEdited) {
    const auto window = GetParam().make(nullptr);
    window->show();
    // Looked up by the common base class of QTextEdit and QPlainTextEdit, so one line serves both
    // windows.
    auto* view = window->findChild<QAbstractScrollArea*>(QString::fromLatin1(GetParam().textView));
    ASSERT_NE(view, nullptr);
    const QString before = TextOf(view);
    ASSERT_FALSE(before.isEmpty());

    view->setFocus();
    // The cursor goes to the start, where typing and Delete would alter the text, then to the end
    // for Backspace; last, everything is selected and cut. Each step would change an editable
    // view.
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(view, QStringLiteral("xyz"));
    QTest::keyClick(view, Qt::Key_Delete);
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);

    EXPECT_EQ(TextOf(view), before);
}

TEST_P(InfoWindow, EnterClosesItWhileTheTextHasTheFocus) {
    const auto window = GetParam().make(nullptr);
    ModalScript script([&](QDialog& open) {
        auto* view = open.findChild<QWidget*>(QString::fromLatin1(GetParam().textView));
        // Moves the focus away from the button, so the window closes only if the text view lets
        // Enter through.
        view->setFocus();
        PressEnterOn(view);
    });
    EXPECT_EQ(window->exec(), QDialog::Accepted);
}

TEST_P(InfoWindow, CommandOpensAFreshModalWindowOwnedByTheOwnerAndDestroysIt) {
    QWidget owner;
    std::vector<QPointer<QDialog>> opened;
    ModalScript script([&](QDialog& open) {
        EXPECT_EQ(open.parentWidget(), &owner);
        // A widget with a parent is normally embedded in it; this one must still be a window of
        // its own.
        EXPECT_TRUE(open.isWindow());
        EXPECT_EQ(QApplication::activeModalWidget(), &open);
        opened.emplace_back(&open);
        open.accept();
    });
    GetParam().command(&owner);
    GetParam().command(&owner);
    ASSERT_EQ(script.runs(), 2);
    for (const auto& window : opened)
        EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty());
}

TEST_P(InfoWindow, TheOwnersTimerKeepsTickingWhileTheWindowIsOpen) {
    // The owner stands in for the main window with its running animation.
    QWidget owner;
    QTimer animation(&owner);
    animation.setInterval(30);
    int ticks = 0;
    QObject::connect(&animation, &QTimer::timeout, &owner, [&] { ++ticks; });
    animation.start();

    // Stays at -1 if the script never runs. The final comparison would then need only two ticks,
    // so the ASSERT on runs() has to come first.
    int ticksAtOpen = -1;
    QTimer closer;
    ModalScript script([&](QDialog& open) {
        ticksAtOpen = ticks;
        // Close the window as soon as three more frames went by behind it;
        // if the timer stalled, the script's watchdog fails the test.
        closer.setInterval(5);
        // Polls every 5 ms: if the window opened at tick 1, it closes once the count reaches 4,
        // about 90 ms later. Using the window as context ends the connection when it is destroyed,
        // while closer itself lives on.
        QObject::connect(&closer, &QTimer::timeout, &open, [&] {
            if (ticks >= ticksAtOpen + 3)
                open.accept();
        });
        closer.start();
    });
    GetParam().command(&owner);
    ASSERT_EQ(script.runs(), 1);
    EXPECT_GE(ticks, ticksAtOpen + 3);
}

// The name of the window becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Both, InfoWindow, ::testing::ValuesIn(kWindows),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace kulomir::test
