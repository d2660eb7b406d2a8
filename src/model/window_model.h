// The main window and "Pomiary" without any window: the run's state and
// record, the run options, and what every command of the user does to them,
// under the handlers' own names. After each command the front end reads what
// to show (the view: enabled controls, status line, labels, the timer's
// wish, the frame's drawing list, the bars and the rows) and applies it to
// its widgets; it decides nothing itself. No Qt in here.
#pragma once

#include "core/catalogue.h"
#include "core/colors.h"
#include "core/event_table.h"
#include "core/frame_calls.h"
#include "core/run_record.h"
#include "core/sim_state.h"
#include "core/texts.h"
#include "core/time_graph.h"
#include "core/time_line.h"
#include "model/event_speech.h"
#include "model/prediction_mode.h"
#include "model/run_controls.h"
#include "model/window_interface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kulomir {

// The positions of the parameter controls: the four track bars and the
// entry of the restitution box ("1").
#define KULOMIR_CONTROL_POSITIONS(X)                                                                                   \
    X(Word, int, suwakv1, 4)                                                                                           \
    X(Word, int, suwakv2, -3)                                                                                          \
    X(Word, int, suwakm1, 1)                                                                                           \
    X(Word, int, suwakm2, 1)                                                                                           \
    X(Word, int, cbox1, 4)

struct ControlPositions {
    KULOMIR_VIEW_FIELDS(ControlPositions, KULOMIR_CONTROL_POSITIONS)
    bool operator==(const ControlPositions&) const = default;
};

// The window's three states, and the fourth combination that Clear while
// running leaves: the timer still ticks, dt is 0 and the controls are
// enabled again.
enum class RunPhase { SetUp, Running, Paused, ClearedWhileRunning };

// The stretch of the run "Zapisz animację GIF..." saves, as the entries of
// its box: the run from its start to the cursor, or the frames around an
// event, from a second of the 1x tempo's ticks before it to as many after.
enum class GifStretch { ToCursor, AroundEvent };
inline constexpr int kGifStretchCount = 2;
inline constexpr long long kGifAroundFrames = 33;

// The knock of the last event met while "Dźwięk" is on, as a face
// synthesizes it (Knock in core/knock.h): its peak, its filter's corner,
// the time it falls by 60 dB, the pitch of its body, and whether it is a
// wall's.
#define KULOMIR_KNOCK_VIEW(X)                                                                                          \
    X(Double, double, gain, 0.0)                                                                                       \
    X(Double, double, cutoffHz, 0.0)                                                                                   \
    X(Double, double, decayS, 0.0)                                                                                     \
    X(Double, double, toneHz, 0.0)                                                                                     \
    X(Word, bool, wall, false)

struct KnockView {
    KULOMIR_VIEW_FIELDS(KnockView, KULOMIR_KNOCK_VIEW)
    bool operator==(const KnockView&) const = default;
};

// What the main window shows after a command: where the controls stand;
// the track bars' values ("4", "-3", "1", "1"); whether suwakv1, suwakv2,
// suwakm1, suwakm2 and cbox1 are enabled; the status line StaticText1;
// Timer1 and its interval (from the tempo); whether the program has ended
// (Koniec); wykres1's description for screen readers; the count of the
// frames made (steps and repaints), on whose change a face repaints the
// picture; and the last line said to screen readers (an event, several
// together, or the whole state), with the count of the lines said, on
// whose change a face says it, politely, once; and the knock of the last
// event while "Dźwięk" is on, with the count of the knocks, on whose change
// a face sounds it.
#define KULOMIR_MAIN_WINDOW_VIEW(X)                                                                                    \
    X(Part, ControlPositions, positions, {})                                                                           \
    X(Text, std::string, label2, {})                                                                                   \
    X(Text, std::string, label4, {})                                                                                   \
    X(Text, std::string, label6, {})                                                                                   \
    X(Text, std::string, label8, {})                                                                                   \
    X(Word, bool, parameterControlsEnabled, true)                                                                      \
    X(Word, TextId, status, TextId::StatusStartUp)                                                                     \
    X(Word, bool, timerEnabled, false)                                                                                 \
    X(Word, int, timerIntervalMs, 30)                                                                                  \
    X(Word, bool, ended, false)                                                                                        \
    X(Text, std::string, pictureDescription, {})                                                                       \
    X(Word, long long, frameSerial, 0)                                                                                 \
    X(Text, std::string, spoken, {})                                                                                   \
    X(Word, long long, spokenSerial, 0)                                                                                \
    X(Part, KnockView, knock, {})                                                                                      \
    X(Word, long long, knockSerial, 0)

