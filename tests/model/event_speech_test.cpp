// The run told in words by the windows' model: the line of a collision and
// of a wall bounce as they happen, at most one line a second of the
// animation with every event said exactly once, the lines as the time
// line's cursor passes the events, nothing while the words are off, and
// "Opisz".
#include "model/window_model.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kulomir {
namespace {

// A line said, with the tick (counted from Start) after which it came.
struct Said {
    long long tick;
    std::string line;
};

// Ticks the running animation `ticks` times (or until it stops), keeping
// every line said on the way.
std::vector<Said> Tick(MainWindowModel& m, long long ticks) {
    std::vector<Said> said;
    for (long long tick = 1; tick <= ticks && m.View().timerEnabled; ++tick) {
        const long long serial = m.View().spokenSerial;
        m.Timer1Timer();
        if (m.View().spokenSerial != serial)
            said.push_back({tick, m.View().spoken});
    }
    return said;
}

// How many events a line tells: the count of a summary, else one.
long long EventsTold(const std::string& line) {
    constexpr std::string_view kSummary = "Liczba zdarzeń: ";
    if (line.starts_with(kSummary))
        return std::stoll(line.substr(kSummary.size()));
    return 1;
}

constexpr std::string_view kFirstCollision =
    "Zderzenie: kula 1 w lewo, 3,00; kula 2 w prawo, 4,00; pęd układu bez zmian, 1,00";

TEST(EventSpeechTest, TheDefaultRunsCollisionAndWallBounceAreSaidAsTheyHappen) {
    MainWindowModel m;
    m.FormCreate();
    m.Start1Click();
    // Until ball 2, at 4 after the collision, comes back from the right
    // wall: p goes from 1 to -7, the wall's push -2 m v = -8.
    std::vector<Said> said;
    while (m.EventCount() < 2 && m.View().timerEnabled) {
        std::vector<Said> more = Tick(m, 1);
        said.insert(said.end(), more.begin(), more.end());
    }
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].line, kFirstCollision);
    EXPECT_EQ(said[1].line, "Odbicie kuli 2 od prawej ściany: ściana zmienia pęd układu o -8,00");
    // Each on the tick of its event.
    EXPECT_EQ(m.Record().RowFrame(1), m.CursorFrame());
}

