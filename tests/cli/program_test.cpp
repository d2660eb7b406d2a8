// The real kulomir-render in a child process: exit statuses, one-line
// errors that name the option, nothing written on bad input, --force, the
// locale's texts, and the first collision of the defaults.
#include "trace_reader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace kulomir::cli {
namespace {

using testing_support::ReadTrace;
using testing_support::TraceRow;

struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class ProgramTest : public ::testing::Test {
public:
    QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    void WriteFile(const QString& name, const QByteArray& content) const {
        QDir(dir_.path()).mkpath(QFileInfo(name).path());
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Runs the program in the temporary folder. Without QT_QPA_PLATFORM and
    // without a display, as on a build server: the program has to choose
    // the offscreen platform by itself.
    Result Run(const QStringList& args, const QString& locale = QStringLiteral("C")) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANG", "LC_NUMERIC"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LC_ALL"), locale);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir_.path());
        process.start(QStringLiteral(KULOMIR_RENDER_PATH), args);
        EXPECT_TRUE(process.waitForFinished(60000)) << "kulomir-render did not finish";
        Result result;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput().toStdString();
        result.err = process.readAllStandardError().toStdString();
        return result;
    }

    // Every file and folder under the temporary folder with its content.
    std::map<QString, QByteArray> Snapshot() const {
        std::map<QString, QByteArray> entries;
        QDirIterator it(dir_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            entries[path] = QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly) ? QByteArray("<folder>")
                                                                                        : file.readAll();
        }
        return entries;
    }

    QTemporaryDir dir_;
};

