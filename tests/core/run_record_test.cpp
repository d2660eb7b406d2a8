// The run's record through a school day: rows kept compactly and made again
// exactly as the step's numbers give them, a cap that says when it is
// reached, and the texts of a long table in parts.
#include "core/event_log.h"
#include "core/event_table.h"
#include "core/run_record.h"
#include "model/window_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace kulomir {
namespace {

// The run that flips ball 2 inside the right wall every tick from frame
// 6,338 on: v1 4, v2 -6, m1 1, m2 5, e 1 (entry 4).
constexpr ControlPositions kFlipping{4, -6, 1, 5, 4};
constexpr long long kFirstFlip = 6338;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSameRow(const EventRow& got, const EventRow& want) {
    EXPECT_EQ(got.frame, want.frame);
    EXPECT_EQ(got.kind, want.kind);
    for (const auto& [a, b] : {std::pair{got.t, want.t},
                               {got.v1Before, want.v1Before},
                               {got.v2Before, want.v2Before},
                               {got.v1After, want.v1After},
                               {got.v2After, want.v2After},
                               {got.pBefore, want.pBefore},
                               {got.pAfter, want.pAfter},
                               {got.keBefore, want.keBefore},
                               {got.keAfter, want.keAfter},
                               {got.eMeasured, want.eMeasured},
                               {got.wallDeltaP, want.wallDeltaP}})
        EXPECT_TRUE(SameBits(a, b)) << a << " and " << b;
    EXPECT_EQ(got.hasMeasuredE, want.hasMeasuredE);
    EXPECT_EQ(got.hasWallDeltaP, want.hasWallDeltaP);
}

// Every row the record gives back is, bit for bit, the row made from the
// step's numbers at the time (AppendEventRows, as the renderer's --log makes
// them), for a run with collisions and bounces of both balls and one that
// flips a ball every tick.
TEST(RunRecordTest, RowsMadeFromWhatIsKeptAreTheRowsOfTheStep) {
    for (const ControlPositions& p : {ControlPositions{3, -2, 2, 4, 3}, kFlipping}) {
        TSimState s = SetUpState(p.suwakv1, p.suwakv2, p.suwakm1, p.suwakm2, p.cbox1);
        RunRecord record;
        record.Reset(s);
        StartMotion(s);
        std::vector<EventRow> want;
        StepEvents met;
        for (long long frame = 1; frame <= kFirstFlip + 500; ++frame) {
            AdvanceFrame(s, &met);
            record.AfterFrame(s, met);
            AppendEventRows(want, frame, s, met);
        }
        ASSERT_EQ(record.RowCount(), want.size());
        ASSERT_GE(want.size(), 10u);
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectSameRow(record.Row(i), want[i]);
        }
        // The last wall bounce is the last row that has a wall's push.
        std::size_t last = want.size();
        while (last > 0 && !want[last - 1].hasWallDeltaP)
            --last;
        ASSERT_GT(last, 0u);
        ASSERT_TRUE(record.LastWallBounce().has_value());
        ExpectSameRow(*record.LastWallBounce(), want[last - 1]);
    }
}

// The rows up to a frame and the last wall bounce at or before it, for
// every frame of a run with bounces and collisions and of one with an event
// every tick, against a walk through all the rows.
TEST(RunRecordTest, RowsAndTheLastWallBounceUpToAFrame) {
    for (const ControlPositions& p : {ControlPositions{3, -2, 2, 4, 3}, kFlipping}) {
        TSimState s = SetUpState(p.suwakv1, p.suwakv2, p.suwakm1, p.suwakm2, p.cbox1);
        RunRecord record;
        record.Reset(s);
        StartMotion(s);
        StepEvents met;
        constexpr long long kFrames = kFirstFlip + 50;
        for (long long frame = 1; frame <= kFrames; ++frame) {
            AdvanceFrame(s, &met);
            record.AfterFrame(s, met);
        }
        const std::vector<EventRow> rows = record.Rows();
        std::size_t upTo = 0;
        std::optional<std::size_t> wall;
        for (long long frame = 0; frame <= kFrames + 1; ++frame) {
            while (upTo < rows.size() && rows[upTo].frame <= frame) {
                if (rows[upTo].hasWallDeltaP)
                    wall = upTo;
                ++upTo;
            }
            ASSERT_EQ(record.RowsUpTo(frame), upTo) << "frame " << frame;
            const std::optional<EventRow> got = record.LastWallBounceUpTo(frame);
            ASSERT_EQ(got.has_value(), wall.has_value()) << "frame " << frame;
            if (wall) {
                ASSERT_EQ(got->frame, rows[*wall].frame) << "frame " << frame;
            }
        }
        EXPECT_EQ(record.LastWallBounceUpTo(kFrames)->frame, record.LastWallBounce()->frame);
        for (std::size_t i = 0; i < rows.size(); ++i)
            ASSERT_EQ(record.RowFrame(i), rows[i].frame);
    }
}

