// The main window: the parameter groups, the picture, the status line and the
// menu, bound to the core's model of the window (core/window_model.h). Each
// handler hands its command to the model and brings the widgets to the
// model's view; the timer, the dialogs, focus, keyboard and the window's
// place on the screen are this window's own.
#pragma once

#include "model/window_model.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <optional>
#include <string_view>

class TForm4;
class TPresentation;
namespace Ui {
class TForm1;
}
namespace kulomir {
class KnockSound;
}

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the window from its form and runs FormCreate: the window shows
    // itself with the first frame.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Drives the animation: ticks at the model's interval (30 ms at 1x)
    // while the model wants them; off at start.
    QTimer Timer1;

    // What the window shows and does, without the widgets.
    const kulomir::MainWindowModel& model() const { return model_; }
    const kulomir::TSimState& state() const { return model_.State(); }
    // The ticks and events of the run since start-up or the last Clear.
    const kulomir::RunRecord& record() const { return model_.Record(); }
    // The "Pomiary" window, once it has been opened; it lives as long as
    // this window.
    TForm4* Form4() const { return Form4_; }
    // The player of the knocks while "Dźwięk" is on; null while it is off.
    kulomir::KnockSound* Sound() const { return sound_; }
    bool stopsAtCollision() const { return model_.Pomiary().stopAtCollision; }
    bool showsCentreOfMass() const { return model_.Pomiary().centreOfMass; }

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
    // A command of the model's list with its argument, then what the model
    // shows: how "Pomiary"'s run controls reach the model.
    void Do(kulomir::Command command, int argument = 0);
    void tempo1Change(int index);
    void Krok1Click();
    void zatrzymaj1Click(bool on);
    void srodek1Click(bool on);
    void bezScian1Click(bool on);
    // The picture alone, full screen on the second screen (F11).
    void PresentationClick();
    TPresentation* Presentation() const { return presentation_; }
    // A teacher's link (`kulomir --link '#v1=4&...&przewiduj=1'`, or the
    // whole address): the prepared case and what it asks of "Co się
    // stanie?", read as the page reads its address; with the mode on,
    // "Pomiary" opens, where the pupil answers.
    void UseLink(std::string_view link);

  protected:
    // QEvent::LanguageChange: the user or the system chose another language.
    void changeEvent(QEvent* event) override;
    // The time line's keys in this window, "Pomiary" and the presentation,
    // wherever the focus is not in a control that uses the key itself:
    // Left, Right, PageUp, PageDown, Home and End give the cursor's
    // commands (klatkaWstecz1Click ... koniecCzasu1Click).
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void LanguageChanged();
    void ShowStatus(kulomir::TextId status);
    // Brings the widgets, the timer and an open "Pomiary" to the model's
    // view, touching only what changed since the last time.
    void Apply();
    void ApplyPositions(const kulomir::ControlPositions& positions);
    void ApplyFonts();
    void SetBorderIcons();
    void CentreOnScreen();
    void OpenMenuBarFromKeyboard();
    void ApplyPresentation();
    // The Pomoc menu's entry of the presentation, saying what choosing it does now.
    void ApplyFullScreenEntry();
    // Says a line of the model's to the screen reader, politely: the name
    // of the label mowa1, which shows nothing.
    void Say(QString line);
    // "Dźwięk" as the model now holds it: the knocks played or not, and,
    // when the user changed it, remembered for the next start.
    void SoundChanged(bool remember);

    // The window's controls under their own names (suwakv1, cbox1, wykres1,
    // StaticText1, Start1, ...); others reach them by those object names.
    std::unique_ptr<Ui::TForm1> ui;
    kulomir::MainWindowModel model_;
    // The view as the widgets show it, after the last Apply.
    std::optional<kulomir::MainWindowView> shown_;
    TForm4* Form4_ = nullptr;
    TPresentation* presentation_ = nullptr;
    // Plays the knocks: made when "Dźwięk" is turned on, dropped when it
    // is turned off, so that while it is off no audio device is open.
    kulomir::KnockSound* sound_ = nullptr;
    QAction* PelnyEkran1_ = nullptr;
    // The key its first control left to its parents (eventFilter).
    const QEvent* passedOn_ = nullptr;
};
