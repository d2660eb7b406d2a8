// The "Pomiary" window: bars of momentum and kinetic energy, the events table
// with Kopiuj and "Zapisz CSV...", and the run controls Tempo, Krok,
// "Zatrzymaj przy zderzeniu" and "Środek masy". It only shows what the core
// computes and hands the controls' changes to the main window.
#pragma once

#include "core/measurements.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TForm4;
}

class TForm4 : public QWidget {
    Q_OBJECT
  public:
    // A separate top-level window that stays with `owner`.
    explicit TForm4(QWidget* owner);
    ~TForm4() override;

    // Shows the state after a frame and the record of the run: the bars'
    // values and the rows not shown yet, the newest one in view. Krok is
    // offered only while the timer is off.
    void UpdateFrom(const kulomir::TSimState& s, const kulomir::RunRecord& record, bool timerActive,
                    const QString& decimalSeparator);

    // Shows the run options as the main window holds them, without
    // handing them back to it.
    void SetOptions(int tempoIndex, bool stopAtCollision, bool centreOfMass);

    // The events table as tab-separated text, as Kopiuj puts it on the
    // clipboard.
    QString TableText() const;
    // Writes the events in the renderer's --log format to `path`, whole or
    // not at all. Returns an empty string, or what went wrong.
    QString SaveEventLog(const QString& path) const;

  signals:
    void tempoChanged(int index); // 0, 1, 2: 1x, 1/2x, 1/4x
    void krokRequested();
    void stopAtCollisionToggled(bool on);
    void centreOfMassToggled(bool on);

  public slots:
    void Kopiuj1Click();
    void ZapiszCSV1Click();

  private:
    void AppendRow(const kulomir::EventRow& row);

    std::unique_ptr<Ui::TForm4> ui;
    const kulomir::RunRecord* record_ = nullptr;
    std::int32_t vscale_ = kulomir::kVelocityScale;
    QString decimalSeparator_ = QStringLiteral(",");
    std::size_t rowsShown_ = 0;
    long long runShown_ = -1; // RunRecord::Resets() of the rows shown
    // What the bars show now: between events a tick changes none of it, and
    // the window then does nothing at all.
    struct Shown {
        double v1 = 0.0, v2 = 0.0;
        std::int32_t m1 = 0, m2 = 0, vscale = 0;
        double momentumScale = 0.0, energyScale = 0.0;
        bool timerActive = false;
        QString decimalSeparator;
        bool operator==(const Shown&) const = default;
    } shown_;
    bool shownValid_ = false;
};
