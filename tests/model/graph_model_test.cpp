// The graph against time in the windows' model: what "Zapisz wykres..."
// saves frame by frame (values worked out by hand for the default run), a
// click on the graph mapped to the run's frames, the quantity box, and the
// cursor's values following the picture into the past.
#include "model/window_model.h"

#include <gtest/gtest.h>

#include <string>

namespace kulomir {
namespace {

// The default run (v1 4, v2 -3, m 1 and 1, e 1) for `frames` ticks, stopped.
MainWindowModel DefaultRun(long long frames) {
    MainWindowModel m;
    m.FormCreate();
    m.Start1Click();
    for (long long k = 0; k < frames; ++k)
        m.Timer1Timer();
    m.Stop11Click();
    return m;
}

// The line of `csv` that starts with `frame` and its separator.
std::string Row(const std::string& csv, long long frame) {
    const std::string start = "\r\n" + std::to_string(frame) + ";";
    const std::size_t at = csv.find(start);
    if (at == std::string::npos)
        return {};
    return csv.substr(at + 2, csv.find("\r\n", at + 2) - at - 2);
}

TEST(GraphModel, TheSavedSeriesAreEveryFrameWithTheTablesNumbers) {
    MainWindowModel m = DefaultRun(100);
    const std::string csv = m.GraphCsvText();
    // Momentum, the box's first choice: p1 = 4, p2 = -3 until the balls
    // touch at tick 65 and swap velocities; the system's 1 throughout.
    // t = 64 x 0.033334 = 2.133376 and 65 x 0.033334 = 2.16671.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n") + 2), "\xEF\xBB\xBFTakt;Czas [j.t.];p1 [j.p.];p2 [j.p.];p [j.p.]\r\n");
    EXPECT_EQ(Row(csv, 0), "0;0,000;4,00;-3,00;1,00");
    EXPECT_EQ(Row(csv, 64), "64;2,133;4,00;-3,00;1,00");
    EXPECT_EQ(Row(csv, 65), "65;2,167;-3,00;4,00;1,00");
    EXPECT_EQ(Row(csv, 100), "100;3,333;-3,00;4,00;1,00");
    EXPECT_TRUE(Row(csv, 101).empty());
    // 101 rows under the head, each ended by CR LF.
    std::size_t lines = 0;
    for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 102U);

