// The picture's arrows of momentum and impulse and the picture seen from
// the centre of mass, against lengths worked out by hand for the default
// run, against the events table's numbers, and against the conservation of
// momentum; with the velocity arrows the drawing list stays what it was.
#include "core/event_table.h"
#include "core/frame_calls.h"
#include "core/measurements.h"
#include "model/window_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace kulomir {
namespace {

// The arrows of a drawing list: from each MoveTo on the track to the
// LineTo after it, as (start, length) in pixels.
struct Arrow {
    std::int32_t from = 0, length = 0;
    bool operator==(const Arrow&) const = default;
};
std::vector<Arrow> ArrowsOf(const std::vector<DrawCall>& calls) {
    std::vector<Arrow> arrows;
    for (std::size_t i = 0; i + 1 < calls.size(); ++i)
        if (calls[i].op == DrawOp::MoveTo && calls[i].y1 == kTrackY && calls[i + 1].op == DrawOp::LineTo &&
            calls[i + 1].y1 == kTrackY)
            arrows.push_back({calls[i].x1, calls[i + 1].x1 - calls[i].x1});
    return arrows;
}

std::vector<std::string> TextsOf(const std::vector<DrawCall>& calls) {
    std::vector<std::string> texts;
    for (const DrawCall& call : calls)
        if (call.op == DrawOp::TextOut)
            texts.push_back(call.text);
    return texts;
}

// The window's model at frame `frame` of a run (Start, then a tick a frame)
// with the arrows' entry chosen.
struct Window {
    Window(ControlPositions positions, int arrows, bool centreOfMassFrame = false) {
        model.FormCreate(positions);
        model.strzalki1Change(arrows);
        model.ukladSrodkaMasy1Click(centreOfMassFrame);
        model.Start1Click();
        model.Stop11Click();
    }
    void To(long long frame) {
        while (model.CursorFrame() < frame)
            model.Krok1Click();
    }
    MainWindowModel model;
};

constexpr ControlPositions kDefault{};

// With the velocity arrows (the default entry), whatever else the options
// hold, the list is the picture's own: for a table of runs at many frames,
// the model's list with the box chosen and put back equals the core's list
// without options, and so does the core's with the other fields filled.
TEST(FrameArrowsTest, VelocityArrowsKeepTheDrawingListAsItWas) {
    const ControlPositions runs[] = {
        {4, -3, 1, 1, 4}, {1, 0, 5, 3, 0}, {6, -6, 1, 5, 2}, {-6, 6, 5, 5, 3}, {5, 2, 2, 4, 1}, {0, 0, 3, 3, 4},
    };
    for (const ControlPositions& run : runs) {
        SCOPED_TRACE(::testing::Message() << run.suwakv1 << " " << run.suwakv2 << " " << run.suwakm1 << " "
                                          << run.suwakm2 << " " << run.cbox1);
        MainWindowModel chosen;
        chosen.FormCreate(run);
        chosen.strzalki1Change(2);
        chosen.strzalki1Change(0);
        chosen.Start1Click();
        for (int tick = 0; tick < 400; ++tick) {
            chosen.Timer1Timer();
            const TSimState& s = chosen.State();
            ASSERT_EQ(chosen.FrameCalls(), FrameCalls(s, ",")) << "tick " << tick;
            FrameOptions filled;
            filled.arrowScale = 2.0;
            filled.impulse = {true, StepEventKind::Collision, -7.0, 7.0};
            const Catalogue english = PolishCatalogue(); // the texts of v are the same in every language
            filled.catalogue = &english;
            ASSERT_EQ(FrameCalls(s, ",", filled), FrameCalls(s, ",")) << "tick " << tick;
        }
    }
}

// The default run (m 1 and 1, v 4 and -3, e = 1): its momenta are at most
// sqrt(2 x 2 x 12.5) = 7.07, so 10 px a j.p. (70.7 px at most). Frame 64 is
// the last before the collision, frame 65 the collision's (the velocities
// exchanged).
TEST(FrameArrowsTest, MomentumArrowsOfTheDefaultRunBeforeAndAfterItsCollision) {
    EXPECT_EQ(ArrowScale(std::sqrt(50.0)), 10.0);
    EXPECT_EQ(ArrowScale(60.0), 2.0); // masses 5 and 5 at 6 and -6: 120 px at most
    EXPECT_EQ(ArrowScale(12.5), 5.0);
    EXPECT_EQ(ArrowScale(100.0), 1.0);
    Window w(kDefault, 1);
    w.To(64);
    EXPECT_EQ(ArrowsOf(w.model.FrameCalls()),
              (std::vector<Arrow>{{w.model.State().px1, 40}, {w.model.State().px2, -30}}));
    EXPECT_EQ(TextsOf(w.model.FrameCalls()), (std::vector<std::string>{" p1 = 4,00 j.p.", " p2 = -3,00 j.p."}));
    w.To(65);
    EXPECT_EQ(ArrowsOf(w.model.FrameCalls()),
              (std::vector<Arrow>{{w.model.State().px1, -30}, {w.model.State().px2, 40}}));
    EXPECT_EQ(TextsOf(w.model.FrameCalls()), (std::vector<std::string>{" p1 = -3,00 j.p.", " p2 = 4,00 j.p."}));
    // Screen readers hear the same numbers after the velocities.
    EXPECT_EQ(w.model.View().pictureDescription,
              "Kula 1: v = -3,00; kula 2: v = 4,00. Pędy: kula 1 p = -3,00 j.p.; kula 2 p = 4,00 j.p.");

    // Heavier balls on their scale of 2 px a j.p.: 5 x 6 = 30 j.p. is 60 px.
    Window heavy({6, -6, 5, 5, 4}, 1);
    heavy.To(1);
    const std::vector<Arrow> arrows = ArrowsOf(heavy.model.FrameCalls());
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0].length, 60);
    EXPECT_EQ(arrows[1].length, -60);
}

