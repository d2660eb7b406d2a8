// The main window's and "Pomiary"'s model: every state of the window times
// every command, with the state, the enabled controls, the status line and
// the timer that follow; the run it drives against the bare step; the texts.
#include "model/window_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using kulomir::MainWindowModel;
using kulomir::RunPhase;
using kulomir::TextId;

constexpr double kDt = 0.033334;

const char* PhaseName(RunPhase phase) {
    switch (phase) {
    case RunPhase::SetUp:
        return "SetUp";
    case RunPhase::Running:
        return "Running";
    case RunPhase::Paused:
        return "Paused";
    case RunPhase::ClearedWhileRunning:
        return "ClearedWhileRunning";
    }
    return "?";
}

// Brings a fresh model (default controls) into `phase` the way a user does,
// with three ticks of motion where the phase has run.
// Set up with `positions`, "Zatrzymaj przy zderzeniu" on, started and
// ticked until the stop at the first collision.
void RunToFirstCollision(MainWindowModel& m, const kulomir::ControlPositions& positions) {
    m.FormCreate(positions);
    m.zatrzymaj1Click(true);
    m.Start1Click();
    for (int tick = 0; tick < 100 && m.View().timerEnabled; ++tick)
        m.Timer1Timer();
}

MainWindowModel ModelIn(RunPhase phase) {
    MainWindowModel m;
    m.FormCreate();
    if (phase == RunPhase::SetUp)
        return m;
    m.Start1Click();
    for (int i = 0; i < 3; ++i)
        m.Timer1Timer();
    if (phase == RunPhase::Paused)
        m.Stop11Click();
    if (phase == RunPhase::ClearedWhileRunning)
        m.Wyczysc1Click();
    return m;
}

enum class Command {
    Start,
    Stop,
    Clear,
    Velocity1,
    Restitution,
    Tick,
    Krok,
    Koniec,
    StartStop,
    FrameBack,
    FrameOn,
    Home
};

// Each of the table's commands as the model's list has it, with its
// argument: given through the model's one dispatch, as the page gives them.
struct Given {
    kulomir::Command command;
    int argument;
};
constexpr Given kGiven[] = {
    {kulomir::Command::Start1Click, 0},       {kulomir::Command::Stop11Click, 0},
    {kulomir::Command::Wyczysc1Click, 0},     {kulomir::Command::suwakv1Change, 2},
    {kulomir::Command::cbox1Change, 2},       {kulomir::Command::Timer1Timer, 0},
    {kulomir::Command::Krok1Click, 0},        {kulomir::Command::Koniec1Click, 0},
    {kulomir::Command::StartStopClick, 0},    {kulomir::Command::klatkaWstecz1Click, 0},
    {kulomir::Command::klatkaDalej1Click, 0}, {kulomir::Command::poczatek1Click, 0},
};

void Apply(MainWindowModel& m, Command c) {
    const Given& given = kGiven[static_cast<int>(c)];
    m.Do(given.command, given.argument);
}

std::string CommandName(Command c) {
    const Given& given = kGiven[static_cast<int>(c)];
    return std::string(kulomir::kCommands[static_cast<int>(given.command)].name) + "(" +
           std::to_string(given.argument) + ")";
}

// Ball 1's position after the command, from the one before: it moves by
// v1 dt on a step (no wall or collision is near in the first frames) and
// back by as much to the frame before, goes back to 200 on Clear and to the
// run's frame 0, and stays otherwise.
enum class Ball1 { Stays, Steps, Back, Home };

struct Case {
    RunPhase from;
    Command command;
    RunPhase to;
    TextId status;
    bool timer;
    bool controlsEnabled;
    Ball1 ball1;
};