    // Velocities with their symbols; ball 1 after the collision moves left.
    m.wielkosc1Change(1);
    const std::string velocities = m.GraphCsvText();
    EXPECT_NE(velocities.find("Takt;Czas [j.t.];v1 [j.v.];v2 [j.v.]\r\n"), std::string::npos);
    EXPECT_EQ(Row(velocities, 65), "65;2,167;-3,00;4,00");
}

TEST(GraphModel, TheQuantityBoxTakesItsFourEntriesOnly) {
    MainWindowModel m = DefaultRun(10);
    const PomiaryView before = m.Pomiary();
    EXPECT_EQ(before.graphQuantity, 2); // p
    for (const int wrong : {-1, 4, 99}) {
        m.wielkosc1Change(wrong);
        EXPECT_EQ(m.Pomiary().graphQuantity, 2);
        EXPECT_EQ(m.Pomiary().graphSerial, before.graphSerial);
    }
    m.wielkosc1Change(3);
    EXPECT_EQ(m.Pomiary().graphQuantity, 3);
    EXPECT_GT(m.Pomiary().graphSerial, before.graphSerial);
}

TEST(GraphModel, AClickOnTheGraphGoesToTheFrameUnderIt) {
    MainWindowModel m = DefaultRun(100);
    const GraphLayout layout{600, 240, 13, 1.0};
    const GraphPlotArea area = GraphPlotAreaOf(m.Graph(), GraphQuantity::Momentum, layout, m.Texts());
    ASSERT_GT(area.width, 0);
    // The time axis spans 5 j.t. (150 ticks) while the run is shorter: the
    // left edge is frame 0, the middle 75, anything right of the run's
    // latest frame is that frame.
    EXPECT_EQ(m.GraphFrameAt(layout, area.left), 0);
    EXPECT_EQ(m.GraphFrameAt(layout, area.left - 40), 0);
    EXPECT_NEAR(static_cast<double>(m.GraphFrameAt(layout, area.left + area.width / 2)), 75.0, 1.0);
    EXPECT_EQ(m.GraphFrameAt(layout, area.left + area.width), 100);
    m.czas1Change(static_cast<int>(m.GraphFrameAt(layout, area.left + area.width / 2)));
    EXPECT_NEAR(static_cast<double>(m.CursorFrame()), 75.0, 1.0);
}

TEST(GraphModel, TheCursorsValuesFollowThePictureIntoThePast) {
    MainWindowModel m = DefaultRun(100);
    const std::string now = m.Pomiary().graphCursorText;
    EXPECT_NE(now.find("-3,00"), std::string::npos) << now;
    const long long serial = m.Pomiary().graphSerial;
    m.zdarzenieWstecz1Click(); // the frame before the collision
    ASSERT_EQ(m.CursorFrame(), 64);
    const std::string before = m.Pomiary().graphCursorText;
    EXPECT_NE(before, now);
    EXPECT_NE(before.find("4,00"), std::string::npos) << before;
    EXPECT_NE(before.find("2,133"), std::string::npos) << before;
    EXPECT_GT(m.Pomiary().graphSerial, serial);
    // Clear ends the graph with the run.
    m.Wyczysc1Click();
    EXPECT_TRUE(m.Graph().Empty());
    EXPECT_TRUE(m.Pomiary().graphCursorText.empty());
}

// How often the graph changes over `ticks` ticks of a running model.
long long Changes(MainWindowModel& m, int ticks) {
    long long changes = 0;
    long long serial = m.Pomiary().graphSerial;
    for (int tick = 0; tick < ticks; ++tick) {
        m.Timer1Timer();
        changes += m.Pomiary().graphSerial != serial;
        serial = m.Pomiary().graphSerial;
    }
    return changes;
}

TEST(GraphModel, WhileTheAnimationRunsTheGraphIsMadeAgainAsOftenAsItsEndMovesAndAtOnceWhenItStops) {
    MainWindowModel m;
    m.FormCreate();
    m.Start1Click();
    // The axis spans 5 j.t. (150 ticks): every tick moves the line's end.
    EXPECT_EQ(Changes(m, 40), 40);
    // After 200 j.t. (6,000 ticks) the axis spans 200 j.t. or more: every
    // eighth tick.
    for (int tick = 0; tick < 6000; ++tick)
        m.Timer1Timer();
    EXPECT_EQ(Changes(m, 80), 10);
    long long serial = m.Pomiary().graphSerial;
    m.Stop11Click();
    EXPECT_NE(m.Pomiary().graphSerial, serial);
    // Stopped, every step and every move of the cursor.
    serial = m.Pomiary().graphSerial;
    m.Krok1Click();
    EXPECT_NE(m.Pomiary().graphSerial, serial);
    serial = m.Pomiary().graphSerial;
    m.klatkaWstecz1Click();
    EXPECT_NE(m.Pomiary().graphSerial, serial);
    // The stop at a collision late in the run shows the graph at once, on
    // whichever tick of the eight it comes.
    m.zatrzymaj1Click(true);
    m.koniecCzasu1Click();
    m.Start1Click();
    long long before = 0;
    int stops = 0;
    while (stops < 8) {
        before = m.Pomiary().graphSerial;
        m.Timer1Timer();
        if (!m.View().timerEnabled) {
            ++stops;
            EXPECT_NE(m.Pomiary().graphSerial, before) << "tick " << m.CursorFrame();
            m.Start1Click();
        }
    }
}

} // namespace
} // namespace kulomir
