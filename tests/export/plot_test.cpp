// The plot: the SVG is well-formed XML with the core's four graphs, their
// axes, the parameters and the units; the PNG has the figure's size. The
// recorder's columns are tested in the core (tests/core/time_graph_test.cpp).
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

GraphRecorder Record(const test::RunParameters& p, long long frames, int columns = kGraphColumns,
                     const StepOptions& run = {}) {
    GraphRecorder recorder(run, columns);
    TSimState s = test::InitialState(p);
    for (long long frame = 0; frame <= frames; ++frame) {
        test::BeforeFrame(s, frame);
        StepEvents events;
        AdvanceFrame(s, &events, run);
        recorder.Add(frame, s, &events);
    }
    return recorder;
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

TEST(PlotTest, SvgIsWellFormedWithItsFourGraphsAndParameters) {
    const test::RunParameters p{};
    const GraphRecorder recorder = Record(p, 300);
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
    for (const QString& title :
         {QStringLiteral("Położenie kul i środka masy"), QStringLiteral("Prędkości kul"),
          QStringLiteral("Pęd kul i układu"), QStringLiteral("Energia kinetyczna kul i układu"),
          QStringLiteral("x [px]"), QStringLiteral("v [j.v.]"), QStringLiteral("p [j.p.]"), QStringLiteral("E [j.E.]"),
          QStringLiteral("t [j.t.]"), QStringLiteral("środek masy (xśm)"), QStringLiteral("układ (p)")})
        EXPECT_TRUE(texts.contains(title)) << title.toStdString();
    // The track bars' 4 and -3, as the picture writes them.
    EXPECT_TRUE(texts.contains(QStringLiteral("v1 = 4, v2 = -3 [j.v.]; m1 = 1, m2 = 1 [j.m.]; e = 1.00")))
        << texts.join(QLatin1Char('|')).toStdString();
    const QString units = texts.join(QLatin1Char(' '));
    for (const char* unit : {"prędkości j.v.", "masy j.m.", "pędu j.p.", "energii j.E.", "czasu j.t.", "w px"})
        EXPECT_TRUE(units.contains(QString::fromUtf8(unit))) << unit;
}

// The graphs' values in the picture's units, and the energy axis from about 0.
TEST(PlotTest, ValuesAndAxesInThePicturesUnits) {
    // Masses 2 and 1 at 4 and -3: p = 8 - 3 = 5, E = (32 + 9) / 2 = 20.5
    // until the first collision in tick 64 (r1 = 12: 148 px at 2.33338 a
    // tick, 63.43).
    const GraphRecorder recorder = Record({4, -3, 2, 1, 4}, 60);
    const auto value = [&](GraphSeries s) { return recorder.Ranges(s).front().first; };
    EXPECT_EQ(value(GraphSeries::V1), 4.0);
    EXPECT_EQ(value(GraphSeries::V2), -3.0);
    EXPECT_EQ(value(GraphSeries::P), 5.0);
    EXPECT_EQ(value(GraphSeries::E), 20.5);
    const GraphAxis energy = GraphValueAxis(recorder, GraphQuantity::Energy, 200, 13);
    const GraphAxis velocity = GraphValueAxis(recorder, GraphQuantity::Velocity, 200, 13);
    // Only the little room beyond the bounds, so that no line hides in the frame.
    EXPECT_LT(energy.low, 0.0);
    EXPECT_GT(energy.low, -1.0);
    EXPECT_GE(energy.high, 20.5);
    EXPECT_LE(velocity.low, -3.0);
    EXPECT_GE(velocity.high, 4.0);
    EXPECT_LT(velocity.high, 10.0) << "not in pixels a time unit";
}

// Without walls the chart of positions follows the balls out of the picture,
// with its edges drawn where the walls were, and the title says so.
TEST(PlotTest, WithoutWallsThePositionsGoBeyondThePicture) {
    const StepOptions noWalls{false};
    const GraphRecorder recorder = Record({}, 400, kGraphColumns, noWalls);
    const PlotParameters parameters = PlotParametersOf(test::InitialState({}), noWalls);
    EXPECT_FALSE(parameters.walls);
    const GraphAxis position = GraphValueAxis(recorder, GraphQuantity::Position, 200, 13);
    EXPECT_LT(position.low, -30.0);  // ball 1 ends at about -48
    EXPECT_GT(position.high, 751.0); // ball 2 at about 751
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
    const GraphRecorder recorder = Record({4, -3, 1, 1, 0}, 3000, 3001);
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
    const GraphRecorder recorder = Record({}, 150);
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