// Δp: nothing before the first event; at the collision two equal and
// opposite impulses of 7 j.p. (70 px) at the balls, kept until the next
// event, ball 2's bounce off the right wall in frame 197, whose push, the
// table's -8, is drawn at the wall (80 px to the left of x = 490).
TEST(FrameArrowsTest, ImpulseArrowsAtTheCollisionStayUntilTheWallsPush) {
    Window w(kDefault, 2);
    w.To(64);
    EXPECT_TRUE(ArrowsOf(w.model.FrameCalls()).empty());
    EXPECT_EQ(TextsOf(w.model.FrameCalls()), (std::vector<std::string>{" Δp1 = 0,00 j.p.", " Δp2 = 0,00 j.p."}));
    EXPECT_EQ(w.model.View().pictureDescription,
              "Kula 1: v = 4,00; kula 2: v = -3,00. Nie było jeszcze zderzenia ani odbicia.");
    for (const long long frame : {65, 100, 196}) {
        SCOPED_TRACE(frame);
        w.To(frame);
        const TSimState& s = w.model.State();
        EXPECT_EQ(ArrowsOf(w.model.FrameCalls()), (std::vector<Arrow>{{s.px1, -70}, {s.px2, 70}}));
        EXPECT_EQ(TextsOf(w.model.FrameCalls()), (std::vector<std::string>{" Δp1 = -7,00 j.p.", " Δp2 = 7,00 j.p."}));
    }
    EXPECT_EQ(w.model.View().pictureDescription, "Kula 1: v = -3,00; kula 2: v = 4,00. Zmiany pędu w ostatnim "
                                                 "zderzeniu: kula 1 Δp = -7,00 j.p.; kula 2 Δp = 7,00 j.p.");
    w.To(197);
    const EventRow wall = w.model.Record().Row(w.model.EventCount() - 1);
    ASSERT_EQ(wall.kind, StepEventKind::Wall2Right);
    EXPECT_EQ(wall.frame, 197);
    EXPECT_EQ(ArrowsOf(w.model.FrameCalls()),
              (std::vector<Arrow>{{kWallRight, static_cast<std::int32_t>(wall.wallDeltaP * 10.0)}}));
    EXPECT_EQ(ArrowsOf(w.model.FrameCalls()).front().length, -80);
    EXPECT_EQ(TextsOf(w.model.FrameCalls()), (std::vector<std::string>{" Δp1 = 0,00 j.p.", " Δp2 = -8,00 j.p."}));
    EXPECT_EQ(w.model.EventCells(w.model.EventCount() - 1)[12], "-8,00");
    EXPECT_EQ(w.model.View().pictureDescription,
              "Kula 1: v = -3,00; kula 2: v = -4,00. Ostatnio ściana odbiła kulę 2: Δp = -8,00 j.p.");
    // Back in time, the picture shows the impulse that frame had.
    w.model.czas1Change(100);
    EXPECT_EQ(ArrowsOf(w.model.FrameCalls()).size(), 2u);
}

