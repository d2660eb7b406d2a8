// The run's time line in the windows on the offscreen platform: the keys in
// the main window, "Pomiary" and the presentation, the time slider, the
// events table's rows and the graph against time move the picture and the
// bars to the frame the run had (checked against the model run forward to
// that frame); the landings around the default run's collision at frame 65;
// the keys left to a control that uses them; the graph made again when the
// cursor moves, its clicks, and "Zapisz wykres..." read back.
#include "app/Unit1.h"
#include "app/Unit4.h"
#include "app/graph_box.h"
#include "app/measure_bar.h"
#include "app/presentation.h"
#include "app/time_slider.h"
#include "app/worksheet_print.h"
#include "core/measurements.h"
#include "core/time_graph.h"
#include "form1_controls.h"
#include "lang/tr.h"
#include "paint/frame.h"
#include "pomiary_window.h"
#include "run_frames.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The default run (v1 4, v2 -3, masses 1 and 1, e 1) made forward by a model
// of its own to `frame`: what the window must show there.
std::unique_ptr<kulomir::MainWindowModel> Forward(long long frame) {
    auto m = std::make_unique<kulomir::MainWindowModel>(kulomir::CurrentCatalogue());
    m->FormCreate();
    m->Start1Click();
    for (long long k = 0; k < frame; ++k)
        m->Timer1Timer();
    return m;
}

class TimeLineWindowTest : public PomiaryWindow {
  protected:
    // The default run for `frames` ticks, then Stop.
    void RunAndStop(int frames) {
        ui.Start1->trigger();
        RunFrames(*form, frames);
        ui.Stop11->trigger();
    }
    long long Cursor() const { return form->model().Pomiary().cursorFrame; }
    // The picture, the drawing list and the six bars are those of the run
    // at `frame`.
    void ExpectShowsFrame(long long frame) const {
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        const auto reference = Forward(frame);
        EXPECT_EQ(Cursor(), frame);
        EXPECT_EQ(form->model().FrameCalls(), reference->FrameCalls());
        EXPECT_EQ(ui.wykres1->frame(), kulomir::PaintFrame(reference->FrameCalls(), form->devicePixelRatioF()));
        const kulomir::Measurements m = kulomir::MeasurementsOf(reference->State());
        const double values[] = {m.p1, m.p2, m.p, m.ke1, m.ke2, m.ke};
        for (int i = 1; i <= 6; ++i) {
            const auto* bar = Child<kulomir::TMeasureBar>(QStringLiteral("pasek%1").arg(i).toLatin1().constData());
            EXPECT_EQ(bar->value(), values[i - 1]) << "bar " << i;
        }
        const auto* slider = Child<kulomir::TimeSlider>("czas1");
        EXPECT_EQ(slider->value(), frame);
    }
};