struct MainWindowView {
    KULOMIR_VIEW_FIELDS(MainWindowView, KULOMIR_MAIN_WINDOW_VIEW)
    bool operator==(const MainWindowView&) const = default;
};

// How a bar of "Pomiary" is drawn: a momentum signed, from a zero line in
// the middle of its track, up when positive and down when negative; an
// energy from the bottom of its track. Ball 1's bars red, ball 2's blue, the
// system's black, as the balls in the picture.
#define KULOMIR_BAR_LOOK(X)                                                                                            \
    X(Word, bool, isSigned, false)                                                                                     \
    X(Word, TColor, color, clBlack)

struct BarLook {
    KULOMIR_VIEW_FIELDS(BarLook, KULOMIR_BAR_LOOK)
    bool operator==(const BarLook&) const = default;
};
// The eight bars in order: p1, p2, p, E1, E2, E, and E's two parts beside
// it, the centre of mass's (green) and the motion relative to it (purple).
inline constexpr std::array<BarLook, 8> kBarLooks = {{{true, clRed},
                                                      {true, clBlue},
                                                      {true, clBlack},
                                                      {false, clRed},
                                                      {false, clBlue},
                                                      {false, clBlack},
                                                      {false, clGreen},
                                                      {false, clPurple}}};

// One bar of "Pomiary": its value, the full length of its scale, the value
// as written on it, and how it is drawn.
#define KULOMIR_BAR_VIEW(X)                                                                                            \
    X(Double, double, value, 0.0)                                                                                      \
    X(Double, double, scale, 1.0)                                                                                      \
    X(Text, std::string, text, {})                                                                                     \
    X(Part, BarLook, look, {})

struct BarView {
    KULOMIR_VIEW_FIELDS(BarView, KULOMIR_BAR_VIEW)
    bool operator==(const BarView&) const = default;
};

// The wall's push at the run's last wall bounce, to be shown by the
// system's momentum bar (control "pchniecie1"), so that the bar's jump reads
// as the wall pushing and not as momentum lost. It stays until the next
// wall bounce, and goes with Clear: whether a wall bounce has happened
// since Start (or Clear), what the wall did to the system's momentum
// [j.p.], the tick of that bounce, and "ściana: Δp = -8,00" (empty while
// not shown).
#define KULOMIR_WALL_PUSH_VIEW(X)                                                                                      \
    X(Word, bool, shown, false)                                                                                        \
    X(Double, double, deltaP, 0.0)                                                                                     \
    X(Word, long long, frame, 0)                                                                                       \
    X(Text, std::string, text, {})

struct WallPushView {
    KULOMIR_VIEW_FIELDS(WallPushView, KULOMIR_WALL_PUSH_VIEW)
    bool operator==(const WallPushView&) const = default;
};