// The parameter commands appear only where their controls are enabled; a
// tick only where the timer runs.
constexpr Case kCases[] = {
    // Set-up: the state after start-up.
    {RunPhase::SetUp, Command::Start, RunPhase::Running, TextId::StatusRunning, true, false, Ball1::Stays},
    {RunPhase::SetUp, Command::Stop, RunPhase::SetUp, TextId::StatusStartUp, false, true, Ball1::Stays},
    {RunPhase::SetUp, Command::Clear, RunPhase::SetUp, TextId::StatusCleared, false, true, Ball1::Stays},
    {RunPhase::SetUp, Command::Velocity1, RunPhase::SetUp, TextId::StatusStartUp, false, true, Ball1::Stays},
    {RunPhase::SetUp, Command::Restitution, RunPhase::SetUp, TextId::StatusStartUp, false, true, Ball1::Stays},
    {RunPhase::SetUp, Command::Krok, RunPhase::Paused, TextId::StatusRunning, false, false, Ball1::Steps},
    {RunPhase::SetUp, Command::Koniec, RunPhase::SetUp, TextId::StatusStartUp, false, true, Ball1::Stays},
    {RunPhase::SetUp, Command::StartStop, RunPhase::Running, TextId::StatusRunning, true, false, Ball1::Stays},
    // No run: the time line's cursor has nowhere to go, and Right is not Krok.
    {RunPhase::SetUp, Command::FrameBack, RunPhase::SetUp, TextId::StatusStartUp, false, true, Ball1::Stays},
    {RunPhase::SetUp, Command::FrameOn, RunPhase::SetUp, TextId::StatusStartUp, false, true, Ball1::Stays},
    {RunPhase::SetUp, Command::Home, RunPhase::SetUp, TextId::StatusStartUp, false, true, Ball1::Stays},
    // Running.
    {RunPhase::Running, Command::Start, RunPhase::Running, TextId::StatusRunning, true, false, Ball1::Stays},
    {RunPhase::Running, Command::Stop, RunPhase::Paused, TextId::StatusRunning, false, false, Ball1::Stays},
    {RunPhase::Running, Command::Clear, RunPhase::ClearedWhileRunning, TextId::StatusCleared, true, true, Ball1::Home},
    {RunPhase::Running, Command::Tick, RunPhase::Running, TextId::StatusRunning, true, false, Ball1::Steps},
    {RunPhase::Running, Command::Krok, RunPhase::Running, TextId::StatusRunning, true, false, Ball1::Stays},
    {RunPhase::Running, Command::Koniec, RunPhase::Paused, TextId::StatusRunning, false, false, Ball1::Stays},
    {RunPhase::Running, Command::StartStop, RunPhase::Paused, TextId::StatusRunning, false, false, Ball1::Stays},
    // The cursor moves only while the timer is off.
    {RunPhase::Running, Command::FrameBack, RunPhase::Running, TextId::StatusRunning, true, false, Ball1::Stays},
    {RunPhase::Running, Command::FrameOn, RunPhase::Running, TextId::StatusRunning, true, false, Ball1::Stays},
    {RunPhase::Running, Command::Home, RunPhase::Running, TextId::StatusRunning, true, false, Ball1::Stays},
    // Paused: Start resumes where Stop left off.
    {RunPhase::Paused, Command::Start, RunPhase::Running, TextId::StatusRunning, true, false, Ball1::Stays},
    {RunPhase::Paused, Command::Stop, RunPhase::Paused, TextId::StatusRunning, false, false, Ball1::Stays},
    {RunPhase::Paused, Command::Clear, RunPhase::SetUp, TextId::StatusCleared, false, true, Ball1::Home},
    {RunPhase::Paused, Command::Krok, RunPhase::Paused, TextId::StatusRunning, false, false, Ball1::Steps},
    {RunPhase::Paused, Command::Koniec, RunPhase::Paused, TextId::StatusRunning, false, false, Ball1::Stays},
    {RunPhase::Paused, Command::StartStop, RunPhase::Running, TextId::StatusRunning, true, false, Ball1::Stays},
    // The time line: a frame back, Right at the latest frame is Krok, Home
    // the moment of Start.
    {RunPhase::Paused, Command::FrameBack, RunPhase::Paused, TextId::StatusRunning, false, false, Ball1::Back},
    {RunPhase::Paused, Command::FrameOn, RunPhase::Paused, TextId::StatusRunning, false, false, Ball1::Steps},
    {RunPhase::Paused, Command::Home, RunPhase::Paused, TextId::StatusRunning, false, false, Ball1::Home},
    // Cleared while running: Clear leaves the timer ticking the reset
    // picture, which moves nothing until Start.
    {RunPhase::ClearedWhileRunning, Command::Start, RunPhase::Running, TextId::StatusRunning, true, false,
     Ball1::Stays},
    {RunPhase::ClearedWhileRunning, Command::Stop, RunPhase::SetUp, TextId::StatusCleared, false, true, Ball1::Stays},
    {RunPhase::ClearedWhileRunning, Command::Clear, RunPhase::ClearedWhileRunning, TextId::StatusCleared, true, true,
     Ball1::Stays},
    {RunPhase::ClearedWhileRunning, Command::Velocity1, RunPhase::ClearedWhileRunning, TextId::StatusCleared, true,
     true, Ball1::Stays},
    {RunPhase::ClearedWhileRunning, Command::Tick, RunPhase::ClearedWhileRunning, TextId::StatusCleared, true, true,
     Ball1::Stays},
    {RunPhase::ClearedWhileRunning, Command::Krok, RunPhase::ClearedWhileRunning, TextId::StatusCleared, true, true,
     Ball1::Stays},
    {RunPhase::ClearedWhileRunning, Command::StartStop, RunPhase::Running, TextId::StatusRunning, true, false,
     Ball1::Stays},
    {RunPhase::ClearedWhileRunning, Command::FrameBack, RunPhase::ClearedWhileRunning, TextId::StatusCleared, true,
     true, Ball1::Stays},
    {RunPhase::ClearedWhileRunning, Command::FrameOn, RunPhase::ClearedWhileRunning, TextId::StatusCleared, true, true,
     Ball1::Stays},
    {RunPhase::ClearedWhileRunning, Command::Home, RunPhase::ClearedWhileRunning, TextId::StatusCleared, true, true,
     Ball1::Stays},
};

TEST(WindowModelTest, EveryStateTimesEveryCommand) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(PhaseName(c.from)) + " + " + CommandName(c.command));
        MainWindowModel m = ModelIn(c.from);
        ASSERT_EQ(m.Phase(), c.from);
        const double x1 = m.State().x1;
        const double v1 = m.State().v1;
        Apply(m, c.command);
        EXPECT_STREQ(PhaseName(m.Phase()), PhaseName(c.to));
        EXPECT_EQ(m.View().status, c.status);
        EXPECT_EQ(m.View().timerEnabled, c.timer);
        EXPECT_EQ(m.View().parameterControlsEnabled, c.controlsEnabled);
        EXPECT_EQ(m.Pomiary().krokEnabled, !c.timer);
        EXPECT_EQ(m.View().ended, c.command == Command::Koniec);
        switch (c.ball1) {
        case Ball1::Stays:
            EXPECT_EQ(m.State().x1, x1);
            break;
        case Ball1::Steps:
            EXPECT_NEAR(m.State().x1, x1 + v1 * kDt, 1e-12);
            break;
        case Ball1::Back:
            EXPECT_NEAR(m.State().x1, x1 - v1 * kDt, 1e-12);
            break;
        case Ball1::Home:
            EXPECT_EQ(m.State().x1, 200.0);
            break;
        }
    }
}