// Each key, wherever the focus is in either window (the picture clicked, a
// button of "Pomiary", the time slider), and the slider dragged, show the
// run's frame; the presentation takes the keys too.
TEST_F(TimeLineWindowTest, KeysAndTheSliderShowTheFrameTheRunHad) {
    RunAndStop(100);
    QApplication::setActiveWindow(form.get());
    QTest::mouseClick(ui.wykres1, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(QApplication::focusWidget(), ui.wykres1) << "the picture takes the focus from the box";
    auto* slider = Child<kulomir::TimeSlider>("czas1");
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(slider->maximum(), 100);
    const struct {
        QWidget* target;
        Qt::Key key;
        long long frame;
    } steps[] = {
        {ui.wykres1, Qt::Key_Home, 0},
        {ui.wykres1, Qt::Key_Right, 1},
        {ui.wykres1, Qt::Key_Right, 2},
        {ui.wykres1, Qt::Key_End, 100},
        {ui.wykres1, Qt::Key_Left, 99},
        {ui.wykres1, Qt::Key_PageUp, 64},
        {ui.wykres1, Qt::Key_PageDown, 65},
        {Child<QPushButton>("Krok1"), Qt::Key_Left, 64},
        {Child<QPushButton>("Kopiuj1"), Qt::Key_Home, 0},
        {slider, Qt::Key_PageDown, 64},
        {slider, Qt::Key_End, 100},
    };
    for (const auto& step : steps) {
        if (step.target->window() == pomiary)
            QApplication::setActiveWindow(pomiary);
        step.target->setFocus();
        QTest::keyClick(step.target, step.key);
        ASSERT_NO_FATAL_FAILURE(ExpectShowsFrame(step.frame));
    }
    slider->setValue(37); // as a drag does
    ExpectShowsFrame(37);
    EXPECT_FALSE(Child<QLabel>("chwila1")->text().isEmpty());
    form->PresentationClick();
    ASSERT_NE(form->Presentation(), nullptr);
    QApplication::setActiveWindow(form->Presentation());
    QTest::keyClick(form->Presentation(), Qt::Key_Right);
    ExpectShowsFrame(38);
    EXPECT_EQ(form->Presentation()->image().isNull(), false);
    QTest::keyClick(form->Presentation(), Qt::Key_Escape);
    EXPECT_FALSE(form->Presentation()->isVisible());
    EXPECT_TRUE(pomiary->isVisible());
    // While the timer runs the slider cannot be moved, and no key moves
    // the cursor.
    ui.Start1->trigger();
    EXPECT_FALSE(slider->isEnabled());
    const long long at = Cursor();
    QTest::keyClick(ui.wykres1, Qt::Key_Home);
    EXPECT_EQ(Cursor(), at);
}

// The stop at a collision holds the default run at frame 65, where the balls
// touch; PageUp shows the frame before it, and Right the collision again,
// as the past line says.
TEST_F(TimeLineWindowTest, PageUpThenRightAroundTheStopAtTheCollision) {
    QTest::mouseClick(Child<QCheckBox>("zatrzymaj1"), Qt::LeftButton);
    ui.Start1->trigger();
    int ticks = 0;
    while (form->Timer1.isActive() && ticks < 1000) {
        form->Timer1Timer();
        ++ticks;
    }
    ASSERT_EQ(Cursor(), 65);
    QLabel* past = Child<QLabel>("chwila1");
    EXPECT_TRUE(past->text().isEmpty());
    const int pastHeight = past->height();
    EXPECT_GT(pastHeight, 0) << "the past line keeps its room while empty";
    QTest::keyClick(form.get(), Qt::Key_PageUp);
    ExpectShowsFrame(64);
    EXPECT_TRUE(past->text().contains(QStringLiteral("takt\u00a064 z\u00a065"))) << past->text().toStdString();
    EXPECT_EQ(past->height(), pastHeight);
    QTest::keyClick(form.get(), Qt::Key_Right);
    ExpectShowsFrame(65);
    EXPECT_TRUE(past->text().isEmpty());
}

// In set-up the track bar with the focus takes the arrows, and "Pomiary"'s
// boxes and table keep theirs; the cursor does not move.
TEST_F(TimeLineWindowTest, AControlThatUsesTheKeysKeepsThem) {
    QApplication::setActiveWindow(form.get());
    ui.suwakv1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), ui.suwakv1);
    QTest::keyClick(ui.suwakv1, Qt::Key_Left);
    EXPECT_EQ(ui.suwakv1->value(), 3);
    QTest::keyClick(ui.suwakv1, Qt::Key_End);
    EXPECT_EQ(ui.suwakv1->value(), 6);
    // After a run, the boxes of "Pomiary" and its table.
    RunAndStop(300);
    ASSERT_EQ(Cursor(), 300);
    // A disabled track bar ignores a key, and its window does not take it.
    ASSERT_FALSE(ui.suwakv1->isEnabled());
    QTest::keyClick(ui.suwakv1, Qt::Key_Home);
    EXPECT_EQ(Cursor(), 300);
    QApplication::setActiveWindow(pomiary);
    auto* quantity = Child<QComboBox>("wielkosc1");
    quantity->setFocus();
    QTest::keyClick(quantity, Qt::Key_Home);
    EXPECT_EQ(quantity->currentIndex(), 0);
    EXPECT_EQ(form->model().Pomiary().graphQuantity, 0);
    QTest::keyClick(quantity, Qt::Key_Left);
    auto* table = Child<QTableView>("tabela1");
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Home);
    QTest::keyClick(table, Qt::Key_PageUp);
    EXPECT_EQ(Cursor(), 300);
}

