// The main window and "Pomiary" without any window: the run's state and
// record, the run options, and what every command of the user does to them,
// under the handlers' own names. After each command the front end reads what
// to show (the view: enabled controls, status line, labels, the timer's
// wish, the frame's drawing list, the bars and the rows) and applies it to
// its widgets; it decides nothing itself. No Qt in here.
#pragma once

#include "core/catalogue.h"
#include "core/colors.h"
#include "core/frame_calls.h"
#include "core/measurements.h"
#include "core/sim_state.h"
#include "core/texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kulomir {

// The positions of the parameter controls: the four track bars and the
// entry of the restitution box.
struct ControlPositions {
    int suwakv1 = 4;
    int suwakv2 = -3;
    int suwakm1 = 1;
    int suwakm2 = 1;
    int cbox1 = 4; // "1"
    bool operator==(const ControlPositions&) const = default;
};

// The window's three states, and the fourth combination that Clear while
// running leaves: the timer still ticks, dt is 0 and the controls are
// enabled again.
enum class RunPhase { SetUp, Running, Paused, ClearedWhileRunning };

// What the main window shows after a command.
struct MainWindowView {
    ControlPositions positions;                 // where the controls stand
    std::string label2, label4, label6, label8; // the track bars' values, "4", "-3", "1", "1"
    bool parameterControlsEnabled = true;       // suwakv1, suwakv2, suwakm1, suwakm2, cbox1
    TextId status = TextId::StatusStartUp;      // StaticText1
    bool timerEnabled = false;                  // Timer1
    int timerIntervalMs = 30;                   // Timer1's interval, from the tempo
    bool ended = false;                         // Koniec: the program has ended
    std::string pictureDescription;             // wykres1's description for screen readers
    // Counts the frames made (steps and repaints); a front end repaints the
    // picture when it changes.
    long long frameSerial = 0;
    bool operator==(const MainWindowView&) const = default;
};

// How a bar of "Pomiary" is drawn: a momentum signed, from a zero line in
// the middle of its track, up when positive and down when negative; an
// energy from the bottom of its track. Ball 1's bars red, ball 2's blue, the
// system's black, as the balls in the picture.
struct BarLook {
    bool isSigned = false;
    TColor color = clBlack;
    bool operator==(const BarLook&) const = default;
};
// The six bars in order: p1, p2, p, E1, E2, E.
inline constexpr std::array<BarLook, 6> kBarLooks = {
    {{true, clRed}, {true, clBlue}, {true, clBlack}, {false, clRed}, {false, clBlue}, {false, clBlack}}};

// One bar of "Pomiary": its value, the full length of its scale, the value
// as written on it, and how it is drawn.
struct BarView {
    double value = 0.0;
    double scale = 1.0;
    std::string text;
    BarLook look;
    bool operator==(const BarView&) const = default;
};

// The wall's push at the run's last wall bounce, to be shown by the
// system's momentum bar (control "pchniecie1"), so that the bar's jump reads
// as the wall pushing and not as momentum lost. It stays until the next
// wall bounce, and goes with Clear.
struct WallPushView {
    bool shown = false;  // a wall bounce has happened since Start (or Clear)
    double deltaP = 0.0; // what the wall did to the system's momentum [j.p.]
    long long frame = 0; // the tick of that bounce
    std::string text;    // "ściana: Δp = -8,00"; empty while not shown
    bool operator==(const WallPushView&) const = default;
};

// What "Pomiary" shows besides its rows.
struct PomiaryView {
    std::array<BarView, 6> bars; // p1, p2, p, E1, E2, E
    WallPushView wallPush;
    bool krokEnabled = true; // Krok: only while the timer is off
    int tempoEntry = 0;      // 0, 1, 2: 1x, 1/2x, 1/4x
    bool stopAtCollision = false;
    bool centreOfMass = false;
    bool noWalls = false;       // "Bez ścian"
    bool noWallsEnabled = true; // only while the parameters may change
    // The record is full: its line ("Tabela jest pełna ..."), empty before.
    std::string recordFull;
    bool operator==(const PomiaryView&) const = default;
};

