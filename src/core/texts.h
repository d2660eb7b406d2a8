// Every text of the main window and of "Pomiary" that a person reads, named
// once: captions, accessible names and descriptions, the status line, the
// picture's description, the bars, the events table and the messages. Both
// front ends take their texts from here; Polish, the program's language, is
// the source text, and a translation catalogue goes behind TextOf.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kulomir {

enum class TextId : int {
    // The main window.
    Form1Caption,
    MenuBarName,
    Start1,
    Stop11,
    Wyczysc1,
    Koniec1,
    Pomiary1,
    Pomiary1Description,
    Pomoc1,
    Opisprogramu1,
    Oprogramie1,
    opis1,
    opis1Description,
    opis2,
    opis2Description,
    opis3,
    opis3Description,
    Label1,
    Label1Description,
    Label2Description,
    Label3,
    Label3Description,
    Label4Description,
    Label5,
    Label5Description,
    Label6Description,
    Label7,
    Label7Description,
    Label8Description,
    Shape1Name,
    Shape1Description,
    Shape2Name,
    Shape2Description,
    suwakv1Name,
    suwakv1Description,
    suwakv2Name,
    suwakv2Description,
    suwakm1Name,
    suwakm1Description,
    suwakm2Name,
    suwakm2Description,
    cbox1Name,
    cbox1Description,
    wykres1Name,
    StaticText1Name,
    // The status line.
    StatusStartUp,
    StatusRunning,
    StatusCleared,
    // The picture's description for screen readers: %1 and %2 are the two
    // velocities as the picture writes them.
    PictureDescription,
    // The page's screen after Koniec.
    KoniecText,
    KoniecRestart,
    CloseButtonName,
    // "Pomiary".
    Form4Caption,
    MomentumGroup,
    MomentumGroupName,
    MomentumBall1,
    MomentumBall2,
    MomentumSystem,
    EnergyGroup,
    EnergyGroupName,
    EnergyBall1,
    EnergyBall2,
    EnergySystem,
    BarCaptionBall1,
    BarCaptionBall2,
    BarCaptionSystem,
    // The system's kinetic energy in its two parts, beside its bar: the
    // centre of mass's and the motion relative to it (Totals in totals.h).
    EnergyCentreOfMass,
    EnergyInternal,
    EnergyCentreOfMassHint,
    EnergyInternalHint,
    BarCaptionCentreOfMass,
    BarCaptionInternal,
    UnitsName,
    UnitsNote,
    TempoLabel,
    TempoName,
    TempoDescription,
    Tempo1x,
    TempoHalf,
    TempoQuarter,
    Krok1,
    Krok1Name,
    Krok1Description,
    zatrzymaj1,
    zatrzymaj1Name,
    zatrzymaj1Description,
    srodek1,
    srodek1Name,
    srodek1Description,
    bezScian1,
    bezScian1Name,
    bezScian1Description,
    // Which arrows the picture draws (ArrowQuantity in frame_calls.h), and
    // the picture seen from the centre of mass.
    strzalki1,
    strzalki1Name,
    strzalki1Description,
    ArrowsImpulse,
    ukladSrodkaMasy1,
    ukladSrodkaMasy1Name,
    ukladSrodkaMasy1Description,
    // The picture's texts of those: %1 is the ball's number, %2 the value
    // with two decimals; %1 of the frame's line is vśm.
    ArrowMomentumText,
    ArrowImpulseText,
    CentreOfMassFrameLine,
    // What screen readers hear of them, after the picture's description.
    DescribeMomenta,
    DescribeCollisionImpulse,
    DescribeWallImpulse,
    DescribeNoImpulse,
    DescribeCentreOfMassFrame,
    // Beside the system's momentum bar after a wall bounce: %1 is the
    // wall's push, its Δp, with two decimals.
    WallPush,
    WallPushName,
    EventsName,
    EventsDescription,
    Kopiuj1,
    Kopiuj1Name,
    Kopiuj1Description,
    ZapiszCSV1,
    ZapiszCSV1Name,
    ZapiszCSV1Description,
    // The events table's headings, in the order of its columns; each names
    // its unit, and every unit is defined in UnitsNote.
    HeadingFrame,
    HeadingTime,
    HeadingEvent,
    HeadingV1Before,
    HeadingV2Before,
    HeadingV1After,
    HeadingV2After,
    HeadingPBefore,
    HeadingPAfter,
    HeadingEBefore,
    HeadingEAfter,
    HeadingEMeasured,
    HeadingWallDeltaP,
    HeadingECmBefore,
    HeadingECmAfter,
    HeadingEIntBefore,
    HeadingEIntAfter,
    HeadingEnergyNote,
    // The last column's note: what the event may do to the energy's parts.
    EnergyNoteCollision,
    EnergyNoteWall,
    // The events' names.
    EventWall1Left,
    EventWall1Right,
    EventWall2Left,
    EventWall2Right,
    EventCollision,
    // Messages of Kopiuj and "Zapisz CSV...".
    CopyDone,
    CopyFailed,
    SaveDialogTitle,
    SaveFileName,
    SaveFilter,
    // %1 the file, %2 the system's reason.
    SaveFailed,
    // The page's line while a long table is made for Kopiuj or "Zapisz
    // CSV..." a part at a time: %1 the whole percent of its rows made.
    CopyProgress,
    SaveProgress,
    // The renderer's plot: its title, the run's parameters (%1 to %5: v1,
    // v2, m1, m2, e; %6: PlotNoWalls or nothing); the graphs' title of
    // velocities and the legend's names the graphs share with it.
    PlotTitle,
    PlotParameters,
    PlotNoWalls,
    PlotBall1Position,
    PlotBall2Position,
    PlotWalls,
    PlotPictureEdges,
    PlotVelocities,
    PlotBall1Velocity,
    PlotBall2Velocity,
    PlotCollision,
    PlotWallBounce,
    // The graphs against time of "Pomiary" and the plot: the titles of the
    // graphs of positions, momentum and energy (that of velocities is
    // PlotVelocities), the units of their axes as the events table writes
    // them, the legend's names of the series that the plot's texts do not
    // name, and the centre of mass's symbol beside the cursor.
    GraphPositionTitle,
    GraphMomentumTitle,
    GraphEnergyTitle,
    GraphTimeUnit,
    GraphPositionUnit,
    GraphVelocityUnit,
    GraphMomentumUnit,
    GraphEnergyUnit,
    GraphCentreOfMass,
    GraphCentreOfMassSymbol,
    GraphBall1Momentum,
    GraphBall2Momentum,
    GraphSystemMomentum,
    GraphBall1Energy,
    GraphBall2Energy,
    GraphSystemEnergy,
    // %1 what went wrong: a tick or a command that failed; the animation
    // goes on.
    ProgramError,
    // %1 the number of rows the table keeps: the record of the run is full.
    RecordFull,
    // "Pomiary" while the picture shows a moment before the run's latest:
    // %1 its time [j.t.] as the events table writes it, %2 its frame, %3
    // the run's latest frame.
    PastMoment,
    // The time line and the graph of "Pomiary": the slider of the run's
    // moments, the graph's quantity and its entries (x, v, p, E, in the
    // order of GraphQuantity), the graph itself for screen readers, and
    // "Zapisz wykres..." with the names of the files it saves and the
    // headings of their series.
    TimeSliderName,
    TimeSliderDescription,
    GraphQuantityLabel,
    GraphQuantityName,
    GraphQuantityDescription,
    GraphQuantityPosition,
    GraphQuantityVelocity,
    GraphQuantityMomentum,
    GraphQuantityEnergy,
    GraphName,
    GraphDescription,
    ZapiszWykres1,
    ZapiszWykres1Name,
    ZapiszWykres1Description,
    GraphPngFileName,
    GraphCsvFileName,
    // The run told in words to screen readers (event_words.h), one line an
    // event: a collision (%1 and %2 what each ball does after it, each one
    // of the three below with its speed as %1; %3 the system's momentum,
    // kept or changed), a ball's bounce off a wall (%1 the wall's push),
    // and several events said together (%1 how many, %2 of them
    // collisions, %3 wall bounces, %4 the line of the last).
    SayCollision,
    SayBallLeft,
    SayBallRight,
    SayBallAtRest,
    SayMomentumKept,
    SayMomentumChanged,
    SayWall1Left,
    SayWall1Right,
    SayWall2Left,
    SayWall2Right,
    SaySummary,
    // "Opisz": the whole state in a few lines: the time (%1 [j.t.], %2 the
    // tick), each ball (%1 x [px], %2 v, %3 p, %4 E), the system (%1 p, %2
    // E), the last event (%1 its time, %2 its line) or none yet.
    DescribeTime,
    DescribeBall1,
    DescribeBall2,
    DescribeSystem,
    DescribeLastEvent,
    DescribeNoEvent,
    // The controls of "Pomiary" for them: the events said as they happen,
    // and "Opisz".
    slowa1,
    slowa1Name,
    slowa1Description,
    Opisz1,
    Opisz1Name,
    Opisz1Description,
    // "Dźwięk" in "Pomiary": a knock at each event.
    dzwiek1,
    dzwiek1Name,
    dzwiek1Description,
    // The status line while "Dźwięk" is on and the computer has no sound
    // output.
    StatusNoSound,
    // "Zapisz obraz..." of "Pomiary": the picture at the cursor's frame as
    // a PNG, its size ("2× do druku") and the name of the file it saves.
    ZapiszObraz1,
    ZapiszObraz1Name,
    ZapiszObraz1Description,
    druk1,
    druk1Name,
    druk1Description,
    ImagePngFileName,
    // "Zapisz animację GIF...": the command, the name of the file it saves,
    // the progress while it is made (%1 the frames made, %2 of how many)
    // and its bar's name, and the command that stops it.
    ZapiszGif1,
    ZapiszGif1Name,
    ZapiszGif1Description,
    GifFileName,
    GifProgress,
    GifProgressName,
    Anuluj1,
    // The stretch the GIF saves: the box's name and description and its
    // entries (in the order of the model's GifStretch).
    GifStretchName,
    GifStretchDescription,
    GifStretchToCursor,
    GifStretchAroundEvent,
    // "Karta pracy...": the command, the worksheet's parts (its title, the
    // line for the pupil's name, the headings; the pictures' captions with
    // %1 the frame; %1 of %2 rows shown; %1 the graph's quantity) and the
    // rows of the pupils' calculation, and the name of the desktop's PDF.
    Karta1,
    Karta1Name,
    Karta1Description,
    WorksheetTitle,
    WorksheetNameLine,
    WorksheetSettings,
    WorksheetBefore,
    WorksheetAfter,
    WorksheetEvents,
    WorksheetMoreRows,
    WorksheetGraph,
    WorksheetCalculation,
    WorksheetMomentumBefore,
    WorksheetMomentumAfter,
    WorksheetEnergyBefore,
    WorksheetEnergyAfter,
    WorksheetRestitution,
    WorksheetPdfFileName,
    // The page's command for the browser's full screen, in the Pomoc menu:
    // what it does now, enter it or leave it (FullScreenCommand).
    FullScreenEnter,
    FullScreenLeave,
    // The desktop's choice of how large its windows are drawn, in the Pomoc
    // menu, and the note that a new choice takes effect at the next start.
    WindowScaleMenu,
    WindowScaleLater,
    // The information windows: both windows' heading, name, "Freeware",
    // copyright line, default button and the page's close box.
    InfoSubject,
    InfoProductName,
    InfoFreeware,
    InfoCopyright,
    InfoOKButton,
    InfoCloseBoxName,
    // The description window "Opis programu": its title, the link label's
    // hint, and the runs of its formatted text (DescriptionCalls), in order.
    Form3Caption,
    LinkHint,
    DescriptionRun1,
    DescriptionRun2,
    DescriptionRun3,
    DescriptionRun4,
    DescriptionRun5,
    DescriptionRun6,
    DescriptionRun7,
    DescriptionRun8,
    DescriptionRun9,
    DescriptionRun10,
    DescriptionRun11,
    DescriptionRun12,
    DescriptionRun13,
    DescriptionRun14,
    DescriptionRun15,
    DescriptionRun16,
    DescriptionRun17,
    DescriptionRun18,
    DescriptionRun19,
    DescriptionRun20,
    DescriptionRun21,
    DescriptionRun22,
    DescriptionRun23,
    DescriptionRun24,
    DescriptionRun25,
    DescriptionRun26,
    DescriptionRun27,
    DescriptionRun28,
    DescriptionRun29,
    DescriptionRun30,
    DescriptionRun31,
    DescriptionRun32,
    DescriptionRun33,
    DescriptionRun34,
    DescriptionRun35,
    DescriptionRun36,
    DescriptionRun37,
    DescriptionRun38,
    // The about window "O programie": its title, its terms of use's name and
    // their ten lines (TermsOfUse).
    Form2Caption,
    Memo1Name,
    Terms1,
    Terms2,
    Terms3,
    Terms4,
    Terms5,
    Terms6,
    Terms7,
    Terms8,
    Terms9,
    Terms10,
    // The desktop started where no window can be opened.
    NoDisplay,
    // Why a file could not be written (FileErrorReason).
    FileErrorNoAccess,
    FileErrorReadOnly,
    FileErrorNoSpace,
    FileErrorNoFolder,
    FileErrorIsFolder,
    FileErrorNameTooLong,
    // "Co się stanie?": the question, the answer's words, the verdict and
    // the laws a prediction breaks, the closed form, the teacher's series.
    PredictCommand,
    PredictQuestion,
    PredictLevel1,
    PredictLevel2,
    PredictLeft,
    PredictRest,
    PredictRight,
    PredictTogether,
    PredictApart,
    PredictYourDirections,
    PredictRealDirections,
    PredictYourVelocities,
    PredictRealVelocities,
    PredictTolerance,
    PredictVerdictRight,
    PredictVerdictWrong,
    PredictLawMomentum,
    PredictLawMomentumSign,
    PredictLawRestitution,
    PredictLawApart,
    PredictLawTogether,
    PredictLawEnergy,
    PredictClosedForm1,
    PredictClosedForm2,
    PredictNeverMeet,
    PredictBadNumber,
    PredictScore,
    TaskSkipped,
    TaskWrongCount,
    TaskNotNumber,
    TaskOutOfRange,
    TaskBadRestitution,
    TaskTooMany,
    PredictTaskOf,
    PredictAnswer,
    PredictNext,
    PredictSummaryTitle,
    PredictSummaryTask,
    PredictSummaryCase,
    PredictSummaryAnswer,
    PredictSummaryReal,
    PredictSummaryVerdict,
    PredictRightShort,
    PredictWrongShort,
    PredictLevelLabel,
    PredictBall1Label,
    PredictBall2Label,
    PredictCopy,
    PredictSave,
    PredictSummaryFile,
    PredictBoxDescription,
    PredictLevelDescription,
    PredictDirectionDescription,
    PredictTogetherDescription,
    PredictVelocityDescription,
    PredictAnswerDescription,
    PredictNextDescription,
    PredictCopyDescription,
    PredictSaveDescription,
    Count
};

