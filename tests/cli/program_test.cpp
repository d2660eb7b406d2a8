// The real kulomir-render in a child process: exit statuses, one-line
// errors that name the option, nothing written on bad input, --force, the
// locale's texts, and the first collision of the defaults.
#include "core/event_log.h"
#include "core/number_text.h"
#include "lang/tr.h"
#include "model/window_model.h"
#include "paint/frame.h"
#include "trace_reader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kulomir::cli {
namespace {

namespace fs = std::filesystem;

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
        return Start(QStringLiteral(KULOMIR_RENDER_PATH), args, locale);
    }

    // Runs `script` in bash with $R the program, for arguments no QString
    // can carry: names whose bytes are not UTF-8, written as $'\xff'.
    Result RunShell(const QString& script) const {
        return Start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("R=\"$0\"; ") + script,
                                              QStringLiteral(KULOMIR_RENDER_PATH)});
    }

    Result Start(const QString& program, const QStringList& args, const QString& locale = QStringLiteral("C"),
                 const QString& folder = QString()) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANG", "LC_NUMERIC"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LC_ALL"), locale);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(folder.isEmpty() ? dir_.path() : folder);
        process.start(program, args);
        EXPECT_TRUE(process.waitForFinished(60000)) << "kulomir-render did not finish";
        Result result;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput().toStdString();
        result.err = process.readAllStandardError().toStdString();
        return result;
    }

    void Link(const QString& target, const QString& name) const { ASSERT_TRUE(QFile::link(target, Path(name))); }

    void MakeSocket(const QString& name) const {
        const QByteArray path = Path(name).toLocal8Bit();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd); // the socket file stays
    }

    // Every file and folder under the temporary folder with its content.
    std::map<QString, QByteArray> Snapshot() const {
        std::map<QString, QByteArray> entries;
        QDirIterator it(dir_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            entries[path] =
                QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly) ? QByteArray("<folder>") : file.readAll();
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
        // Found only when the file system is asked, before anything is made.
        {"a name too long for the folder",
         {"--png", "frames", "--trace", QString(300, QLatin1Char('t')) + ".csv"},
         {},
         "--trace"},
        {"a plot name too long", {"--png", "frames", "--plot", QString(300, QLatin1Char('p')) + ".svg"}, {}, "--plot"},
        {"a socket as the log",
         {"--png", "frames", "--log", "sock"},
         [](ProgramTest& t) { t.MakeSocket("sock"); },
         "--log"},
        {"a folder that cannot be made", {"--trace", "t.csv", "--gif", "a.gif", "--png", "/proc/x/y"}, {}, "--png"},
        {"a plot where no file can be made, after the others began",
         {"--png", "frames", "--trace", "t.csv", "--log", "l.csv", "--plot", "/proc/p.svg"},
         {},
         "--plot"},
        // Two outputs into one file through other names.
        {"a trace among the frames",
         {"--png", "out", "--trace", "out/frame-0001.png"},
         [](ProgramTest& t) { QDir(t.dir_.path()).mkdir("out"); },
         "--trace"},
        {"a trace among the frames through a linked folder",
         {"--png", "out", "--trace", "here/out/frame-0300.png"},
         [](ProgramTest& t) { QDir(t.dir_.path()).mkdir("out"), t.Link(".", "here"); },
         "--trace"},
        {"a link to an existing frame",
         {"--png", "out", "--trace", "f.png", "--force"},
         [](ProgramTest& t) { t.WriteFile("out/frame-0001.png", "old"), t.Link("out/frame-0001.png", "f.png"); },
         "--trace"},
        {"the trace is the frames' folder", {"--png", "out", "--trace", "out"}, {}, "--trace"},
        {"a linked folder",
         {"--trace", "here/a.csv", "--log", "a.csv"},
         [](ProgramTest& t) { t.Link(".", "here"); },
         "--log"},
        {"a link to the file",
         {"--trace", "link.csv", "--log", "a.csv", "--force"},
         [](ProgramTest& t) { t.WriteFile("a.csv", "old"), t.Link("a.csv", "link.csv"); },
         "--log"},
        {"a hard link to the file",
         {"--gif", "a.gif", "--plot", "b.svg", "--force"},
         [](ProgramTest& t) {
             t.WriteFile("a.gif", "old");
             ASSERT_EQ(::link(t.Path("a.gif").toLocal8Bit().constData(), t.Path("b.svg").toLocal8Bit().constData()), 0);
         },
         "--plot"},
        {"trace and log both on standard output", {"--trace", "-", "--log", "-"}, {}, "--log"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        if (c.setUp)
            c.setUp(*this);
        const auto before = Snapshot();

        const Result r = Run(c.args);
        EXPECT_EQ(r.exitCode, 2) << r.err;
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
    const Result r = Run({"--frames", "150", "--gif", "a.gif", "--log", "l.csv", "--plot", "p.png", "--trace", "t.csv",
                          "--plot", "p.svg"});
    EXPECT_EQ(r.exitCode, 2) << "--plot twice";
    const Result run = Run({"--frames", "150", "--gif", "a.gif", "--log", "l.csv", "--plot", "p.png", "--trace",
                            "t.csv", "--png", "frames", "--force"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("frame"), std::string::npos) << "no progress line without a terminal: " << run.err;
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files, QDir::Name), (QStringList{"a.gif", "l.csv", "p.png", "t.csv"}));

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
                        "e_measured,wall_dp,ke_cm_before,ke_cm_after,ke_int_before,ke_int_after");
    EXPECT_TRUE(lines[1].startsWith("65,")) << lines[1].toStdString();
    // In the picture's units: the track bars' 4 and -3 exchanged, p = 1,
    // E = (16 + 9) / 2, e = 1, and no wall's push in a collision.
    // Then E's parts, 1/4 and 49/4, which the elastic collision keeps.
    EXPECT_TRUE(lines[1].endsWith(",collision,4,-3,-3,4,1,1,12.5,12.5,1,,0.25,0.25,12.25,12.25"))
        << lines[1].toStdString();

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
// one-line message, not with a truncated file reported as done; the reason
// in the message's language whatever the system's.
TEST_F(ProgramTest, WriteFailureDuringTheRunExitsWithStatus1) {
    for (const QString& locale : {QStringLiteral("C"), QStringLiteral("pl_PL.UTF-8"), QStringLiteral("uk_UA.UTF-8")}) {
        const Result r = Run({"--trace", "/dev/full", "--frames", "10"}, locale);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "kulomir-render: --trace: cannot write '/dev/full': No space left on device\n")
            << locale.toStdString();
    }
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

