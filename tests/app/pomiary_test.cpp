// The "Pomiary" window with the main window on the offscreen platform: the
// menu command that opens it, the bars after every tick, the events table
// against the renderer's --log, Kopiuj and "Zapisz CSV...", Tempo, Krok,
// "Zatrzymaj przy zderzeniu", and its names for screen readers.
#include "app/Unit1.h"
#include "app/Unit4.h"
#include "app/measure_bar.h"
#include "control_texts.h"
#include "form1_controls.h"
#include "paint/frame.h"
#include "pomiary_window.h"
#include "run_frames.h"
#include "support/wait_limit.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "lang/tr.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const QString kStatusRunning = QStringLiteral("Aby zmienić parametry najpierw \"Wyczyść\" wykres");

// The separator of the windows' language: the core's decision, a comma for
// Polish whatever the tester's locale.
QString Sep() { return QString::fromUtf8(kulomir::DecimalSeparator(kulomir::CurrentLanguage()).data()); }
QString Number(double value) { return QString::fromStdString(kulomir::MeasurementText(value, Sep().toStdString())); }

// A spreadsheet's reading of a saved file: UTF-8 after its byte order mark,
// lines ending in CR LF, fields between `separator`s, a field in quotes
// holding separators, line breaks and doubled quotes. Fails the test where
// the file is not so.
std::vector<QStringList> ReadCsv(const QByteArray& bytes, QChar separator) {
    std::vector<QStringList> lines;
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "no byte order mark";
    const QString text = QString::fromUtf8(bytes.mid(3));
    QStringList line;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            line << field;
            field.clear();
        } else if (c == QLatin1Char('\r')) {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) << "CR without LF at " << i;
            ++i;
            line << field;
            field.clear();
            lines.push_back(line);
            line.clear();
        } else {
            EXPECT_NE(c, QLatin1Char('\n')) << "a line ending in LF alone at " << i;
            field += c;
        }
    }
    EXPECT_TRUE(field.isEmpty() && line.isEmpty()) << "the last line has no CR LF";
    return lines;
}

// The field separator a spreadsheet expects beside the decimal separator:
// a semicolon under a decimal comma, else a comma.
QChar CsvSeparator() { return Sep() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(','); }

class PomiaryTest : public PomiaryWindow {
  protected:
    kulomir::TMeasureBar* Bar(int i) const {
        return Child<kulomir::TMeasureBar>(QStringLiteral("pasek%1").arg(i).toLatin1().constData());
    }
    // Track bars and restitution entry, then Start.
    void SetUpAndStart(int v1, int v2, int m1, int m2, int entry) {
        ui.suwakv1->setValue(v1);
        ui.suwakv2->setValue(v2);
        ui.suwakm1->setValue(m1);
        ui.suwakm2->setValue(m2);
        ui.cbox1->setCurrentIndex(entry);
        ui.Start1->trigger();
    }
};

