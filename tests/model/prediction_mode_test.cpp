// "Co się stanie?" in the windows' model: Start runs to the frame before
// the first collision and asks with the coming "po" values nowhere yet;
// a wrong and a right answer play the collision with the ghosts and give
// the verdict and the running score; a number not understood, balls that
// never meet, ghosts stopped by a wall; a teacher's series with a skipped
// case, its next case and its summary read back as a spreadsheet would.
#include "model/window_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kulomir {
namespace {

// Ticks the running timer until it stops (at most `limit` ticks).
int RunUntilStopped(MainWindowModel& m, int limit = 5000) {
    int ticks = 0;
    while (m.View().timerEnabled && ticks < limit) {
        m.Timer1Timer();
        ++ticks;
    }
    return ticks;
}

PredictionPhase Phase(const MainWindowModel& m) { return static_cast<PredictionPhase>(m.Pomiary().prediction.phase); }

// The ghosts' ellipses of the picture: their pens are the ghosts' colours.
std::vector<DrawCall> GhostEllipses(const MainWindowModel& m) {
    std::vector<DrawCall> out;
    const auto& calls = m.FrameCalls();
    for (std::size_t i = 0; i + 1 < calls.size(); ++i)
        if (calls[i].op == DrawOp::SetPenColor && (calls[i].color == kGhostRed || calls[i].color == kGhostBlue))
            out.push_back(calls[i + 1]);
    return out;
}

TEST(PredictionMode, StartStopsBeforeTheCollisionAndAsksWithThePoValuesNowhere) {
    MainWindowModel m;
    m.FormCreate({4, -3, 1, 1, 2});
    const std::vector<DrawCall> setUp = m.FrameCalls();
    m.przewiduj1Click(true);
    EXPECT_EQ(m.FrameCalls(), setUp) << "the mode alone changes no picture";
    m.Start1Click();
    RunUntilStopped(m);
    const PomiaryView p = m.Pomiary();
    EXPECT_EQ(Phase(m), PredictionPhase::Asking);
    EXPECT_EQ(p.cursorFrame, 64); // the collision comes at tick 65
    EXPECT_EQ(p.eventCount, 0) << "no row of the collision yet";
    // The bars hold the values before: p = 4 - 3 = 1, E = (16 + 9) / 2.
    EXPECT_EQ(p.bars[2].text, "1,00");
    EXPECT_EQ(p.bars[5].text, "12,50");
    EXPECT_EQ(p.prediction.question, "Co się stanie po zderzeniu? Tuż przed nim: v1 = 4,00, v2 = -3,00.");
    EXPECT_EQ(m.View().spoken, p.prediction.question);
    EXPECT_TRUE(p.prediction.answerEnabled);
    // Start and Krok wait for the answer.
    m.Start1Click();
    m.Krok1Click();
    EXPECT_FALSE(m.View().timerEnabled);
    EXPECT_EQ(m.Pomiary().cursorFrame, 64);
}

TEST(PredictionMode, AWrongThenARightAnswerPlayTheGhostsAndKeepTheScore) {
    MainWindowModel m;
    m.FormCreate({4, -3, 1, 1, 2}); // e = 0.5: after, -1.25 and 2.25
    m.przewiduj1Click(true);
    m.poziom1Change(1);
    m.Start1Click();
    RunUntilStopped(m);
    // A number not understood: asked again.
    m.predv1Change(GuessHundredths("trzy"));
    m.predv2Change(GuessHundredths("4"));
    m.odpowiedz1Click();
    EXPECT_EQ(Phase(m), PredictionPhase::Asking);
    EXPECT_EQ(m.Pomiary().prediction.note, "Wpisz prędkość jako liczbę, np. -1,25.");
    // The elastic answer, wrong at e = 0.5.
    m.predv1Change(GuessHundredths("-3"));
    m.odpowiedz1Click();
    EXPECT_EQ(Phase(m), PredictionPhase::Playing);
    EXPECT_TRUE(m.View().timerEnabled);
    m.Timer1Timer(); // the collision's frame: the ghosts on the balls
    EXPECT_EQ(m.Pomiary().cursorFrame, 65);
    std::vector<DrawCall> ghosts = GhostEllipses(m);
    ASSERT_EQ(ghosts.size(), 2u);
    EXPECT_EQ((ghosts[0].x1 + ghosts[0].x2) / 2, m.State().px1);
    EXPECT_EQ((ghosts[1].x1 + ghosts[1].x2) / 2, m.State().px2);
    m.Timer1Timer();
    m.Timer1Timer();
    // Two frames on, ghost 1 went left at 3 j.v. (1.00002 px a frame) and the
    // real ball at 1.25 j.v.: they have parted.
    ghosts = GhostEllipses(m);
    ASSERT_EQ(ghosts.size(), 2u);
    EXPECT_LT((ghosts[0].x1 + ghosts[0].x2) / 2, m.State().px1);
    RunUntilStopped(m);
    // About 2 s: 2000 / 30 = 66 ticks after the collision's frame.
    EXPECT_EQ(m.Pomiary().cursorFrame, 65 + 66);
    PomiaryView p = m.Pomiary();
    EXPECT_EQ(Phase(m), PredictionPhase::Judged);
    EXPECT_FALSE(p.prediction.right);
    EXPECT_TRUE(p.prediction.verdict.starts_with("Niestety, nie tak.\nTwoja odpowiedź: v1' = -3,00, v2' = 4,00.\n"
                                                 "Naprawdę: v1' = -1,25, v2' = 2,25.\n"))
        << p.prediction.verdict;
    EXPECT_NE(p.prediction.verdict.find("współczynnik restytucji"), std::string::npos);
    EXPECT_NE(p.prediction.verdict.find("= -1,25\nv2' = "), std::string::npos) << "the closed form follows";
    EXPECT_TRUE(m.View().spoken.starts_with("Niestety, nie tak. Twoja odpowiedź")) << m.View().spoken;
    EXPECT_EQ(p.prediction.score, "0 z 1");
    EXPECT_GE(p.eventCount, 1) << "the collision's row is there now";
    EXPECT_EQ(GhostEllipses(m).size(), 2u) << "the ghosts stay beside the balls with the verdict";
    // Back on the time line the ghosts are where they were; the run going
    // on past their time leaves them behind.
    m.czas1Change(70);
    EXPECT_EQ(GhostEllipses(m).size(), 2u);
    m.koniecCzasu1Click();
    m.Krok1Click();
    EXPECT_TRUE(GhostEllipses(m).empty());

    // Again, right this time.
    m.Wyczysc1Click();
    EXPECT_TRUE(GhostEllipses(m).empty());
    m.Start1Click();
    RunUntilStopped(m);
    m.predv1Change(GuessHundredths("-1,2"));
    m.predv2Change(GuessHundredths("2.30"));
    m.odpowiedz1Click();
    RunUntilStopped(m);
    p = m.Pomiary();
    EXPECT_TRUE(p.prediction.right);
    EXPECT_TRUE(p.prediction.verdict.starts_with("Dobrze!\n")) << p.prediction.verdict;
    EXPECT_EQ(p.prediction.score, "1 z 2");
}

TEST(PredictionMode, AGhostThatReachesAWallEndsThePlay) {
    MainWindowModel m;
    m.FormCreate({4, -3, 1, 1, 4});
    m.przewiduj1Click(true);
    m.poziom1Change(1);
    m.Start1Click();
    RunUntilStopped(m);
    // Ghost 1 from x1 = 286.67 at -60 j.v., 20.0004 px a frame: its left
    // edge passes the wall (80) after 10 frames.
    m.predv1Change(-6000);
    m.predv2Change(400);
    m.odpowiedz1Click();
    RunUntilStopped(m);
    EXPECT_EQ(m.Pomiary().cursorFrame, 65 + 10);
}

TEST(PredictionMode, BallsThatNeverMeetAreSaidSoAndTheRunGoesOn) {
    MainWindowModel m;
    m.FormCreate({0, 0, 1, 1, 4});
    m.przewiduj1Click(true);
    m.Start1Click();
    EXPECT_TRUE(m.View().timerEnabled);
    EXPECT_EQ(m.View().spoken, "Kule się nie spotkają, więc nie ma czego przewidywać: ruch trwa dalej.");
    EXPECT_EQ(m.Pomiary().prediction.note, m.View().spoken);
    for (int i = 0; i < 100; ++i)
        m.Timer1Timer();
    EXPECT_TRUE(m.View().timerEnabled);
    EXPECT_EQ(Phase(m), PredictionPhase::Idle);
}

TEST(PredictionMode, TheModesBoxChangesOnlyInSetUp) {
    MainWindowModel m;
    m.FormCreate();
    m.Start1Click();
    m.przewiduj1Click(true);
    EXPECT_FALSE(m.Pomiary().prediction.on);
    EXPECT_FALSE(m.Pomiary().prediction.enabled);
}

TEST(PredictionMode, ASeriesSkipsABadCaseGoesOnAndSumsUp) {
    MainWindowModel m;
    m.FormCreate();
    m.UsePredictionLink(ParsePredictionLink(std::nullopt, "1", "4,-3,1,1,1;x;6,0,1,5,1"));
    PomiaryView p = m.Pomiary();
    EXPECT_TRUE(p.prediction.on);
    EXPECT_EQ(p.prediction.level, 1);
    EXPECT_TRUE(p.prediction.levelFixed);
    EXPECT_EQ(p.prediction.task, "Zadanie 1 z 3");
    EXPECT_EQ(p.prediction.skipped, "Zadanie 2 pominięte: liczba wartości 1 zamiast 5 (v1, v2, m1, m2, e).");
    m.poziom1Change(1);
    EXPECT_EQ(m.Pomiary().prediction.level, 1) << "the link fixed the level";

    // Case 1, elastic: ball 1 back left, ball 2 on right, apart: right.
    m.Start1Click();
    RunUntilStopped(m);
    m.kierunek1Change(0);
    m.kierunek2Change(2);
    m.razem1Click(false);
    m.odpowiedz1Click();
    RunUntilStopped(m);
    p = m.Pomiary();
    EXPECT_TRUE(p.prediction.right);
    EXPECT_TRUE(p.prediction.nextEnabled);
    EXPECT_FALSE(p.prediction.summaryReady);

    // Case 2: 6 j.v. into a ball of mass 5 at rest: ball 1 bounces back
    // (-4), ball 2 goes right (2). "Stops, the other goes on" is wrong.
    m.dalej1Click();
    p = m.Pomiary();
    EXPECT_EQ(m.View().positions, (ControlPositions{6, 0, 1, 5, 4}));
    EXPECT_TRUE(m.View().parameterControlsEnabled);
    EXPECT_EQ(p.prediction.task, "Zadanie 3 z 3") << "the link's own numbers";
    m.Start1Click();
    RunUntilStopped(m);
    ASSERT_EQ(Phase(m), PredictionPhase::Asking);
    m.kierunek1Change(1);
    m.kierunek2Change(2);
    m.odpowiedz1Click();
    RunUntilStopped(m);
    p = m.Pomiary();
    EXPECT_FALSE(p.prediction.right);
    EXPECT_EQ(p.prediction.score, "1 z 2");
    EXPECT_FALSE(p.prediction.nextEnabled);
    EXPECT_TRUE(p.prediction.summaryReady);

    // The summary as a spreadsheet reads it: a byte order mark, CR LF, one
    // value a cell between semicolons.
    const std::string csv = m.PredictionSummaryText(true);
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
    std::vector<std::vector<std::string>> rows;
    std::size_t at = 3;
    while (at < csv.size()) {
        const std::size_t end = csv.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        std::vector<std::string> cells;
        std::string line = csv.substr(at, end - at), cell;
        for (const char ch : line) {
            if (ch == ';') {
                cells.push_back(cell);
                cell.clear();
            } else {
                cell += ch;
            }
        }
        cells.push_back(cell);
        rows.push_back(cells);
        at = end + 2;
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Zadanie", "Zderzenie", "Odpowiedź", "Naprawdę", "Ocena"}));
    EXPECT_EQ(rows[1][0], "1");
    EXPECT_EQ(rows[1][1], "v1 = 4, v2 = -3, m1 = 1, m2 = 1, e = 1,00");
    EXPECT_EQ(rows[1][4], "dobrze");
    EXPECT_EQ(rows[2][0], "3") << "the link's own number of the case";
    EXPECT_EQ(rows[2][2], "Twoja odpowiedź: kula 1 – stoi, kula 2 – w prawo, dalej osobno.");
    EXPECT_EQ(rows[2][3], "Naprawdę: kula 1 – w lewo, kula 2 – w prawo, dalej osobno.");
    EXPECT_EQ(rows[2][4], "źle");
    // The clipboard's form: the same cells between tabs.
    EXPECT_NE(m.PredictionSummaryText(false).find("1\tv1 = 4, v2 = -3"), std::string::npos);
}

} // namespace
} // namespace kulomir