// A row clicked takes the cursor to its event; the cursor's row is the one
// selected and in view as the cursor moves, and none before the first.
TEST_F(TimeLineWindowTest, ARowClickedIsTheCursorsRow) {
    RunAndStop(700);
    auto* table = Child<QTableView>("tabela1");
    const QAbstractItemModel* rows = table->model();
    ASSERT_GT(rows->rowCount(), 3);
    const auto selected = [table] {
        const QModelIndexList list = table->selectionModel()->selectedRows();
        return list.size() == 1 ? list.front().row() : -static_cast<int>(list.size()) - 1;
    };
    EXPECT_EQ(selected(), rows->rowCount() - 1) << "at the latest frame, the newest row";
    table->scrollToTop();
    const QModelIndex first = rows->index(0, 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(first).center());
    EXPECT_EQ(Cursor(), form->record().RowFrame(0));
    EXPECT_EQ(Cursor(), 65);
    ExpectShowsFrame(65);
    EXPECT_EQ(selected(), 0);
    QTest::keyClick(ui.wykres1, Qt::Key_End);
    EXPECT_EQ(selected(), rows->rowCount() - 1);
    QApplication::processEvents();
    EXPECT_TRUE(table->viewport()->rect().intersects(table->visualRect(rows->index(rows->rowCount() - 1, 0))));
    QTest::keyClick(ui.wykres1, Qt::Key_Home);
    EXPECT_EQ(selected(), -1) << "no row before the first event";
    // A click while the run goes on moves nothing and selects nothing.
    ui.Start1->trigger();
    const long long at = Cursor();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(rows->index(1, 0)).center());
    EXPECT_EQ(Cursor(), at);
    EXPECT_NE(selected(), 1);
}

// The graph is made again when the cursor moves (and is the same again when
// it comes back), a click on it goes to the frame under it, and the quantity
// box changes what it shows.
TEST_F(TimeLineWindowTest, TheGraphFollowsTheCursorAndAClickOnItMovesIt) {
    RunAndStop(100);
    auto* graph = Child<kulomir::GraphBox>("przebieg1");
    const QImage atLatest = graph->image();
    EXPECT_EQ(atLatest.size(), graph->size() * graph->devicePixelRatioF());
    QTest::keyClick(ui.wykres1, Qt::Key_Left);
    const QImage before = graph->image();
    EXPECT_NE(before, atLatest) << "the cursor's line moved";
    QTest::keyClick(ui.wykres1, Qt::Key_Right);
    EXPECT_EQ(graph->image(), atLatest);
    EXPECT_EQ(graph->accessibleName(), kulomir::Tr(kulomir::TextId::GraphName));
    EXPECT_TRUE(graph->cursorText().contains(QStringLiteral("3,333"))) << graph->cursorText().toStdString();
    // The time axis spans 5 j.t., 150 frames, for this run of 100: its left
    // edge is frame 0, its middle 75, right of the run the latest frame.
    const kulomir::GraphPlotArea area = kulomir::GraphPlotAreaOf(
        form->model().Graph(), kulomir::GraphQuantity::Momentum, graph->Layout(), form->model().Texts());
    const double ratio = graph->devicePixelRatioF();
    QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(static_cast<int>(area.left / ratio), 20));
    ExpectShowsFrame(0);
    QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(static_cast<int>((area.left + area.width / 2) / ratio), 20));
    ExpectShowsFrame(75);
    QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(graph->width() - 2, 20));
    ExpectShowsFrame(100);
    // Another quantity, another graph.
    const QImage momentum = graph->image();
    Child<QComboBox>("wielkosc1")->setCurrentIndex(3);
    EXPECT_EQ(form->model().Pomiary().graphQuantity, 3);
    EXPECT_NE(graph->image(), momentum);
    // While the run goes on a click does nothing.
    ui.Start1->trigger();
    form->Timer1Timer();
    QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(static_cast<int>(area.left / ratio), 20));
    EXPECT_EQ(Cursor(), 101);
}

