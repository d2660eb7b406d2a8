// The information windows in each of the program's languages: the texts are
// in that language, the description keeps the runs' looks of the Polish one
// (colours, italics, the underlined address), no label, button or memo line
// is cut, and the way back to Polish gives the Polish windows again.
#include "info/Unit2.h"
#include "info/Unit3.h"
#include "lang/tr.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace kulomir::test {
namespace {

// One language's expected texts, in UTF-8. They are compared whole, so the trailing spaces count,
// and the bar in termRuns only separates two runs.
struct LanguageCase {
    Language language;
    const char* name;
    const char* form3Title;
    const char* form2Title;
    const char* subject;  // the heading "FIZYKA"
    const char* termRuns; // the first paragraph's first two runs
    const char* sliders;  // the blue italic run of paragraph 2
    const char* restitution;
    const char* firstTerms; // the memo's first line
};

// googletest finds this overload by the argument's namespace and names the language in messages;
// without it a case would print as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

const LanguageCase kLanguages[] = {
    {Language::Polish, "Polish", "Opis programu", "O programie", "FIZYKA", "Termin |zderzenia ", "suwaków ",
     " współczynnik restytucji. ", "Warunki korzystania: "},
    {Language::Ukrainian, "Ukrainian", "Опис програми", "Про програму", "ФІЗИКА", "Термін |зіткнення ", "повзунків ",
     "коефіцієнт відновлення. ", "Умови використання: "},
    {Language::English, "English", "Program description", "About the program", "PHYSICS", "The term |collision ",
     "sliders ", "the coefficient of restitution. ", "Terms of use: "},
};

// How a run looks; the text aside.
struct Look {
    std::optional<QColor> color; // none: the view's own text colour
    bool italic = false;
    bool underline = false;
    // Compares the optional colour too: a run with no colour of its own differs from one set to
    // the view's colour, though they may paint alike.
    bool operator==(const Look&) const = default;
};

struct Run {
    QString text;
    Look look;
};

// The runs of each paragraph, neighbours of the same look joined as the
// document keeps them.
std::vector<std::vector<Run>> Paragraphs(const QTextDocument& document) {
    std::vector<std::vector<Run>> paragraphs;
    // An empty block still adds an empty entry, so index n is the document's block n.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        std::vector<Run> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            Look look{std::nullopt, format.fontItalic(), format.fontUnderline()};
            // Asked first because an unset foreground gives a default brush, whose colour is black
            // and would pass for a chosen one.
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                look.color = format.foreground().color();
            // Fragments that differ only in something Look leaves out, such as size or family,
            // join into one run: "ab" and "cd" of one look give "abcd".
            if (!runs.empty() && runs.back().look == look)
                runs.back().text += it.fragment().text();
            else
                runs.push_back({it.fragment().text(), look});
        }
        paragraphs.push_back(runs);
    }
    return paragraphs;
}

// None of these letters belongs to the English or Ukrainian alphabet, so one of them marks text
// left in Polish.
const QRegularExpression kPolishLetters(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));

// The language is shared by the whole program, so TearDown puts Polish back for the tests that
// expect it without asking.
class InfoWindowLanguage : public ::testing::TestWithParam<LanguageCase> {
  protected:
    void SetUp() override { UseLanguage(GetParam().language); }
    void TearDown() override { UseLanguage(Language::Polish); }
    bool Polish() const { return GetParam().language == Language::Polish; }
};

TEST_P(InfoWindowLanguage, DescriptionSpeaksTheLanguageInThePolishLooks) {
    const LanguageCase& c = GetParam();
    // The reference window is built while Polish is in force, the tested one after the switch.
    // From the first only the looks and the number of runs are used, never the texts.
    UseLanguage(Language::Polish);
    Tform3 polish;
    UseLanguage(c.language);
    Tform3 form3;
    EXPECT_EQ(form3.windowTitle(), QString::fromUtf8(c.form3Title));
    EXPECT_EQ(form3.findChild<QLabel*>(QStringLiteral("StaticText2"))->text(), QString::fromUtf8(c.subject));

    const auto* view = form3.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
    ASSERT_NE(view, nullptr);
    const auto paragraphs = Paragraphs(*view->document());
    const auto polishParagraphs = Paragraphs(*polish.findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->document());
    ASSERT_EQ(paragraphs.size(), 5u);
    ASSERT_EQ(polishParagraphs.size(), 5u);
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        SCOPED_TRACE("paragraph " + std::to_string(p + 1));
        // Runs are paired by index, so the counts must agree before the inner loop reads the
        // Polish side. A translation that splits or merges a run stops here.
        ASSERT_EQ(paragraphs[p].size(), polishParagraphs[p].size());
        for (std::size_t r = 0; r < paragraphs[p].size(); ++r) {
            EXPECT_TRUE(paragraphs[p][r].look == polishParagraphs[p][r].look) << paragraphs[p][r].text.toStdString();
            EXPECT_FALSE(paragraphs[p][r].text.trimmed().isEmpty());
        }
    }
    // Probes: "Termin " in the view's colour, "zderzenia " blue italic, the
    // sliders blue italic, the restitution red, the address blue underlined.
    const QStringList term = QString::fromUtf8(c.termRuns).split(QLatin1Char('|'));
    EXPECT_EQ(paragraphs[0][0].text, term[0]);
    EXPECT_FALSE(paragraphs[0][0].look.color.has_value());
    EXPECT_EQ(paragraphs[0][1].text, term[1]);
    EXPECT_EQ(paragraphs[0][1].look, (Look{QColor(0, 0, 255), true, false}));
    EXPECT_EQ(paragraphs[1][1].text, QString::fromUtf8(c.sliders));
    EXPECT_EQ(paragraphs[2][1].text, QString::fromUtf8(c.restitution));
    EXPECT_EQ(paragraphs[2][1].look, (Look{QColor(255, 0, 0), false, false}));
    // The address is the same in each language, so it is compared with one constant and not with a
    // text of the case.
    EXPECT_EQ(paragraphs[4][1].text, QStringLiteral(KULOMIR_HOMEPAGE_URL));
    EXPECT_TRUE(paragraphs[4][1].look.underline);

    // Nothing is left in Polish.
    const QString everything = view->document()->toPlainText() + form3.windowTitle() +
                               form3.findChild<QLabel*>(QStringLiteral("Label2"))->toolTip() +
                               form3.findChild<QLabel*>(QStringLiteral("Label3"))->text();
    // Works both ways: the Polish window must contain such a letter, the others must not.
    EXPECT_EQ(everything.contains(kPolishLetters), Polish()) << everything.toStdString();
}