TEST(WindowModelTest, StartUpShowsTheDefaultsAndTheFirstFrame) {
    MainWindowModel m;
    m.FormCreate();
    const kulomir::MainWindowView& v = m.View();
    EXPECT_EQ(v.label2, "4");
    EXPECT_EQ(v.label4, "-3");
    EXPECT_EQ(v.label6, "1");
    EXPECT_EQ(v.label8, "1");
    EXPECT_EQ(v.status, TextId::StatusStartUp);
    EXPECT_EQ(v.timerIntervalMs, 30);
    EXPECT_EQ(v.frameSerial, 1);
    EXPECT_EQ(m.State().dt, 0.0);
    EXPECT_EQ(m.State().e, 1.0);
    EXPECT_EQ(m.State().px1, 200);
    EXPECT_EQ(m.State().px2, 370);
    // Arrows of 40 and 30 pixels, as the picture of start-up has them.
    EXPECT_EQ(m.State().tip1, 240);
    EXPECT_EQ(m.State().tip2, 340);
    EXPECT_EQ(v.pictureDescription, "Kula 1: v = 4,00; kula 2: v = -3,00");
    EXPECT_FALSE(m.FrameCalls().empty());
}

TEST(WindowModelTest, APreparedCaseSetsEveryParameterItNames) {
    MainWindowModel m(".");
    m.FormCreate({-6, 5, 5, 3, 2});
    EXPECT_EQ(m.View().label2, "-6");
    EXPECT_EQ(m.View().label8, "3");
    EXPECT_EQ(m.State().v1, -60.0);
    EXPECT_EQ(m.State().r1, 18);
    EXPECT_EQ(m.State().r2, 14);
    EXPECT_EQ(m.State().e, 0.5);
    EXPECT_EQ(m.View().pictureDescription, "Kula 1: v = -6.00; kula 2: v = 5.00");
}

TEST(WindowModelTest, ParameterChangesRedrawAtOnceButTheCoefficientDoesNot) {
    MainWindowModel m;
    m.FormCreate();
    const long long serial = m.View().frameSerial;
    m.suwakm2Change(4);
    EXPECT_EQ(m.View().label8, "4");
    EXPECT_EQ(m.State().m2, 4);
    EXPECT_EQ(m.State().r2, 16); // (4 - 1) x 2 + 10
    EXPECT_EQ(m.State().x2, 370.0);
    EXPECT_EQ(m.View().frameSerial, serial + 1);
    m.cbox1Change(1);
    EXPECT_EQ(m.State().e, 0.25);
    EXPECT_EQ(m.View().positions.cbox1, 1);
    EXPECT_EQ(m.View().frameSerial, serial + 1);
}

TEST(WindowModelTest, ClearResetsFromTheControlsAndKeepsTheChosenCoefficient) {
    MainWindowModel m;
    m.FormCreate();
    m.suwakv1Change(-2);
    m.suwakm1Change(5);
    m.suwakm2Change(2);
    m.cbox1Change(3);
    m.Start1Click();
    for (int i = 0; i < 50; ++i)
        m.Timer1Timer();
    m.Wyczysc1Click();
    // The state before Start of the same controls, whichever way it is
    // reached: r2 kept by Clear equals the radius of the mass it shows.
    const kulomir::TSimState expected = kulomir::SetUpState(-2, -3, 5, 2, 3);
    const kulomir::TSimState& s = m.State();
    EXPECT_EQ(s.x1, expected.x1);
    EXPECT_EQ(s.x2, expected.x2);
    EXPECT_EQ(s.v1, expected.v1);
    EXPECT_EQ(s.v2, expected.v2);
    EXPECT_EQ(s.r1, expected.r1);
    EXPECT_EQ(s.r2, expected.r2);
    EXPECT_EQ(s.e, 0.75);
    EXPECT_EQ(s.dt, 0.0);
    EXPECT_EQ(s.collided, 0);
    EXPECT_EQ(m.Record().Frame(), 0);
    EXPECT_EQ(m.EventCount(), 0u);
}

// The model's run is the bare step's run, bit for bit: frame after frame,
// the same positions and velocities as SetUpState, StartMotion and
// AdvanceFrame give on their own.
TEST(WindowModelTest, ItsRunIsTheStepsRunBitForBit) {
    MainWindowModel m;
    m.FormCreate({5, -6, 2, 5, 3});
    m.Start1Click();
    kulomir::TSimState s = kulomir::SetUpState(5, -6, 2, 5, 3);
    kulomir::AdvanceFrame(s); // start-up's frame, dt = 0
    kulomir::StartMotion(s);
    for (int frame = 1; frame <= 3000; ++frame) {
        m.Timer1Timer();
        kulomir::AdvanceFrame(s);
        ASSERT_EQ(std::memcmp(&m.State(), &s, sizeof s), 0) << "frame " << frame;
    }
    EXPECT_EQ(m.Record().Frame(), 3000);
    EXPECT_GT(m.EventCount(), 0u);
}

TEST(WindowModelTest, StopAtACollisionStopsOnItsTickAndStartGoesOn) {
    MainWindowModel m;
    m.FormCreate();
    m.zatrzymaj1Click(true);
    m.Start1Click();
    int ticks = 0;
    while (m.View().timerEnabled && ticks < 1000) {
        m.Timer1Timer();
        ++ticks;
    }
    ASSERT_FALSE(m.View().timerEnabled);
    ASSERT_EQ(m.LastEvents().count, 1);
    EXPECT_EQ(m.LastEvents().items[0].kind, kulomir::StepEventKind::Collision);
    // Equal masses, e = 1: the balls exchange their velocities.
    EXPECT_EQ(m.State().v1, -30.0);
    EXPECT_EQ(m.State().v2, 40.0);
    EXPECT_EQ(m.Phase(), RunPhase::Paused);
    m.Start1Click();
    const double x1 = m.State().x1;
    m.Timer1Timer();
    EXPECT_TRUE(m.View().timerEnabled);
    EXPECT_LT(m.State().x1, x1);
}

