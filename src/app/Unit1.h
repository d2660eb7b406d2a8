// The main window: the parameter groups, the picture, the status line and the
// menu, the simulation state they drive, and the handlers that change the
// parameters and run, pause, clear and end the animation.
#pragma once

#include "core/frame_calls.h"
#include "core/measurements.h"
#include "core/sim_state.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <memory>

class TForm4;
namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the window from its form and runs FormCreate: the window shows
    // itself with the first frame.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Drives the animation: every 30 ms while enabled, off at start.
    QTimer Timer1;

    const kulomir::TSimState& state() const { return state_; }
    // The ticks and events of the run since start-up or the last Clear.
    const kulomir::RunRecord& record() const { return record_; }
    // The "Pomiary" window, once it has been opened; it lives as long as
    // this window.
    TForm4* Form4() const { return Form4_; }
    bool stopsAtCollision() const { return stopAtCollision_; }
    bool showsCentreOfMass() const { return centreOfMass_; }

    // One step of the simulation and its frame into wykres1.
    void rysunek();

  public slots:
    void suwakv1Change();
    void suwakv2Change();
    void suwakm1Change();
    void suwakm2Change();
    void cbox1Change();
    void Timer1Timer();
    void Start1Click();
    void Stop11Click();
    void Wyczysc1Click();
    void Koniec1Click();
    // Open the description and the about window.
    void Opisprogramu1Click();
    void Oprogramie1Click();
    // Open the "Pomiary" window, or bring it to the front.
    void Pomiary1Click();
    // The run controls of the "Pomiary" window.
    void tempo1Change(int index);
    void Krok1Click();
    void zatrzymaj1Click(bool on);
    void srodek1Click(bool on);

  private:
    void FormCreate();
    void ApplyFonts();
    void SetBorderIcons();
    void SetParameterControlsEnabled(bool enabled);
    void CentreOnScreen();
    void SetStatus(const QString& text);
    void OpenMenuBarFromKeyboard();
    void DescribePicture();
    void ShowMeasurements();
    kulomir::FrameOptions PictureOptions() const; // the picture's "Środek masy" mark

    // The shown frame is painted from it as it stands, so painting it again
    // gives the same picture at another pixel ratio.
    // The window's controls under their own names (suwakv1, cbox1, wykres1,
    // StaticText1, Start1, ...); others reach them by those object names.
    std::unique_ptr<Ui::TForm1> ui;
    kulomir::TSimState state_;
    kulomir::RunRecord record_;
    kulomir::StepEvents lastEvents_; // what the step of the shown frame met
    int tempo_ = 0;                  // Tempo: 0, 1, 2 for 1x, 1/2x, 1/4x
    bool stopAtCollision_ = false;   // "Zatrzymaj przy zderzeniu"
    bool centreOfMass_ = false;      // "Środek masy"
    TForm4* Form4_ = nullptr;
    QString decimalSeparator_; // the user's locale's, read once at start-up
    // The velocities the picture's accessible description tells; it is
    // rebuilt only when one of them changes, not on every frame.
    struct DescribedVelocities {
        double v1 = 0.0;
        double v2 = 0.0;
        std::int32_t vscale = 0;
        bool valid = false;
    } described_;
};
