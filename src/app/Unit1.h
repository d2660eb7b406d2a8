// The main window: the parameter groups, the picture, the status line and the
// menu, the simulation state they drive, and the handlers that change the
// parameters and run, pause, clear and end the animation.
#pragma once

#include "sim_state.h"
#include "ui_Unit1.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window from its form and runs FormCreate: the window shows
    // itself with the first frame.
    explicit TForm1(QWidget* parent = nullptr);

    // The window's controls under their own names (suwakv1, cbox1, wykres1,
    // StaticText1, Start1, ...).
    Ui::TForm1 ui;
    // Drives the animation: every 30 ms while enabled, off at start.
    QTimer Timer1;

    const kulomir::TSimState& state() const { return state_; }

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

private:
    void FormCreate();
    void ApplyFonts();
    void SetBorderIcons();
    void SetParameterControlsEnabled(bool enabled);
    void CentreOnScreen();
    void SetStatus(const QString& text);
    void OpenMenuBarFromKeyboard();
    void DescribePicture();

    // The shown frame is painted from it as it stands, so painting it again
    // gives the same picture at another pixel ratio.
    kulomir::TSimState state_;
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
