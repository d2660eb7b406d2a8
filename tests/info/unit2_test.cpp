// The about window: the terms of use, the banner picture cut off at the
// bottom, and the places and fonts of its controls.
#include "info/Unit2.h"
#include "info/Unit3.h"
#include "info_test_support.h"

#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace kulomir::test {
namespace {

// No language is chosen in these tests: the texts expected are the Polish ones, so Polish must be
// in force when the windows are built.
TEST(AboutWindow, TermsOfUseAreTenLinesEachButTheLastEndingWithOneSpace) {
    Tform2 form2;
    auto* memo = form2.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 10);
    // toPlainText() turns soft line breaks into newlines as well; ten blocks prove that each line
    // is a paragraph of its own.
    EXPECT_EQ(memo->document()->blockCount(), 10);
    for (int i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + lines[i].toStdString());
        const bool last = i == lines.size() - 1;
        EXPECT_FALSE(lines[i].trimmed().isEmpty());
        EXPECT_EQ(lines[i].endsWith(QLatin1Char(' ')), !last);
        EXPECT_FALSE(lines[i].endsWith(QStringLiteral("  ")));
        EXPECT_FALSE(lines[i].startsWith(QLatin1Char(' ')));
    }
    // Line 2 makes "the program" the name of what follows and names its owner.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("(dalej program)")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("należy do Autora programu")));
}

TEST(AboutWindow, MemoIsWhiteWritesInArialAndShowsAllTenLinesAtOnce) {
    Tform2 form2;
    // The lines are laid out at the memo's real size once the window is shown, and the wrap and
    // scroll checks read that layout.
    form2.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form2));
    auto* memo = form2.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    // No line wraps and nothing needs scrolling.
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
    for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next())
        EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
    // The viewport paints the text's ground, so its palette is asked, not the memo's own.
    EXPECT_EQ(memo->viewport()->palette().color(memo->viewport()->backgroundRole()), QColor(Qt::white));
    // The table of fonts further down has no row for Memo1; its font is checked here.
    EXPECT_EQ(memo->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(memo->font().pixelSize(), 11);
}

// Read without showing the window: the places must be set by the constructor. Image1 is 285 high
// in a window of 265, and StaticText1 and Memo1 end at the same right edge, 293 + 95 = 79 + 309 =
// 388.
TEST(AboutWindow, ControlsSitWhereTheLayoutPutsThem) {
    Tform2 form2;
    EXPECT_EQ(form2.size(), QSize(396, 265));
    ExpectPlaces(form2, {
                            {"Image1", QRect(0, 0, 54, 285)},
                            {"StaticText1", QRect(293, 44, 95, 30)},
                            {"StaticText2", QRect(79, 56, 82, 18)},
                            {"Memo1", QRect(79, 80, 309, 147)},
                            {"OKButton", QRect(175, 233, 75, 25)},
                            {"Label2", QRect(264, 243, 129, 14)},
                            {"StaticText8", QRect(79, 244, 52, 18)},
                        });
}

// A colour of nullopt, as for OKButton and Label2, stands for the application's own text colour
// for that kind of control.
TEST(AboutWindow, ControlsWriteInTheirFontsAndColours) {
    Tform2 form2;
    form2.show();
    ExpectFonts(form2, {
                           {"StaticText1", "Verdana", 22, true, false, QColor(0x80, 0, 0)},
                           {"StaticText2", "Verdana", 12, true, false, QColor(0, 0, 0)},
                           {"OKButton", "MS Sans Serif", 9, false, false, std::nullopt},
                           {"Label2", "Arial", 11, false, false, std::nullopt},
                           {"StaticText8", "Arial", 11, false, false, QColor(255, 0, 0)},
                       });
    // The heading and the name the other way round from the description window.
    EXPECT_EQ(form2.findChild<QLabel*>(QStringLiteral("StaticText1"))->text(), QStringLiteral("FIZYKA"));
    EXPECT_EQ(form2.findChild<QLabel*>(QStringLiteral("StaticText2"))->text(), QStringLiteral("Kulomir 1"));
    EXPECT_EQ(form2.findChild<QLabel*>(QStringLiteral("StaticText8"))->text(), QStringLiteral("Freeware"));
    EXPECT_FALSE(form2.findChild<QLabel*>(QStringLiteral("Label2"))->text().isEmpty());
}

TEST(Banner, IsAJpegOf54By285InAGoldGradient) {
    QImageReader reader(QStringLiteral(":/info/banner.jpg"));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage banner = reader.read();
    ASSERT_FALSE(banner.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(banner.size(), QSize(54, 285));
    // Light gold, darkening downwards: red over green over blue, all bright.
    const QColor top = banner.pixelColor(27, 120);
    // Both samples lie on the middle column of the 54, at rows 120 and 280 of 0 to 284.
    const QColor bottom = banner.pixelColor(27, 280);
    for (const QColor& gold : {top, bottom}) {
        EXPECT_GT(gold.red(), 200);
        EXPECT_GT(gold.red(), gold.green());
        EXPECT_GT(gold.green(), gold.blue());
    }
    EXPECT_GT(top.lightness(), bottom.lightness());
}

TEST(Banner, BothWindowsShowItWholeAndTheAboutWindowCutsItAtTheBottom) {
    Tform2 form2;
    Tform3 form3;
    for (QDialog* window : {static_cast<QDialog*>(&form2), static_cast<QDialog*>(&form3)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        auto* image = window->findChild<QLabel*>(QStringLiteral("Image1"));
        ASSERT_NE(image, nullptr);
        // The label holds the picture at its full size and does not scale it, so what the about
        // window lacks is cut by its edge.
        EXPECT_EQ(image->pixmap().size(), QSize(54, 285));
        EXPECT_FALSE(image->hasScaledContents());
    }
    const auto* image = form2.findChild<QLabel*>(QStringLiteral("Image1"));
    // QRect::bottom() is the last row inside, 0 + 285 - 1 = 284, hence the + 1; 285 less the
    // window's 265 leaves 20 rows cut off.
    EXPECT_EQ(image->geometry().bottom() + 1 - form2.height(), 20);
}

} // namespace
} // namespace kulomir::test
