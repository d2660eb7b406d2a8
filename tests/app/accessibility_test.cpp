// The main window for screen readers and the keyboard: the Polish names and
// descriptions of its controls, the picture's description that follows the
// velocities, the lines of the run said to the screen reader, and every
// menu command reached without a mouse.
#include "app/Unit1.h"
#include "form1_controls.h"
#include "paint/frame.h"
#include "run_frames.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include "lang/tr.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString Name(QObject* object) { return Accessible(object)->text(QAccessible::Name); }
QString Description(QObject* object) { return Accessible(object)->text(QAccessible::Description); }

// Whether the picture's description was set again since `before` was taken.
// Setting it announces it to screen readers (Qt sends the event from the
// setter), so an unchanged text must not be set again; the offscreen
// platform has no screen reader to count the events, but a string that was
// set anew no longer shares its characters with the one read before.
bool SetAgainSince(const QWidget* picture, const QString& before) {
    return picture->accessibleDescription().constData() != before.constData();
}

class AccessibilityTest : public ::testing::Test {
  protected:
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    Form1Controls ui{form.get()};

    // "Kula 1: v = 4,00; kula 2: v = -3,00" with the language's separator,
    // as the picture writes its numbers.
    static QString Velocities(const char* v1, const char* v2) {
        const QString separator = QString::fromUtf8(kulomir::DecimalSeparator(kulomir::CurrentLanguage()).data());
        return QStringLiteral("Kula 1: v = %1; kula 2: v = %2")
            .arg(QString::fromLatin1(v1).replace(QLatin1Char('.'), separator),
                 QString::fromLatin1(v2).replace(QLatin1Char('.'), separator));
    }
};

TEST_F(AccessibilityTest, EveryControlHasItsPolishNameAndADescription) {
    const struct {
        QWidget* control;
        const char* name;
        QAccessible::Role role;
    } controls[] = {
        {ui.suwakv1, "Prędkość początkowa kuli 1", QAccessible::Slider},
        {ui.suwakv2, "Prędkość początkowa kuli 2", QAccessible::Slider},
        {ui.suwakm1, "Masa kuli 1", QAccessible::Slider},
        {ui.suwakm2, "Masa kuli 2", QAccessible::Slider},
        {ui.cbox1, "Współczynnik restytucji", QAccessible::ComboBox},
        {ui.wykres1, "Animacja zderzenia", QAccessible::Animation},
        {ui.StaticText1, "Stan programu", QAccessible::StaticText},
        {ui.Shape1, "Kula 1", QAccessible::Client},
        {ui.Shape2, "Kula 2", QAccessible::Client},
        // Labels are named by the text they show.
        {ui.opis1, "Prędkości początkowe", QAccessible::StaticText},
        {ui.opis3, "Współczynnik restytucji", QAccessible::StaticText},
        {ui.Label2, "4", QAccessible::StaticText},
        {ui.Label8, "1", QAccessible::StaticText},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        ASSERT_NE(Accessible(c.control), nullptr);
        if (c.role == QAccessible::ComboBox) {
            // On Linux a combo box's accessible name is the entry it shows;
            // screen readers name it by the label it is labelled by.
            EXPECT_EQ(c.control->accessibleName(), QString::fromUtf8(c.name));
            const auto labels = Accessible(c.control)->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels[0].first->text(QAccessible::Name), QString::fromUtf8(c.name));
        } else {
            EXPECT_EQ(Name(c.control), QString::fromUtf8(c.name));
        }
        EXPECT_EQ(Accessible(c.control)->role(), c.role);
        EXPECT_FALSE(Description(c.control).isEmpty());
    }

    // Nothing the keyboard can reach is left without a name and a description.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible())
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(Name(w).isEmpty());
        EXPECT_FALSE(Description(w).isEmpty());
    }

    // A track bar is read with its value, the box with its entry.
    QAccessibleValueInterface* value = Accessible(ui.suwakv2)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), -3);
    EXPECT_EQ(value->minimumValue().toInt(), -6);
    EXPECT_EQ(value->maximumValue().toInt(), 6);
    EXPECT_EQ(Accessible(ui.cbox1)->text(QAccessible::Value), QStringLiteral("1"));

    // The status line's description is the text it shows, and follows it.
    EXPECT_EQ(Description(ui.StaticText1), QStringLiteral("Ustaw parametry i nasiśnij Start"));
    ui.Start1->trigger();
    EXPECT_EQ(Description(ui.StaticText1), QStringLiteral("Aby zmienić parametry najpierw \"Wyczyść\" wykres"));
    ui.Wyczysc1->trigger();
    EXPECT_EQ(Description(ui.StaticText1), QStringLiteral("Ustaw parametry i nasiśnij \"Start\""));

    // The menu keeps its captions as names.
    QAccessibleInterface* bar = Accessible(form->menuBar());
    ASSERT_EQ(bar->childCount(), 6);
    const QStringList captions = {"Start", "Stop", "Wyczyść", "Koniec", "Pomiary", "Pomoc"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bar->child(i)->text(QAccessible::Name), captions[i]);
    QAccessibleInterface* help = Accessible(ui.Pomoc1);
    ASSERT_EQ(help->childCount(), 5);
    EXPECT_EQ(help->child(0)->text(QAccessible::Name), QStringLiteral("Opis programu"));
    EXPECT_EQ(help->child(1)->text(QAccessible::Name), QStringLiteral("O programie"));
    EXPECT_EQ(help->child(2)->text(QAccessible::Name), QStringLiteral("Pełny ekran"));
    EXPECT_EQ(help->child(3)->text(QAccessible::Name), QStringLiteral("Powiększenie okien"));
    EXPECT_EQ(help->child(4)->text(QAccessible::Name), QString::fromUtf8("Język / Мова / Language"));
}