// "Zapisz wykres...": the graph's own pixels as a PNG and its series as the
// model's CSV beside it, whole; a folder that does not exist said in the
// program's words, and nothing written.
TEST_F(TimeLineWindowTest, TheSavedGraphIsItsPixelsAndItsSeries) {
    RunAndStop(200);
    QTest::keyClick(ui.wykres1, Qt::Key_PageUp);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto* graph = Child<kulomir::GraphBox>("przebieg1");
    for (const QString& name : {QStringLiteral("wykres.png"), QStringLiteral("bez-rozszerzenia")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(pomiary->SaveGraph(dir.filePath(name)).has_value());
        const QString stem = dir.filePath(name.endsWith(QStringLiteral(".png")) ? name.chopped(4) : name);
        QImage png;
        ASSERT_TRUE(png.load(stem + QStringLiteral(".png"), "PNG"));
        EXPECT_EQ(png.size(), graph->size() * graph->devicePixelRatioF());
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), graph->image().convertToFormat(QImage::Format_RGB32));
        QFile csv(stem + QStringLiteral(".csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        EXPECT_EQ(csv.readAll().toStdString(), form->model().GraphCsvText());
    }
    const QString missing = dir.filePath(QStringLiteral("nie-ma/wykres.png"));
    const std::optional<TForm4::SaveFailure> failure = pomiary->SaveGraph(missing);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, missing);
    EXPECT_EQ(failure->reason, QStringLiteral("nie ma takiego folderu"));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("nie-ma"))).exists());
}

// The slider marks every event of the default run (its rows far apart): the
// collisions and the wall bounces apart, in the order of their frames.
TEST_F(TimeLineWindowTest, TheSliderMarksTheCollisionsAndTheWallBounces) {
    RunAndStop(700);
    auto* slider = Child<kulomir::TimeSlider>("czas1");
    pomiary->resize(pomiary->DesignedSize());
    const kulomir::TimeSlider::Marks marks = slider->MarksNow();
    std::size_t collisions = 0, walls = 0;
    for (const kulomir::EventRow& row : form->record().Rows())
        ++(kulomir::IsWallBounce(row.kind) ? walls : collisions);
    ASSERT_GT(collisions, 1u);
    ASSERT_GT(walls, 1u);
    EXPECT_EQ(marks.collisions.size(), collisions);
    EXPECT_EQ(marks.walls.size(), walls);
    // The first collision (frame 65) before the first bounce (frame 197),
    // both within the slider, at about their share of the run.
    ASSERT_FALSE(marks.collisions.empty());
    ASSERT_FALSE(marks.walls.empty());
    EXPECT_LT(marks.collisions.front(), marks.walls.front());
    EXPECT_NEAR(marks.collisions.front(), slider->width() * 65.0 / 700.0, slider->width() * 0.05);
    EXPECT_NEAR(marks.walls.front(), slider->width() * 197.0 / 700.0, slider->width() * 0.05);
}

} // namespace