// At every collision of runs with each e the two impulses are equal and
// opposite, to the step's rounding and in whole pixels on the picture.
TEST(FrameArrowsTest, ACollisionsImpulsesAreEqualAndOpposite) {
    const ControlPositions runs[] = {{4, -3, 1, 1, 0}, {6, -6, 1, 5, 2}, {5, 2, 2, 4, 1}, {-6, 6, 5, 3, 3}};
    for (const ControlPositions& run : runs) {
        MainWindowModel m;
        m.FormCreate(run);
        m.Start1Click();
        for (int tick = 0; tick < 2000; ++tick)
            m.Timer1Timer();
        int collisions = 0;
        for (std::size_t i = 0; i < m.EventCount(); ++i) {
            const EventRow row = m.Record().Row(i);
            const LastImpulse impulse = ImpulseOf(row, run.suwakm1, run.suwakm2);
            if (IsWallBounce(row.kind)) {
                EXPECT_EQ(impulse.dp1 + impulse.dp2, row.wallDeltaP);
                continue;
            }
            ++collisions;
            EXPECT_NEAR(impulse.dp1, -impulse.dp2, 1e-12);
            EXPECT_NEAR(impulse.dp1 + impulse.dp2, row.pAfter - row.pBefore, 1e-12);
        }
        EXPECT_GT(collisions, 0);
    }
}

// Seen from the centre of mass the system's momentum is 0 at every frame,
// in the numbers and in the arrows drawn; after an e = 0 collision both
// balls stand still there until a wall moves the frame.
TEST(FrameArrowsTest, TheCentreOfMasssFrameHoldsNoMomentumAndStopsAPerfectlyInelasticPair) {
    const ControlPositions runs[] = {{4, -3, 1, 1, 4}, {1, 0, 5, 3, 0}, {6, -6, 1, 5, 2}, {5, 2, 2, 4, 1}};
    for (const ControlPositions& run : runs) {
        SCOPED_TRACE(::testing::Message() << run.suwakv1 << " " << run.suwakv2 << " " << run.suwakm1 << " "
                                          << run.suwakm2 << " " << run.cbox1);
        Window w(run, 1, true);
        for (long long frame = 1; frame <= 1500; ++frame) {
            w.To(frame);
            const CentreOfMassFrame f = CentreOfMassFrameOf(w.model.State());
            ASSERT_NEAR(f.p1 + f.p2, 0.0, 1e-12) << "frame " << frame;
            ASSERT_NEAR((run.suwakm1 * f.x1 + run.suwakm2 * f.x2) / (run.suwakm1 + run.suwakm2), kCentreOfMassFrameX,
                        1e-9);
            const std::vector<Arrow> arrows = ArrowsOf(w.model.FrameCalls());
            ASSERT_GE(arrows.size(), 2u);
            ASSERT_LE(std::abs(arrows[0].length + arrows[1].length), 1) << "frame " << frame;
        }
    }
    // m 5 and 3 at 1 and 0, e = 0: together at 0.625 after the collision.
    Window w({1, 0, 5, 3, 0}, 0, true);
    w.To(1);
    EXPECT_EQ(TextsOf(w.model.FrameCalls())[2], " Układ środka masy: vśm = 0,63 j.v., prędkości u = v − vśm ");
    while (w.model.EventCount() == 0)
        w.model.Krok1Click();
    const long long collision = w.model.CursorFrame();
    const std::vector<DrawCall> atCollision = w.model.FrameCalls();
    constexpr std::size_t kTrack = 6; // the track's rectangle: gray pen, brush, background, pen width, white pen, brush
    ASSERT_EQ(atCollision[kTrack].op, DrawOp::Rectangle);
    for (long long frame = collision + 1; frame < collision + 30; ++frame) {
        w.To(frame);
        ASSERT_EQ(w.model.EventCount(), 1u) << "a wall before frame " << frame;
        const CentreOfMassFrame f = CentreOfMassFrameOf(w.model.State());
        EXPECT_NEAR(f.u1, 0.0, 1e-12);
        EXPECT_NEAR(f.u2, 0.0, 1e-12);
        // The balls where they were, without arrows' heads, " u1 = 0,00":
        // the same calls after the track (the walls move in this frame).
        const std::vector<DrawCall>& calls = w.model.FrameCalls();
        ASSERT_EQ(calls.size(), atCollision.size());
        EXPECT_TRUE(std::equal(calls.begin() + kTrack + 1, calls.end(), atCollision.begin() + kTrack + 1))
            << "frame " << frame;
    }
    EXPECT_EQ(TextsOf(atCollision)[0], " u1 = 0,00");
    EXPECT_EQ(TextsOf(atCollision)[1], " u2 = 0,00");
}

} // namespace
} // namespace kulomir
