// The plot: its data reduction keeps the extremes, the SVG is well-formed
// XML with its three charts, the PNG has the figure's size.
#include "export/plot.h"

#include "run_helpers.h"

#include <QBuffer>
#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kulomir {
namespace {

PlotRecorder Record(const test::RunParameters& p, long long frames, int columns = kPlotWidth,
                    const StepOptions& run = {}) {
    PlotRecorder recorder(columns);
    TSimState s = test::InitialState(p);
    for (long long frame = 0; frame <= frames; ++frame) {
        test::BeforeFrame(s, frame);
        StepEvents events;
        AdvanceFrame(s, &events, run);
        recorder.Add(frame, s, &events);
    }
    return recorder;
}

TEST(PlotRecorderTest, KeepsEveryExtremeAndEveryFrameInFewColumns) {
    constexpr long long kFrames = 100'000;
    constexpr int kColumns = 900;
    const test::RunParameters p{5, -4, 3, 1, 2};
    const PlotRecorder recorder = Record(p, kFrames, kColumns);
    ASSERT_LE(recorder.Columns().size(), static_cast<size_t>(kColumns));
    ASSERT_GE(recorder.Columns().size(), static_cast<size_t>(kColumns / 2));

    // The same run, extremes taken directly.
    double minX1 = std::numeric_limits<double>::max(), maxV2 = -minX1;
    long long collisions = 0;
    TSimState s = test::InitialState(p);
    for (long long frame = 0; frame <= kFrames; ++frame) {
        test::BeforeFrame(s, frame);
        StepEvents events;
        AdvanceFrame(s, &events);
        minX1 = std::min(minX1, s.x1);
        maxV2 = std::max(maxV2, s.v2 / 10.0); // as the picture writes it
        for (int i = 0; i < events.count; ++i)
            collisions += events.items[i].kind == StepEventKind::Collision;
    }
    double recMinX1 = std::numeric_limits<double>::max(), recMaxV2 = -recMinX1;
    long long next = 0;
    bool marked = false;
    for (const auto& c : recorder.Columns()) {
        EXPECT_EQ(c.firstFrame, next) << "columns cover the frames without gaps";
        next = c.lastFrame + 1;
        recMinX1 = std::min(recMinX1, c.values[PlotRecorder::X1].min);
        recMaxV2 = std::max(recMaxV2, c.values[PlotRecorder::V2].max);
        marked = marked || c.collisionFrame >= 0;
    }
    EXPECT_EQ(next, kFrames + 1);
    EXPECT_EQ(recMinX1, minX1);
    EXPECT_DOUBLE_EQ(recMaxV2, maxV2);
    EXPECT_EQ(marked, collisions > 0);
}

TEST(PlotFormatTest, ByExtension) {
    const struct {
        const char* path;
        std::optional<PlotFormat> format;
    } cases[] = {
        {"plot.svg", PlotFormat::Svg}, {"dir/Plot.SVG", PlotFormat::Svg},
        {"a.png", PlotFormat::Png},    {"a.Png", PlotFormat::Png},
        {"a.gif", std::nullopt},       {"a.svg.txt", std::nullopt},
        {"dir/.png", std::nullopt},    {".svg", std::nullopt},
        {"svg", std::nullopt},         {"dir.png/plot", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PlotFormatForPath(c.path), c.format);
    }
}

TEST(PlotTest, SvgIsWellFormedWithItsThreeChartsAndParameters) {
    const test::RunParameters p{};
    const PlotRecorder recorder = Record(p, 300);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TSimState initial = test::InitialState(p);
    ASSERT_EQ(WritePlot(buffer, PlotFormat::Svg, recorder, PlotParametersOf(initial), QStringLiteral(".")),
              std::nullopt);

    QXmlStreamReader xml(bytes);
    QStringList texts;
    bool svgRoot = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            svgRoot = svgRoot || xml.name() == QLatin1String("svg");
            if (xml.name() == QLatin1String("text"))
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(svgRoot);
    // The units of the picture and of "Pomiary", each defined in the units
    // line at the foot.
    for (const QString& title : {QStringLiteral("Położenie środków kul"), QStringLiteral("Prędkości kul"),
                                 QStringLiteral("Pęd i energia kinetyczna układu"), QStringLiteral("położenie [px]"),
                                 QStringLiteral("prędkość [j.v.]"), QStringLiteral("pęd [j.p.]"),
                                 QStringLiteral("energia kinetyczna [j.E.]"), QStringLiteral("czas [j.t.]")})
        EXPECT_TRUE(texts.contains(title)) << title.toStdString();
    // The track bars' 4 and -3, as the picture writes them.
    EXPECT_TRUE(texts.contains(QStringLiteral("v1 = 4, v2 = -3 [j.v.]; m1 = 1, m2 = 1 [j.m.]; e = 1.00")))
        << texts.join(QLatin1Char('|')).toStdString();
    const QString units = texts.join(QLatin1Char(' '));
    for (const char* unit : {"prędkości j.v.", "masy j.m.", "pędu j.p.", "energii j.E.", "czasu j.t.", "w px"})
        EXPECT_TRUE(units.contains(QString::fromUtf8(unit))) << unit;
}

// The charts' values in the picture's units, and the energy axis from 0.
TEST(PlotTest, ValuesAndAxesInThePicturesUnits) {
    // Masses 2 and 1 at 4 and -3: p = 8 - 3 = 5, E = (32 + 9) / 2 = 20.5
    // until the first collision in tick 64 (r1 = 12: 148 px at 2.33338 a
    // tick, 63.43).
    const PlotRecorder recorder = Record({4, -3, 2, 1, 4}, 60);
    const PlotRecorder::Column& first = recorder.Columns().front();
    EXPECT_EQ(first.values[PlotRecorder::V1].first, 4.0);
    EXPECT_EQ(first.values[PlotRecorder::V2].first, -3.0);
    EXPECT_EQ(first.values[PlotRecorder::P].first, 5.0);
    EXPECT_EQ(first.values[PlotRecorder::KE].first, 20.5);
    const PlotAxes axes = PlotAxesOf(recorder, PlotParametersOf(test::InitialState({4, -3, 2, 1, 4})));
    EXPECT_EQ(axes.energy.low, 0.0);
    EXPECT_GE(axes.energy.high, 20.5);
    EXPECT_LE(axes.velocity.low, -3.0);
    EXPECT_GE(axes.velocity.high, 4.0);
    EXPECT_LT(axes.velocity.high, 10.0) << "not in pixels a time unit";
    // The default run's energy is 12.5 throughout: the axis no longer
    // reaches below 0 for the room it leaves at the extremes.
    EXPECT_EQ(PlotAxesOf(Record({}, 300), PlotParameters{}).energy.low, 0.0);
}

// Without walls the chart of positions follows the balls out of the picture,
// with its edges drawn where the walls were, and the title says so.
TEST(PlotTest, WithoutWallsThePositionsGoBeyondThePicture) {
    const StepOptions noWalls{false};
    const PlotRecorder recorder = Record({}, 400, kPlotWidth, noWalls);
    const PlotParameters parameters = PlotParametersOf(test::InitialState({}), noWalls);
    EXPECT_FALSE(parameters.walls);
    const PlotAxes axes = PlotAxesOf(recorder, parameters);
    EXPECT_LT(axes.position.low, -30.0);  // ball 1 ends at about -48
    EXPECT_GT(axes.position.high, 700.0); // ball 2 at about 751
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_EQ(WritePlot(buffer, PlotFormat::Svg, recorder, parameters, QStringLiteral(",")), std::nullopt);
    EXPECT_TRUE(bytes.contains("brzegi rysunku"));
    EXPECT_TRUE(bytes.contains("bez ścian"));
    EXPECT_FALSE(bytes.contains("odbicie od ściany"));
}

// The marks are the events of the table: the e = 0 pair pressed against the
// right wall from tick 1115 on is bounced and collided by the step every
// tick, and marked only in the tick the table has it.
TEST(PlotTest, MarksOnlyTheEvents) {
    const PlotRecorder recorder = Record({4, -3, 1, 1, 0}, 3000, 3001);
    std::vector<long long> collisions, walls;
    for (const auto& c : recorder.Columns()) {
        if (c.collisionFrame >= 0)
            collisions.push_back(c.collisionFrame);
        if (c.wallFrame >= 0)
            walls.push_back(c.wallFrame);
    }
    EXPECT_EQ(collisions, (std::vector<long long>{65, 1115}));
    EXPECT_EQ(walls, (std::vector<long long>{1115}));
}

TEST(PlotTest, PngHasTheFiguresSize) {
    const PlotRecorder recorder = Record({}, 150);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_EQ(WritePlot(buffer, PlotFormat::Png, recorder, PlotParameters{}, QStringLiteral(",")), std::nullopt);
    QImage image;
    ASSERT_TRUE(image.loadFromData(bytes, "PNG"));
    EXPECT_EQ(image.size(), QSize(kPlotWidth, kPlotHeight));
    // Ball 1's red line is there.
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x)
            red = image.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
}

} // namespace
} // namespace kulomir