// What "Pomiary" shows: the bars p1, p2, p, E1, E2, E, Eśm, Ewewn; the wall's push;
// whether Krok is enabled (only while the timer is off); the Tempo entry
// (0, 1, 2: 1x, 1/2x, 1/4x); the run options; whether "Bez ścian" is
// enabled (only while the parameters may change); the line of a full
// record ("Tabela jest pełna ...", empty before); and the events table's
// resets (a new run, even with as many rows as the old one) and rows.
// Then the time line of the run (TimeLine) and its cursor, the frame the
// picture, the bars and the wall's push show: the cursor's frame and the
// run's latest one (both 0 without a run; frame 0 is the moment of Start);
// whether the cursor may be moved (the timer off, and the run begun since
// start-up or Clear has made its first tick: a slider over 0..latestFrame
// is usable); the line that says the picture is a moment in the past, which
// one and of how many ("Chwila z przeszłości: t = 2,133 j.t., takt 64 z
// 750", empty at the latest frame); and the events table's row of the
// cursor, the last row met at or before its frame (-1 before the first).
// Then the graph against time: the entry of its quantity box (0..3: x, v,
// p, E, GraphQuantity; p at first), the count of its changes, on whose
// change a face asks for its drawing list again (GraphCalls: after every
// command while the animation is stopped; while it runs, every tick while
// the graph's time axis is short, then every few ticks, at most every
// eighth, as often as its end moves by a pixel), and the values at its
// cursor as one line for screen readers. Then whether the run's events are
// said in words as they happen ("Zdarzenia słowami", on at first), and
// whether they are knocked ("Dźwięk", off at first). Then what "Zapisz
// obraz..." saves: whether it may (there is always a picture, until Koniec)
// and whether at twice the picture's size for print ("2× do druku", druk1)
// rather than at the screen's ratio. Then whether "Zapisz animację GIF..."
// may save the run from its start to the cursor: the timer off and the
// cursor past the run's first frame. Then whether "Karta pracy..." may make
// the worksheet: the run has met its first collision. Then the stretch the
// GIF saves (zakresGif1Change: entry 0 from the start to the cursor, 1 around
// the event of the table's cursor row, GifStretch) and its first and last
// frames. And, listed after the graph's, the picture's arrows: the entry of their box (0..2: v, p,
// Δp, ArrowQuantity; v at first), and whether the picture is seen from the
// centre of mass.
using PomiaryBars = std::array<BarView, kBarLooks.size()>;

// "Co się stanie?" (PredictionPhase, model/prediction_mode.h): whether the
// mode is on and whether its box may change (only while the parameters
// may); the level (1 directions, 2 velocities) and whether the link fixed
// it; the phase; level 1's answer as it stands (entries 0..2 of each ball's
// direction, "dalej razem"); whether "Odpowiadam" may answer (while it
// asks); the question, a note (a number not understood, balls that never
// meet), the verdict with the closed form (lines), whether it was right,
// the running score ("2 z 3"), the series' case ("Zadanie 2 z 3") and the
// cases skipped (lines); whether "Następne zadanie" may go on; and whether
// the series' summary is ready (PredictionSummaryText).
#define KULOMIR_PREDICTION_VIEW(X)                                                                                     \
    X(Word, bool, on, false)                                                                                           \
    X(Word, bool, enabled, true)                                                                                       \
    X(Word, int, level, 1)                                                                                             \
    X(Word, bool, levelFixed, false)                                                                                   \
    X(Word, int, phase, 0)                                                                                             \
    X(Word, int, direction1, 1)                                                                                        \
    X(Word, int, direction2, 1)                                                                                        \
    X(Word, bool, together, false)                                                                                     \
    X(Word, bool, answerEnabled, false)                                                                                \
    X(Text, std::string, question, {})                                                                                 \
    X(Text, std::string, note, {})                                                                                     \
    X(Text, std::string, verdict, {})                                                                                  \
    X(Word, bool, right, false)                                                                                        \
    X(Text, std::string, score, {})                                                                                    \
    X(Text, std::string, task, {})                                                                                     \
    X(Text, std::string, skipped, {})                                                                                  \
    X(Word, bool, nextEnabled, false)                                                                                  \
    X(Word, bool, summaryReady, false)

struct PredictionView {
    KULOMIR_VIEW_FIELDS(PredictionView, KULOMIR_PREDICTION_VIEW)
    bool operator==(const PredictionView&) const = default;
};