// The text in the program's own language, Polish, exactly as the windows
// show it. Captions may carry a mnemonic: "&" before the letter that Alt
// reaches on the desktop ("&&" for an ampersand); MnemonicFree drops it for
// a face that has no mnemonics.
std::string_view TextOf(TextId id);
// The context the translation catalogue files every text under.
inline constexpr std::string_view kTextContext = "Kulomir";
std::string MnemonicFree(std::string_view caption);

// Replaces %1, %2, ... in `pattern` by the arguments, in one pass (an
// argument that holds "%2" stays as it is).
std::string FormatText(std::string_view pattern, std::span<const std::string_view> args);

// Which property of a control a text sets.
enum class TextRole {
    Caption,               // what the control shows: label, menu item, button, window title, group title
    AccessibleName,        // what a screen reader calls it
    AccessibleDescription, // what a screen reader adds after the name
    Hint,                  // what shows when the mouse rests on it
};

// One text of one control, the control under its object name (its id on
// the page).
struct ControlText {
    std::string_view control;
    TextRole role;
    TextId text;
};

// Every fixed text of the main window, and of "Pomiary". A control that one
// face does not have (the page's close box, the desktop's menu bar name) is
// skipped by that face.
std::span<const ControlText> Form1Texts();
std::span<const ControlText> Form4Texts();
// The same for the information windows: the description window (the window
// itself is "form3") and the about window ("form2"); "CloseBox" is the
// page's close box.
std::span<const ControlText> Form3Texts();
std::span<const ControlText> Form2Texts();
// The fixed texts of window TForm<form>: 1 the main window, 2 the about
// window, 3 the description window, 4 "Pomiary"; none for another number.
std::span<const ControlText> FormTexts(int form);

