// "Co się stanie?" in "Pomiary": the panel shown while the mode is on, bound
// to the model's prediction view (PredictionView). It decides nothing: the
// boxes' texts are read by the core (GuessHundredths); the question, the
// verdict, the score and the summary are the model's.
#pragma once

#include "model/window_model.h"

#include <QScrollArea>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The panel scrolls within the room "Pomiary" has left: on a laptop's
// screen the window is already as high as it can be, and a verdict with the
// laws broken and the closed form is many lines long.
class TPredictionPanel : public QScrollArea {
    Q_OBJECT
  public:
    TPredictionPanel(QWidget* parent, const kulomir::MainWindowModel& model);

    // Shows the view: hidden while the mode is off; otherwise the level, the
    // answer's controls usable while the model asks, the lines, "Następne
    // zadanie" and the summary's buttons as the model allows them.
    void Apply(const kulomir::PredictionView& view);
    // The controls' texts and entries in the language in use.
    void LanguageChanged();

    // The series' summary as Kopiuj puts it on the clipboard.
    QString SummaryText() const;
    // Writes the summary (the model's CSV) to `path`, whole or not at all.
    // Returns an empty string, or what went wrong.
    QString SaveSummary(const QString& path) const;

  signals:
    // A command of the panel for the model, with its argument.
    void commanded(kulomir::Command command, int argument);

  private:
    // Both boxes as they stand, read by the core, then the answer.
    void Answer();
    void SaveSummaryClick();

    const kulomir::MainWindowModel& model_;
    QLabel* task_;
    QLabel* skipped_;
    QLabel* levelLabel_;
    QComboBox* level_;
    QLabel* question_;
    QWidget* directions_;
    QLabel* ball1Label_;
    QComboBox* direction1_;
    QLabel* ball2Label_;
    QComboBox* direction2_;
    QCheckBox* together_;
    QWidget* velocities_;
    QLineEdit* velocity1_;
    QLineEdit* velocity2_;
    QPushButton* answer_;
    QLabel* note_;
    QLabel* verdict_;
    QLabel* score_;
    QPushButton* next_;
    QPushButton* copy_;
    QPushButton* save_;
    std::optional<kulomir::PredictionView> shown_;
};
