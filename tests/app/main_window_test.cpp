// The main window on the offscreen platform: its layout, its start-up and
// every handler, checked through the controls a user sees and the state
// they drive.
#include "app/Unit1.h"
#include "control_texts.h"
#include "first_frame_probes.h"
#include "form1_controls.h"
#include "paint/canvas.h"
#include "run_frames.h"
#include "support/pixels.h"
#include "support/wait_limit.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using kulomir::TColor;

const QString kStatusStart = QStringLiteral("Ustaw parametry i nasiśnij Start");
const QString kStatusRunning = QStringLiteral("Aby zmienić parametry najpierw \"Wyczyść\" wykres");
const QString kStatusCleared = QStringLiteral("Ustaw parametry i nasiśnij \"Start\"");

using kulomir::test::At;

class MainWindowTest : public ::testing::Test {
  protected:
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    Form1Controls ui{form.get()};

    QList<QWidget*> ParameterControls() const { return {ui.suwakv1, ui.suwakv2, ui.suwakm1, ui.suwakm2, ui.cbox1}; }
    void ExpectParameterControlsEnabled(bool enabled) const {
        for (QWidget* w : ParameterControls())
            EXPECT_EQ(w->isEnabled(), enabled) << w->objectName().toStdString();
    }
    const QImage& Frame() const { return ui.wykres1->frame(); }
};

TEST_F(MainWindowTest, EveryControlHasItsNameClassAndGeometry) {
    struct Control {
        const char* name;
        const char* className;
        QRect geometry;
    };
    const Control controls[] = {
        {"opis1", "QLabel", {32, 14, 132, 17}},
        {"opis2", "QLabel", {240, 14, 33, 17}},
        {"opis3", "QLabel", {319, 14, 139, 17}},
        {"Bevel1", "QFrame", {8, 37, 169, 105}},
        {"Bevel2", "QFrame", {192, 37, 121, 105}},
        {"Bevel3", "QFrame", {319, 37, 145, 49}},
        {"Label1", "QLabel", {76, 45, 28, 15}},
        {"Label2", "QLabel", {106, 45, 65, 13}},
        {"Label3", "QLabel", {76, 85, 22, 15}},
        {"Label4", "QLabel", {106, 85, 38, 15}},
        {"Label5", "QLabel", {228, 45, 31, 15}},
        {"Label6", "QLabel", {262, 45, 47, 13}},
        {"Label7", "QLabel", {228, 85, 28, 15}},
        {"Label8", "QLabel", {262, 85, 38, 15}},
        {"Shape1", "kulomir::CircleShape", {12, 64, 17, 10}},
        {"Shape2", "kulomir::CircleShape", {12, 104, 17, 10}},
        {"suwakv1", "QSlider", {32, 61, 137, 25}},
        {"suwakv2", "QSlider", {32, 101, 137, 25}},
        {"suwakm1", "QSlider", {208, 61, 89, 25}},
        {"suwakm2", "QSlider", {208, 101, 81, 25}},
        {"cbox1", "QComboBox", {367, 53, 49, 21}},
        {"wykres1", "kulomir::PictureBox", {4, 148, 570, 250}},
        {"StaticText1", "QLabel", {260, 404, 310, 17}},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        auto* w = form->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), c.className);
        EXPECT_EQ(w->parentWidget(), form->centralWidget()); // client coordinates
        // Labels without a fixed size may grow to their text by a pixel.
        const bool autoSize = c.className == std::string("QLabel") && w != ui.Label2 && w != ui.Label6 &&
                              w != ui.StaticText1 && w != ui.Label4 && w != ui.Label8;
        if (autoSize) {
            EXPECT_EQ(w->pos(), c.geometry.topLeft());
            EXPECT_EQ(w->height(), c.geometry.height());
            EXPECT_GE(w->width(), c.geometry.width());
            EXPECT_LE(w->width(), c.geometry.width() + 1);
        } else {
            EXPECT_EQ(w->geometry(), c.geometry);
        }
    }
    EXPECT_EQ(ui.wykres1->minimumSize(), QSize(570, 250));
    EXPECT_EQ(ui.wykres1->maximumSize(), QSize(570, 250));
    for (QFrame* bevel : {ui.Bevel1, ui.Bevel2, ui.Bevel3}) {
        EXPECT_EQ(bevel->frameShape(), QFrame::Box);
        EXPECT_EQ(bevel->frameShadow(), QFrame::Sunken);
    }
}