TEST_F(AccessibilityTest, PictureDescriptionFollowsTheVelocitiesAndIsSetOnlyWhenItChanges) {
    EXPECT_EQ(Description(ui.wykres1), Velocities("4.00", "-3.00"));

    ui.suwakv1->setValue(-6);
    EXPECT_EQ(Description(ui.wykres1), Velocities("-6.00", "-3.00"));
    QString before = ui.wykres1->accessibleDescription();
    ui.suwakm2->setValue(3); // a new radius and a new frame, the same velocities
    ui.suwakm2->setValue(1);
    EXPECT_FALSE(SetAgainSince(ui.wykres1, before));
    ui.suwakv1->setValue(4);
    EXPECT_EQ(Description(ui.wykres1), Velocities("4.00", "-3.00"));

    // Running: the text stays until the balls meet. Equal masses and e = 1
    // exchange the velocities at the first collision, frame 65.
    ui.Start1->trigger();
    before = ui.wykres1->accessibleDescription();
    RunFrames(*form, 60);
    EXPECT_EQ(Description(ui.wykres1), Velocities("4.00", "-3.00"));
    EXPECT_FALSE(SetAgainSince(ui.wykres1, before));
    RunFrames(*form, 40);
    EXPECT_EQ(Description(ui.wykres1), Velocities("-3.00", "4.00"));
    EXPECT_TRUE(SetAgainSince(ui.wykres1, before));

    // Clear brings the track-bar velocities back.
    ui.Wyczysc1->trigger();
    EXPECT_EQ(Description(ui.wykres1), Velocities("4.00", "-3.00"));
}

// What the screen reader is told: each line as the new accessible name of
// the window's speech label, which makes Qt send it NameChanged. The
// offscreen platform has no screen reader, and Qt hands no event to an
// update handler while none is active (QAccessible::isActive() stays
// false); so the test watches the name itself, and, as the picture's
// description above, tells a name set anew by its characters.
class SpeechTest : public AccessibilityTest {
  protected:
    // The names the speech label took since the last call, once each.
    QStringList Said() {
        QStringList said;
        const QString now = ui.mowa1->accessibleName();
        if (now.constData() != last_.constData() && !now.isEmpty())
            said << now;
        last_ = now;
        return said;
    }
    // Ticks, gathering every name the label took.
    QStringList Tick(int n) {
        QStringList said;
        for (int i = 0; i < n; ++i) {
            RunFrames(*form, 1);
            said << Said();
        }
        return said;
    }
    // A Polish line with the language's decimal separator.
    static QString Line(const char* text) {
        const QString separator = QString::fromUtf8(kulomir::DecimalSeparator(kulomir::CurrentLanguage()).data());
        return QString::fromUtf8(text).replace(QRegularExpression(QStringLiteral("(\\d),(\\d)")),
                                               QStringLiteral("\\1") + separator + QStringLiteral("\\2"));
    }

  private:
    QString last_;
};

// Orca reads a changed name only of the control with the focus, and reads
// a notification as it is shown: the speech label is one, named by its line.
TEST_F(SpeechTest, TheSpeechLabelIsANotificationNamedByItsLine) {
    EXPECT_EQ(Accessible(ui.mowa1)->role(), QAccessible::Notification);
    ui.Start1->trigger();
    Tick(65);
    EXPECT_TRUE(Name(ui.mowa1).startsWith(Line("Zderzenie: ")));
}