TEST_F(PomiaryTest, MenuCommandOpensOneNonModalWindowAndBringsItBack) {
    ASSERT_NE(pomiary, nullptr);
    EXPECT_TRUE(pomiary->isVisible());
    EXPECT_EQ(pomiary->windowTitle(), QStringLiteral("Pomiary"));
    EXPECT_FALSE(pomiary->isModal());
    EXPECT_TRUE(pomiary->isWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The main window goes on taking input and running.
    ui.Start1->trigger();
    EXPECT_TRUE(form->Timer1.isActive());
    pomiary->close();
    EXPECT_FALSE(pomiary->isVisible());
    ui.Pomiary1->trigger();
    EXPECT_EQ(form->Form4(), pomiary);
    EXPECT_TRUE(pomiary->isVisible());
    // The picture keeps its frame size and the options are off.
    EXPECT_FALSE(Child<QCheckBox>("srodek1")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>("zatrzymaj1")->isChecked());
    EXPECT_EQ(Child<QComboBox>("tempo1")->currentIndex(), 0);
}

TEST_F(PomiaryTest, BarsShowMomentumAndEnergyOfThePaintedVelocitiesAfterEveryTick) {
    const struct { int v1, v2, m1, m2, entry; } runs[] = {{4, -3, 1, 1, 4}, {6, -2, 2, 5, 0}, {-5, 3, 4, 1, 2}};
    for (const auto& run : runs) {
        SCOPED_TRACE(::testing::Message()
                     << run.v1 << "," << run.v2 << "," << run.m1 << "," << run.m2 << "," << run.entry);
        ui.Wyczysc1->trigger();
        SetUpAndStart(run.v1, run.v2, run.m1, run.m2, run.entry);
        int changes = 0;
        QString before = Bar(1)->text();
        for (int tick = 0; tick < 400; ++tick) {
            form->Timer1Timer();
            const kulomir::TSimState& s = form->state();
            const double w1 = s.v1 / 10.0;
            const double w2 = s.v2 / 10.0;
            const double expected[] = {s.m1 * w1,          s.m2 * w2,          s.m1 * w1 + s.m2 * w2,
                                       s.m1 * w1 * w1 / 2, s.m2 * w2 * w2 / 2, (s.m1 * w1 * w1 + s.m2 * w2 * w2) / 2};
            for (int i = 1; i <= 6; ++i) {
                ASSERT_NEAR(Bar(i)->value(), expected[i - 1], 1e-9) << "bar " << i << " tick " << tick;
                ASSERT_EQ(Bar(i)->text(), Number(Bar(i)->value())) << "bar " << i;
            }
            changes += Bar(1)->text() != before;
            before = Bar(1)->text();
        }
        EXPECT_GT(changes, 0) << "ball 1's momentum never changed";
    }
    // The default numbers by hand: p = 1 x 4 and 1 x (-3), E = 8 and 4.5.
    ui.Wyczysc1->trigger();
    SetUpAndStart(4, -3, 1, 1, 4);
    form->Timer1Timer();
    const char* const texts[] = {"4.00", "-3.00", "1.00", "8.00", "4.50", "12.50"};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(Bar(i)->text(), QString::fromLatin1(texts[i - 1]).replace(QLatin1Char('.'), Sep())) << i;
    // Signed momentum bars point down for a negative value.
    EXPECT_GT(Bar(1)->barLength(), 0);
    EXPECT_LT(Bar(2)->barLength(), 0);
}

// The energy's two parts beside the system's: by hand for the default run
// with e = 0.5 (p = 1, M = 2, v1 - v2 = 7: Eśm = 0.25, Ewewn = 12.25, and
// after the collision Ewewn / 4), and at every tick their sum is E.
TEST_F(PomiaryTest, TheEnergysPartsStandBesideItsBarAndAddUpToIt) {
    SetUpAndStart(4, -3, 1, 1, 2);
    form->Timer1Timer();
    EXPECT_EQ(Bar(7)->text(), QStringLiteral("0.25").replace(QLatin1Char('.'), Sep()));
    EXPECT_EQ(Bar(8)->text(), QStringLiteral("12.25").replace(QLatin1Char('.'), Sep()));
    EXPECT_EQ(Bar(7)->accessibleName(), QStringLiteral("Energia kinetyczna ruchu środka masy"));
    for (int tick = 2; tick <= 400; ++tick) {
        form->Timer1Timer();
        ASSERT_NEAR(Bar(7)->value() + Bar(8)->value(), Bar(6)->value(), 1e-12) << tick;
        ASSERT_EQ(Bar(7)->text(), Number(Bar(7)->value()));
        if (tick == 65) {
            EXPECT_NEAR(Bar(8)->value(), 3.0625, 1e-12);
        }
    }
}

// "Strzałki" and "Układ środka masy" give their commands and show what the
// model holds; the picture is the model's list painted, and with v and the
// box unticked again it is the picture without them.
TEST_F(PomiaryTest, TheArrowsBoxAndTheCentreOfMasssFrameDrawTheModelsPicture) {
    SetUpAndStart(4, -3, 1, 1, 4);
    RunFrames(*form, 65);
    ui.Stop11->trigger();
    const QImage plain = ui.wykres1->frame();
    auto* arrows = Child<QComboBox>("strzalki1");
    auto* frame = Child<QCheckBox>("ukladSrodkaMasy1");
    ASSERT_EQ(arrows->count(), 3);
    EXPECT_EQ(arrows->itemText(2), QStringLiteral("zmiana pędu Δp"));
    arrows->setCurrentIndex(2);
    frame->setChecked(true);
    const kulomir::PomiaryView view = form->model().Pomiary();
    EXPECT_EQ(view.arrowsEntry, 2);
    EXPECT_TRUE(view.centreOfMassFrame);
    EXPECT_EQ(ui.wykres1->frame(), kulomir::PaintFrame(form->model().FrameCalls()));
    EXPECT_NE(ui.wykres1->frame(), plain);
    arrows->setCurrentIndex(0);
    frame->setChecked(false);
    EXPECT_EQ(ui.wykres1->frame(), plain);
}

TEST_F(PomiaryTest, StopAtCollisionStopsTheDefaultRunAtFrame65ShowingItsVelocities) {
    Child<QCheckBox>("zatrzymaj1")->setChecked(true);
    ui.Start1->trigger();
    int ticks = 0;
    while (form->Timer1.isActive() && ticks < 1000) {
        form->Timer1Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 65);
    EXPECT_EQ(form->record().Frame(), 65);
    EXPECT_EQ(ui.wykres1->accessibleDescription(),
              QStringLiteral("Kula 1: v = %1; kula 2: v = %2").arg(Number(-3.0), Number(4.0)));
    EXPECT_EQ(Bar(1)->text(), Number(-3.0));
    EXPECT_EQ(Bar(2)->text(), Number(4.0));
    // Paused: the controls stay locked, Start goes on from there.
    EXPECT_FALSE(ui.suwakv1->isEnabled());
    EXPECT_EQ(ui.StaticText1->text(), kStatusRunning);
    const kulomir::TSimState stopped = form->state();
    ui.Start1->trigger();
    EXPECT_TRUE(form->Timer1.isActive());
    form->Timer1Timer();
    EXPECT_TRUE(form->Timer1.isActive()) << "the latch keeps the same collision from stopping it again";
    EXPECT_GT(form->state().x2, stopped.x2);
}

TEST_F(PomiaryTest, KrokIsOneTickAndFromSetUpFirstDoesWhatStartDoes) {
    TForm1 reference;
    Form1Controls(&reference).Start1->trigger();
    reference.Timer1.stop();
    QPushButton* krok = Child<QPushButton>("Krok1");
    for (int i = 1; i <= 70; ++i) {
        QTest::mouseClick(krok, Qt::LeftButton);
        reference.Timer1Timer();
        ASSERT_EQ(form->state().x1, reference.state().x1) << "step " << i;
        ASSERT_EQ(form->state().x2, reference.state().x2);
        ASSERT_EQ(form->state().v1, reference.state().v1);
        ASSERT_EQ(form->state().v2, reference.state().v2);
    }
    EXPECT_FALSE(form->Timer1.isActive());
    EXPECT_FALSE(ui.suwakv1->isEnabled());
    EXPECT_FALSE(ui.cbox1->isEnabled());
    EXPECT_EQ(ui.StaticText1->text(), kStatusRunning);
    EXPECT_EQ(form->record().Frame(), 70);
    EXPECT_EQ(form->record().Rows().size(), 1u);
    // While the timer runs there is no single step.
    ui.Start1->trigger();
    form->Timer1Timer();
    EXPECT_FALSE(krok->isEnabled());
    const double x1 = form->state().x1;
    form->Krok1Click();
    EXPECT_EQ(form->state().x1, x1);
}

TEST_F(PomiaryTest, TempoChangesTheIntervalOnlyAndKeepsARunningTimerRunning) {
    QComboBox* tempo = Child<QComboBox>("tempo1");
    ASSERT_EQ(tempo->count(), 3);
    EXPECT_EQ(tempo->itemText(0), QStringLiteral("1×"));
    EXPECT_EQ(tempo->itemText(1), QStringLiteral("½×"));
    EXPECT_EQ(tempo->itemText(2), QStringLiteral("¼×"));
    // Real ticks at 1/4x give the same states as the 1x ticks of another
    // window.
    TForm1 reference;
    Form1Controls(&reference).Start1->trigger();
    reference.Timer1.stop();
    RunFrames(reference, 10);
    ui.Start1->trigger();
    RunFrames(*form, 10);
    const kulomir::TSimState before = form->state();
    const int intervals[] = {30, 60, 120};
    QElapsedTimer clock;
    for (int entry : {2, 1, 0, 2}) {
        tempo->setCurrentIndex(entry);
        clock.start(); // a new interval starts the timer's time anew
        EXPECT_EQ(form->Timer1.interval(), intervals[entry]);
        EXPECT_TRUE(form->Timer1.isActive());
    }
    EXPECT_EQ(form->state().x1, before.x1);
    // Three ticks, however long a busy machine makes them take. A load
    // makes a tick late and the next one then early, but none comes before
    // its time: k ticks take at least k x 120 ms from the last change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->record().Frame() - 10 >= 3; }, kulomir::test::kWaitLimitMs));
    form->Timer1.stop();
    const long long ticks = form->record().Frame() - 10;
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, clock.elapsed() / 120 + 1) << "ticks closer together than 120 ms";
    for (long long i = 0; i < ticks; ++i)
        reference.Timer1Timer();
    EXPECT_EQ(form->state().x1, reference.state().x1);
    EXPECT_EQ(form->state().x2, reference.state().x2);
}