// Names are bytes: one that is not UTF-8 is written under exactly those
// bytes, is found when it exists, and is told apart from its neighbours.
TEST_F(ProgramTest, NamesThatAreNotUtf8AreWrittenUnderTheirOwnBytes) {
    const Result r = RunShell(QStringLiteral(
        "\"$R\" --frames 2 --trace $'t\\xff.csv' --log $'t\\xfe.csv' --png $'f\\xe9' --gif $'g\\xff\\xfe.gif'"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string folder = dir_.path().toStdString() + "/";
    struct stat info {};
    for (const char* name : {"t\xff.csv", "t\xfe.csv", "g\xff\xfe.gif", "f\xe9/frame-0002.png"})
        EXPECT_EQ(::stat((folder + name).c_str(), &info), 0) << name;
    std::error_code ec;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path().toStdString(), ec), fs::directory_iterator()), 4);

    // Written as it stands in the file system, so the existing file is found.
    const Result again = RunShell(QStringLiteral("\"$R\" --trace $'t\\xff.csv'"));
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_NE(again.err.find("'t\\xff.csv' already exists"), std::string::npos) << again.err;
    // QTemporaryDir cannot remove names that are not UTF-8.
    for (const auto& entry : fs::directory_iterator(dir_.path().toStdString(), ec))
        fs::remove_all(entry.path(), ec);
}