class MainWindowModel {
  public:
    // `decimalSeparator` is the one of the user's language, for the
    // picture's texts and the numbers of "Pomiary"; the texts are Polish.
    explicit MainWindowModel(std::string decimalSeparator = ",");
    // The texts the model composes from `catalogue`, and its language's
    // decimal separator.
    explicit MainWindowModel(Catalogue catalogue);

    // The user chose another language: every text and number the model
    // composes from now on is in it, and the picture and its description
    // are made again at once (the run does not move on).
    void SetCatalogue(Catalogue catalogue);
    const Catalogue& Texts() const { return catalogue_; }
    // The same with a record that keeps at most `rowCap` rows (for tests).
    MainWindowModel(Catalogue catalogue, std::size_t rowCap);
    MainWindowModel(std::string decimalSeparator, std::size_t rowCap);

    // The window's creation: the controls' positions (the form's defaults,
    // or a prepared case), the set-up state, the first frame.
    void FormCreate(const ControlPositions& positions = {});

    // The parameter controls, with their new position.
    void suwakv1Change(int position);
    void suwakv2Change(int position);
    void suwakm1Change(int position);
    void suwakm2Change(int position);
    void cbox1Change(int entry);

    // A tick of Timer1: one step and its frame; with the stop at a
    // collision, the timer stops on the tick that met one (an event by
    // IsEvent); without walls, on the tick after which both balls have left
    // the picture.
    void Timer1Timer();
    void Start1Click();
    void Stop11Click();
    void Wyczysc1Click();
    void Koniec1Click();
    // One key for both run commands (Space in the presentation window):
    // Stop while the animation runs, Start otherwise.
    void StartStopClick();

    // The run controls of "Pomiary".
    void tempo1Change(int entry);
    void Krok1Click();
    void zatrzymaj1Click(bool on);
    void srodek1Click(bool on);
    // "Bez ścian": a setting of the run, like the parameters, so it changes
    // only while they may (Set-up, or after Clear); otherwise nothing
    // happens. The picture shows the change at once.
    void bezScian1Click(bool on);

    const MainWindowView& View() const { return view_; }
    RunPhase Phase() const;
    PomiaryView Pomiary() const;

    // The drawing list of the picture as it stands.
    const std::vector<DrawCall>& FrameCalls() const { return calls_; }
    FrameOptions PictureOptions() const;
    StepOptions RunOptions() const;

    const TSimState& State() const { return state_; }
    const RunRecord& Record() const { return record_; }
    // What the step of the shown frame met.
    const StepEvents& LastEvents() const { return lastEvents_; }
    const std::string& DecimalSeparator() const { return decimalSeparator_; }

    // The events table: its row count, the cells of row i, the whole table
    // as the clipboard holds it, what "Zapisz CSV..." saves (the bytes of a
    // UTF-8 file, EventCsvText in measurements.h), and the same rows in the
    // renderer's --log form.
    std::size_t EventCount() const { return record_.RowCount(); }
    std::vector<std::string> EventCells(std::size_t row) const;
    std::string EventTableText() const;
    std::string EventCsvText() const;
    std::string EventLogText() const;
    // A part of one of those texts, for a front end that writes a long
    // table in pieces: the lines of rows [first, first + count) (those that
    // exist), after the head when `first` is 0. The parts in order make the
    // whole text.
    std::string EventTextPart(EventTextForm form, std::size_t first, std::size_t count) const;

  private:
    void rysunek();
    void Repaint();
    void Describe();
    void SetParameterControlsEnabled(bool enabled);
    // Without walls, both balls have left the picture: nothing moves again
    // until Clear.
    bool RunOver() const;
    void StartMotion();

    Catalogue catalogue_;
    std::string decimalSeparator_;
    TSimState state_;
    RunRecord record_;
    StepEvents lastEvents_;
    std::vector<DrawCall> calls_;
    MainWindowView view_;
    int tempo_ = 0;
    bool stopAtCollision_ = false;
    bool centreOfMass_ = false;
    bool walls_ = true;
};

} // namespace kulomir