// The renderer's --log of the same parameters and ticks, byte for byte.
QByteArray RendererLog(const QString& dir, const QStringList& parameters, int frames) {
    const QString path = dir + QStringLiteral("/render.csv");
    QProcess render;
    render.start(QStringLiteral(KULOMIR_RENDER_PROGRAM),
                 parameters + QStringList{QStringLiteral("--frames"), QString::number(frames), QStringLiteral("--log"),
                                          path, QStringLiteral("--force")});
    EXPECT_TRUE(render.waitForFinished(60000));
    EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST_F(PomiaryTest, EventsTableIsTheRenderersLogAndItsCsvIsTheTable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The table is a view over the core's rows: its cells through its model.
    QAbstractItemModel* table = Child<QTableView>("tabela1")->model();
    const auto cell = [table](int r, int c) { return table->index(r, c).data().toString(); };
    const struct {
        int v1, v2, m1, m2, entry;
        const char* e;
        int frames;
    } runs[] = {{4, -3, 1, 1, 4, "1", 700}, {6, -2, 5, 2, 1, "0.25", 900}, {1, 0, 5, 3, 0, "0", 1200}};
    for (const auto& run : runs) {
        SCOPED_TRACE(::testing::Message() << run.v1 << "," << run.v2 << "," << run.m1 << "," << run.m2 << "," << run.e);
        ui.Wyczysc1->trigger();
        SetUpAndStart(run.v1, run.v2, run.m1, run.m2, run.entry);
        RunFrames(*form, run.frames);
        const QString path = dir.filePath(QStringLiteral("window.csv"));
        ASSERT_EQ(pomiary->SaveEventCsv(path), QString());
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray csv = saved.readAll();
        const QByteArray log =
            RendererLog(dir.path(),
                        {"--v1", QString::number(run.v1), "--v2", QString::number(run.v2), "--m1",
                         QString::number(run.m1), "--m2", QString::number(run.m2), "--e", QString::fromLatin1(run.e)},
                        run.frames);
        EXPECT_EQ(csv.toStdString(), form->model().EventCsvText());
        // One table row for every log line, and the same frames and events.
        const QList<QByteArray> lines = log.trimmed().split('\n');
        ASSERT_EQ(table->rowCount(), lines.size() - 1);
        ASSERT_GT(table->rowCount(), 1);
        for (int r = 0; r < table->rowCount(); ++r) {
            const QList<QByteArray> fields = lines[r + 1].split(',');
            EXPECT_EQ(cell(r, 0).toLatin1(), fields[0]);
            EXPECT_EQ(cell(r, 2) == QStringLiteral("zderzenie"), fields[2] == "collision");
            // Velocities in the picture's units, as the log has them.
            EXPECT_EQ(cell(r, 3), Number(fields[3].toDouble()));
        }
        // Kopiuj: the same rows, tab-separated, under a line of headings.
        QApplication::clipboard()->clear();
        QTest::mouseClick(Child<QPushButton>("Kopiuj1"), Qt::LeftButton);
        const QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(copied.size(), table->rowCount() + 1);
        EXPECT_TRUE(copied[0].startsWith(QStringLiteral("Takt\tCzas [j.t.]\tZdarzenie\t")));
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << cell(r, c);
            EXPECT_EQ(copied[r + 1], cells.join(QLatin1Char('\t')));
        }
        // The saved file, read as a spreadsheet reads it: the headings and
        // every cell as the table shows them, one value per cell.
        const std::vector<QStringList> read = ReadCsv(csv, CsvSeparator());
        ASSERT_EQ(read.size(), static_cast<std::size_t>(table->rowCount() + 1));
        QStringList headings;
        for (int c = 0; c < table->columnCount(); ++c)
            headings << table->headerData(c, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
        EXPECT_EQ(read[0], headings);
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << cell(r, c);
            EXPECT_EQ(read[static_cast<std::size_t>(r) + 1], cells) << "row " << r;
        }
    }
    // Clear empties the table.
    ui.Wyczysc1->trigger();
    EXPECT_EQ(table->rowCount(), 0);
    // A new run while the window is closed is shown in full when it opens
    // again, even with as many rows as the old one.
    SetUpAndStart(4, -3, 1, 1, 4);
    RunFrames(*form, 100); // the collision at tick 65
    ASSERT_EQ(table->rowCount(), 1);
    const QString oldTime = cell(0, 1);
    pomiary->close();
    ui.Wyczysc1->trigger();
    SetUpAndStart(6, -3, 1, 1, 4);
    RunFrames(*form, 60); // the collision a little sooner
    ASSERT_EQ(form->record().Rows().size(), 1u);
    ui.Pomiary1->trigger();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_NE(cell(0, 1), oldTime);
}

