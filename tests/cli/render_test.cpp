// The renderer in-process: CSV fields, frame file names, a trace checked
// against the step driven by hand, and PNG frames against the painter.
#include "cli/render.h"
#include "cli/trace.h"
#include "paint/frame.h"
#include "trace_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace kulomir::cli {
namespace {

using testing_support::ReadTrace;
using testing_support::TraceRow;

// A comma, a double quote or a line break puts the field in quotes, and a quote inside it is
// doubled, so say "hi" is written as "say ""hi""". A leading space alone does not cause quoting,
// and an empty field stays empty.
TEST(TraceFormatTest, CsvFieldsAreQuotedOnlyWhenNeeded) {
    const struct {
        const char* field;
        const char* written;
    } cases[] = {
        {" v1 = 4.00", " v1 = 4.00"},
        {" v1 = 4,00", "\" v1 = 4,00\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        // AppendCsvField adds to the end of the string, so each case needs a fresh one.
        std::string out;
        AppendCsvField(out, c.field);
        EXPECT_EQ(out, c.written);
    }
}

TEST(TraceFormatTest, NumbersReadBackToTheSameDouble) {
    for (const double value : {201.33336, 282.6683200000005, 0.1 + 0.2, -30.0, 1e-300, 6.25, -0.0}) {
        std::string text;
        AppendShortest(text, value);
        // Comparing bit patterns tells -0.0 from 0.0, which == on doubles would treat as equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(testing_support::ParseNumber<double>(text)),
                  std::bit_cast<std::uint64_t>(value))
            << text;
    }
}

// The second argument sets the padding: at least four digits, more when that number is longer.
// With 20000 frame 7 becomes 00007, so sorting the names as text still gives the frame order.
TEST(PngOutputTest, FrameNamesSortInFrameOrder) {
    EXPECT_EQ(PngOutput::FileName(0, 300), "frame-0000.png");
    EXPECT_EQ(PngOutput::FileName(7, 300), "frame-0007.png");
    EXPECT_EQ(PngOutput::FileName(9999, 9999), "frame-9999.png");
    EXPECT_EQ(PngOutput::FileName(7, 20000), "frame-00007.png");
    EXPECT_EQ(PngOutput::FileName(20000, 20000), "frame-20000.png");
}

// Each test gets its own fixture object and so its own temporary directory, which is removed with
// it.
class RenderTest : public ::testing::Test {
  protected:
    std::string Path(const char* name) const { return QDir(dir_.path()).filePath(name).toStdString(); }

    // An ASSERT macro needs a function returning void, so a failed open is recorded with EXPECT
    // and the function still returns a string.
    static std::string ReadAll(const std::string& path) {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        return file.readAll().toStdString();
    }

    // One run as the program makes it, with a decimal comma.
    static void Render(const RenderOptions& options) {
        const QString comma = QStringLiteral(",");
        const Outputs outputs = MakeOutputs(options, stdout, comma);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test
        // carries on with whatever files exist.
        ASSERT_EQ(CheckOutputs(outputs, options.force), std::nullopt);
        ASSERT_EQ(RenderFrames(options, outputs, comma), std::nullopt);
    }

    QTemporaryDir dir_;
};

// Every row against the state driven by hand through Step and ArrowTip,
// compared bit for bit, for parameter sets with collisions, wall bounces,
// the e = 0 latch and unequal masses.
TEST_F(RenderTest, TraceMatchesTheStepDrivenDirectly) {
    const struct {
        int v1, v2, m1, m2, restitutionIndex;
    } cases[] = {{4, -3, 1, 1, 4}, {-6, 6, 5, 1, 0},  {6, 5, 3, 2, 2},
                 {1, 0, 5, 3, 0},  {-2, -5, 2, 4, 1}, {0, 0, 1, 5, 3}};
    constexpr int kFrames = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.v1 << " " << c.v2 << " " << c.m1 << " " << c.m2 << " " << c.restitutionIndex);
        RenderOptions options;
        options.v1 = c.v1;
        options.v2 = c.v2;
        options.m1 = c.m1;
        options.m2 = c.m2;
        options.restitutionIndex = c.restitutionIndex;
        options.frames = kFrames;
        options.tracePath = Path("trace.csv");
        // All cases write the same trace.csv, so from the second case on the file is already there
        // when CheckOutputs runs.
        options.force = true;
        Render(options);

        std::string header;
        const std::vector<TraceRow> rows = ReadTrace(ReadAll(*options.tracePath), &header);
        EXPECT_EQ(header, "frame,x1,v1,x2,v2,px1,px2,tip1,tip2,collided,text1,text2,p,ke");
        // Frame 0 has a row too, hence one more than kFrames. The check must stop the test on a
        // mismatch, because the loop below indexes rows by frame.
        ASSERT_EQ(rows.size(), kFrames + 1u);