TEST(WindowModelTest, TempoSetsTheIntervalAndKrokStepsOnlyWhileTheTimerIsOff) {
    MainWindowModel m;
    m.FormCreate();
    for (const auto& [entry, ms] : {std::pair{1, 60}, {2, 120}, {0, 30}}) {
        m.tempo1Change(entry);
        EXPECT_EQ(m.View().timerIntervalMs, ms);
        EXPECT_EQ(m.Pomiary().tempoEntry, entry);
    }
    m.Krok1Click(); // from set-up: Start without the timer, then one tick
    EXPECT_EQ(m.Record().Frame(), 1);
    m.Krok1Click();
    EXPECT_EQ(m.Record().Frame(), 2);
    m.Start1Click();
    m.Krok1Click();
    EXPECT_EQ(m.Record().Frame(), 2);
}

TEST(WindowModelTest, TheCentreOfMassMarkRepaintsWithoutAStep) {
    MainWindowModel m;
    m.FormCreate();
    m.Start1Click();
    m.Timer1Timer();
    const kulomir::TSimState before = m.State();
    const std::size_t calls = m.FrameCalls().size();
    const long long serial = m.View().frameSerial;
    m.srodek1Click(true);
    EXPECT_EQ(std::memcmp(&m.State(), &before, sizeof before), 0);
    EXPECT_GT(m.FrameCalls().size(), calls);
    EXPECT_EQ(m.View().frameSerial, serial + 1);
    EXPECT_TRUE(m.Pomiary().centreOfMass);
    m.srodek1Click(false);
    EXPECT_EQ(m.FrameCalls().size(), calls);
}

// The arrows' box and the centre of mass's frame change the picture at
// once in any phase, without a step; an entry the box does not have changes
// nothing; both put back, the picture is the one before.
TEST(WindowModelTest, TheArrowsAndTheCentreOfMasssFrameRepaintWithoutAStep) {
    MainWindowModel m;
    m.FormCreate();
    m.Start1Click();
    m.Timer1Timer();
    const kulomir::TSimState before = m.State();
    const std::vector<kulomir::DrawCall> picture = m.FrameCalls();
    const long long serial = m.View().frameSerial;
    m.Do(kulomir::Command::strzalki1Change, 2);
    EXPECT_EQ(m.Pomiary().arrowsEntry, 2);
    EXPECT_EQ(m.View().frameSerial, serial + 1);
    for (const int wrong : {-1, 3}) {
        m.strzalki1Change(wrong);
        EXPECT_EQ(m.Pomiary().arrowsEntry, 2) << wrong;
    }
    m.Do(kulomir::Command::ukladSrodkaMasy1Click, 1);
    EXPECT_TRUE(m.Pomiary().centreOfMassFrame);
    EXPECT_NE(m.FrameCalls(), picture);
    EXPECT_EQ(std::memcmp(&m.State(), &before, sizeof before), 0);
    m.strzalki1Change(0);
    m.ukladSrodkaMasy1Click(false);
    EXPECT_EQ(m.FrameCalls(), picture);
    EXPECT_EQ(m.View().pictureDescription, "Kula 1: v = 4,00; kula 2: v = -3,00");
}

TEST(WindowModelTest, PomiarysBarsAreMomentumAndEnergyInThePicturesUnits) {
    MainWindowModel m;
    m.FormCreate({4, -3, 2, 1, 4});
    const kulomir::PomiaryView v = m.Pomiary();
    // m1 = 2 at 4, m2 = 1 at -3: p = 8, -3, 5; E = 16, 4.5, 20.5.
    const struct {
        double value;
        const char* text;
    } expected[] = {{8, "8,00"}, {-3, "-3,00"}, {5, "5,00"}, {16, "16,00"}, {4.5, "4,50"}, {20.5, "20,50"}};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(v.bars[i].value, expected[i].value);
        EXPECT_EQ(v.bars[i].text, expected[i].text);
    }
    // One scale per group, from the state before Start: the system's energy
    // and sqrt(2 (m1 + m2) E).
    EXPECT_DOUBLE_EQ(v.bars[3].scale, 20.5);
    EXPECT_DOUBLE_EQ(v.bars[0].scale, std::sqrt(2.0 * 3 * 20.5));
}

// Each bar drawn as its quantity can be: a momentum either way from a zero
// line, an energy from zero; ball 1's and ball 2's in the colours the
// picture draws the balls in, the system's black.
TEST(WindowModelTest, PomiarysBarsAreSignedForMomentaAndInTheirBallsColours) {
    MainWindowModel m;
    m.FormCreate({4, -3, 2, 1, 4});
    std::vector<kulomir::TColor> balls; // the pen of each ball, in the picture's order
    kulomir::TColor pen = 0;
    for (const kulomir::DrawCall& call : m.FrameCalls()) {
        if (call.op == kulomir::DrawOp::SetPenColor)
            pen = call.color;
        if (call.op == kulomir::DrawOp::Ellipse)
            balls.push_back(pen);
    }
    ASSERT_EQ(balls.size(), 2u);
    ASSERT_NE(balls[0], balls[1]);
    const kulomir::PomiaryView v = m.Pomiary();
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.bars[i].look.isSigned, i < 3) << "p1, p2, p signed; E1, E2, E not";
        EXPECT_EQ(v.bars[i].look.color, i % 3 == 2 ? kulomir::clBlack : balls[i % 3]);
    }
    // A negative momentum keeps its look.
    EXPECT_LT(v.bars[1].value, 0);
}