TEST_F(PomiaryTest, SavingIsWholeOrNothing) {
    QTemporaryDir dir;
    ui.Start1->trigger();
    RunFrames(*form, 300);
    // Over an existing file: replaced whole.
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    ASSERT_EQ(pomiary->SaveEventCsv(path), QString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), form->model().EventCsvText());
    // Into a folder that does not exist: an error, said in the program's
    // language whatever the system's, and no file anywhere.
    const QString missing = dir.filePath(QStringLiteral("nie-ma/log.csv"));
    EXPECT_EQ(pomiary->SaveEventCsv(missing), QStringLiteral("nie ma takiego folderu"));
    kulomir::UseLanguage(kulomir::Language::English);
    EXPECT_EQ(pomiary->SaveEventCsv(missing), QStringLiteral("the folder does not exist"));
    kulomir::UseLanguage(kulomir::Language::Polish);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("log.csv")});
}

TEST_F(PomiaryTest, ControlsHavePolishNamesAndTheBarsTellTheirValues) {
    const struct {
        const char* object;
        const char* name;
    } names[] = {
        {"pasek1", "Pęd kuli 1"},
        {"pasek2", "Pęd kuli 2"},
        {"pasek3", "Pęd układu"},
        {"pasek4", "Energia kinetyczna kuli 1"},
        {"pasek5", "Energia kinetyczna kuli 2"},
        {"pasek6", "Energia kinetyczna układu"},
        {"tempo1", "Tempo"},
        {"Krok1", "Krok"},
        {"zatrzymaj1", "Zatrzymaj przy zderzeniu"},
        {"srodek1", "Środek masy"},
        {"tabela1", "Zdarzenia"},
        {"Kopiuj1", "Kopiuj"},
        {"ZapiszCSV1", "Zapisz CSV"},
    };
    for (const auto& n : names) {
        QWidget* w = Child<QWidget>(n.object);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->accessibleName(), QString::fromUtf8(n.name)) << n.object;
    }
    // Nothing the keyboard can reach is left without a name and a description.
    for (QWidget* w : pomiary->findChildren<QWidget*>()) {
        const bool insideTable = w->parentWidget() != nullptr && w->parentWidget()->inherits("QAbstractScrollArea");
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || insideTable)
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << w->objectName().toStdString();
    }
    ui.Start1->trigger();
    form->Timer1Timer();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Bar(2));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Pęd kuli 2"));
    EXPECT_EQ(bar->text(QAccessible::Value), Number(-3.0));
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_DOUBLE_EQ(bar->valueInterface()->currentValue().toDouble(), -3.0);
    EXPECT_DOUBLE_EQ(bar->valueInterface()->minimumValue().toDouble(), -std::sqrt(50.0));
    // The note on units is there, in one line of text.
    EXPECT_TRUE(Child<QLabel>("jednostki1")->text().contains(QStringLiteral("pędu j.p.")));
}

