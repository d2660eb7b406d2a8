// The "Pomiary" window: bars of momentum and kinetic energy, the events table
// with Kopiuj and "Zapisz CSV...", the wall's push by the system's momentum
// bar, the run controls Tempo, Krok, "Zatrzymaj przy zderzeniu", "Środek
// masy" and "Bez ścian", the graph against time with its quantity box and
// "Zapisz wykres...", and the run's time line: its slider with the events
// marked along it and the line of a moment in the past. It shows the main
// window's model (its PomiaryView and rows) and hands its controls' changes
// to the main window, whose handlers give them to the model.
#pragma once

#include "app/event_table_model.h"
#include "model/window_model.h"

#include <QFileDevice>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TForm4;
}

class TForm4 : public QWidget {
    Q_OBJECT
  public:
    // A separate top-level window that stays with `owner` and shows `model`,
    // which outlives it.
    TForm4(QWidget* owner, const kulomir::MainWindowModel& model);
    ~TForm4() override;

    // Brings the window to the model: the bars, the wall's push, Krok, the
    // run options, the rows not shown yet, the newest one in view, the
    // cursor's row selected, the time slider and the past line; the graph
    // is only marked to be made again at its next paint. Each part is
    // touched only where its fields changed.
    void Apply();
    // The texts, the table's headings and rows and the bars again in the
    // language in use, once the model speaks it (the main window calls it).
    void LanguageChanged();

    // The size the window opens at: the form's (640 x 740), made as wide as
    // its table needs for every column in view with each number whole, in
    // the language in use.
    QSize DesignedSize() const;

    // The events table as tab-separated text, as Kopiuj puts it on the
    // clipboard.
    QString TableText() const;
    // Writes the events table for a spreadsheet (the model's EventCsvText)
    // to `path`, whole or not at all. Returns an empty string, or what went
    // wrong.
    QString SaveEventCsv(const QString& path) const;
    // Writes the same to an open file and flushes it. Returns an empty
    // string, or the system's reason of the failure ("No space left on
    // device").
    QString WriteEventCsv(QFileDevice& file) const;
    // "Zapisz wykres...": writes the graph as it is painted (its pixels at
    // the screen's ratio) as a PNG to `pngPath`, and its series (the model's
    // GraphCsvText) beside it, under the same name ending in .csv; each
    // whole or not at all. Returns nothing, or the file that failed and
    // what went wrong. A name without .png gets it.
    struct SaveFailure {
        QString path, reason;
    };
    std::optional<SaveFailure> SaveGraph(const QString& pngPath);
    // "Zapisz obraz...": writes the picture at the cursor's frame (the
    // model's drawing list) as a PNG to `pngPath`, at the screen's ratio or
    // twice the picture's size for print, as the model says; whole or not
    // at all. A name without .png gets it. Returns what went wrong, or an
    // empty string.
    QString SaveImage(const QString& pngPath);
    // The picture as SaveImage writes it.
    QImage ImageToSave() const;
    // "Zapisz animację GIF...": writes the run's frames from 0 to the
    // cursor's as an animated GIF to `path` (the model's frames, at the
    // ratio and the delay the model gives, as kulomir-render --gif makes
    // them), whole or not at all. After each
    // frame `going(done, total)` says whether to go on; stopped, or when a
    // new run began meanwhile, nothing is written. Returns whether it was
    // stopped, or what went wrong.
    struct GifOutcome {
        bool stopped = false;
        QString error;
    };
    GifOutcome SaveGif(const QString& path, const std::function<bool(long long, long long)>& going);

  signals:
    // A command of the window's run controls (Tempo, Krok, the options),
    // for the model, with its argument: Tempo's entry (0, 1, 2: 1x, 1/2x,
    // 1/4x), a check box's state as 0 or 1.
    void commanded(kulomir::Command command, int argument);

  public slots:
    void Kopiuj1Click();
    void ZapiszCSV1Click();
    void ZapiszWykres1Click();
    void ZapiszObraz1Click();
    void ZapiszGif1Click();
    void Karta1Click();

  private:
    void SizeColumns();
    void ShowWallPush(const kulomir::WallPushView& push);
    // The events table's row of the cursor selected (none: -1), and in view
    // where `scroll`.
    void ShowCurrentRow(long long row, bool scroll);
    bool CurrentRowShown(long long row) const;

    std::unique_ptr<Ui::TForm4> ui;
    const kulomir::MainWindowModel& model_;
    // What the window shows now.
    std::optional<kulomir::PomiaryView> shown_;
    kulomir::TEventTableModel* rows_; // the table's rows, asked for as they come into view
    // The line of a full record, under the units.
    QLabel* pelna1_;
    // The least width of the table's columns together (SizeColumns).
    int columnsWidth_ = 0;
    // The window's size as the form draws it, the least it opens at.
    QSize drawnSize_;
};
