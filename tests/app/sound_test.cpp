// "Dźwięk" on the desktop, offscreen: while it is off nothing of the sound
// is made (no knock player, the sound module and Qt Multimedia not even
// loaded, so no audio device opened); on,
// the knock queued at an event is the core's samples of that event's knock,
// again when the time line's cursor reaches it; the choice is remembered;
// and without a sound output (as here and on CI) the program goes on and
// the status line says so.
#include "app/Unit1.h"
#include "app/Unit4.h"
#include "app/knock_sound.h"
#include "core/knock.h"
#include "lang/tr.h"
#include "pomiary_window.h"
#include "run_frames.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using kulomir::Command;
using kulomir::KnockSound;

// Whether Qt Multimedia's library is in this process's memory.
bool MultimediaMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// The default run's first collision, on its 65th tick: ball 1 (m1 = 1)
// from 4 to -3, ball 2 from -3 to 4, e = 1.
constexpr int kTicksToCollision = 65;

kulomir::Knock DefaultCollisionKnock() {
    kulomir::EventRow row;
    row.kind = kulomir::StepEventKind::Collision;
    row.v1Before = 4, row.v2Before = -3, row.v1After = -3, row.v2After = 4;
    return kulomir::KnockOf(row, 1, 1.0);
}

class SoundTest : public PomiaryWindow {
  protected:
    SoundTest() {
        kulomir::ProgramSettings()->remove(QStringLiteral("dzwiek"));
        qputenv("KULOMIR_SOUND_MODULE", KULOMIR_SOUND_MODULE_PATH);
    }
    ~SoundTest() override { kulomir::ProgramSettings()->remove(QStringLiteral("dzwiek")); }

    QCheckBox* Dzwiek() const { return Child<QCheckBox>("dzwiek1"); }
    KnockSound* Player() const { return form->Sound(); }
    QString Remembered() const { return kulomir::ProgramSettings()->value(QStringLiteral("dzwiek")).toString(); }
    QString Status() const { return form->findChild<QLabel*>(QStringLiteral("StaticText1"))->text(); }
};

TEST_F(SoundTest, OffNothingOfTheSoundIsMade) {
    // Where no test before this one in the process turned the sound on, the
    // multimedia libraries must not have been loaded at all.
    const bool loadedBefore = KnockSound::ModuleLoaded();
    ASSERT_TRUE(Dzwiek()->isVisibleTo(pomiary));
    EXPECT_FALSE(Dzwiek()->isChecked());
    const QString status = Status();
    // A run through its first collision and wall bounces, and the time line.
    ui.Start1->trigger();
    RunFrames(*form, 300);
    ASSERT_GT(form->record().RowCount(), 2u);
    ui.Stop11->trigger();
    form->Do(Command::poczatek1Click);
    form->Do(Command::zdarzenieDalej1Click);
    form->Do(Command::zdarzenieDalej1Click);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_EQ(KnockSound::ModuleLoaded(), loadedBefore);
    if (!loadedBefore) {
        EXPECT_FALSE(MultimediaMapped());
    }
    EXPECT_EQ(form->model().View().knockSerial, 0);
    EXPECT_EQ(Remembered(), QString());
    EXPECT_NE(Status(), kulomir::Tr(kulomir::TextId::StatusNoSound));
    EXPECT_EQ(Status(), kulomir::Tr(kulomir::TextId::StatusRunning)) << status.toStdString();

    // On: the module and Qt Multimedia loaded. Off again: the player, and
    // any output it opened, are gone.
    const qsizetype children = form->children().size();
    Dzwiek()->click();
    ASSERT_NE(Player(), nullptr);
    EXPECT_TRUE(KnockSound::ModuleLoaded());
    EXPECT_TRUE(MultimediaMapped());
    Dzwiek()->click();
    EXPECT_EQ(Player(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->children().size(), children);
    EXPECT_EQ(Remembered(), QStringLiteral("0"));
}

TEST_F(SoundTest, OnTheCoresKnockIsQueuedAtTheCollisionAndAtTheCursor) {
    Dzwiek()->click();
    EXPECT_EQ(Remembered(), QStringLiteral("1"));
    ASSERT_NE(Player(), nullptr);
    const KnockSound* source = Player();
    if (!Player()->Playing()) {
        EXPECT_EQ(Status(), kulomir::Tr(kulomir::TextId::StatusNoSound));
    }
    const std::vector<float> collision = kulomir::KnockSamples(DefaultCollisionKnock(), source->SampleRate());
    ASSERT_FALSE(collision.empty());

    // At the slowest tempo the knock comes on the collision's own tick.
    form->Do(Command::tempo1Change, 2);
    ui.Start1->trigger();
    RunFrames(*form, kTicksToCollision - 1);
    EXPECT_TRUE(source->Queued().empty());
    RunFrames(*form, 1);
    EXPECT_EQ(source->Queued(), collision);

    // The right wall's knock replaces it on its tick; back at the start the
    // cursor's second PageDown lands on the collision, which knocks again.
    RunFrames(*form, 200);
    ASSERT_GT(form->record().RowCount(), 1u);
    EXPECT_NE(source->Queued(), collision);
    ui.Stop11->trigger();
    form->Do(Command::poczatek1Click);
    form->Do(Command::zdarzenieDalej1Click);
    EXPECT_NE(source->Queued(), collision);
    form->Do(Command::zdarzenieDalej1Click);
    EXPECT_EQ(source->Queued(), collision);
}

TEST_F(SoundTest, RememberedForTheNextStart) {
    Dzwiek()->click();
    form.reset();
    form = std::make_unique<TForm1>();
    EXPECT_NE(Player(), nullptr) << "on again at start-up";
    EXPECT_TRUE(form->model().Pomiary().sound);
    Form1Controls again{form.get()};
    again.Pomiary1->trigger();
    pomiary = form->Form4();
    EXPECT_TRUE(Dzwiek()->isChecked());
    Dzwiek()->click();
    EXPECT_EQ(Player(), nullptr);
    form.reset();
    form = std::make_unique<TForm1>();
    EXPECT_EQ(Player(), nullptr) << "off, remembered";
}

} // namespace