// Every text of the core's table for "Pomiary" stands in the control it
// names, the mnemonics ("&Krok") as the core gives them; the page's close
// box is not on the desktop.
TEST_F(PomiaryTest, EveryTextOfTheCoresTableIsShownByItsControl) {
    kulomir::test::ExpectEveryTextShown(*pomiary, "Form4", kulomir::Form4Texts(),
                                        {{"Form4Close", kulomir::TextRole::AccessibleName}});
    EXPECT_EQ(Child<QPushButton>("Krok1")->text(), QStringLiteral("&Krok"));
}

TEST_F(PomiaryTest, EveryControlIsReachedWithTabAndWorksFromTheKeyboard) {
    QApplication::setActiveWindow(pomiary);
    pomiary->activateWindow();
    QStringList order;
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 10; ++i) {
        order << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
    }
    // Row by row: how the run goes, then what the picture shows.
    EXPECT_EQ(order, (QStringList{"tempo1", "Krok1", "zatrzymaj1", "bezScian1", "strzalki1", "srodek1",
                                  "ukladSrodkaMasy1", "tabela1", "Kopiuj1", "ZapiszCSV1"}));
    // Space on Krok is a step; Space on the box ticks it; Down on Tempo.
    QTest::keyClick(Child<QPushButton>("Krok1"), Qt::Key_Space);
    EXPECT_EQ(form->record().Frame(), 1);
    QTest::keyClick(Child<QCheckBox>("zatrzymaj1"), Qt::Key_Space);
    EXPECT_TRUE(form->stopsAtCollision());
    QTest::keyClick(Child<QComboBox>("tempo1"), Qt::Key_Down);
    EXPECT_EQ(form->Timer1.interval(), 60);
    // Escape closes the window.
    QTest::keyClick(pomiary, Qt::Key_Escape);
    EXPECT_FALSE(pomiary->isVisible());
}