TEST_F(MainWindowTest, WindowHasItsTitleAndFixedClientArea) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kulomir 1D"));
    EXPECT_EQ(form->windowHandle()->title(), QStringLiteral("Kulomir 1D"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Kulomir"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->centralWidget()->size(), QSize(578, 426));
    EXPECT_EQ(form->centralWidget()->y(), form->menuBar()->height());
    EXPECT_EQ(form->size(), QSize(578, 426 + form->menuBar()->height()));
    EXPECT_EQ(form->minimumSize(), form->size());
    EXPECT_EQ(form->maximumSize(), form->size());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_FALSE(form->windowIcon().pixmap(32, 32).isNull());
    EXPECT_TRUE(form->windowIcon().availableSizes().contains(QSize(256, 256)));
}

// The test program's main runs SetUpApplication(), as the program's does.
TEST_F(MainWindowTest, TheApplicationIsSetUpAsTheProgramSetsItUp) {
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Kulomir"));
    // The name of the installed desktop entry, kulomir.desktop, which the
    // desktop matches the window to.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("kulomir"));
    // The icon of every window, the help windows too.
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(256, 256)));
    // The classic faces resolve to their metric-compatible substitutes.
    EXPECT_FALSE(QFont::substitutes(QStringLiteral("Arial")).isEmpty());
}

TEST_F(MainWindowTest, MenuHasFiveCommandsOnTheBarAndOneDropDown) {
    EXPECT_EQ(form->menuBar()->objectName(), QStringLiteral("MainMenu1"));
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 6);
    const QStringList texts = {"Start", "Stop", "Wyczyść", "Koniec", "Pomiary", "Pomoc"};
    const QList<QAction*> commands = {ui.Start1, ui.Stop11, ui.Wyczysc1, ui.Koniec1, ui.Pomiary1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bar[i]->text(), texts[i]);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bar[i], commands[i]);
        EXPECT_EQ(bar[i]->menu(), nullptr);
    }
    ASSERT_EQ(bar[5]->menu(), ui.Pomoc1);
    const QList<QAction*> help = ui.Pomoc1->actions();
    ASSERT_EQ(help.size(), 5);
    EXPECT_EQ(help[0], ui.Opisprogramu1);
    EXPECT_EQ(help[0]->text(), QStringLiteral("Opis programu"));
    EXPECT_EQ(help[1], ui.Oprogramie1);
    EXPECT_EQ(help[1]->text(), QStringLiteral("O programie"));
    // The presentation window (F11), as the page's full screen.
    EXPECT_EQ(help[2]->objectName(), QStringLiteral("PelnyEkran1"));
    EXPECT_EQ(help[2]->text(), QStringLiteral("Pełny ekran"));
    // How large the windows are drawn.
    ASSERT_NE(help[3]->menu(), nullptr);
    EXPECT_EQ(help[3]->menu()->objectName(), QStringLiteral("Skala1"));
    EXPECT_EQ(help[3]->text(), QStringLiteral("Powiększenie okien"));
    // The choice of language, in all three languages at once.
    ASSERT_NE(help[4]->menu(), nullptr);
    EXPECT_EQ(help[4]->menu()->objectName(), QStringLiteral("Jezyk1"));
    EXPECT_EQ(help[4]->text(), QString::fromUtf8("Język / Мова / Language"));
}