// v 6 and -6, masses 5 and 5, e = 0.75: 170 - 36 = 134 px close at 120 x
// 0.033334 = 4.00008 a tick in tick 34 (33.5). Equal masses: v1 = ((5 -
// 3.75) 6 - 5 x 6 x 1.75) / 10 = -4.5 and v2 = 12 x 0.75 - 4.5 = 4.5, so
// E = 2 x 5 x 4.5^2 / 2 = 101.25 after and 2 x 5 x 36 / 2 = 180 before.
TEST(WindowModelTest, PomiarysNumbersAreTheValuesRoundedToTheDigitsShown) {
    MainWindowModel m;
    RunToFirstCollision(m, {6, -6, 5, 5, 3});
    ASSERT_EQ(m.Record().Frame(), 34);
    const kulomir::PomiaryView v = m.Pomiary();
    EXPECT_EQ(v.bars[0].text, "-22,50");
    EXPECT_EQ(v.bars[5].text, "101,25") << "not the picture's four digits, 101,30";
    ASSERT_EQ(m.EventCount(), 1u);
    const std::vector<std::string> cells = m.EventCells(0);
    EXPECT_EQ(cells[5], "-4,50");
    EXPECT_EQ(cells[9], "180,00");
    EXPECT_EQ(cells[10], "101,25");
    EXPECT_EQ(cells[11], "0,75");
    // The picture keeps its own format.
    EXPECT_EQ(m.View().pictureDescription, "Kula 1: v = -4,50; kula 2: v = 4,50");
}

// v 1 and -6, masses 2 and 3, e = 0.75: 144 px close at 70 x 0.033334 a
// tick in tick 62. v2 = ((3 - 0.75 x 2) (-6) + 2 x 1 x 1.75) / 5 = -1.1, so
// ball 2's energy is 3 x 1.21 / 2 = 1.815, which a pupil rounds to 1,82;
// v1 = ((2 - 0.75 x 3) 1 + 3 (-6) 1.75) / 5 = -6.35, E1 = 6.35^2 = 40.3225.
// The double of 1.815 is a hair below it: the digits shown are those of
// the decimal it stands for.
TEST(WindowModelTest, PomiarysNumbersRoundTheDecimalAPupilComputes) {
    MainWindowModel m;
    RunToFirstCollision(m, {1, -6, 2, 3, 3});
    ASSERT_EQ(m.Record().Frame(), 62);
    const kulomir::PomiaryView v = m.Pomiary();
    EXPECT_EQ(v.bars[1].text, "-3,30");
    EXPECT_EQ(v.bars[3].text, "40,32");
    EXPECT_EQ(v.bars[4].text, "1,82");
    EXPECT_EQ(v.bars[2].text, "-16,00") << "the system's momentum, 2 - 18 before as after";
}

// Every column that has a unit names it, and the units line defines it.
TEST(WindowModelTest, EveryHeadingsUnitIsDefinedInTheUnitsLine) {
    const std::string_view note = kulomir::TextOf(TextId::UnitsNote);
    const std::map<std::string, std::string_view> kQuantityOf = {
        {"j.t.", "czasu"}, {"j.v.", "prędkości"}, {"j.p.", "pędu"}, {"j.E.", "energii"}};
    int units = 0;
    for (const std::string& heading : kulomir::EventTableHeadings()) {
        const std::size_t open = heading.find('[');
        if (open == std::string::npos)
            continue;
        const std::string unit = heading.substr(open + 1, heading.find(']') - open - 1);
        // Named after its quantity: "czasu j.t.", "prędkości j.v.", ...
        ASSERT_EQ(kQuantityOf.count(unit), 1u) << unit;
        EXPECT_NE(note.find(std::string(kQuantityOf.at(unit)) + " " + unit), std::string_view::npos)
            << unit << " in " << note;
        ++units;
    }
    // Time, four velocities, two momenta, two energies, the wall's push,
    // the energy's two parts before and after.
    EXPECT_EQ(units, 14);
}

// A small reader of what a spreadsheet opens: fields separated by
// `separator`, quoted fields with doubled quotes inside, lines ending in
// CR LF. Returns the lines' cells; `crlf` tells whether every line ended so.
std::vector<std::vector<std::string>> ReadCsv(std::string_view text, char separator, bool& crlf) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    crlf = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                cell += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            cells.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n') {
            crlf = crlf && i > 0 && text[i - 1] == '\r';
            if (!cell.empty() && cell.back() == '\r')
                cell.pop_back();
            cells.push_back(std::move(cell));
            cell.clear();
            lines.push_back(std::move(cells));
            cells.clear();
        } else {
            cell += c;
        }
    }
    EXPECT_TRUE(cell.empty() && cells.empty()) << "the last line ends with a line break";
    return lines;
}

// What "Zapisz CSV..." saves, read back as a spreadsheet reads it, is the
// table: its headings and every cell, in UTF-8 with its byte order mark.
// Under a decimal comma the values are separated by semicolons, and the
// numbers read with a decimal comma are the row's values to the table's two
// decimals.
TEST(WindowModelTest, TheSavedCsvReadBackIsTheTable) {
    const struct {
        const char* decimalSeparator;
        char fieldSeparator;
    } locales[] = {{",", ';'}, {".", ','}, {", ", ','}}; // the last one makes every number need quotes
    for (const auto& locale : locales) {
        SCOPED_TRACE(locale.decimalSeparator);
        MainWindowModel m(locale.decimalSeparator);
        m.FormCreate({6, -2, 5, 2, 1});
        m.Start1Click();
        for (int tick = 0; tick < 900; ++tick)
            m.Timer1Timer();
        ASSERT_GT(m.EventCount(), 3u);
        const std::string csv = m.EventCsvText();
        ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "UTF-8 byte order mark";
        EXPECT_EQ(kulomir::CsvSeparatorFor(locale.decimalSeparator), locale.fieldSeparator);
        bool crlf = false;
        const auto lines = ReadCsv(std::string_view(csv).substr(3), locale.fieldSeparator, crlf);
        EXPECT_TRUE(crlf);
        ASSERT_EQ(lines.size(), m.EventCount() + 1);
        EXPECT_EQ(lines[0], kulomir::EventTableHeadings());
        EXPECT_EQ(lines[0][1], "Czas [j.t.]");
        for (std::size_t i = 0; i < m.EventCount(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i + 1], m.EventCells(i));
        }
    }
    // The numbers, read as a Polish spreadsheet reads them.
    MainWindowModel m;
    m.FormCreate({6, -2, 5, 2, 1});
    m.Start1Click();
    for (int tick = 0; tick < 900; ++tick)
        m.Timer1Timer();
    bool crlf = false;
    const auto lines = ReadCsv(std::string_view(m.EventCsvText()).substr(3), ';', crlf);
    const auto number = [](std::string text) {
        std::replace(text.begin(), text.end(), ',', '.');
        return std::strtod(text.c_str(), nullptr);
    };
    for (std::size_t i = 0; i < m.EventCount(); ++i) {
        const kulomir::EventRow row = m.Record().Row(i);
        const std::vector<std::string>& cells = lines[i + 1];
        EXPECT_NEAR(number(cells[1]), row.t, 0.0005);
        const double values[] = {row.v1Before, row.v2Before, row.v1After,  row.v2After,
                                 row.pBefore,  row.pAfter,   row.keBefore, row.keAfter};
        for (std::size_t c = 0; c < std::size(values); ++c)
            EXPECT_NEAR(number(cells[3 + c]), values[c], 0.005) << "row " << i << " column " << 3 + c;
    }
}