TEST_F(SpeechTest, TheModelsLinesReachTheScreenReaderOnceEach) {
    const QString collision = Line("Zderzenie: kula 1 w lewo, 3,00; kula 2 w prawo, 4,00; pęd układu bez zmian, 1,00");
    // Nothing is said before the first event; the collision on its tick.
    ui.Start1->trigger();
    EXPECT_EQ(Tick(64), QStringList());
    EXPECT_EQ(Tick(1), QStringList{collision});
    EXPECT_EQ(Tick(20), QStringList());
    EXPECT_EQ(Accessible(ui.mowa1)->text(QAccessible::Name), collision);
    // Passed again by the time line's cursor: said again, as a change of
    // the name (a no-break space longer), and never shown.
    ui.Stop11->trigger();
    form->Do(kulomir::Command::poczatek1Click);
    form->Do(kulomir::Command::koniecCzasu1Click);
    EXPECT_EQ(Said(), QStringList{collision + QChar(0x00a0)});
    EXPECT_EQ(ui.mowa1->text(), QString());
    // D: the whole state, whatever has the focus that does not use the key.
    QApplication::setActiveWindow(form.get());
    form->setFocus();
    QTest::keyClick(form.get(), Qt::Key_D);
    const QStringList state = Said();
    ASSERT_EQ(state.size(), 1);
    EXPECT_TRUE(state[0].startsWith(Line("Czas t = 2,833 j.t., takt 85.\nKula 1: x = "))) << state[0].toStdString();
}

} // namespace

namespace {

// The menu without a mouse: Alt or F10 gives the menu bar the keyboard with
// its first command chosen, the arrow keys move along it and into Pomoc, and
// Enter runs the chosen command. The captions stay as they are, with no
// underlined letters.
class MenuKeyboardTest : public AccessibilityTest {
  protected:
    MenuKeyboardTest() {
        // The help windows are modal; here only the choice of the command counts.
        QObject::disconnect(ui.Opisprogramu1, nullptr, form.get(), nullptr);
        QObject::disconnect(ui.Oprogramie1, nullptr, form.get(), nullptr);
        QObject::disconnect(ui.Koniec1, nullptr, form.get(), nullptr);
        QObject::disconnect(ui.Pomiary1, nullptr, form.get(), nullptr);
        QApplication::setActiveWindow(form.get());
    }
    // Where the keys go: an open drop-down, or else the focused widget.
    static QWidget* KeyTarget() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        return QApplication::focusWidget();
    }
    static void Keys(std::initializer_list<Qt::Key> keys) {
        for (Qt::Key key : keys)
            QTest::keyClick(KeyTarget(), key);
    }
};

TEST_F(MenuKeyboardTest, EveryCommandIsReachedWithAltOrF10AndTheArrowKeys) {
    const struct {
        QAction* command;
        int right; // steps along the menu bar
        int down;  // steps down the drop-down, 0 for a command on the bar
    } commands[] = {
        {ui.Start1, 0, 0},   {ui.Stop11, 1, 0},        {ui.Wyczysc1, 2, 0},    {ui.Koniec1, 3, 0},
        {ui.Pomiary1, 4, 0}, {ui.Opisprogramu1, 5, 1}, {ui.Oprogramie1, 5, 2},
    };
    for (Qt::Key opener : {Qt::Key_Alt, Qt::Key_F10}) {
        for (const auto& c : commands) {
            SCOPED_TRACE((opener == Qt::Key_Alt ? "Alt, " : "F10, ") + c.command->objectName().toStdString());
            ui.Wyczysc1->trigger(); // Set-up, with the restitution box focused
            ui.cbox1->setFocus();
            int triggered = 0;
            const auto connection = QObject::connect(c.command, &QAction::triggered, [&triggered] { ++triggered; });
            QTest::keyClick(form.get(), opener);
            ASSERT_EQ(QApplication::focusWidget(), form->menuBar());
            EXPECT_EQ(form->menuBar()->activeAction(), ui.Start1);
            for (int i = 0; i < c.right; ++i)
                Keys({Qt::Key_Right});
            for (int i = 0; i < c.down; ++i)
                Keys({Qt::Key_Down});
            EXPECT_EQ(ui.Pomoc1->isVisible(), c.down > 0);
            Keys({Qt::Key_Return});
            EXPECT_EQ(triggered, 1);
            QObject::disconnect(connection);
            // The drop-down is closed and the keyboard back with the box,
            // unless Start has just locked it with the other controls.
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), c.command == ui.Start1 ? nullptr : ui.cbox1);
        }
    }
    for (QAction* a : form->menuBar()->actions())
        EXPECT_FALSE(a->text().contains(QLatin1Char('&'))) << a->text().toStdString();
}

TEST_F(MenuKeyboardTest, EscapeOrASecondF10GivesTheKeyboardBackToTheControls) {
    QTest::keyClick(form.get(), Qt::Key_F10);
    ASSERT_EQ(QApplication::focusWidget(), form->menuBar());
    Keys({Qt::Key_Escape});
    EXPECT_EQ(QApplication::focusWidget(), ui.cbox1);
    QTest::keyClick(form.get(), Qt::Key_F10);
    ASSERT_EQ(QApplication::focusWidget(), form->menuBar());
    QTest::keyClick(form.get(), Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), ui.cbox1);
    EXPECT_EQ(form->menuBar()->activeAction(), nullptr);
}

} // namespace