// A name with a newline or an escape sequence: the message stays one line
// and shows them escaped.
TEST_F(ProgramTest, MessagesShowControlCharactersEscaped) {
    const Result missing = Run({"--trace", "a\nb/c.csv"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "kulomir-render: --trace: cannot write 'a\\nb/c.csv': 'a\\nb' does not exist\n");
    const Result unknown = Run({"--png", "f", "--sp\x1b[2Jeed"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("'--sp\\x1b[2Jeed'"), std::string::npos) << unknown.err;
    EXPECT_EQ(unknown.err.find('\x1b'), std::string::npos);
}

// --no-walls: the default run's balls collide once and leave the picture
// (ball 2 past x = 570 by tick 272, ball 1 past 0 by tick 364); the log has
// the one collision, the total momentum of the trace never moves, and the
// picture's track runs across its whole width.
TEST_F(ProgramTest, NoWallsLetsTheBallsLeaveWithTheMomentumLevel) {
    const Result r = Run({"--no-walls", "--frames", "400", "--log", "l.csv", "--trace", "-", "--png", "f"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<TraceRow> rows = ReadTrace(r.out);
    ASSERT_EQ(rows.size(), 401u);
    for (const TraceRow& row : rows)
        ASSERT_EQ(row.p, 10.0) << "frame " << row.frame; // 40 - 30, in the trace's own units
    EXPECT_LT(rows.back().s.x1, 0.0);
    EXPECT_GT(rows.back().s.x2, 570.0);
    QFile log(Path("l.csv"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("65,")) << lines[1].toStdString();
    // Left of the left wall's place: white track, not the gray wall.
    const QImage first(Path("f/frame-0000.png"));
    EXPECT_EQ(first.pixel(40, 200), qRgb(255, 255, 255));
    const Result walls = Run({"--frames", "0", "--png", "g"});
    ASSERT_EQ(walls.exitCode, 0) << walls.err;
    EXPECT_EQ(QImage(Path("g/frame-0000.png")).pixel(40, 200), qRgb(0x80, 0x80, 0x80));
}

// --arrows and --cm-frame paint the window's picture with the same
// options: each frame the renderer writes is the model's drawing list at
// that frame, painted; with the defaults the frames stay as they were.
TEST_F(ProgramTest, ArrowsAndTheCentreOfMassFrameAreTheWindowsPicture) {
    const struct {
        QStringList options;
        int arrows;
        bool frame;
    } cases[] = {{{"--arrows", "p"}, 1, false},
                 {{"--arrows", "dp"}, 2, false},
                 {{"--cm-frame"}, 0, true},
                 {{"--arrows", "dp", "--cm-frame"}, 2, true}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString dir = QStringLiteral("a%1").arg(n++);
        QStringList args = c.options;
        args << "--frames"
             << "200"
             << "--png" << dir << "--lang"
             << "pl";
        const Result r = Run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        MainWindowModel window(CatalogueFor(Language::Polish));
        window.FormCreate();
        window.strzalki1Change(c.arrows);
        window.ukladSrodkaMasy1Click(c.frame);
        window.Start1Click();
        window.Stop11Click();
        for (const int frame : {1, 64, 65, 150, 197, 200}) {
            while (window.CursorFrame() < frame)
                window.Krok1Click();
            const QImage painted = PaintFrame(window.FrameCalls(), 1.0).convertToFormat(QImage::Format_RGB32);
            const QImage written =
                QImage(Path(QStringLiteral("%1/frame-%2.png").arg(dir).arg(frame, 4, 10, QLatin1Char('0'))))
                    .convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(written, painted) << "frame " << frame;
        }
    }
    const Result plain = Run({"--frames", "70", "--png", "v", "--arrows", "v"});
    const Result before = Run({"--frames", "70", "--png", "w"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(before.exitCode, 0) << before.err;
    for (const int frame : {0, 65, 70}) {
        const QString name = QStringLiteral("/frame-%1.png").arg(frame, 4, 10, QLatin1Char('0'));
        EXPECT_EQ(QImage(Path("v" + name)), QImage(Path("w" + name))) << frame;
    }
}

TEST_F(ProgramTest, LogToStandardOutput) {
    const Result r = Run({"--log", "-", "--frames", "70"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("frame,t,event,", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\n65,"), std::string::npos) << "the collision of frame 65: " << r.out;
    EXPECT_TRUE(QDir(dir_.path()).isEmpty()) << "no file named '-'";
}

// --log is the machine form of the window's events table: the same rows in
// the same units, at full precision. Each of its numbers, written with the
// table's decimals, is the table's cell; its English event names are the
// table's Polish ones.
TEST_F(ProgramTest, LogConvertedIsTheWindowsTable) {
    const Result r =
        Run({"--v1", "6", "--v2", "-2", "--m1", "5", "--m2", "2", "--e", "0.25", "--frames", "900", "--log", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    MainWindowModel window;
    window.FormCreate({6, -2, 5, 2, 1});
    window.Start1Click();
    for (int tick = 0; tick < 900; ++tick)
        window.Timer1Timer();

    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(r.out.substr(start, end - start));
    ASSERT_EQ(lines.size(), window.EventCount() + 1);
    ASSERT_GT(window.EventCount(), 3u);
    for (std::size_t i = 0; i < window.EventCount(); ++i) {
        SCOPED_TRACE(lines[i + 1]);
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t comma; (comma = lines[i + 1].find(',', start)) != std::string::npos; start = comma + 1)
            fields.push_back(lines[i + 1].substr(start, comma - start));
        fields.push_back(lines[i + 1].substr(start));
        ASSERT_EQ(fields.size(), 17u);
        std::vector<std::string> converted = {fields[0]};
        converted.push_back(FixedText(std::strtod(fields[1].c_str(), nullptr), 3, ","));
        for (const StepEventKind kind : {StepEventKind::Wall1Left, StepEventKind::Wall1Right, StepEventKind::Wall2Left,
                                         StepEventKind::Wall2Right, StepEventKind::Collision})
            if (EventName(kind) == fields[2])
                converted.emplace_back(EventNamePolish(kind));
        for (std::size_t f = 3; f < fields.size(); ++f)
            converted.push_back(fields[f].empty() ? std::string()
                                                  : FixedText(std::strtod(fields[f].c_str(), nullptr), 2, ","));
        // The table's last column says what the event may do to the energy's parts.
        converted.emplace_back(EnergyNote(
            fields[2] == "collision" ? StepEventKind::Collision : StepEventKind::Wall1Left, PolishCatalogue()));
        EXPECT_EQ(converted, window.EventCells(i));
    }
}

// A successful run prints nothing on standard error, also where
// XDG_RUNTIME_DIR is not set (a service, a build server).
TEST_F(ProgramTest, SuccessfulRunIsQuietWithoutARuntimeFolder) {
    const Result r = RunShell(QStringLiteral("unset XDG_RUNTIME_DIR; \"$R\" --frames 3 --png f --gif a.gif "
                                             "--plot p.svg --log l.csv --trace t.csv"));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
}

// A full disk: a small file system of its own, filled up. Every output ends
// with status 1, the system's reason and no file left in place; PNG frames
// that were written are whole pictures.
class FullDiskTest : public ProgramTest {
  protected:
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting a small file system needs root";
        disk_ = Path("disk");
        ASSERT_TRUE(QDir().mkpath(disk_));
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=512k", "tmpfs", disk_}) != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here (no permission in this container)";
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_)
            QProcess::execute("umount", {disk_});
    }

    // Fills the disk but for about `leave` bytes.
    void Fill(qint64 leave) const {
        QFile filler(disk_ + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - leave)));
    }

    QStringList Files() const {
        QStringList names = QDir(disk_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeAll("filler");
        return names;
    }

    QString disk_;
    bool mounted_ = false;
};

TEST_F(FullDiskTest, EveryOutputFailsWithTheReasonAndLeavesNoFile) {
    const QStringList outputs[] = {
        {"--trace", "t.csv"}, {"--gif", "g.gif"}, {"--log", "l.csv"}, {"--plot", "p.svg"}, {"--plot", "p.png"},
    };
    for (const QStringList& output : outputs) {
        SCOPED_TRACE(output.join(' ').toStdString());
        Fill(0);
        const Result r = Start(QStringLiteral(KULOMIR_RENDER_PATH), QStringList{"--frames", "300"} + output,
                               QStringLiteral("C"), disk_);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.rfind("kulomir-render: " + output[0].toStdString() + ": cannot write '", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(Files(), QStringList()) << "no file, not even a temporary one";
    }
}

TEST_F(FullDiskTest, PngFramesWrittenBeforeTheDiskFilledAreWhole) {
    Fill(64 * 1024);
    const Result r = Start(QStringLiteral(KULOMIR_RENDER_PATH), {"--png", "frames"}, QStringLiteral("C"), disk_);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    const QStringList frames = QDir(disk_ + "/frames").entryList(QDir::Files | QDir::Hidden);
    EXPECT_GT(frames.size(), 0) << "some frames fit";
    EXPECT_LT(frames.size(), 301);
    for (const QString& name : frames) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(name.startsWith("frame-")) << "no temporary file left";
        EXPECT_EQ(QImage(disk_ + "/frames/" + name).size(), QSize(570, 250)) << "a whole picture";
    }
}

} // namespace
} // namespace kulomir::cli

namespace kulomir::cli {
namespace {

// The plot's language: --lang, else the system's, else Polish; its numbers
// with that language's separator. Without --lang the frames and the trace
// keep the locale's separator; the log has its point whatever the language.
TEST_F(ProgramTest, ThePlotSpeaksTheLanguageAskedForOrTheSystems) {
    const struct {
        const char* locale;
        const char* lang; // "" for none
        const char* title;
        const char* parameters;
    } cases[] = {
        {"C", "", "Kulomir 1D: zderzenie centralne dwóch kul", "e = 1,00"},
        {"uk_UA.UTF-8", "", "Kulomir 1D: центральне зіткнення двох куль", "e = 1,00"},
        {"C", "en", "Kulomir 1D: central collision of two balls", "e = 1.00"},
        {"uk_UA.UTF-8", "pl", "Kulomir 1D: zderzenie centralne dwóch kul", "e = 1,00"},
        {"en_GB.UTF-8", "uk", "Kulomir 1D: центральне зіткнення двох куль", "e = 1,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " --lang " + c.lang);
        QString script =
            QStringLiteral("env -u LANGUAGE -u LC_MESSAGES LC_ALL=%1 \"$R\" --frames 10 --force --plot p.svg")
                .arg(QString::fromLatin1(c.locale));
        if (*c.lang != '\0')
            script += QStringLiteral(" --lang ") + QString::fromLatin1(c.lang);
        const Result r = RunShell(script);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        QFile plot(Path(QStringLiteral("p.svg")));
        ASSERT_TRUE(plot.open(QIODevice::ReadOnly));
        // The texts without their markup: a line may come in runs, one per script.
        const QString svg = QString::fromUtf8(plot.readAll())
                                .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                                .remove(QLatin1Char('\n'));
        EXPECT_TRUE(svg.contains(QString::fromUtf8(c.title)));
        EXPECT_TRUE(svg.contains(QString::fromUtf8(c.parameters)));
    }
    const Result bad = Run({"--plot", "p.svg", "--lang", "de"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--lang"), std::string::npos) << bad.err;
}

// --lang decides the separator of every output, whatever the locale: the
// velocity texts of the PNG and GIF frames and of the trace, as of the plot.
// Qt reads the locale from LC_ALL itself, so a Polish locale takes effect
// whether or not the system has it installed; the runs without --lang show
// that it does.
TEST_F(ProgramTest, TheLanguageAskedForDecidesTheSeparatorOfEveryOutput) {
    struct Outputs {
        QByteArray png, gif;
        std::string text1;
    };
    const auto render = [this](const QString& locale, const QStringList& lang) {
        const Result r = Run(
            QStringList{"--frames", "2", "--png", "f", "--gif", "a.gif", "--trace", "t.csv", "--force"} + lang, locale);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        QFile png(Path(QStringLiteral("f/frame-0002.png")));
        QFile gif(Path(QStringLiteral("a.gif")));
        QFile trace(Path(QStringLiteral("t.csv")));
        EXPECT_TRUE(png.open(QIODevice::ReadOnly) && gif.open(QIODevice::ReadOnly) && trace.open(QIODevice::ReadOnly));
        const std::vector<TraceRow> rows = ReadTrace(trace.readAll().toStdString());
        return Outputs{png.readAll(), gif.readAll(), rows.empty() ? std::string() : rows.back().text1};
    };
    const QString polish = QStringLiteral("pl_PL.UTF-8");
    const QString plain = QStringLiteral("C.UTF-8");
    ASSERT_EQ(render(polish, {}).text1, " v1 = 4,00") << "the Polish locale reaches the program";
    ASSERT_EQ(render(plain, {}).text1, " v1 = 4.00");
    const struct {
        const char* lang;
        const char* text1;
    } cases[] = {{"en", " v1 = 4.00"}, {"pl", " v1 = 4,00"}, {"uk", " v1 = 4,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const QStringList lang = {"--lang", QString::fromLatin1(c.lang)};
        const Outputs underPolish = render(polish, lang);
        const Outputs underPlain = render(plain, lang);
        EXPECT_EQ(underPolish.text1, c.text1);
        EXPECT_EQ(underPlain.text1, c.text1);
        EXPECT_FALSE(underPolish.png.isEmpty());
        EXPECT_TRUE(underPolish.png == underPlain.png) << "the same PNG bytes under either locale";
        EXPECT_TRUE(underPolish.gif == underPlain.gif) << "the same GIF bytes under either locale";
    }
}

} // namespace
} // namespace kulomir::cli