// "Bez ścian" in the default run: the collision in tick 65 sends ball 1 at
// x1 = 200 + 65 x 1.33336 = 286.6684 left at 1.00002 a tick and ball 2 at
// x2 = 370 - 65 x 1.00002 = 304.9987 right at 1.33336. Ball 2 (r = 10,
// outline 11) is gone when px2 >= 581, x2 >= 580.5: 275.5013 px, 206.6
// ticks, tick 272. Ball 1 when px1 <= -12, x1 <= -11.5: 298.1684 px, 298.16
// ticks, tick 364, where the run stops by itself. The system's momentum, 1,
// stays 1 all the while; no wall pushes.
TEST(WindowModelTest, WithoutWallsTheBallsLeaveAndTheRunStopsByItself) {
    MainWindowModel m;
    m.FormCreate();
    EXPECT_FALSE(m.Pomiary().noWalls);
    m.bezScian1Click(true);
    EXPECT_TRUE(m.Pomiary().noWalls);
    EXPECT_FALSE(m.PictureOptions().walls);
    EXPECT_EQ(m.FrameCalls()[6].x1, 0) << "the track across the whole picture";
    m.Start1Click();
    EXPECT_FALSE(m.Pomiary().noWallsEnabled);
    m.bezScian1Click(false); // not in the middle of a run
    EXPECT_TRUE(m.Pomiary().noWalls);
    int ticks = 0;
    while (m.View().timerEnabled && ticks < 2000) {
        m.Timer1Timer();
        ++ticks;
        ASSERT_NEAR(m.Pomiary().bars[2].value, 1.0, 1e-12) << "tick " << ticks;
    }
    EXPECT_EQ(ticks, 364);
    EXPECT_TRUE(kulomir::BothBallsLeftPicture(m.State()));
    EXPECT_LT(m.State().x1, 0.0);
    EXPECT_GT(m.State().x2, 570.0);
    ASSERT_EQ(m.EventCount(), 1u);
    EXPECT_EQ(m.Record().Rows()[0].kind, kulomir::StepEventKind::Collision);
    // The run is over: Start, Start/Stop and Krok move nothing more.
    const kulomir::TSimState over = m.State();
    const long long frames = m.Record().Frame();
    m.Start1Click();
    m.StartStopClick();
    m.Krok1Click();
    m.Krok1Click();
    EXPECT_FALSE(m.View().timerEnabled);
    EXPECT_EQ(m.State().x1, over.x1);
    EXPECT_EQ(m.State().x2, over.x2);
    EXPECT_EQ(m.Record().Frame(), frames);
    // Clear keeps the option and lets it change again; off, the walls are back.
    m.Wyczysc1Click();
    EXPECT_TRUE(m.Pomiary().noWalls);
    EXPECT_TRUE(m.Pomiary().noWallsEnabled);
    m.bezScian1Click(false);
    EXPECT_EQ(m.FrameCalls()[6].x1, 80);
    m.Start1Click();
    for (int tick = 0; tick < 400; ++tick)
        m.Timer1Timer();
    EXPECT_TRUE(m.View().timerEnabled);
    EXPECT_GT(m.EventCount(), 1u) << "walls again";
}

// The default run: after the collision in tick 65 ball 2 goes right at 4
// from x2 = 304.9987 and reaches x2 + 10 >= 490 after 175.0013 px at
// 1.33336 a tick: tick 197 (131.25 ticks). The wall turns 4 into -4 at mass
// 1: it pushes the system by -8, and the system's bar goes from 1 to -7.
// Ball 1 reaches the left wall from x1 = 286.6684 at 1.00002 a tick after
// 196.6684 px: tick 262 (196.66), a push of 6.
TEST(WindowModelTest, TheMomentumBarsTellTheWallsPush) {
    MainWindowModel m;
    m.FormCreate();
    m.Start1Click();
    for (int tick = 1; tick < 197; ++tick)
        m.Timer1Timer();
    EXPECT_FALSE(m.Pomiary().wallPush.shown);
    EXPECT_EQ(m.Pomiary().wallPush.text, "");
    EXPECT_DOUBLE_EQ(m.Pomiary().bars[2].value, 1.0);
    m.Timer1Timer();
    kulomir::PomiaryView v = m.Pomiary();
    ASSERT_TRUE(v.wallPush.shown);
    EXPECT_EQ(v.wallPush.frame, 197);
    EXPECT_EQ(v.wallPush.deltaP, -8.0);
    EXPECT_EQ(v.wallPush.text, "ściana: Δp = -8,00");
    EXPECT_DOUBLE_EQ(v.bars[2].value, -7.0);
    EXPECT_EQ(v.bars[2].text, "-7,00");
    // The table's wall row holds the same push.
    const std::vector<std::string> cells = m.EventCells(m.EventCount() - 1);
    EXPECT_EQ(cells[2], "kula 2 o prawą ścianę");
    EXPECT_EQ(cells[12], "-8,00");
    // It stays until the next bounce, which brings its own.
    for (int tick = 198; tick <= 262; ++tick)
        m.Timer1Timer();
    v = m.Pomiary();
    EXPECT_EQ(v.wallPush.frame, 262);
    EXPECT_EQ(v.wallPush.text, "ściana: Δp = 6,00");
    EXPECT_DOUBLE_EQ(v.bars[2].value, -1.0);
    m.Wyczysc1Click();
    EXPECT_FALSE(m.Pomiary().wallPush.shown);
}

