// A seeded monkey: tens of thousands of random user actions on the window,
// with the invariants of the run states checked after every one of them
// against a model of the states kept by the test.
//
// KULOMIR_MONKEY_SEED and KULOMIR_MONKEY_ACTIONS replay or lengthen a run.
#include "app/Unit1.h"
#include "app/Unit4.h"
#include "app/measure_bar.h"
#include "core/number_text.h"
#include "form1_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifndef KULOMIR_MONKEY_DEFAULT_ACTIONS
#define KULOMIR_MONKEY_DEFAULT_ACTIONS 30000
#endif

namespace {

enum class Mode { SetUp, Running, Paused, Cleared }; // Cleared: Clear while running

const char* Name(Mode m) {
    switch (m) {
    case Mode::SetUp:
        return "Set-up";
    case Mode::Running:
        return "Running";
    case Mode::Paused:
        return "Paused";
    case Mode::Cleared:
        return "Clear while running";
    }
    return "?";
}

unsigned EnvOr(const char* name, unsigned fallback) {
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

class Monkey {
  public:
    explicit Monkey(unsigned seed) : rng_(seed) {}

    // Runs n actions; returns the first broken invariant, or an empty string.
    // Every tick of a run of ticks counts as an action.
    std::string Run(int n) {
        while (done_ < n) {
            std::string broken = Act();
            if (broken.empty())
                broken = Check();
            if (!broken.empty())
                return broken;
        }
        return {};
    }

    int Collisions() const { return collisions_; }
    int Stops() const { return stops_; }
    int Bounces() const { return bounces_; }

    std::string Actions() const {
        std::ostringstream out;
        for (size_t i = 0; i < actions_.size(); ++i)
            out << actions_[i] << ((i + 1) % 20 == 0 ? "\n" : " ");
        return out.str();
    }

  private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Returns a broken invariant found inside a burst of ticks.
    // "T12": appended, as GCC 12 at -O3 warns of an overlapping copy (a
    // false -Wrestrict) in an inlined "T" + std::to_string(n).
    static std::string Tagged(const char* tag, int number) {
        std::string text = tag;
        text += std::to_string(number);
        return text;
    }

    std::string Act() {
        Form1Controls ui{&form_};
        QSlider* const bars[] = {ui.suwakv1, ui.suwakv2, ui.suwakm1, ui.suwakm2};
        const char* const barNames[] = {"v1", "v2", "m1", "m2"};
        const int kind = Uniform(0, 109);
        std::string a;
        if (kind >= 100)
            return ActPomiary(kind);
        if (kind < 50) {
            // A run of ticks, long enough to reach the walls and the other
            // ball. Ticks come only while the timer runs.
            const int n = Uniform(1, 80);
            actions_.push_back(Tagged("T", n));
            ++done_;
            for (int i = 0; i < n && form_.Timer1.isActive(); ++i, ++done_) {
                std::string broken = Tick([this] { form_.Timer1Timer(); });
                if (!broken.empty())
                    return broken;
            }
            return {};
        } else if (kind < 60) {
            // A drag: only an enabled track bar follows the mouse.
            const int b = Uniform(0, 3);
            const int to = Uniform(bars[b]->minimum(), bars[b]->maximum());
            a = std::string(barNames[b]) + "=" + std::to_string(to);
            if (bars[b]->isEnabled())
                bars[b]->setValue(to);
        } else if (kind < 66) {
            // A key on a track bar; a disabled one ignores it by itself.
            static const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                           Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
            const int b = Uniform(0, 3);
            const int k = Uniform(0, 5);
            a = std::string(barNames[b]) + "k" + std::to_string(k);
            QTest::keyClick(bars[b], keys[k]);
        } else if (kind < 72) {
            const int entry = Uniform(0, 4);
            a = Tagged("e", entry);
            if (ui.cbox1->isEnabled())
                ui.cbox1->setCurrentIndex(entry);
        } else if (kind < 90) {
            a = "Start";
            ui.Start1->trigger();
            mode_ = Mode::Running;
            status_ = Status::Running;
        } else if (kind < 96) {
            a = "Stop";
            ui.Stop11->trigger();
            if (mode_ == Mode::Running)
                mode_ = Mode::Paused;
            else if (mode_ == Mode::Cleared)
                mode_ = Mode::SetUp;
        } else {
            a = "Clear";
            ui.Wyczysc1->trigger();
            mode_ = (mode_ == Mode::Running || mode_ == Mode::Cleared) ? Mode::Cleared : Mode::SetUp;
            status_ = Status::Cleared;
        }
        actions_.push_back(a);
        ++done_;
        return {};
    }

    // One tick, by the timer or by Krok; a collision stops a running timer
    // when "Zatrzymaj przy zderzeniu" is on.
    template <typename F> std::string Tick(F tick) {
        const kulomir::TSimState before = form_.state();
        const std::size_t rows = form_.record().Rows().size();
        tick();
        const kulomir::TSimState& after = form_.state();
        collisions_ += before.collided == 0 && after.collided == 1 ? 1 : 0;
        bounces_ += (before.v1 * after.v1 < 0.0 && after.collided == 0) ? 1 : 0;
        bool collided = false;
        for (std::size_t r = rows; r < form_.record().Rows().size(); ++r)
            collided |= form_.record().Row(r).kind == kulomir::StepEventKind::Collision;
        if (collided && stopAtCollision_ && mode_ == Mode::Running) {
            mode_ = Mode::Paused;
            ++stops_;
        }
        return Check();
    }

    // The "Pomiary" window's actions, through its controls while it is open.
    std::string ActPomiary(int kind) {
        TForm4* pomiary = form_.Form4() != nullptr && form_.Form4()->isVisible() ? form_.Form4() : nullptr;
        const auto child = [pomiary](const char* name) { return pomiary->findChild<QWidget*>(QLatin1String(name)); };
        std::string a;
        if (kind == 100) {
            a = "Pomiary";
            Form1Controls(&form_).Pomiary1->trigger();
        } else if (kind <= 103) {
            a = "Krok";
            // With the timer off, Krok leaves the window paused (from
            // Set-up after doing what Start does); with it on, nothing.
            if (!form_.Timer1.isActive()) {
                mode_ = Mode::Paused;
                status_ = Status::Running;
            }
            actions_.push_back(a);
            ++done_;
            if (pomiary != nullptr)
                return Tick([&] { QTest::mouseClick(static_cast<QPushButton*>(child("Krok1")), Qt::LeftButton); });
            return Tick([&] { form_.Krok1Click(); });
        } else if (kind == 104) {
            tempo_ = Uniform(0, 2);
            a = "tempo" + std::to_string(tempo_);
            if (pomiary != nullptr)
                static_cast<QComboBox*>(child("tempo1"))->setCurrentIndex(tempo_);
            else
                form_.tempo1Change(tempo_);
        } else if (kind <= 106) {
            stopAtCollision_ = !stopAtCollision_;
            a = stopAtCollision_ ? "stop-on" : "stop-off";
            if (pomiary != nullptr)
                static_cast<QCheckBox*>(child("zatrzymaj1"))->setChecked(stopAtCollision_);
            else
                form_.zatrzymaj1Click(stopAtCollision_);
        } else if (kind == 107) {
            a = "srodek";
            if (pomiary != nullptr) {
                auto* box = static_cast<QCheckBox*>(child("srodek1"));
                box->setChecked(!box->isChecked());
            } else {
                form_.srodek1Click(!form_.showsCentreOfMass());
            }
        } else if (kind == 108) {
            a = "Kopiuj";
            if (pomiary != nullptr) {
                QTest::mouseClick(static_cast<QPushButton*>(child("Kopiuj1")), Qt::LeftButton);
                const auto lines = QApplication::clipboard()->text().count(QLatin1Char('\n'));
                if (lines != static_cast<qsizetype>(form_.record().Rows().size()) + 1)
                    return "Kopiuj gave " + std::to_string(lines) + " lines for " +
                           std::to_string(form_.record().Rows().size()) + " rows";
            }
        } else {
            a = "close Pomiary";
            if (pomiary != nullptr)
                pomiary->close();
        }
        actions_.push_back(a);
        ++done_;
        return {};
    }

    std::string Check() const {
        const Form1Controls ui{&form_};
        const kulomir::TSimState& s = form_.state();
        std::ostringstream err;
        const bool timerOn = mode_ == Mode::Running || mode_ == Mode::Cleared;
        const bool moving = mode_ == Mode::Running || mode_ == Mode::Paused;
        const bool enabled = mode_ == Mode::SetUp || mode_ == Mode::Cleared;
        if (form_.Timer1.isActive() != timerOn)
            err << "timer " << form_.Timer1.isActive() << "; ";
        if (s.dt != (moving ? 0.033334 : 0.0))
            err << "dt " << s.dt << "; ";
        for (const QWidget* w : {static_cast<const QWidget*>(ui.suwakv1), static_cast<const QWidget*>(ui.suwakv2),
                                 static_cast<const QWidget*>(ui.suwakm1), static_cast<const QWidget*>(ui.suwakm2),
                                 static_cast<const QWidget*>(ui.cbox1)})
            if (w->isEnabled() != enabled)
                err << w->objectName().toStdString() << " enabled " << w->isEnabled() << "; ";
        const QString statusText = status_ == Status::Initial ? QStringLiteral("Ustaw parametry i nasiśnij Start")
                                   : status_ == Status::Running
                                       ? QStringLiteral("Aby zmienić parametry najpierw \"Wyczyść\" wykres")
                                       : QStringLiteral("Ustaw parametry i nasiśnij \"Start\"");
        if (ui.StaticText1->text() != statusText)
            err << "status \"" << ui.StaticText1->text().toStdString() << "\"; ";

        const std::pair<const QLabel*, const QSlider*> labels[] = {
            {ui.Label2, ui.suwakv1}, {ui.Label4, ui.suwakv2}, {ui.Label6, ui.suwakm1}, {ui.Label8, ui.suwakm2}};
        for (const auto& [label, bar] : labels)
            if (label->text().toStdString() != kulomir::IntToStr(bar->value()))
                err << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\" for "
                    << bar->value() << "; ";
        if (s.m1 != ui.suwakm1->value() || s.m2 != ui.suwakm2->value())
            err << "masses " << s.m1 << "," << s.m2 << "; ";
        if (s.r1 != 2 * s.m1 + 8 || s.r2 != 2 * s.m2 + 8)
            err << "radii " << s.r1 << "," << s.r2 << "; ";
        if (s.e != 0.25 * ui.cbox1->currentIndex())
            err << "e " << s.e << " for entry " << ui.cbox1->currentIndex() << "; ";
        for (double v : {s.x1, s.x2, s.v1, s.v2})
            if (!std::isfinite(v))
                err << "not finite; ";
        if (s.px1 != std::nearbyint(s.x1) || s.px2 != std::nearbyint(s.x2))
            err << "drawn positions " << s.px1 << "," << s.px2 << " for " << s.x1 << "," << s.x2 << "; ";
        // Without a time step nothing moves: the balls stand at the start
        // with the velocities of the track bars.
        if (!moving && (s.x1 != 200.0 || s.x2 != 370.0 || s.v1 != 10.0 * ui.suwakv1->value() ||
                        s.v2 != 10.0 * ui.suwakv2->value()))
            err << "not at rest at the start: " << s.x1 << "," << s.x2 << " v " << s.v1 << "," << s.v2 << "; ";
        if (ui.wykres1->frame().size() != QSize(570, 250))
            err << "frame size; ";
        // Pomiary: the tempo's interval, the run's record, and the bars of an
        // open window.
        const int intervals[] = {30, 60, 120};
        if (form_.Timer1.interval() != intervals[tempo_])
            err << "interval " << form_.Timer1.interval() << " for tempo " << tempo_ << "; ";
        if (form_.stopsAtCollision() != stopAtCollision_)
            err << "stop at collision " << form_.stopsAtCollision() << "; ";
        if (!moving && (form_.record().Frame() != 0 || !form_.record().Rows().empty()))
            err << "a record before Start: " << form_.record().Frame() << " ticks; ";
        if (const TForm4* pomiary = form_.Form4(); pomiary != nullptr && pomiary->isVisible()) {
            const auto* bar = pomiary->findChild<const kulomir::TMeasureBar*>(QStringLiteral("pasek1"));
            if (bar == nullptr || std::fabs(bar->value() - s.m1 * s.v1 / 10.0) > 1e-9)
                err << "bar of ball 1's momentum " << (bar != nullptr ? bar->value() : 0.0) << "; ";
        }
        const std::string e = err.str();
        return e.empty() ? e : std::string("in ") + Name(mode_) + ": " + e;
    }

    enum class Status { Initial, Running, Cleared };

    std::mt19937 rng_;
    TForm1 form_;
    Mode mode_ = Mode::SetUp;
    Status status_ = Status::Initial;
    std::vector<std::string> actions_;
    int done_ = 0;
    int collisions_ = 0; // collisions applied during the run
    int bounces_ = 0;    // wall bounces of ball 1
    int stops_ = 0;      // stops at a collision
    int tempo_ = 0;      // 1x, 1/2x, 1/4x
    bool stopAtCollision_ = false;
};

TEST(MonkeyTest, RandomActionsKeepTheRunStatesConsistent) {
    const unsigned seed = EnvOr("KULOMIR_MONKEY_SEED", 20260101u);
    const int actions = static_cast<int>(EnvOr("KULOMIR_MONKEY_ACTIONS", KULOMIR_MONKEY_DEFAULT_ACTIONS));
    Monkey monkey(seed);
    const std::string broken = monkey.Run(actions);
    // The run went far enough to reach the walls and the collisions.
    std::cout << "collisions " << monkey.Collisions() << ", wall bounces of ball 1 " << monkey.Bounces()
              << ", stops at a collision " << monkey.Stops() << "\n";
    EXPECT_GT(monkey.Collisions(), actions / 3000);
    EXPECT_GT(monkey.Bounces(), actions / 3000);
    EXPECT_GT(monkey.Stops(), 0);
    EXPECT_EQ(broken, "") << "seed " << seed << " (KULOMIR_MONKEY_SEED to replay); actions:\n" << monkey.Actions();
}

} // namespace