// "Zapisz obraz...": the picture at the cursor's frame, the window's own
// pixels at the screen's ratio, and with "2× do druku" the same drawing list
// at twice the picture's size; a folder that does not exist said in the
// program's words.
TEST_F(TimeLineWindowTest, TheSavedImageIsThePictureAtTheCursor) {
    RunAndStop(200);
    QTest::keyClick(ui.wykres1, Qt::Key_PageUp);
    const long long frame = Cursor();
    ASSERT_GT(frame, 0);
    ASSERT_LT(frame, 200);
    const auto reference = Forward(frame);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto* button = Child<QPushButton>("ZapiszObraz1");
    EXPECT_TRUE(button->isEnabled());
    ASSERT_EQ(pomiary->SaveImage(dir.filePath(QStringLiteral("chwila"))), QString());
    QImage png;
    ASSERT_TRUE(png.load(dir.filePath(QStringLiteral("chwila.png")), "PNG"));
    EXPECT_EQ(png.size(), QSize(570, 250) * form->devicePixelRatioF());
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), ui.wykres1->frame().convertToFormat(QImage::Format_RGB32));

    auto* print = Child<QCheckBox>("druk1");
    print->setChecked(true);
    EXPECT_TRUE(form->model().Pomiary().imageForPrint);
    ASSERT_EQ(pomiary->SaveImage(dir.filePath(QStringLiteral("druk.png"))), QString());
    ASSERT_TRUE(png.load(dir.filePath(QStringLiteral("druk.png")), "PNG"));
    EXPECT_EQ(png.size(), QSize(1140, 500));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
              kulomir::PaintFrame(reference->FrameCalls(), 2.0).convertToFormat(QImage::Format_RGB32));
    // The cursor's frame, not the run's latest one.
    EXPECT_NE(png.convertToFormat(QImage::Format_RGB32),
              kulomir::PaintFrame(Forward(200)->FrameCalls(), 2.0).convertToFormat(QImage::Format_RGB32));
    print->setChecked(false);
    EXPECT_FALSE(form->model().Pomiary().imageForPrint);

    const QString missing = dir.filePath(QStringLiteral("nie-ma/obraz.png"));
    EXPECT_EQ(pomiary->SaveImage(missing), QStringLiteral("nie ma takiego folderu"));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("nie-ma"))).exists());
}