TEST_F(PomiaryTest, CentreOfMassMarkIsTheOnlyChangeAndOnlyWhileOn) {
    // Masses 5 and 3 at 200 and 370: (1000 + 1110) / 8 = 263.75, drawn at 264.
    ui.suwakm1->setValue(5);
    ui.suwakm2->setValue(3);
    const QImage off = ui.wykres1->frame();
    EXPECT_EQ(off, kulomir::PaintFrame(form->state(), Sep())) << "Pomiary open changes nothing in the picture";
    QCheckBox* mark = Child<QCheckBox>("srodek1");
    mark->setChecked(true);
    const QImage on = ui.wykres1->frame();
    EXPECT_EQ(form->state().x1, 200.0) << "turning the mark on moves nothing";
    const auto black = [](const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0; };
    for (int y : {119, 125, 131})
        EXPECT_TRUE(black(on, 264, y)) << y;
    EXPECT_FALSE(black(on, 254, 125));
    EXPECT_FALSE(black(on, 274, 125));
    // Every other pixel as without the mark.
    int changed = 0;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x)
            if (on.pixel(x, y) != off.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(std::abs(x - 264) <= 6 && std::abs(y - 125) <= 16) << x << "," << y;
            }
    EXPECT_GT(changed, 10);
    // It follows the balls while they move, and goes with the box.
    ui.Start1->trigger();
    RunFrames(*form, 30);
    const kulomir::TSimState& s = form->state();
    const int x = static_cast<int>(std::nearbyint((s.m1 * s.x1 + s.m2 * s.x2) / (s.m1 + s.m2)));
    EXPECT_TRUE(black(ui.wykres1->frame(), x, 125));
    mark->setChecked(false);
    EXPECT_EQ(ui.wykres1->frame(), kulomir::PaintFrame(form->state(), Sep()));
}