#define KULOMIR_POMIARY_VIEW(X)                                                                                        \
    X(Parts, PomiaryBars, bars, {})                                                                                    \
    X(Part, WallPushView, wallPush, {})                                                                                \
    X(Word, bool, krokEnabled, true)                                                                                   \
    X(Word, int, tempoEntry, 0)                                                                                        \
    X(Word, bool, stopAtCollision, false)                                                                              \
    X(Word, bool, centreOfMass, false)                                                                                 \
    X(Word, bool, noWalls, false)                                                                                      \
    X(Word, bool, noWallsEnabled, true)                                                                                \
    X(Text, std::string, recordFull, {})                                                                               \
    X(Word, long long, resets, 0)                                                                                      \
    X(Word, long long, eventCount, 0)                                                                                  \
    X(Word, long long, cursorFrame, 0)                                                                                 \
    X(Word, long long, latestFrame, 0)                                                                                 \
    X(Word, bool, timeLineEnabled, false)                                                                              \
    X(Text, std::string, pastText, {})                                                                                 \
    X(Word, long long, currentRow, -1)                                                                                 \
    X(Word, int, graphQuantity, 2)                                                                                     \
    X(Word, long long, graphSerial, 0)                                                                                 \
    X(Text, std::string, graphCursorText, {})                                                                          \
    X(Word, int, arrowsEntry, 0)                                                                                       \
    X(Word, bool, centreOfMassFrame, false)                                                                            \
    X(Word, bool, eventWords, true)                                                                                    \
    X(Word, bool, sound, false)                                                                                        \
    X(Word, bool, imageSaveEnabled, true)                                                                              \
    X(Word, bool, imageForPrint, false)                                                                                \
    X(Word, bool, gifSaveEnabled, false)                                                                               \
    X(Word, bool, worksheetEnabled, false)                                                                             \
    X(Word, int, gifStretch, 0)                                                                                        \
    X(Word, long long, gifFirstFrame, 0)                                                                               \
    X(Word, long long, gifLastFrame, 0)                                                                                \
    X(Part, PredictionView, prediction, {})

struct PomiaryView {
    KULOMIR_VIEW_FIELDS(PomiaryView, KULOMIR_POMIARY_VIEW)
    bool operator==(const PomiaryView&) const = default;
};

static_assert(AllFieldsListed<KnockView>() && AllFieldsListed<ControlPositions>() &&
              AllFieldsListed<MainWindowView>() && AllFieldsListed<BarLook>() && AllFieldsListed<BarView>() &&
              AllFieldsListed<WallPushView>() && AllFieldsListed<PomiaryView>() && AllFieldsListed<PredictionView>());

// "Karta pracy": one A4 page of the run, in the model's language, as both
// faces lay it out: the title and a line for the pupil's name, the run's
// settings (a name and a value each), the pictures just before and just
// after the first collision (a caption and the frame, drawn by
// GifFrameCalls), the events table (its headings and its first rows, with a
// line saying so when there are more; the columns Pomiary shows,
// kEventNarrowColumns), the graph's heading (the graph
// itself is GraphCalls at the face's layout) and the pupils' own
// calculation: a row to fill in for each of p before and after, E before
// and after, and e.
struct Worksheet {
    struct Picture {
        std::string caption;
        long long frame = 0;
    };
    std::string title, nameLine, settingsHeading;
    std::vector<std::array<std::string, 2>> settings;
    Picture before, after;
    std::string eventsHeading;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::string moreRows;
    std::string graphHeading, calculationHeading;
    std::vector<std::string> calculation;
};
// The events table's rows a worksheet shows at most.
inline constexpr std::size_t kWorksheetRows = 8;

// The size of a saved picture in pixels.
struct ImageSize {
    int width = 0, height = 0;
    bool operator==(const ImageSize&) const = default;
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