// "Zapisz obraz...": the picture's size at the screen's ratio, or at twice
// its size with "2× do druku" whatever the screen; sizes worked out by hand
// (570 x 1.33 = 758.1, 250 x 1.33 = 332.5 rounds up). Saving is possible
// until Koniec.
TEST(WindowModelTest, TheSavedImageIsAtTheScreensRatioOrTwiceForPrint) {
    struct ImageCase {
        double screen;
        bool print;
        double ratio;
        kulomir::ImageSize size;
    };
    const ImageCase cases[] = {
        {1.0, false, 1.0, {570, 250}},  {1.33, false, 1.33, {758, 333}},        {3.0, false, 3.0, {1710, 750}},
        {1.0, true, 2.0, {1140, 500}},  {1.33, true, 2.0, {1140, 500}},         {0.0, false, 1.0, {570, 250}},
        {-2.0, false, 1.0, {570, 250}}, {std::nan(""), false, 1.0, {570, 250}},
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen << (c.print ? " print" : ""));
        MainWindowModel m;
        m.FormCreate();
        m.Do(kulomir::Command::druk1Click, c.print ? 1 : 0);
        EXPECT_EQ(m.Pomiary().imageForPrint, c.print);
        EXPECT_TRUE(m.Pomiary().imageSaveEnabled);
        const double ratio = m.ImageSaveRatio(c.screen);
        EXPECT_EQ(ratio, c.ratio);
        EXPECT_EQ(MainWindowModel::ImageSaveSize(ratio), c.size);
    }
    MainWindowModel m;
    m.FormCreate();
    m.Koniec1Click();
    EXPECT_FALSE(m.Pomiary().imageSaveEnabled);
}

// "Zapisz animację GIF...": the run from its start to the cursor, or a
// second of ticks (33) before and after the event of the table's cursor
// row, within the run. The default run's first collision is at frame 65
// (the worksheet's test); stopped there, the run has no frames after it.
TEST(WindowModelTest, TheGifSavesTheRunToTheCursorOrTheSecondAroundTheChosenEvent) {
    using Span = MainWindowModel::FrameSpan;
    const auto frames = [](const MainWindowModel& m) {
        const kulomir::PomiaryView v = m.Pomiary();
        return std::pair{v.gifSaveEnabled, Span{v.gifFirstFrame, v.gifLastFrame}};
    };
    const auto same = [](const std::pair<bool, Span>& got, bool enabled, long long first, long long last) {
        return got.first == enabled && (!enabled || (got.second.first == first && got.second.last == last));
    };
    MainWindowModel m;
    m.FormCreate();
    EXPECT_EQ(m.Pomiary().gifStretch, 0);
    m.Start1Click();
    for (int i = 0; i < 40; ++i)
        m.Timer1Timer();
    EXPECT_FALSE(m.Pomiary().gifSaveEnabled) << "not while the animation runs";
    m.Stop11Click();
    EXPECT_TRUE(same(frames(m), true, 0, 40));
    m.Do(kulomir::Command::zakresGif1Change, 1);
    EXPECT_EQ(m.Pomiary().gifStretch, 1);
    EXPECT_TRUE(same(frames(m), false, 0, 0)) << "no event yet";
    m.Do(kulomir::Command::zakresGif1Change, 2);
    EXPECT_EQ(m.Pomiary().gifStretch, 1) << "an entry the box has not";
    m.Do(kulomir::Command::zakresGif1Change, -1);
    EXPECT_EQ(m.Pomiary().gifStretch, 1);
    m.Start1Click();
    for (int i = 40; i < 300; ++i)
        m.Timer1Timer();
    m.Stop11Click();
    ASSERT_EQ(m.Record().RowFrame(0), 65);
    m.wiersz1Click(0);
    EXPECT_EQ(m.CursorFrame(), 65);
    EXPECT_TRUE(same(frames(m), true, 32, 98));
    // A frame after the event, before the next: still that event's row.
    m.czas1Change(70);
    EXPECT_TRUE(same(frames(m), true, 32, 98));
    m.Do(kulomir::Command::zakresGif1Change, 0);
    EXPECT_TRUE(same(frames(m), true, 0, 70));
    m.poczatek1Click();
    EXPECT_TRUE(same(frames(m), false, 0, 0)) << "frame 0 alone is no animation";

    // Stopped at the collision: the stretch ends with the run.
    MainWindowModel stopped;
    stopped.FormCreate();
    stopped.zatrzymaj1Click(true);
    stopped.zakresGif1Change(1);
    stopped.Start1Click();
    for (int i = 0; i < 100 && stopped.View().timerEnabled; ++i)
        stopped.Timer1Timer();
    ASSERT_EQ(stopped.CursorFrame(), 65);
    EXPECT_TRUE(same(frames(stopped), true, 32, 65));
}