// "Bez ścian" ticked in set-up: the picture's track runs across, the balls
// pass the walls' places and leave the picture, the system's momentum (1 x 4
// + 1 x (-3) = 1) stays on its bar through the one collision, and the timer
// stops by itself. The box changes nothing while the run goes on.
TEST_F(PomiaryTest, WithoutWallsTheBallsLeaveTheMomentumStaysAndTheTimerStopsByItself) {
    QCheckBox* box = Child<QCheckBox>("bezScian1");
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(form->model().Pomiary().noWalls);
    ui.Start1->trigger();
    EXPECT_FALSE(box->isEnabled()) << "only before the run";
    box->setChecked(false); // as a program might: the model keeps its walls off
    EXPECT_TRUE(box->isChecked());
    const QString level = Number(1.0);
    int ticks = 0;
    while (form->Timer1.isActive() && ticks < 2000) {
        form->Timer1Timer();
        ++ticks;
        ASSERT_EQ(Bar(3)->text(), level) << "tick " << ticks;
    }
    EXPECT_FALSE(form->Timer1.isActive()) << "the run goes on for ever";
    const kulomir::TSimState& s = form->state();
    // Both balls, outlines and all, beyond the picture's edges, 0 and 570.
    EXPECT_LT(s.x1 + s.r1 + 1, 0.0);
    EXPECT_GT(s.x2 - s.r2 - 1, 570.0);
    EXPECT_FALSE(Child<QLabel>("pchniecie1")->isVisible()) << "no wall pushed";
    const QAbstractItemModel* rows = Child<QTableView>("tabela1")->model();
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(rows->index(0, 2).data().toString(), QStringLiteral("zderzenie"));
    // Clear lets the box change again.
    ui.Wyczysc1->trigger();
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(form->model().Pomiary().noWalls);
}