TEST_F(MainWindowTest, ControlsHaveTheirRangesTextsFontsAndTabOrder) {
    struct Bar {
        QSlider* bar;
        int min, max, position;
    };
    for (const Bar& b :
         {Bar{ui.suwakv1, -6, 6, 4}, Bar{ui.suwakv2, -6, 6, -3}, Bar{ui.suwakm1, 1, 5, 1}, Bar{ui.suwakm2, 1, 5, 1}}) {
        SCOPED_TRACE(b.bar->objectName().toStdString());
        EXPECT_EQ(b.bar->minimum(), b.min);
        EXPECT_EQ(b.bar->maximum(), b.max);
        EXPECT_EQ(b.bar->value(), b.position);
        EXPECT_EQ(b.bar->orientation(), Qt::Horizontal);
        EXPECT_NE(b.bar->tickPosition(), QSlider::NoTicks);
        EXPECT_EQ(b.bar->tickInterval(), 1);
        EXPECT_EQ(b.bar->singleStep(), 1);
    }
    EXPECT_FALSE(ui.cbox1->isEditable());
    ASSERT_EQ(ui.cbox1->count(), 5);
    const QStringList entries = {"0", "0.25", "0.5", "0.75", "1"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ui.cbox1->itemText(i), entries[i]);
    EXPECT_EQ(ui.cbox1->currentIndex(), 4);

    EXPECT_EQ(ui.Label1->text(), QStringLiteral("v1  = "));
    EXPECT_EQ(ui.Label3->text(), QStringLiteral("v2 ="));
    EXPECT_EQ(ui.Label5->text(), QStringLiteral("m1 = "));
    EXPECT_EQ(ui.Label7->text(), QStringLiteral("m2 ="));
    EXPECT_EQ(ui.opis1->text(), QStringLiteral("Prędkości początkowe"));
    EXPECT_EQ(ui.opis2->text(), QStringLiteral("Masy"));
    EXPECT_EQ(ui.opis3->text(), QStringLiteral("Współczynnik restytucji"));
    EXPECT_TRUE(ui.StaticText1->alignment() & Qt::AlignRight);

    // Fonts: labels Arial 12 px, the rest the window's MS Sans Serif 11 px,
    // headings bold; both faces resolve to the metric-compatible Liberation Sans.
    for (QLabel* l : {ui.Label1, ui.Label2, ui.Label3, ui.Label4, ui.Label5, ui.Label6, ui.Label7, ui.Label8}) {
        EXPECT_EQ(l->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(l->font().pixelSize(), 12);
        EXPECT_EQ(QFontInfo(l->font()).family(), QStringLiteral("Liberation Sans"));
    }
    for (QLabel* l : {ui.opis1, ui.opis2, ui.opis3}) {
        EXPECT_EQ(l->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(l->font().pixelSize(), 11);
        EXPECT_TRUE(l->font().bold());
    }
    EXPECT_EQ(ui.StaticText1->font().pixelSize(), 11);
    EXPECT_FALSE(ui.StaticText1->font().bold());

    // No text is cut by its control, the status line with every text it shows.
    auto expectFits = [](QLabel* l, const QString& text) {
        const QFontMetrics fm(l->font());
        // The ink, not the advance: trailing spaces and side bearings may
        // run past the edge unseen.
        const QRect ink = fm.tightBoundingRect(text);
        EXPECT_GE(ink.left(), 0) << l->objectName().toStdString();
        EXPECT_LT(ink.right(), l->width()) << l->objectName().toStdString();
        EXPECT_LE(ink.height(), l->height()) << l->objectName().toStdString();
    };
    for (QLabel* l : {ui.opis1, ui.opis2, ui.opis3, ui.Label1, ui.Label3, ui.Label5, ui.Label7})
        expectFits(l, l->text());
    for (const char* v : {"-6", "6"}) {
        expectFits(ui.Label2, QString::fromLatin1(v));
        expectFits(ui.Label4, QString::fromLatin1(v));
    }
    for (const QString& s : {kStatusStart, kStatusRunning, kStatusCleared})
        expectFits(ui.StaticText1, s);

    // Tab order: the box first (it has the focus), then the four track bars.
    EXPECT_EQ(form->focusWidget(), ui.cbox1);
    const QList<QWidget*> order = {ui.cbox1, ui.suwakv1, ui.suwakv2, ui.suwakm1, ui.suwakm2};
    QWidget* w = ui.cbox1;
    for (int i = 1; i < order.size(); ++i) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(w, order[i]) << "tab stop " << i;
    }
}

// Every text of the core's table for this window stands in the control it
// names. Not on the desktop: the page's screen after Koniec, and the
// description of a menu command, which Qt's menus do not read out.
TEST_F(MainWindowTest, EveryTextOfTheCoresTableIsShownByItsControl) {
    using kulomir::TextRole;
    kulomir::test::ExpectEveryTextShown(*form, "Form1", kulomir::Form1Texts(),
                                        {{"KoniecText", TextRole::Caption},
                                         {"KoniecRestart", TextRole::Caption},
                                         {"Pomiary1", TextRole::AccessibleDescription}});
}

TEST_F(MainWindowTest, StartsInSetUpWithTheDefaultsAndTheFirstFrame) {
    EXPECT_EQ(ui.Label2->text(), QStringLiteral("4"));
    EXPECT_EQ(ui.Label4->text(), QStringLiteral("-3"));
    EXPECT_EQ(ui.Label6->text(), QStringLiteral("1"));
    EXPECT_EQ(ui.Label8->text(), QStringLiteral("1"));
    EXPECT_EQ(ui.StaticText1->text(), kStatusStart);
    EXPECT_EQ(ui.Shape1->brushColor(), QColor(255, 0, 0));
    EXPECT_EQ(ui.Shape1->penColor(), QColor(255, 0, 0));
    EXPECT_EQ(ui.Shape2->brushColor(), QColor(0, 0, 255));
    EXPECT_EQ(ui.Shape2->penColor(), QColor(0, 0, 255));
    ExpectParameterControlsEnabled(true);
    EXPECT_FALSE(form->Timer1.isActive());
    EXPECT_EQ(form->Timer1.interval(), 30);
    EXPECT_EQ(form->Timer1.timerType(), Qt::PreciseTimer);

    const kulomir::TSimState& s = form->state();
    EXPECT_EQ(s.dt, 0.0);
    EXPECT_EQ(s.e, 1.0);
    EXPECT_EQ(s.r1, 10);
    EXPECT_EQ(s.r2, 10);
    EXPECT_EQ(s.v1, 40.0);
    EXPECT_EQ(s.v2, -30.0);

    // Ball 1 red at 200 with an arrow of 40 to the right, ball 2 blue at 370
    // with an arrow of 30 to the left, both of radius 10.
    const QImage& f = Frame();
    ASSERT_EQ(f.size(), QSize(570, 250));
    for (const auto& p : kulomir::test::kFirstFrameProbes)
        EXPECT_EQ(At(f, p.x, p.y), p.color) << p.what;
}

TEST_F(MainWindowTest, TrackBarsSetTheirParameterLabelAndRedrawAtOnce) {
    struct Case {
        QSlider* bar;
        QLabel* label;
        int position;
        const char* text;
        // Where the new arrow tip or ball edge shows, and what stays fixed.
        int x;
        TColor color;
    };
    const Case cases[] = {
        {ui.suwakv1, ui.Label2, -6, "-6", 140 + 1, kulomir::clRed}, // arrow to 140, head to 133
        {ui.suwakv2, ui.Label4, 5, "5", 420 - 1, kulomir::clBlue},  // arrow to 420
        {ui.suwakm1, ui.Label6, 5, "5", 200 - 18, kulomir::clRed},  // radius 18
        {ui.suwakm2, ui.Label8, 3, "3", 370 + 13, kulomir::clBlue}, // radius 14
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar->objectName().toStdString());
        const qint64 before = Frame().cacheKey();
        c.bar->setValue(c.position);
        EXPECT_EQ(c.label->text(), QString::fromLatin1(c.text));
        EXPECT_NE(Frame().cacheKey(), before);
        EXPECT_EQ(At(Frame(), c.x, 125), c.color);
        EXPECT_EQ(form->state().px1, 200);
        EXPECT_EQ(form->state().px2, 370);
    }
    const kulomir::TSimState& s = form->state();
    EXPECT_EQ(s.v1, -60.0);
    EXPECT_EQ(s.v2, 50.0);
    EXPECT_EQ(s.m1, 5);
    EXPECT_EQ(s.r1, 18);
    EXPECT_EQ(s.m2, 3);
    EXPECT_EQ(s.r2, 14);
    EXPECT_EQ(s.tip1, 140);
    EXPECT_EQ(s.tip2, 420);
    // Keyboard: arrows move one step, page keys two.
    ui.suwakv1->setFocus();
    QTest::keyClick(ui.suwakv1, Qt::Key_Right);
    EXPECT_EQ(ui.Label2->text(), QStringLiteral("-5"));
    QTest::keyClick(ui.suwakv1, Qt::Key_PageUp);
    EXPECT_EQ(ui.Label2->text(), QStringLiteral("-3"));
    EXPECT_EQ(s.v1, -30.0);
}

