// kulomir-render --scale: pictures N times as large that show the same
// frame, a trace that does not change, and the strict reading of N.
#include "paint/canvas.h"
#include "support/pixels.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace kulomir::cli {
namespace {

using kulomir::test::At;

// An exitCode of -1 stands for a run that did not end normally; the tests expect 0 or 2, so it
// never passes for either.
struct RunResult {
    int exitCode = -1;
    std::string err;
};

// Each test gets its own temporary folder. The renderer runs inside it, so a relative name in the
// arguments and the same name given to Path or Read mean the same file.
class ScaleTest : public ::testing::Test {
  protected:
    QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    RunResult Render(const QStringList& args) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The error text is compared word for word, so the locale of the machine running the tests
        // must not shape it.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir_.path());
        process.start(QStringLiteral(KULOMIR_RENDER_PATH), args);
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function
        // returning RunResult cannot do.
        EXPECT_TRUE(process.waitForFinished(60000));
        RunResult run;
        // After a crash exitCode() means nothing, so it is read only for a normal exit.
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.err = process.readAllStandardError().toStdString();
        return run;
    }

    // A file that cannot be opened reads as empty, which GifSize turns into an invalid size.
    QByteArray Read(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The logical screen size from a GIF's header: two little-endian words
    // after the six bytes of the signature.
    static QSize GifSize(const QByteArray& gif) {
        // Six bytes of signature and two words of two bytes make 10. A shorter input gives QSize's
        // default of -1 by -1, which equals no expected size.
        if (gif.size() < 10)
            return {};
        const auto word = [&gif](int at) {
            // The casts matter where char is signed: the height 250 is the byte 0xFA, which would
            // otherwise read as -6. The width 570 is stored as 0x3A, 0x02: 58 + 2 * 256.
            return static_cast<unsigned char>(gif[at]) | (static_cast<unsigned char>(gif[at + 1]) << 8);
        };
        return {word(6), word(8)};
    }

    QTemporaryDir dir_;
};

TEST_F(ScaleTest, FramesAreNTimesAsLargeAndShowTheSamePictureWhileTheTraceStaysTheSame) {
    const QStringList common = {"--frames", "3"};
    // The run without --scale is the yardstick for every larger one, so the test stops here if it
    // fails.
    ASSERT_EQ(Render(common + QStringList{"--png", "one", "--gif", "one.gif", "--trace", "one.csv"}).exitCode, 0);
    for (int scale : {2, 3, 4}) {
        SCOPED_TRACE(scale);
        const QString name = QStringLiteral("x%1").arg(scale);
        const RunResult run = Render(common + QStringList{"--scale", QString::number(scale), "--png", name, "--gif",
                                                          name + ".gif", "--trace", name + ".csv"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Read(name + ".csv"), Read("one.csv"));
        EXPECT_EQ(GifSize(Read(name + ".gif")), QSize(570 * scale, 250 * scale));
        EXPECT_EQ(GifSize(Read("one.gif")), QSize(570, 250));

        for (const char* frame : {"frame-0000.png", "frame-0003.png"}) {
            SCOPED_TRACE(frame);
            const QImage small(Path(QStringLiteral("one/") + frame));
            const QImage large(Path(name + QStringLiteral("/") + frame));
            ASSERT_EQ(small.size(), QSize(570, 250));
            // Fatal, because the probes below need the full size: at scale 4 the furthest reach x
            // = 2120 of 2280 and y = 800 of 1000.
            ASSERT_EQ(large.size(), QSize(570 * scale, 250 * scale));
            // Points where the picture has a full colour: the balls' outlines,
            // the arrowheads, the track and the gray beside it, in frame 0 at
            // their own places and in frame 3 a few pixels on.
            const QPoint probes[] = {{190, 125}, {209, 125}, {189, 125}, {246, 125}, {249, 125}, {360, 125},
                                     {379, 125}, {380, 125}, {334, 125}, {40, 125},  {200, 60},  {530, 200}};
            // Pixel p becomes a block of scale x scale pixels, and its top left one is compared:
            // (190, 125) at scale 3 is looked up at (570, 375).
            for (const QPoint& p : probes)
                EXPECT_EQ(At(large, p.x() * scale, p.y() * scale), At(small, p.x(), p.y()))
                    << "at " << p.x() << "," << p.y();
        }
    }
}

TEST_F(ScaleTest, BadScalesExitWithStatusTwoAndWriteNothing) {
    const struct {
        QStringList args;
        const char* expected;
    } cases[] = {
        {{"--scale", "0"}, "--scale: '0' is out of range; allowed: whole numbers from 1 to 4"},
        {{"--scale", "5"}, "--scale: '5' is out of range; allowed: whole numbers from 1 to 4"},
        {{"--scale", "-2"}, "--scale: '-2' is out of range; allowed: whole numbers from 1 to 4"},
        {{"--scale", "2.0"}, "--scale: '2.0' is not a whole number; allowed: whole numbers from 1 to 4"},
        {{"--scale=x"}, "--scale: 'x' is not a whole number; allowed: whole numbers from 1 to 4"},
        {{"--scale"}, "--scale: missing value; allowed: whole numbers from 1 to 4"},
        {{"--scale", "2", "--scale", "2"}, "--scale is given more than once"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // The added --png also follows the bare --scale, so that case checks that the next option
        // is not taken for the missing value.
        const RunResult run = Render(c.args + QStringList{"--png", "frames"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, std::string("kulomir-render: ") + c.expected + "\n");
        // The cases share one folder, so a "frames" left by one would fail those after it too.
        EXPECT_FALSE(QDir(Path("frames")).exists());
    }
}

} // namespace
} // namespace kulomir::cli