// The default run's first wall bounce: ball 2 (m = 1) comes back from the
// right wall with 4 turned into -4 at tick 197, so the wall pushes the
// system by -8, and the system's bar goes from 1 to -7. The text by the bar
// says so from that tick on, and not before.
TEST_F(PomiaryTest, TheWallsPushIsShownByTheSystemsBarFromTheFirstBounce) {
    QLabel* push = Child<QLabel>("pchniecie1");
    EXPECT_FALSE(push->isVisible());
    ui.Start1->trigger();
    RunFrames(*form, 196);
    EXPECT_FALSE(push->isVisible());
    const double before = Bar(3)->value();
    const QAbstractItemModel* table = Child<QTableView>("tabela1")->model();
    const int rowsBefore = table->rowCount();
    form->Timer1Timer();
    ASSERT_TRUE(push->isVisible());
    const double jump = Bar(3)->value() - before;
    EXPECT_DOUBLE_EQ(jump, -8.0);
    EXPECT_EQ(push->text(), QStringLiteral("ściana: Δp = %1").arg(Number(jump)));
    EXPECT_EQ(push->accessibleName(), QStringLiteral("Popchnięcie przez ścianę przy ostatnim odbiciu"));
    EXPECT_EQ(push->accessibleDescription(), push->text());
    // The same push as the table's new wall row.
    ASSERT_EQ(table->rowCount(), rowsBefore + 1);
    EXPECT_EQ(table->index(rowsBefore, 12).data().toString(), Number(jump));
    // It sits by the system's bar, below it, within the window.
    const QRect bar(Bar(3)->mapTo(pomiary, QPoint()), Bar(3)->size());
    const QRect text(push->mapTo(pomiary, QPoint()), push->size());
    EXPECT_GE(text.top(), bar.bottom());
    EXPECT_TRUE(pomiary->rect().contains(text));
    EXPECT_LE(push->fontMetrics().horizontalAdvance(push->text()), text.width()) << "cut";
    // Clear takes it away.
    ui.Wyczysc1->trigger();
    EXPECT_FALSE(push->isVisible());
}

} // namespace

namespace {

// The resident memory of this process [kB], from the system's own count.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

TEST_F(PomiaryTest, AFullDiskIsSaidInTheProgramsWords) {
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "no /dev/full here";
    ui.Start1->trigger();
    RunFrames(*form, 300);
    EXPECT_EQ(pomiary->WriteEventCsv(full), QStringLiteral("brak miejsca na dysku"));
}

// The run that flips ball 2 inside the right wall in long stretches, for
// 100,000 ticks with "Pomiary" open: the view keeps up with every row, asks
// only for rows in view, and the memory grows by the record's 40 bytes a row
// and little else.
TEST_F(PomiaryTest, ASchoolDayOfRowsKeepsTheTableAndMemoryInBounds) {
#if defined(KULOMIR_SANITIZED)
    GTEST_SKIP() << "100,000 frames under the sanitizers take too long, and resident memory says nothing there";
#endif
    QTableView* view = Child<QTableView>("tabela1");
    pomiary->resize(pomiary->sizeHint());
    std::vector<int> widths;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        widths.push_back(view->columnWidth(c));
    SetUpAndStart(4, -6, 1, 5, 4);
    RunFrames(*form, 7000);
    const long before = ResidentKb();
    const std::size_t rowsBefore = form->model().EventCount();
    RunFrames(*form, 93000);
    const std::size_t rows = form->model().EventCount();
    ASSERT_GT(rows, 19000u);
    EXPECT_EQ(view->model()->rowCount(), static_cast<int>(rows));
    // The newest row in view.
    const QModelIndex last = view->model()->index(static_cast<int>(rows) - 1, 0);
    QApplication::processEvents();
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(last)));
    EXPECT_EQ(last.data().toString().toLongLong(), form->record().Row(rows - 1).frame);
    if (before > 0) {
        const long grown = ResidentKb() - before;
        // 40 bytes a row of the record, and a margin for the allocator and
        // Qt's caches; a table of items would take some 2 kB a row.
        EXPECT_LT(grown, static_cast<long>((rows - rowsBefore) * 40 / 1024) + 12 * 1024) << grown << " kB";
    }
    // Every column keeps the width it was given for its widest text,
    // however long the rows: nothing measures the rows.
    for (int c = 0; c < view->model()->columnCount(); ++c)
        EXPECT_EQ(view->columnWidth(c), widths[static_cast<std::size_t>(c)]) << "column " << c;
}

} // namespace
