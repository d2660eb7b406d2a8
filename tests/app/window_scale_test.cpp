// The desktop's "Powiększenie okien" in the Pomoc menu: a choice is
// remembered and taken as Qt's scale factor at the next start, the note says
// so until then, and the user's own scale factor is left alone.
#include "app/Unit1.h"
#include "app/window_scale_menu.h"
#include "lang/tr.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the scale menu through a real TForm1 and the program's settings, with no menu opened on
// screen: each test of the menu's state emits aboutToShow by hand before reading it. Entries are
// looked up by object name with no null check, so a renamed action crashes the test instead of
// failing it. Both tests share the windowScale key with whatever ran before them, so each puts it
// in a known state first and removes it at the end.
QAction* Entry(const TForm1& form, const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }

TEST(WindowScaleMenu, AChoiceIsRememberedCheckedAndNotedForTheNextStart) {
    // A choice left over from an earlier run would break the check of the default below.
    kulomir::ProgramSettings()->remove(QStringLiteral("windowScale"));
    auto form = std::make_unique<TForm1>();
    auto* menu = form->findChild<QMenu*>(QStringLiteral("Skala1"));
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    QStringList texts;
    // Hidden entries are skipped, so the note must not show while nothing new has been chosen.
    for (const QAction* action : menu->actions())
        if (action->isVisible())
            texts << action->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("1×"), QStringLiteral("1,25×"), QStringLiteral("1,5×"),
                                  QStringLiteral("2×")}));
    EXPECT_TRUE(Entry(*form, "Skala_1")->isChecked()) << "the designed size by default";

    // Object names and the stored value use a point, "1.5", whatever the comma in the visible text
    // "1,5×".
    Entry(*form, "Skala_1.5")->trigger();
    EXPECT_EQ(kulomir::ProgramSettings()->value(QStringLiteral("windowScale")).toString(), QStringLiteral("1.5"));
    emit menu->aboutToShow();
    EXPECT_TRUE(Entry(*form, "Skala_1.5")->isChecked());
    EXPECT_TRUE(Entry(*form, "Skala_pozniej")->isVisible());
    EXPECT_FALSE(Entry(*form, "Skala_pozniej")->isEnabled());
    EXPECT_EQ(Entry(*form, "Skala_pozniej")->text(), QStringLiteral("Nowe powiększenie od następnego uruchomienia"));

    // A new window, as at the next start, checks the remembered choice.
    form = std::make_unique<TForm1>();
    emit form->findChild<QMenu*>(QStringLiteral("Skala1"))->aboutToShow();
    EXPECT_TRUE(Entry(*form, "Skala_1.5")->isChecked());

    Entry(*form, "Skala_1")->trigger();
    emit form->findChild<QMenu*>(QStringLiteral("Skala1"))->aboutToShow();
    EXPECT_FALSE(Entry(*form, "Skala_pozniej")->isVisible()) << "back to the scale of this run";
    kulomir::ProgramSettings()->remove(QStringLiteral("windowScale"));
}

TEST(WindowScaleMenu, TheRememberedChoiceBecomesQtsScaleFactorUnlessTheUserSetOne) {
    // The value alone cannot tell an unset variable from an empty one, as qgetenv returns an empty
    // array for both; hence the flag beside it.
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    const bool was = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    kulomir::ProgramSettings()->setValue(QStringLiteral("windowScale"), QStringLiteral("2"));
    qunsetenv("QT_SCALE_FACTOR");
    kulomir::ApplyRememberedWindowScale();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    // The setting still holds 2 here, so reading 1.75 back shows that the variable wins.
    qputenv("QT_SCALE_FACTOR", "1.75");
    kulomir::ApplyRememberedWindowScale();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.75"));
    kulomir::ProgramSettings()->remove(QStringLiteral("windowScale"));
    if (was)
        qputenv("QT_SCALE_FACTOR", before);
    else
        qunsetenv("QT_SCALE_FACTOR");
    kulomir::ApplyRememberedWindowScale();
}

} // namespace