TEST(EventSpeechTest, AtMostOneLineASecondAndEveryEventOnce) {
    // e = 0 with ball 2 heavier, started towards the right wall: the pair
    // settles against it through a burst of collisions and bounces, some
    // an event every tick, until it rests there and adds none.
    const struct {
        ControlPositions positions;
        int tempo;
        int ticksASecond; // the ticks of one second at the tempo: 1000 / 30, 60, 120 ms, up
    } cases[] = {
        {{6, 5, 1, 5, 0}, 0, 34},
        {{6, 5, 1, 5, 0}, 1, 17},
        {{-6, 2, 3, 1, 0}, 2, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("tempo " + std::to_string(c.tempo));
        MainWindowModel m;
        m.FormCreate(c.positions);
        m.tempo1Change(c.tempo);
        m.Start1Click();
        std::vector<Said> said = Tick(m, 3000);
        ASSERT_GT(m.EventCount(), 20u) << "no burst of events to hold back";
        for (std::size_t i = 1; i < said.size(); ++i)
            EXPECT_GE(said[i].tick - said[i - 1].tick, c.ticksASecond) << said[i].line;
        // What is still gathered is said at the stop.
        const long long serial = m.View().spokenSerial;
        m.Stop11Click();
        if (m.View().spokenSerial != serial)
            said.push_back({-1, m.View().spoken});
        long long told = 0;
        bool summary = false;
        for (const Said& s : said) {
            told += EventsTold(s.line);
            summary = summary || EventsTold(s.line) > 1;
        }
        EXPECT_EQ(told, static_cast<long long>(m.EventCount()));
        EXPECT_TRUE(summary);
    }
}

TEST(EventSpeechTest, ASummaryCountsEachKindAndEndsWithTheLast) {
    MainWindowModel m;
    m.FormCreate({6, 5, 1, 5, 0});
    m.Start1Click();
    for (const Said& s : Tick(m, 3000)) {
        if (EventsTold(s.line) == 1)
            continue;
        // "Liczba zdarzeń: N (zderzenia: C, odbicia od ścian: W). Ostatnie: ..."
        long long n = 0, collisions = 0, walls = 0;
        char last[32] = {};
        ASSERT_EQ(std::sscanf(s.line.c_str(), "Liczba zdarzeń: %lld (zderzenia: %lld, odbicia od ścian: %lld). %31s",
                              &n, &collisions, &walls, last),
                  4)
            << s.line;
        EXPECT_EQ(collisions + walls, n);
        EXPECT_STREQ(last, "Ostatnie:");
        EXPECT_TRUE(s.line.find("Ostatnie: Zderzenie: ") != std::string::npos ||
                    s.line.find("Ostatnie: Odbicie kuli ") != std::string::npos)
            << s.line;
    }
}

TEST(EventSpeechTest, WordsOffSayNothingAndOpiszStillSpeaks) {
    MainWindowModel m;
    m.FormCreate();
    m.slowa1Click(false);
    EXPECT_FALSE(m.Pomiary().eventWords);
    m.Start1Click();
    EXPECT_TRUE(Tick(m, 400).empty());
    ASSERT_GT(m.EventCount(), 3u);
    m.Stop11Click();
    m.klatkaWstecz1Click();
    m.poczatek1Click();
    m.koniecCzasu1Click();
    EXPECT_EQ(m.View().spokenSerial, 0);
    m.Opisz1Click();
    EXPECT_EQ(m.View().spokenSerial, 1);
    // Back on: the next event is said.
    m.slowa1Click(true);
    m.Start1Click();
    EXPECT_FALSE(Tick(m, 400).empty());
}

TEST(EventSpeechTest, TheCursorSaysTheEventsItPasses) {
    MainWindowModel m;
    m.FormCreate();
    m.zatrzymaj1Click(true);
    m.Start1Click();
    Tick(m, 100);
    const long long collision = m.CursorFrame();
    ASSERT_EQ(m.EventCount(), 1u);
    ASSERT_EQ(m.View().spoken, kFirstCollision);
    long long serial = m.View().spokenSerial;
    const auto said = [&]() {
        const bool moved = m.View().spokenSerial != serial;
        serial = m.View().spokenSerial;
        return moved ? m.View().spoken : std::string("(nothing)");
    };
    m.zdarzenieWstecz1Click(); // the frame before: nothing happens there
    EXPECT_EQ(said(), "(nothing)");
    m.klatkaDalej1Click(); // Right onto the collision
    EXPECT_EQ(m.CursorFrame(), collision);
    EXPECT_EQ(said(), kFirstCollision);
    m.klatkaWstecz1Click();
    m.klatkaDalej1Click();
    EXPECT_EQ(said(), kFirstCollision);
    m.poczatek1Click(); // back to Start: no event at frame 0
    EXPECT_EQ(said(), "(nothing)");
    m.koniecCzasu1Click(); // on across it
    EXPECT_EQ(said(), kFirstCollision);
    // Start goes on through the run's frames and beyond: the wall bounce
    // comes well over a second after the collision, so it is said alone.
    m.zatrzymaj1Click(false);
    m.Start1Click();
    std::vector<Said> more;
    while (m.EventCount() < 2)
        for (Said& s : Tick(m, 1))
            more.push_back(s);
    ASSERT_EQ(more.size(), 1u);
    EXPECT_EQ(more[0].line, "Odbicie kuli 2 od prawej ściany: ściana zmienia pęd układu o -8,00");
    // Back across both, then on across both in one move: one line for two.
    m.Stop11Click();
    said();
    m.czas1Change(0);
    m.czas1Change(static_cast<int>(m.Pomiary().latestFrame));
    EXPECT_EQ(said(), "Liczba zdarzeń: 2 (zderzenia: 1, odbicia od ścian: 1). Ostatnie: Odbicie kuli 2 od prawej "
                      "ściany: ściana zmienia pęd układu o -8,00");
    // Clear: nothing gathered is left over.
    m.Wyczysc1Click();
    EXPECT_EQ(said(), "(nothing)");
}

TEST(EventSpeechTest, OpiszSaysTheWholeStateOfTheFrameShown) {
    MainWindowModel m;
    m.FormCreate();
    m.Opisz1Click();
    // Before Start: x1 = 200, the balls' set-up, their velocities 4 and -3,
    // p = m v, E = m v² / 2.
    const std::string before = m.View().spoken;
    EXPECT_EQ(before.substr(0, before.find('\n')), "Czas t = 0,000 j.t., takt 0.");
    EXPECT_NE(before.find("\nKula 1: x = 200,00 px, v = 4,00 j.v., p = 4,00 j.p., E = 8,00 j.E.\n"), std::string::npos)
        << before;
    EXPECT_NE(before.find(", v = -3,00 j.v., p = -3,00 j.p., E = 4,50 j.E.\n"), std::string::npos) << before;
    EXPECT_TRUE(before.ends_with("\nUkład: p = 1,00 j.p., E = 12,50 j.E.\nNie było jeszcze zdarzeń."));
    // At the stop at the collision, frame 65: t = 65 x 0.033334 = 2.16671.
    m.zatrzymaj1Click(true);
    m.Start1Click();
    Tick(m, 100);
    ASSERT_EQ(m.CursorFrame(), 65);
    m.Opisz1Click();
    const std::string at = m.View().spoken;
    EXPECT_TRUE(at.starts_with("Czas t = 2,167 j.t., takt 65.\nKula 1: x = ")) << at;
    EXPECT_NE(at.find(", v = -3,00 j.v., p = -3,00 j.p., E = 4,50 j.E.\nKula 2: x = "), std::string::npos) << at;
    EXPECT_TRUE(at.ends_with(", v = 4,00 j.v., p = 4,00 j.p., E = 8,00 j.E.\n"
                             "Układ: p = 1,00 j.p., E = 12,50 j.E.\n"
                             "Ostatnie zdarzenie, t = 2,167 j.t.: " +
                             std::string(kFirstCollision)))
        << at;
    // A frame back, before it: the same event is not yet the last.
    m.klatkaWstecz1Click();
    m.Opisz1Click();
    EXPECT_TRUE(m.View().spoken.ends_with("Nie było jeszcze zdarzeń.")) << m.View().spoken;
}

} // namespace
} // namespace kulomir
