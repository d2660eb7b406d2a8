// The presentation window for a projector on the offscreen platform: F11
// opens it full screen, it replays the main window's drawing list scaled to
// the screen, shows the labels' texts, and its keys run Start, Stop and
// Wyczyść; Escape closes it and the main window stays as designed.
#include "app/Unit1.h"
#include "app/presentation.h"
#include "form1_controls.h"
#include "paint/frame.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PresentationTest, F11ShowsThePictureAloneScaledToTheScreenAndItsKeysRunTheCommands) {
    auto form = std::make_unique<TForm1>();
    Form1Controls ui{form.get()};
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QSize designed = form->size();
    QTest::keyClick(form.get(), Qt::Key_F11);
    TPresentation* shown = form->Presentation();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->isFullScreen());
    EXPECT_EQ(form->size(), designed) << "the main window stays as designed";

    // The picture fills the screen's width or the height above the lines,
    // keeping its shape; the bitmap is that size at the screen's ratio and
    // is the main window's drawing list replayed at that scale.
    const QRect picture = shown->pictureRect();
    const QSize screen = shown->size();
    EXPECT_TRUE(picture.width() >= screen.width() - 2 || picture.height() >= screen.height() * 3 / 4 - 2)
        << picture.width() << "x" << picture.height() << " in " << screen.width() << "x" << screen.height();
    EXPECT_NEAR(picture.width() * 250.0 / 570.0, picture.height(), 1.0);
    const qreal ratio = shown->devicePixelRatioF();
    const QImage& image = shown->image();
    EXPECT_NEAR(image.width(), picture.width() * ratio, 1.0);
    EXPECT_EQ(image, kulomir::PaintFrame(form->model().FrameCalls(), picture.width() / 570.0 * ratio));

    // Space starts, ticks move the balls and the picture follows; Space
    // stops; Backspace clears.
    QTest::keyClick(shown, Qt::Key_Space);
    for (int i = 0; i < 10; ++i)
        form->Timer1Timer();
    EXPECT_GT(form->state().x1, 200);
    EXPECT_EQ(shown->image(), kulomir::PaintFrame(form->model().FrameCalls(), picture.width() / 570.0 * ratio));
    QTest::keyClick(shown, Qt::Key_Space);
    const auto stopped = form->state().x1;
    EXPECT_FALSE(form->model().View().timerEnabled);
    QTest::keyClick(shown, Qt::Key_Space);
    EXPECT_TRUE(form->model().View().timerEnabled) << "Space again goes on";
    form->Timer1Timer();
    EXPECT_GT(form->state().x1, stopped);
    QTest::keyClick(shown, Qt::Key_Backspace);
    EXPECT_EQ(form->state().x1, 200);
    EXPECT_TRUE(ui.suwakv1->isEnabled());

    QTest::keyClick(shown, Qt::Key_Escape);
    EXPECT_FALSE(shown->isVisible());
}

// Without the key: "Pełny ekran" in the Pomoc menu, before the language,
// says what it does now, and the lines beneath the picture name the track
// bars' values as initial, apart from the picture's current ones.
TEST(PresentationTest, ThePomocMenuOpensAndClosesItAndItsLinesNameTheInitialValues) {
    auto form = std::make_unique<TForm1>();
    Form1Controls ui{form.get()};
    form->show();
    auto* help = form->findChild<QMenu*>(QStringLiteral("Pomoc1"));
    auto* entry = form->findChild<QAction*>(QStringLiteral("PelnyEkran1"));
    ASSERT_NE(help, nullptr);
    ASSERT_NE(entry, nullptr);
    QStringList order;
    for (const QAction* action : help->actions())
        order << (action->menu() != nullptr ? action->menu()->objectName() : action->objectName());
    EXPECT_EQ(order, (QStringList{QStringLiteral("Opisprogramu1"), QStringLiteral("Oprogramie1"),
                                  QStringLiteral("PelnyEkran1"), QStringLiteral("Skala1"), QStringLiteral("Jezyk1")}));
    EXPECT_EQ(entry->text(), QStringLiteral("Pełny ekran"));
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F11));
    entry->trigger();
    TPresentation* shown = form->Presentation();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    emit help->aboutToShow();
    EXPECT_EQ(entry->text(), QStringLiteral("Wyłącz pełny ekran"));

    ui.Start1->trigger();
    form->Timer1.stop();
    for (int i = 0; i < 70; ++i)
        form->Timer1Timer(); // past the collision: the picture says v1 = -3,00
    EXPECT_EQ(shown->lines(), (QStringList{QStringLiteral("Prędkości początkowe: v1 = 4,   v2 = -3"),
                                           QStringLiteral("Masy: m1 = 1,   m2 = 1"),
                                           QStringLiteral("Współczynnik restytucji: 1"), ui.StaticText1->text()}));

    entry->trigger();
    EXPECT_FALSE(shown->isVisible());
    emit help->aboutToShow();
    EXPECT_EQ(entry->text(), QStringLiteral("Pełny ekran"));
}

// A projector unplugged while the picture is on it: the window comes back,
// full screen, to the screen that is left.
TEST(PresentationTest, ItComesBackToAScreenThatIsThereWhenItsScreenIsGone) {
    auto form = std::make_unique<TForm1>();
    form->show();
    form->PresentationClick();
    TPresentation* shown = form->Presentation();
    ASSERT_NE(shown, nullptr);
    QScreen* left = QGuiApplication::primaryScreen();
    // Where the gone screen was, beside the one left.
    shown->showNormal();
    shown->setGeometry(left->geometry().translated(left->geometry().width(), 0));
    emit qGuiApp->screenRemoved(shown->screen());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->isFullScreen());
    EXPECT_TRUE(left->geometry().contains(shown->geometry().center())) << shown->geometry().x();
}

} // namespace