    // The time line's cursor, moved only while the timer is off and a run
    // has made its first tick (otherwise nothing happens). The picture, its
    // description, the bars and the wall's push then show the cursor's
    // frame exactly as the run had it (with the centre of mass's mark and
    // in the language chosen now). Krok and Start go on from the
    // cursor: behind the latest frame a tick only moves the cursor one
    // frame on, through the frames the run had (its parameters cannot have
    // changed), without adding rows to the record again, and the stop at a
    // collision holds on those ticks too.
    //
    // Left: one frame back. Right: one frame on; at the latest frame what
    // Krok does (one more tick of the run); in Set-up nothing.
    void klatkaWstecz1Click();
    void klatkaDalej1Click();
    // PageUp: to the frame just before the previous event, where the events
    // table's "przed" values hold; an event at the cursor's own frame is the
    // previous one, so after the stop at a collision PageUp shows the frame
    // before it and Right the collision's again. Frame 0 without an earlier
    // event. PageDown: to the frame just before the next event; from there,
    // to the event's own frame (where "po" holds); the latest frame without
    // a later event. Events met at one frame are one landing.
    void zdarzenieWstecz1Click();
    void zdarzenieDalej1Click();
    // Home: frame 0, the moment of Start. End: the latest frame.
    void poczatek1Click();
    void koniecCzasu1Click();
    // The time slider: to frame `frame`, held to 0..latestFrame.
    void czas1Change(int frame);
    // A row of the events table clicked: to that event's own frame, where
    // the row's "po" values hold and the picture is the one the stop at a
    // collision shows, so that the clicked row is the cursor's row
    // (currentRow); PageUp from there shows the frame before it. A row the
    // table does not have: nothing.
    void wiersz1Click(int row);
    // The graph's quantity: entry 0..3 of x, v, p, E (GraphQuantity); one
    // out of range stays where it was.
    void wielkosc1Change(int entry);
    // The picture's arrows: entry 0..2 of v, p, Δp (ArrowQuantity); one out
    // of range stays where it was. The centre of mass's frame on or off.
    // Both change the picture at once, at any time: the run does not move.
    void strzalki1Change(int entry);
    void ukladSrodkaMasy1Click(bool on);
    // "2× do druku": a saved picture at twice the picture's size rather
    // than at the screen's ratio.
    void druk1Click(bool on);
    // What "Zapisz animację GIF..." saves: entry 0 the run from its start
    // to the cursor, 1 the stretch around the event of the table's cursor
    // row (GifStretch); one out of range stays where it was.
    void zakresGif1Change(int entry);

    // "Zdarzenia słowami": each event the run meets, or the time line's
    // cursor passes, said as one line (spoken) from now on; on at first.
    // It only reaches screen readers. While the animation runs, at most one
    // line a second of its ticks (EventSpeech), the events of a shorter
    // while said together; those gathered when it stops are said then, and
    // a command of the user's (Krok, a move of the cursor) says its events
    // at once. Off: nothing is said, and nothing gathered is said later.
    void slowa1Click(bool on);
    // "Opisz" (key D): the whole state of the frame shown, said at once
    // (StateDescription), whether the events are said or not.
    void Opisz1Click();
    // "Dźwięk": each tick that meets an event, and each move of the cursor
    // onto a frame that had one, gives the knock of its loudest event
    // (KnockOf) to the faces to sound; off at first. The faces remember it.
    void dzwiek1Click(bool on);
    // What a face tells when "Dźwięk" is on and it has no sound output to
    // play the knocks: the status line says so (StatusNoSound) until its
    // next change; the knocks are still given.
    void SoundUnavailable();