        TSimState s;
        ResetState(s, c.v1, c.v2, c.m1, c.m2);
        // The radius follows from the mass: 1 gives 10 and 5 gives 18.
        s.r1 = 2 * c.m1 + 8;
        s.r2 = 2 * c.m2 + 8;
        // The index counts quarters, so 0 gives e = 0, 2 gives 0.5 and 4 gives 1.
        s.e = 0.25 * c.restitutionIndex;
        int collisions = 0;
        for (int frame = 0; frame <= kFrames; ++frame) {
            // Frame 0 is stepped with the dt of the reset state. Setting the time step any earlier
            // could change row 0 and all rows after it.
            if (frame == 1)
                s.dt = 0.033334;
            Step(s);
            // The tips come from the position and velocity after the step, as the row holds them.
            s.tip1 = ArrowTip(s.x1, s.v1, s.vscale);
            s.tip2 = ArrowTip(s.x2, s.v2, s.vscale);
            const TraceRow& row = rows[frame];
            ASSERT_EQ(row.frame, frame);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(row.s.x1), std::bit_cast<std::uint64_t>(s.x1)) << frame;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(row.s.v1), std::bit_cast<std::uint64_t>(s.v1)) << frame;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(row.s.x2), std::bit_cast<std::uint64_t>(s.x2)) << frame;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(row.s.v2), std::bit_cast<std::uint64_t>(s.v2)) << frame;
            ASSERT_EQ(row.s.px1, s.px1) << frame;
            ASSERT_EQ(row.s.px2, s.px2) << frame;
            ASSERT_EQ(row.s.tip1, s.tip1) << frame;
            ASSERT_EQ(row.s.tip2, s.tip2) << frame;
            ASSERT_EQ(row.s.collided, s.collided) << frame;
            ASSERT_EQ(row.text1, VelocityText(1, s.v1, s.vscale, QStringLiteral(",")).toStdString()) << frame;
            ASSERT_EQ(row.text2, VelocityText(2, s.v2, s.vscale, QStringLiteral(",")).toStdString()) << frame;
            // Counts rises of collided from one row to the next, so a value that stays up over
            // several rows counts once. The test for frame > 0 comes first and keeps frame 0 from
            // reading the row before the start.
            collisions += frame > 0 && row.s.collided > rows[frame - 1].s.collided ? 1 : 0;
        }
        if (c.v1 != 0 || c.v2 != 0) {
            EXPECT_GT(collisions, 0) << "the case should exercise a collision";
        }
    }
}

// Frames 0 to 70 cover the first collision of the defaults (frame 65).
TEST_F(RenderTest, PngFramesArePaintFrameOfTheSameStateAndPaintingLeavesTheTraceAlone) {
    RenderOptions options;
    options.frames = 70;
    options.pngDir = Path("frames");
    options.tracePath = Path("painted.csv");
    Render(options);
    // The second run writes only a trace, under another name so that both can be compared.
    options.pngDir.reset();
    options.tracePath = Path("unpainted.csv");
    Render(options);
    EXPECT_EQ(ReadAll(Path("painted.csv")), ReadAll(Path("unpainted.csv")));

    const QStringList written = QDir(QString::fromStdString(Path("frames"))).entryList(QDir::Files, QDir::Name);
    // Frames 0 to 70 make 71 files. Sorted by name, written[frame] is the file of that frame,
    // which the loop below relies on.
    ASSERT_EQ(written.size(), 71) << "one file per frame and nothing else";
    EXPECT_EQ(written.front(), "frame-0000.png");
    EXPECT_EQ(written.back(), "frame-0070.png");

    TSimState s = InitialState(options);
    const QString comma = QStringLiteral(",");
    for (int frame = 0; frame <= 70; ++frame) {
        // Motion starts after frame 0 has been advanced and before frame 1 is.
        if (frame == 1)
            StartMotion(s);
        AdvanceFrame(s);
        const QImage painted = PaintFrame(s, comma);
        // Only the start, the first collision and the last frame are compared, but every frame
        // must be advanced because each state builds on the one before.
        if (frame == 0 || frame == 65 || frame == 70) {
            SCOPED_TRACE(frame);
            const QImage read(QString::fromStdString(Path("frames")) + "/" + written[frame]);
            ASSERT_FALSE(read.isNull());
            EXPECT_EQ(read.size(), QSize(kPictureWidth, kPictureHeight));
            // The pixel format of a loaded PNG need not be that of the painted image, so it is
            // converted before the comparison.
            EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) == painted);
        }
    }
}

} // namespace
} // namespace kulomir::cli