// The lines of the about window's terms of use (Memo1), in order. Every line
// but the last ends with one space, in every language.
std::span<const TextId> TermsOfUse();

// Why a file could not be written, in the program's words, for the C
// library's error number (errno) of the failing call; nothing for a number
// it has no words for, which the system's words then say.
std::optional<TextId> FileErrorReason(int error);

// The entries of the Tempo box of "Pomiary", in their order.
inline constexpr TextId kTempoEntries[] = {TextId::Tempo1x, TextId::TempoHalf, TextId::TempoQuarter};
// The entries of the arrows' box of "Pomiary", in the order of
// ArrowQuantity: v, p (as the graph's box names them) and Δp.
inline constexpr TextId kArrowEntries[] = {TextId::GraphQuantityVelocity, TextId::GraphQuantityMomentum,
                                           TextId::ArrowsImpulse};
// The entries of the graph's quantity box, in the order of GraphQuantity.
// The entries of the GIF's stretch box, in the order of GifStretch.
inline constexpr TextId kGifStretchEntries[] = {TextId::GifStretchToCursor, TextId::GifStretchAroundEvent};
inline constexpr TextId kGraphQuantityEntries[] = {TextId::GraphQuantityPosition, TextId::GraphQuantityVelocity,
                                                   TextId::GraphQuantityMomentum, TextId::GraphQuantityEnergy};

} // namespace kulomir