    // "Co się stanie?" (model/prediction_mode.cpp). The mode's box changes
    // only while the parameters may. With it on, Start (or Krok) runs to
    // the last frame before the first collision and asks; Start, Krok and
    // the cursor's steps on wait for the answer there. The answer plays the
    // collision with the ghosts of the prediction from the contact, for
    // about 2 s of ticks or until a ghost reaches a wall, then says the
    // verdict. Balls that never meet are said so and the run goes on.
    void przewiduj1Click(bool on);
    void poziom1Change(int entry);
    void kierunek1Change(int entry);
    void kierunek2Change(int entry);
    void razem1Click(bool on);
    void predv1Change(int hundredths);
    void predv2Change(int hundredths);
    void odpowiedz1Click();
    // The series' next case: its values set as a prepared link sets them,
    // the run back in set-up.
    void dalej1Click();
    // The link's przewiduj=, poziom= and zadania= (ParsePredictionLink),
    // after FormCreate: the mode, a fixed level, and the series, whose
    // first case is set at once.
    void UsePredictionLink(const PredictionLink& link);
    // The answers so far, one row each (the case, the answer, the real
    // values, the verdict): as the clipboard takes them (tab-separated) or
    // as "Zapisz CSV..." saves them (EventCsvText's form).
    std::string PredictionSummaryText(bool csv) const;

    // Any of the commands above by its entry in KULOMIR_COMMANDS, with its
    // argument (a position, an entry, or a switch's state as 0 or 1;
    // ignored by a command that takes none).
    void Do(Command command, int argument = 0);

    const MainWindowView& View() const { return view_; }
    RunPhase Phase() const;
    PomiaryView Pomiary() const;

    // The drawing list of the picture as it stands.
    const std::vector<DrawCall>& FrameCalls() const { return calls_; }
    FrameOptions PictureOptions() const;
    StepOptions RunOptions() const;

    const TSimState& State() const { return state_; }
    const RunRecord& Record() const { return record_; }
    const TimeLine& Line() const { return timeLine_; }
    // The frame the cursor stands at (0 without a run).
    long long CursorFrame() const { return cursor_; }
    // What the step of the shown frame met.
    const StepEvents& LastEvents() const { return lastEvents_; }
    const std::string& DecimalSeparator() const { return decimalSeparator_; }

    // The events table: its row count, the cells of row i, the whole table
    // as the clipboard holds it, what "Zapisz CSV..." saves (the bytes of a
    // UTF-8 file, EventCsvText in event_table.h), and the same rows in the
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

    // The graph against time of "Pomiary" (its quantity chosen by
    // wielkosc1Change): its drawing list at a face's size, with the cursor
    // at the frame the picture shows (`out` is cleared first); the frame a
    // click at `deviceX` (device pixels from the graph's left edge) stands
    // for, within the run's frames; and what "Zapisz wykres..." saves of its
    // series: every frame of the run with its time and the quantity's
    // values, as the spreadsheet takes the events table (EventCsvText).
    void GraphCalls(const GraphLayout& layout, std::vector<DrawCall>& out) const;
    long long GraphFrameAt(const GraphLayout& layout, int deviceX) const;
    std::string GraphCsvText() const;
    const GraphRecorder& Graph() const { return graph_; }