TEST_F(MainWindowTest, RestitutionBoxSetsTheCoefficientWithoutRedrawing) {
    const qint64 before = Frame().cacheKey();
    for (int index : {0, 1, 2, 3, 4, 2}) {
        ui.cbox1->setCurrentIndex(index);
        EXPECT_EQ(form->state().e, 0.25 * index);
    }
    QTest::keyClick(ui.cbox1, Qt::Key_Up);
    EXPECT_EQ(ui.cbox1->currentIndex(), 1);
    EXPECT_EQ(form->state().e, 0.25);
    EXPECT_EQ(Frame().cacheKey(), before);
}

TEST_F(MainWindowTest, TickInSetUpRedrawsWithoutMotion) {
    const qint64 before = Frame().cacheKey();
    RunFrames(*form, 3);
    EXPECT_NE(Frame().cacheKey(), before);
    EXPECT_EQ(form->state().x1, 200.0);
    EXPECT_EQ(form->state().x2, 370.0);
}

TEST_F(MainWindowTest, StartRunsTheTimerLocksTheParametersAndDrawsNothingItself) {
    const qint64 before = Frame().cacheKey();
    ui.Start1->trigger();
    EXPECT_TRUE(form->Timer1.isActive());
    EXPECT_EQ(form->state().dt, 0.033334);
    ExpectParameterControlsEnabled(false);
    EXPECT_EQ(ui.StaticText1->text(), kStatusRunning);
    EXPECT_EQ(Frame().cacheKey(), before);

    // A user cannot move the locked controls.
    QTest::keyClick(ui.suwakv1, Qt::Key_Right);
    QTest::keyClick(ui.cbox1, Qt::Key_Up);
    EXPECT_EQ(ui.suwakv1->value(), 4);
    EXPECT_EQ(ui.cbox1->currentIndex(), 4);

    // One tick: 200 + 40 x 0.033334 and 370 - 30 x 0.033334.
    RunFrames(*form, 1);
    EXPECT_DOUBLE_EQ(form->state().x1, 201.33336);
    EXPECT_DOUBLE_EQ(form->state().x2, 368.99998);
    EXPECT_EQ(form->state().px1, 201);
    EXPECT_EQ(form->state().px2, 369);
    EXPECT_EQ(At(Frame(), 191, 125), kulomir::clRed); // ball 1 moved one pixel right
}