// A full record keeps its rows, counts the ticks on, says so in Pomiary in
// one line, and a Clear empties it.
TEST(RunRecordTest, AFullRecordKeepsItsRowsAndSaysSo) {
    constexpr long long kFrames = kFirstFlip + 1000;
    MainWindowModel all;
    all.FormCreate(kFlipping);
    all.Start1Click();
    std::size_t before = 0; // the rows before the flipping starts
    while (all.Record().Frame() < kFrames) {
        all.Timer1Timer();
        if (all.Record().Frame() == kFirstFlip - 1)
            before = all.EventCount();
    }
    ASSERT_GE(all.EventCount(), before + 1000) << "an event every tick";
    const std::size_t cap = before + 100;
    MainWindowModel m(",", cap);
    m.FormCreate(kFlipping);
    m.Start1Click();
    while (m.EventCount() < cap) {
        m.Timer1Timer();
        EXPECT_FALSE(m.Record().Full());
        EXPECT_EQ(m.Pomiary().recordFull, "");
    }
    while (m.Record().Frame() < kFrames)
        m.Timer1Timer();
    EXPECT_TRUE(m.Record().Full());
    EXPECT_EQ(m.Record().Frame(), kFrames) << "the ticks are counted on";
    EXPECT_TRUE(m.View().timerEnabled) << "the animation goes on";
    EXPECT_EQ(m.State().x1, all.State().x1);
    const std::string capText = std::to_string(cap);
    EXPECT_EQ(m.Pomiary().recordFull, "Tabela jest pełna (" + capText +
                                          " zdarzeń): nowe zdarzenia nie są już zapisywane, animacja trwa dalej.");
    ASSERT_EQ(m.EventCount(), cap) << "the rows it has are kept";
    for (std::size_t i = 0; i < cap; ++i)
        ASSERT_EQ(m.EventCells(i), all.EventCells(i)) << i;
    EXPECT_TRUE(m.EventCells(cap).empty());
    m.Stop11Click();
    m.Wyczysc1Click();
    EXPECT_FALSE(m.Record().Full());
    EXPECT_EQ(m.EventCount(), 0u);
    EXPECT_EQ(m.Pomiary().recordFull, "");
}

// The texts of a long table in parts: the parts in order, of any size, are
// the whole text; a part past the end is empty.
TEST(RunRecordTest, TheTextsInPartsAreTheWholeTexts) {
    MainWindowModel m;
    m.FormCreate(kFlipping);
    m.Start1Click();
    while (m.Record().Frame() < kFirstFlip + 300)
        m.Timer1Timer();
    const std::size_t rows = m.EventCount();
    ASSERT_GT(rows, 300u);
    const struct {
        EventTextForm form;
        std::string whole;
    } kForms[] = {{EventTextForm::Table, m.EventTableText()},
                  {EventTextForm::Csv, m.EventCsvText()},
                  {EventTextForm::Log, m.EventLogText()}};
    for (const auto& [form, whole] : kForms) {
        SCOPED_TRACE(static_cast<int>(form));
        EXPECT_EQ(whole, m.EventTextPart(form, 0, rows + 5));
        for (const std::size_t part : {1u, 7u, 128u}) {
            std::string joined;
            for (std::size_t first = 0; first < rows; first += part)
                joined += m.EventTextPart(form, first, part);
            EXPECT_EQ(joined, whole) << "parts of " << part;
        }
        EXPECT_EQ(m.EventTextPart(form, rows, 10), "");
        EXPECT_EQ(m.EventTextPart(form, rows + 10, 10), "");
    }
    // The renderer's form: a head and one line a row.
    const std::string& log = kForms[2].whole;
    EXPECT_EQ(static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n')), rows + 1);
}

} // namespace
} // namespace kulomir