    // "Zapisz obraz...": the picture at the cursor's frame, as FrameCalls()
    // holds it, at the device pixel ratio this returns for a face whose
    // screen shows it at `screenRatio` (2 with "2× do druku"), and its
    // size in pixels at that ratio (the picture's, rounded to whole pixels).
    double ImageSaveRatio(double screenRatio) const;
    static ImageSize ImageSaveSize(double ratio);
    // "Zapisz animację GIF...": the run's frames 0 to the cursor's, each
    // as the picture showed it (with the options of the picture now), at
    // the picture's size or twice it with "2× do druku" (kulomir-render's
    // --scale 1 or 2, whatever the screen), each shown for as long as a
    // tick of the chosen tempo lasts (hundredths of a second: 3 at 1x, as
    // kulomir-render --gif). `out` is cleared first. The frames come from
    // the time line, so the model and its cursor do not move.
    void GifFrameCalls(long long frame, std::vector<DrawCall>& out) const;
    // The same frames made elsewhere (the page makes them in a worker of
    // its own): the state at `frame`, the step that makes each next frame
    // from it, and the picture's options, so that stepping on from it gives
    // the frames GifFrameCalls gives, bit for bit.
    struct GifRun {
        TSimState state;
        StepOptions step;
        FrameOptions picture;
    };
    GifRun GifRunAt(long long frame) const;
    // The frames the GIF saves (GifStretch): from 0 to the cursor's, or
    // kGifAroundFrames before the event of the table's cursor row to as
    // many after it, within the run. Empty (last < first) when the chosen
    // stretch has nothing to save: no frame past 0, or no event yet.
    struct FrameSpan {
        long long first = 0, last = -1;
    };
    FrameSpan GifFrames() const;
    double GifSaveRatio() const { return imageForPrint_ ? 2.0 : 1.0; }
    int GifDelay() const;
    // "Karta pracy...": the worksheet of the run as it stands, for a run
    // that has met its first collision (worksheetEnabled).
    Worksheet WorksheetNow() const;
    // The frame of the run's first collision (after it), or -1 before one.
    long long FirstCollisionFrame() const;

  private:
    // "Co się stanie?" (model/prediction_mode.cpp).
    void BeginPrediction();
    void AfterPredictionTick();
    bool PredictionHolds() const;
    FrameOptions WithGhosts(FrameOptions options) const;
    PredictionView PredictionNow() const;
    void ResetPrediction();
    PredictionMode prediction_;
    // The count of lines said when the command began: a line of the
    // prediction joins one said in the same command.
    long long spokenBefore_ = 0;

    void rysunek();
    void Repaint();
    void Describe();
    void SetParameterControlsEnabled(bool enabled);
    // Without walls, both balls have left the picture: nothing moves again
    // until Clear.
    bool RunOver() const;
    void StartMotion();
    // The cursor may move: the timer off and a run begun.
    bool CursorMovable() const;
    void GoToFrame(long long frame);
    // The events the step of the shown frame met, gathered to be said.
    void GatherShownEvents();
    // The knock of the loudest event the step of the shown frame met.
    void KnockShownEvents();
    // Says what is gathered, if anything.
    void SayGathered();
    void Say(std::string line);
    // The graph's cursor: the frame shown and its values.
    GraphCursor GraphCursorNow() const;

    Catalogue catalogue_;
    std::string decimalSeparator_;
    TSimState state_;
    RunRecord record_;
    TimeLine timeLine_;
    long long cursor_ = 0;
    GraphRecorder graph_;
    GraphQuantity graphQuantity_ = GraphQuantity::Momentum;
    long long graphSerial_ = 0;
    // Ticks since the graph was last made again while the animation runs;
    // how many ticks make it again: one while its time axis is short, at
    // most kGraphTicksPerRepaint, one more for every kGraphFramesATick
    // frames of the axis (a plot some 750 device pixels wide moves its end
    // by a pixel a tick until then).
    int graphTicks_ = 0;
    static constexpr int kGraphTicksPerRepaint = 8;
    static constexpr double kGraphFramesATick = 750.0;
    int GraphTicksPerRepaint() const;
    StepEvents lastEvents_;
    std::vector<DrawCall> calls_;
    MainWindowView view_;
    int tempo_ = 0;
    bool stopAtCollision_ = false;
    bool centreOfMass_ = false;
    bool walls_ = true;
    ArrowQuantity arrows_ = ArrowQuantity::Velocity;
    bool centreOfMassFrame_ = false;
    bool eventWords_ = true;
    bool sound_ = false;
    EventSpeech speech_;
    bool imageForPrint_ = false;
    GifStretch gifStretch_ = GifStretch::ToCursor;
    // The first collision found so far, and the rows looked at, of the run
    // whose resets these are.
    mutable long long firstCollision_ = -1;
    mutable std::size_t rowsSearched_ = 0;
    mutable long long searchedRun_ = -1;
};

} // namespace kulomir