TEST_F(MainWindowTest, TheTimerTicksEveryThirtyMillisecondsOnceStarted) {
    ui.Start1->trigger();
    EXPECT_TRUE(form->Timer1.isActive());
    EXPECT_EQ(form->Timer1.interval(), 30);
    // The timer's own ticks, three of them, move ball 1 by 1.33 px each,
    // however long a busy machine makes them take.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->state().x1 > 203.0 && form->state().px1 > 202; },
                                kulomir::test::kWaitLimitMs))
        << "x1 " << form->state().x1;
}

TEST_F(MainWindowTest, StartTwiceIsStartOnce) {
    ui.Start1->trigger();
    RunFrames(*form, 4);
    // Some of the timer's 30 ms gone by, so that a restart would show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Timer1.remainingTime() < 25; }, kulomir::test::kWaitLimitMs));
    const int remaining = form->Timer1.remainingTime();
    const kulomir::TSimState once = form->state();
    ui.Start1->trigger();
    const kulomir::TSimState& twice = form->state();
    EXPECT_EQ(twice.x1, once.x1);
    EXPECT_EQ(twice.v1, once.v1);
    EXPECT_EQ(twice.dt, once.dt);
    EXPECT_TRUE(form->Timer1.isActive());
    // The second Start did not restart the timer's 30 ms: no event was
    // handled in between, so the time left can only have gone down.
    EXPECT_LE(form->Timer1.remainingTime(), remaining);
    EXPECT_EQ(ui.StaticText1->text(), kStatusRunning);
}

TEST_F(MainWindowTest, StopPausesAndStartResumesWhereItStopped) {
    ui.Start1->trigger();
    RunFrames(*form, 20);
    ui.Stop11->trigger();
    EXPECT_FALSE(form->Timer1.isActive());
    EXPECT_EQ(form->state().dt, 0.033334);
    ExpectParameterControlsEnabled(false);
    EXPECT_EQ(ui.StaticText1->text(), kStatusRunning);
    const double x1 = form->state().x1;
    const double v1 = form->state().v1;
    EXPECT_DOUBLE_EQ(x1, 200.0 + 20 * 40 * 0.033334);

    ui.Start1->trigger();
    EXPECT_TRUE(form->Timer1.isActive());
    EXPECT_EQ(form->state().x1, x1);
    RunFrames(*form, 1);
    EXPECT_DOUBLE_EQ(form->state().x1, x1 + v1 * 0.033334);
}

TEST_F(MainWindowTest, StopInSetUpChangesNothing) {
    const qint64 before = Frame().cacheKey();
    ui.Stop11->trigger();
    EXPECT_FALSE(form->Timer1.isActive());
    EXPECT_EQ(form->state().dt, 0.0);
    ExpectParameterControlsEnabled(true);
    EXPECT_EQ(ui.StaticText1->text(), kStatusStart);
    EXPECT_EQ(Frame().cacheKey(), before);
}