// One case per kind of bad input. Each asks for both outputs, so a refusal
// of one must also keep the other from being written.
TEST_F(ProgramTest, BadInputExitsWithStatus2AndANamedOptionAndWritesNothing) {
    const struct {
        const char* what;
        QStringList args;
        std::function<void(ProgramTest&)> setUp;
        const char* option;
    } cases[] = {
        {"unknown option", {"--png", "frames", "--trace", "t.csv", "--speed", "3"}, {}, "--speed"},
        {"missing value", {"--png", "frames", "--trace", "t.csv", "--v2"}, {}, "--v2"},
        {"out of range", {"--png", "frames", "--trace", "t.csv", "--m2", "6"}, {}, "--m2"},
        {"non-numeric", {"--png", "frames", "--trace", "t.csv", "--v1", "four"}, {}, "--v1"},
        {"e = 0.3", {"--png", "frames", "--trace", "t.csv", "--e", "0.3"}, {}, "--e"},
        {"existing trace without --force",
         {"--png", "frames", "--trace", "t.csv"},
         [](ProgramTest& t) { t.WriteFile("t.csv", "old trace"); },
         "--trace"},
        {"existing frame without --force",
         {"--trace", "t.csv", "--png", "frames"},
         [](ProgramTest& t) { t.WriteFile("frames/frame-0150.png", "old frame"); },
         "--png"},
        {"trace in a folder that is a file",
         {"--png", "frames", "--trace", "afile/t.csv"},
         [](ProgramTest& t) { t.WriteFile("afile", "x"); },
         "--trace"},
        {"trace onto a folder",
         {"--png", "frames", "--trace", "sub", "--force"},
         [](ProgramTest& t) { t.WriteFile("sub/keep", "x"); },
         "--trace"},
        {"frames into a file",
         {"--trace", "t.csv", "--png", "afile", "--force"},
         [](ProgramTest& t) { t.WriteFile("afile", "x"); },
         "--png"},
        {"frames below a file",
         {"--trace", "t.csv", "--png", "afile/sub"},
         [](ProgramTest& t) { t.WriteFile("afile", "x"); },
         "--png"},
        {"plot neither .svg nor .png", {"--gif", "a.gif", "--log", "l.csv", "--plot", "p.jpg"}, {}, "--plot"},
        {"plot without a name", {"--gif", "a.gif", "--plot", ".svg"}, {}, "--plot"},
        {"existing GIF without --force",
         {"--log", "l.csv", "--plot", "p.svg", "--gif", "a.gif"},
         [](ProgramTest& t) { t.WriteFile("a.gif", "old"); },
         "--gif"},
        {"existing log without --force",
         {"--gif", "a.gif", "--plot", "p.png", "--log", "l.csv"},
         [](ProgramTest& t) { t.WriteFile("l.csv", "old"); },
         "--log"},
        {"existing plot without --force",
         {"--gif", "a.gif", "--log", "l.csv", "--plot", "p.svg"},
         [](ProgramTest& t) { t.WriteFile("p.svg", "old"); },
         "--plot"},
        {"log into a missing folder", {"--gif", "a.gif", "--log", "no/l.csv"}, {}, "--log"},
        {"two outputs into one file", {"--trace", "x.csv", "--log", "./x.csv"}, {}, "--log"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        if (c.setUp)
            c.setUp(*this);
        const auto before = Snapshot();

        const Result r = Run(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.option), std::string::npos) << r.err;
        EXPECT_EQ(r.err.rfind("kulomir-render: ", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(Snapshot(), before) << "nothing may be written";
    }
}

// Root may write anywhere, so this case needs an ordinary user.
TEST_F(ProgramTest, FolderWithoutWritePermissionIsRefused) {
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: permissions do not refuse anything";
    ASSERT_TRUE(QDir(dir_.path()).mkdir("locked"));
    ASSERT_EQ(chmod(Path("locked").toLocal8Bit().constData(), 0555), 0);
    const Result trace = Run({"--trace", "locked/t.csv"});
    const Result frames = Run({"--png", "locked/frames"});
    chmod(Path("locked").toLocal8Bit().constData(), 0755);
    EXPECT_EQ(trace.exitCode, 2);
    EXPECT_NE(trace.err.find("--trace"), std::string::npos) << trace.err;
    EXPECT_EQ(frames.exitCode, 2);
    EXPECT_NE(frames.err.find("--png"), std::string::npos) << frames.err;
    EXPECT_TRUE(QDir(Path("locked")).isEmpty());
}

TEST_F(ProgramTest, ForceOverwritesOnlyTheRunsOwnFilesAndLeavesNoTemporaries) {
    WriteFile("t.csv", "old trace");
    WriteFile("frames/frame-0001.png", "old frame");
    WriteFile("frames/notes.txt", "mine");
    const Result r = Run({"--frames", "2", "--png", "frames", "--trace", "t.csv", "--force"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    QFile trace(Path("t.csv"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const std::vector<TraceRow> rows = ReadTrace(trace.readAll().toStdString());
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"t.csv"});
    EXPECT_EQ(QDir(Path("frames")).entryList(QDir::Files, QDir::Name),
              (QStringList{"frame-0000.png", "frame-0001.png", "frame-0002.png", "notes.txt"}));
    EXPECT_EQ(QImage(Path("frames/frame-0001.png")).size(), QSize(570, 250));
    QFile notes(Path("frames/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), "mine");
}

// The teachers' outputs in one run, with the PNG frames and the trace: each
// appears whole under its own name, an old plot is replaced only with
// --force, and no temporary file is left behind.
TEST_F(ProgramTest, AllOutputsTogether) {
    WriteFile("p.png", "old plot");
    const Result r = Run({"--frames", "150", "--gif", "a.gif", "--log", "l.csv", "--plot", "p.png", "--trace",
                          "t.csv", "--plot", "p.svg"});
    EXPECT_EQ(r.exitCode, 2) << "--plot twice";
    const Result run = Run({"--frames", "150", "--gif", "a.gif", "--log", "l.csv", "--plot", "p.png", "--trace",
                            "t.csv", "--png", "frames", "--force"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("frame"), std::string::npos) << "no progress line without a terminal: " << run.err;
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"a.gif", "l.csv", "p.png", "t.csv"}));

    QImageReader gif(Path("a.gif"));
    EXPECT_EQ(gif.format(), "gif");
    EXPECT_EQ(gif.imageCount(), 151);
    const QImage first = gif.read();
    EXPECT_EQ(gif.nextImageDelay(), 30); // ms
    EXPECT_EQ(gif.loopCount(), -1);      // forever
    EXPECT_EQ(first.size(), QSize(570, 250));
    EXPECT_EQ(first.pixel(2, 2), QImage(Path("frames/frame-0000.png")).pixel(2, 2));

    QFile log(Path("l.csv"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], "frame,t,event,v1_before,v2_before,v1_after,v2_after,p_before,p_after,ke_before,ke_after,"
                        "e_measured");
    EXPECT_TRUE(lines[1].startsWith("65,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(",collision,40,-30,-30,40,10,10,1250,1250,1")) << lines[1].toStdString();

    EXPECT_EQ(QImage(Path("p.png")).size(), QSize(1000, 1000)) << "the old plot is replaced";
}

// Ball 1 at 200 moving +40, ball 2 at 370 moving -30, radii 10: the gap of
// 170 - 20 = 150 px closes at 70 px per unit of time, so they touch after
// 150 / (70 x 0.033334) = 64.28 ticks, in tick 65, and e = 1 with equal
// masses swaps the velocities.
TEST_F(ProgramTest, DefaultRunShowsTheFirstCollisionAtFrame65) {
    const Result r = Run({"--trace", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string header;
    const std::vector<TraceRow> rows = ReadTrace(r.out, &header);
    EXPECT_EQ(header, "frame,x1,v1,x2,v2,px1,px2,tip1,tip2,collided,text1,text2,p,ke");
    ASSERT_EQ(rows.size(), 301u);
    for (int frame = 0; frame < 65; ++frame) {
        ASSERT_EQ(rows[frame].s.v1, 40.0) << frame;
        ASSERT_EQ(rows[frame].s.v2, -30.0) << frame;
        ASSERT_EQ(rows[frame].s.collided, 0) << frame;
    }
    EXPECT_EQ(rows[0].s.x1, 200.0);
    EXPECT_EQ(rows[0].s.x2, 370.0);
    EXPECT_EQ(rows[0].s.tip1, 240);
    EXPECT_EQ(rows[0].s.tip2, 340);
    EXPECT_EQ(rows[0].text1, " v1 = 4.00");
    EXPECT_EQ(rows[65].s.v1, -30.0);
    EXPECT_EQ(rows[65].s.v2, 40.0);
    EXPECT_EQ(rows[65].s.collided, 1);
    EXPECT_EQ(rows[65].text1, " v1 = -3.00");
    EXPECT_EQ(rows[65].text2, " v2 = 4.00");
    // Equal masses, e = 1: momentum 40 - 30 around the collision; the
    // energy (40^2 + 30^2) / 2 stays through the wall bounces too, which
    // reverse the momentum of one ball.
    for (const int frame : {0, 64, 65})
        EXPECT_EQ(rows[frame].p, 10.0) << frame;
    for (const int frame : {0, 65, 300})
        EXPECT_EQ(rows[frame].ke, 1250.0) << frame;
}

TEST_F(ProgramTest, TextsFollowTheLocaleAndAreQuotedForTheirComma) {
    const Result r = Run({"--trace", "-", "--frames", "0", "--e", "0,5"}, QStringLiteral("pl_PL.UTF-8"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(",\" v1 = 4,00\",\" v2 = -3,00\",10,1250\n"), std::string::npos) << r.out;
    const std::vector<TraceRow> rows = ReadTrace(r.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text1, " v1 = 4,00");
}

// A device is written to, not replaced, and needs no --force.
TEST_F(ProgramTest, TraceIntoDevNullLeavesTheDeviceInPlace) {
    const Result r = Run({"--trace", "/dev/null", "--frames", "50"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    struct stat info {};
    ASSERT_EQ(stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// A write that fails during the run (a full disk) ends with status 1 and a
// one-line message, not with a truncated file reported as done.
TEST_F(ProgramTest, WriteFailureDuringTheRunExitsWithStatus1) {
    const Result r = Run({"--trace", "/dev/full", "--frames", "10"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("kulomir-render: --trace: cannot write '/dev/full'", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
}

TEST_F(ProgramTest, HelpAndVersionWriteToStandardOutput) {
    const Result version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "kulomir-render " KULOMIR_VERSION "\n");
    const Result help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--trace FILE"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
}

} // namespace
} // namespace kulomir::cli