// The GIF's frames made again elsewhere (the page's worker): stepping on
// from GifRunAt(first) with its step and drawing with its options gives
// each frame's GifFrameCalls, across checkpoints of the time line, with
// the centre of mass drawn and without walls.
TEST(WindowModelTest, TheGifRunSteppedOnDrawsTheTimeLinesFrames) {
    for (const bool walls : {true, false}) {
        SCOPED_TRACE(walls ? "walls" : "no walls");
        MainWindowModel m;
        m.FormCreate({5, -2, 3, 1, 2});
        m.srodek1Click(true);
        m.bezScian1Click(!walls);
        m.Start1Click();
        for (int i = 0; i < 300; ++i)
            m.Timer1Timer();
        m.Stop11Click();
        MainWindowModel::GifRun run = m.GifRunAt(50);
        EXPECT_EQ(run.step.walls, walls);
        EXPECT_TRUE(run.picture.centreOfMass);
        std::vector<kulomir::DrawCall> want, got;
        for (long long frame = 50; frame <= 300; ++frame) {
            m.GifFrameCalls(frame, want);
            kulomir::FrameCalls(run.state, m.DecimalSeparator(), got, run.picture);
            ASSERT_EQ(got, want) << frame;
            kulomir::AdvanceFrame(run.state, nullptr, run.step);
        }
    }
}

// "Karta pracy": waits for the first collision; its pictures are the frames
// just before and after it (the default run collides at frame 65, where the
// stop at a collision stops; balls flying apart meet the walls first), its
// settings the track bars' values, its table the first rows of the
// record, its calculation a row for each of p, p′, E, E′ and e.
TEST(WindowModelTest, TheWorksheetIsTheRunAroundItsFirstCollision) {
    MainWindowModel m;
    m.FormCreate();
    m.Start1Click();
    for (int i = 0; i < 64; ++i)
        m.Timer1Timer();
    EXPECT_FALSE(m.Pomiary().worksheetEnabled);
    EXPECT_EQ(m.FirstCollisionFrame(), -1);
    m.Timer1Timer();
    EXPECT_TRUE(m.Pomiary().worksheetEnabled);
    EXPECT_EQ(m.FirstCollisionFrame(), 65);
    for (int i = 0; i < 2000; ++i)
        m.Timer1Timer();
    const kulomir::Worksheet sheet = m.WorksheetNow();
    EXPECT_EQ(sheet.before.frame, 64);
    EXPECT_EQ(sheet.after.frame, 65);
    EXPECT_EQ(sheet.before.caption, "Tuż przed pierwszym zderzeniem (takt\u00a064)");
    ASSERT_EQ(sheet.settings.size(), 5u);
    EXPECT_EQ(sheet.settings[0][1], "v1 = 4,00 [j.v.]");
    EXPECT_EQ(sheet.settings[1][1], "v2 = -3,00 [j.v.]");
    EXPECT_EQ(sheet.settings[2][1], "m1 = 1");
    EXPECT_EQ(sheet.settings[4][1], "e = 1,00");
    ASSERT_GT(m.EventCount(), kulomir::kWorksheetRows);
    ASSERT_EQ(sheet.rows.size(), kulomir::kWorksheetRows);
    // The columns Pomiary shows, to the wall's push: the energy's parts
    // would not fit the page's width.
    const std::vector<std::string> cells = m.EventCells(0);
    ASSERT_GT(cells.size(), kulomir::kEventNarrowColumns);
    EXPECT_EQ(sheet.rows[0], std::vector<std::string>(cells.begin(), cells.begin() + kulomir::kEventNarrowColumns));
    EXPECT_EQ(sheet.headings.size(), kulomir::kEventNarrowColumns);
    EXPECT_NE(sheet.moreRows.find(std::to_string(m.EventCount())), std::string::npos) << sheet.moreRows;
    EXPECT_EQ(sheet.calculation.size(), 5u);
    EXPECT_EQ(sheet.graphHeading, "Wykres: pęd p");
    m.Wyczysc1Click();
    EXPECT_FALSE(m.Pomiary().worksheetEnabled);
    EXPECT_EQ(m.FirstCollisionFrame(), -1);

    // Flying apart: the walls first, the collision later.
    MainWindowModel apart;
    apart.FormCreate({-6, 6, 1, 1, 2});
    apart.Start1Click();
    for (int i = 0; i < 400 && apart.FirstCollisionFrame() < 0; ++i)
        apart.Timer1Timer();
    ASSERT_GE(apart.EventCount(), 3u);
    EXPECT_GT(apart.FirstCollisionFrame(), apart.Record().RowFrame(0));
    const kulomir::Worksheet flying = apart.WorksheetNow();
    EXPECT_EQ(flying.after.frame, apart.FirstCollisionFrame());
    EXPECT_EQ(flying.settings[4][1], "e = 0,50");
    EXPECT_TRUE(flying.moreRows.empty());
}

TEST(WindowModelTest, EveryTextIsNamedOnceAndEveryControlTextOnce) {
    for (int id = 0; id < static_cast<int>(TextId::Count); ++id)
        EXPECT_FALSE(kulomir::TextOf(static_cast<TextId>(id)).empty()) << id;
    for (const auto& table : {kulomir::Form1Texts(), kulomir::Form4Texts()}) {
        std::set<std::pair<std::string_view, kulomir::TextRole>> seen;
        for (const kulomir::ControlText& t : table)
            EXPECT_TRUE(seen.insert({t.control, t.role}).second) << t.control;
    }
    EXPECT_EQ(kulomir::TextOf(TextId::StatusCleared), "Ustaw parametry i nasiśnij \"Start\"");
}

TEST(WindowModelTest, MnemonicsAndPlaceholders) {
    EXPECT_EQ(kulomir::MnemonicFree("Środek &masy"), "Środek masy");
    EXPECT_EQ(kulomir::MnemonicFree("K&&opiuj&"), "K&opiuj");
    const std::string_view args[] = {"%2", "b"};
    EXPECT_EQ(kulomir::FormatText("[%1|%2|%3|100%]", args), "[%2|b|%3|100%]");
}

} // namespace