TEST_P(InfoWindowLanguage, AboutWindowSpeaksTheLanguageTenLinesEachButTheLastEndingWithASpace) {
    const LanguageCase& c = GetParam();
    Tform2 form2;
    EXPECT_EQ(form2.windowTitle(), QString::fromUtf8(c.form2Title));
    EXPECT_EQ(form2.findChild<QLabel*>(QStringLiteral("StaticText1"))->text(), QString::fromUtf8(c.subject));
    const QStringList lines =
        form2.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QString::fromUtf8(c.firstTerms));
    for (int i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].toStdString());
        EXPECT_EQ(lines[i].endsWith(QLatin1Char(' ')), i < 9);
        EXPECT_FALSE(lines[i].endsWith(QStringLiteral("  ")));
        if (!Polish()) {
            EXPECT_FALSE(lines[i].contains(kPolishLetters));
        }
    }
}

// A label's text inside its box, the box inside the window and clear of
// every other control; a button's text inside the button with room for its
// frame.
void ExpectNoTextCut(QDialog& window) {
    // Only direct children share the window's coordinates, which the comparison of geometries
    // below needs.
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // A label that holds a picture, such as Image1, has no text to measure.
        if (label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
        const QRect box = label->contentsRect();
        const QFontMetrics metrics = label->fontMetrics();
        EXPECT_LE(metrics.horizontalAdvance(label->text()), box.width());
        EXPECT_LE(metrics.height(), box.height());
        EXPECT_TRUE(window.rect().contains(label->geometry()));
        for (const QWidget* other : controls)
            if (other != label && other->isVisible()) {
                // Hidden controls are left out, and before the window is shown all of them are
                // hidden, so the caller must show it first.
                EXPECT_FALSE(other->geometry().intersects(label->geometry())) << other->objectName().toStdString();
            }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        // With the 8 pixels for the frame, a button 75 wide takes a text of at most 67.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width());
    }
}

TEST_P(InfoWindowLanguage, NoTextIsCut) {
    Tform3 form3;
    Tform2 form2;
    for (QDialog* window : {static_cast<QDialog*>(&form3), static_cast<QDialog*>(&form2)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        // The overlap check needs visible controls and the memo check needs laid-out lines; both
        // depend on the window being shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ExpectNoTextCut(*window);
    }
    // The terms of use: every line on one line, all at once.
    auto* memo = form2.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
    for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next())
        EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(All, InfoWindowLanguage, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageCase>& param) {
                             // The name ends the test's name, as in
                             // All/InfoWindowLanguage.NoTextIsCut/English, so it must be unique
                             // and made of letters, digits or underscores.
                             return std::string(param.param.name);
                         });

// No fixture restores the language here, so the test has to finish in Polish itself. Each
// temporary Tform2 is built after the switch and gone by the end of its statement.
TEST(InfoWindowLanguageSwitch, BackToPolishGivesThePolishWindowsAgain) {
    UseLanguage(Language::English);
    EXPECT_EQ(Tform2().windowTitle(), QStringLiteral("About the program"));
    UseLanguage(Language::Ukrainian);
    EXPECT_EQ(Tform2().windowTitle(), QStringLiteral("Про програму"));
    UseLanguage(Language::Polish);
    EXPECT_EQ(CurrentLanguage(), Language::Polish);
    Tform3 form3;
    EXPECT_EQ(form3.windowTitle(), QStringLiteral("Opis programu"));
    EXPECT_TRUE(form3.findChild<QTextEdit*>(QStringLiteral("RichEdit1"))
                    ->document()
                    ->toPlainText()
                    .startsWith(QStringLiteral("Termin zderzenia obejmuje")));
}

} // namespace
} // namespace kulomir::test