// The renderer's GIF of the default run's frames 0 to `frames`, in Polish.
QByteArray RendererGif(const QString& dir, int frames, const QStringList& more = {}) {
    const QString path = dir + QStringLiteral("/render.gif");
    QProcess render;
    render.start(QStringLiteral(KULOMIR_RENDER_PROGRAM),
                 more + QStringList{QStringLiteral("--lang"), QStringLiteral("pl"), QStringLiteral("--frames"),
                                    QString::number(frames), QStringLiteral("--gif"), path, QStringLiteral("--force")});
    EXPECT_TRUE(render.waitForFinished(60000));
    EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// "Zapisz animację GIF...": the run from frame 0 to the cursor's is, byte
// for byte, kulomir-render --gif of as many frames (and at "2× do druku" of
// --scale 2); a stop, or a new run begun meanwhile, leaves no file; the
// command waits for a run stopped past its first frame.
TEST_F(TimeLineWindowTest, TheSavedGifIsTheRenderersGifOfTheFramesUpToTheCursor) {
    auto* button = Child<QPushButton>("ZapiszGif1");
    EXPECT_FALSE(button->isEnabled());
    RunAndStop(120);
    EXPECT_TRUE(button->isEnabled());
    QTest::keyClick(ui.wykres1, Qt::Key_PageUp);
    const long long frame = Cursor();
    ASSERT_GT(frame, 0);
    ASSERT_LT(frame, 120);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto always = [](long long, long long) { return true; };
    const QString path = dir.filePath(QStringLiteral("animacja.gif"));
    const TForm4::GifOutcome saved = pomiary->SaveGif(path, always);
    EXPECT_FALSE(saved.stopped);
    EXPECT_EQ(saved.error, QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray gif = file.readAll();
    file.close();
    EXPECT_EQ(gif, RendererGif(dir.path(), static_cast<int>(frame)));
    Child<QCheckBox>("druk1")->setChecked(true);
    ASSERT_EQ(pomiary->SaveGif(path, always).error, QString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), RendererGif(dir.path(), static_cast<int>(frame), {"--scale", "2"}));
    file.close();

    // Stopped after ten frames: nothing, and the file saved before stays.
    const QString stopped = dir.filePath(QStringLiteral("przerwana.gif"));
    long long seen = 0;
    const TForm4::GifOutcome outcome = pomiary->SaveGif(stopped, [&](long long done, long long total) {
        EXPECT_EQ(total, frame + 1);
        seen = done;
        return done < 10;
    });
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(seen, 10);
    EXPECT_FALSE(QFile::exists(stopped));
    // A new run begun while the file is made stops it too.
    const TForm4::GifOutcome cleared = pomiary->SaveGif(stopped, [&](long long done, long long) {
        if (done == 3)
            ui.Wyczysc1->trigger();
        return true;
    });
    EXPECT_TRUE(cleared.stopped);
    EXPECT_FALSE(QFile::exists(stopped));
    EXPECT_FALSE(button->isEnabled());
}

// "Zakres animacji GIF" at "wokół zdarzenia": the second before and after
// the event of the table's cursor row (the default run's first collision,
// frame 65: frames 32 to 98) is, byte for byte, kulomir-render --gif of
// those frames (--frames 98 --gif-from 32).
TEST_F(TimeLineWindowTest, TheSavedGifAroundAnEventIsTheRenderersGifOfThatStretch) {
    auto* button = Child<QPushButton>("ZapiszGif1");
    auto* stretch = Child<QComboBox>("zakresGif1");
    ASSERT_EQ(stretch->count(), 2);
    EXPECT_EQ(stretch->currentIndex(), 0);
    RunAndStop(150);
    stretch->setCurrentIndex(1);
    EXPECT_EQ(form->model().Pomiary().gifStretch, 1);
    QTest::keyClick(ui.wykres1, Qt::Key_Home);
    EXPECT_FALSE(button->isEnabled()) << "no event at or before frame 0";
    QTest::keyClick(ui.wykres1, Qt::Key_PageDown);
    QTest::keyClick(ui.wykres1, Qt::Key_PageDown);
    ASSERT_EQ(Cursor(), 65);
    EXPECT_TRUE(button->isEnabled());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("animacja.gif"));
    long long total = 0;
    const TForm4::GifOutcome saved = pomiary->SaveGif(path, [&](long long, long long all) {
        total = all;
        return true;
    });
    EXPECT_EQ(saved.error, QString());
    EXPECT_EQ(total, 67);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), RendererGif(dir.path(), 98, {"--gif-from", "32"}));
}

// "Karta pracy" to PDF: one A4 page (595 x 842 points), made whole or not
// at all; the button waits for the first collision.
TEST_F(TimeLineWindowTest, TheWorksheetIsOneA4PageOfPdf) {
    auto* button = Child<QPushButton>("Karta1");
    RunAndStop(40);
    EXPECT_FALSE(button->isEnabled());
    RunAndStop(400);
    EXPECT_TRUE(button->isEnabled());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("karta-pracy.pdf"));
    ASSERT_EQ(kulomir::PrintWorksheet(form->model(), path), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Count "); at >= 0; at = pdf.indexOf("/Count ", at + 1))
        pages = std::max(pages, pdf.mid(at + 7, 4).split(' ').first().split('\n').first().toInt());
    EXPECT_EQ(pages, 1);
    // A4: 210 x 297 mm in points.
    const qsizetype box = pdf.indexOf("/MediaBox [");
    ASSERT_GE(box, 0);
    const QList<QByteArray> corners = pdf.mid(box + 11, pdf.indexOf(']', box) - box - 11).simplified().split(' ');
    ASSERT_EQ(corners.size(), 4);
    EXPECT_NEAR(corners[2].toDouble(), 210 / 25.4 * 72, 1.0);
    EXPECT_NEAR(corners[3].toDouble(), 297 / 25.4 * 72, 1.0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("karta-pracy.pdf")});
    const QString missing = dir.filePath(QStringLiteral("nie-ma/karta.pdf"));
    EXPECT_NE(kulomir::PrintWorksheet(form->model(), missing), QString());
    EXPECT_FALSE(QFile::exists(missing));
}