TEST_F(MainWindowTest, ClearWhileRunningKeepsTheTimerButResetsThePicture) {
    ui.suwakm1->setValue(3);
    ui.cbox1->setCurrentIndex(2);
    ui.Start1->trigger();
    RunFrames(*form, 150); // long enough for the balls to meet and bounce
    ASSERT_NE(form->state().px1, 200);
    ui.Wyczysc1->trigger();

    EXPECT_TRUE(form->Timer1.isActive());
    EXPECT_EQ(form->state().dt, 0.0);
    ExpectParameterControlsEnabled(true);
    EXPECT_EQ(ui.StaticText1->text(), kStatusCleared);
    EXPECT_EQ(form->state().collided, 0);
    EXPECT_EQ(form->state().v1, 40.0);
    EXPECT_EQ(form->state().v2, -30.0);
    EXPECT_EQ(form->state().r1, 14);
    // The coefficient is the one the box still shows.
    EXPECT_EQ(ui.cbox1->currentIndex(), 2);
    EXPECT_EQ(form->state().e, 0.5);

    RunFrames(*form, 5);
    EXPECT_EQ(form->state().px1, 200);
    EXPECT_EQ(form->state().px2, 370);
    EXPECT_EQ(At(Frame(), 200 - 14, 125), kulomir::clRed);
    EXPECT_EQ(At(Frame(), 360, 125), kulomir::clBlue);
    EXPECT_EQ(At(Frame(), 340, 122), kulomir::clBlue);

    // The parameters can be changed again, and Start runs from the reset.
    ui.suwakv2->setValue(-6);
    EXPECT_EQ(At(Frame(), 310, 122), kulomir::clBlue);
    ui.Start1->trigger();
    RunFrames(*form, 1);
    EXPECT_DOUBLE_EQ(form->state().x2, 370.0 - 60 * 0.033334);
}

TEST_F(MainWindowTest, ClearFromPausedReturnsToSetUp) {
    ui.Start1->trigger();
    RunFrames(*form, 10);
    ui.Stop11->trigger();
    ui.Wyczysc1->trigger();
    EXPECT_FALSE(form->Timer1.isActive());
    EXPECT_EQ(form->state().dt, 0.0);
    EXPECT_EQ(form->state().x1, 200.0);
    ExpectParameterControlsEnabled(true);
    EXPECT_EQ(ui.StaticText1->text(), kStatusCleared);
}

TEST_F(MainWindowTest, KoniecEndsTheEventLoopAtOnceWithStatusZero) {
    ui.Start1->trigger();
    QTimer::singleShot(50, ui.Koniec1, &QAction::trigger);
    const int status = QApplication::exec();
    EXPECT_EQ(status, 0);
    // Ended without closing the window first.
    EXPECT_TRUE(form->isVisible());
}

} // namespace

namespace {

// The help menu's commands open a fresh modal window each time, owned by the
// main window; the animation goes on behind it and the window is gone after.
TEST_F(MainWindowTest, HelpWindowsAreModalAndTheAnimationGoesOnBehindThem) {
    struct Command {
        QAction* action;
        QString title;
    };
    const Command commands[] = {{ui.Opisprogramu1, QStringLiteral("Opis programu")},
                                {ui.Oprogramie1, QStringLiteral("O programie")}};
    form->Start1Click();
    for (const Command& c : commands) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(c.title.toStdString());
            const double x1Before = form->state().x1;
            QString seenTitle;
            QWidget* seenOwner = nullptr;
            double x1WhileOpen = x1Before;
            QTimer::singleShot(0, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                ASSERT_NE(modal, nullptr);
                seenTitle = modal->windowTitle();
                seenOwner = modal->parentWidget();
                // The timer's ticks go on inside the modal loop.
                EXPECT_TRUE(QTest::qWaitFor([&] { return form->state().x1 > x1Before; }, kulomir::test::kWaitLimitMs));
                x1WhileOpen = form->state().x1;
                QTest::keyClick(modal, Qt::Key_Return);
            });
            c.action->trigger();
            EXPECT_EQ(seenTitle, c.title);
            EXPECT_EQ(seenOwner, form.get());
            EXPECT_GT(x1WhileOpen, x1Before);
            EXPECT_EQ(form->findChildren<QDialog*>().size(), 0) << "the window was not destroyed";
        }
    }
}

} // namespace
