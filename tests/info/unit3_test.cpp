// The description window: its text run by run (texts, colours, styles, face
// and size), its five paragraphs, a fresh text at each opening, the link
// label, and the places and fonts of its controls.
#include "info/Unit3.h"
#include "info_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kulomir::test {
namespace {

// One run of text as the reader sees it. No colour: the view's own text
// colour, i.e. no colour set in the run's format.
struct TextRun {
    QString text;
    std::optional<QColor> color;
    bool italic = false;
    bool underline = false;

    // Compares everything but the text, so Merged can join neighbours and operator== can build on
    // it. Two optionals are equal only if both are unset or both hold the same colour, so an unset
    // colour never equals kBlack.
    bool SameLook(const TextRun& other) const {
        return color == other.color && italic == other.italic && underline == other.underline;
    }
    bool operator==(const TextRun& other) const { return text == other.text && SameLook(other); }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of TextRun.
// The quotes make a leading or trailing space visible in a failure message.
void PrintTo(const TextRun& run, std::ostream* os) {
    *os << '"' << run.text.toStdString() << "\" "
        << (run.color ? run.color->name().toStdString() : std::string("(default colour)"))
        << (run.italic ? " italic" : "") << (run.underline ? " underline" : "");
}

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// The literals hold Polish letters, hence fromUtf8. The members left out keep their defaults, so
// these runs are neither italic nor underlined.
TextRun Black(const char* text) { return {QString::fromUtf8(text), kBlack}; }
TextRun BlueItalic(const char* text) { return {QString::fromUtf8(text), kBlue, true, false}; }
TextRun Red(const char* text) { return {QString::fromUtf8(text), kRed}; }

// The text of the window, paragraph by paragraph, as the program's authors
// wrote it.
std::vector<std::vector<TextRun>> ExpectedParagraphs() {
    // QStringLiteral takes only a string literal, so the macro must expand to one.
    const QString address = QStringLiteral(KULOMIR_HOMEPAGE_URL);
    return {
        {
            {QStringLiteral("Termin "), std::nullopt},
            BlueItalic("zderzenia "),
            Black("obejmuje w fizyce szeroką klasę zjawisk. "),
            Black("Do tej kategorii zaliczamy na przykład zderzenia kul bilardowych "),
            Black("czy uderzenia piłki o ścianę. "),
            Black("Cechą charakterystyczną tych wszystkich zjawisk jest występowanie "),
            Black("sił impulsowych, to jest sił działających przez bardzo krótki czas. "),
            Black("Właśnie ze względu na krótki czas działania nie możemy na ogół zmierzyć "),
            Black("sił działających podczas zderzenia. Wiemy jednak, że musi być spełniona "),
            Black("zasada zachowania pędu oraz zasada zachowania energii całkowitej. "),
            Black("Wobec tego nawet nie znając szczegółów oddziaływania można, stosując te "),
            Black("zasady, przewidzieć wynik zderzenia."),
        },
        {
            Black("Program pozwala prześledzić wynik zderzenia dwu kul "),
            Black("poruszających się wzdłuż linii łączącej ich środki (zderzenia centralne "),
            Black("- jednowymiarowe.) W programie, za pomocą odpowiednich "),
            BlueItalic("suwaków "),
            Black("można zmieniać "),
            Black("zarówno "),
            Red("prędkości początkowe obu kul jak i ich masy."),
        },
        {
            Black("Można też zmieniać "),
            Red(" współczynnik restytucji. "),
            Black("Jest to empiryczny parametr wyrażający stosunek prędkości względnych ciał "),
            Black(" po zderzeniu i przed zderzeniem. Dla zderzen sprężystych parametr ten "),
            Black("przyjmuje wartość 1, a dla zderzen całkowicie niesprężystych jest równy 0. "),
        },
        {
            Black("Polecenie "),
            BlueItalic("Start, "),
            Black("uruchamia program, a polecenie "),
            BlueItalic("Stop "),
            Black("pozwala zatrzymać program w dowolnej chwili. "),
            Black("Polecenie "),
            BlueItalic("Start "),
            Black("ponownie uruchamia animację. "),
            Black("Polecenie "),
            BlueItalic("Wyczyść "),
            Black("resetuje program do sytuacji początkowej. "),
        },
        {
            Black("Więcej na temat zderzen możesz dowiedzieć się "),
            Black("z wykładu 10 w notatkach autora do wykładów z fizyki, "
                  "dostępnych na stronie internetowej "),
            {address, kBlue, false, true},
            Black("."),
        },
    };
}

// Joins neighbouring runs that look the same: the document keeps them as one
// fragment.
std::vector<TextRun> Merged(const std::vector<TextRun>& runs) {
    // Each run is compared with the last merged one, whose text grows as neighbours join it. The
    // first paragraph shows the effect: its twelve entries become three runs, the one without a
    // colour, the blue italic one, and one black run made of the ten that follow.
    std::vector<TextRun> merged;
    for (const TextRun& run : runs) {
        // An empty run leaves no fragment in a document. Skipping it before the comparison also
        // lets equal runs on either side of it join.
        if (run.text.isEmpty())
            continue;
        if (!merged.empty() && merged.back().SameLook(run))
            merged.back().text += run.text;
        else
            merged.push_back(run);
    }
    return merged;
}

// ASSERT macros need a function returning void, and this one returns a reference, so a missing
// view is reported by an exception that ends the test.
QTextEdit& RichEdit(QDialog& window) {
    auto* view = window.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
    if (view == nullptr)
        throw std::runtime_error("RichEdit1 missing");
    return *view;
}

// The runs of one paragraph as the document holds them, checking on the way
// what every run shares: the face, the size, no bold and no link.
std::vector<TextRun> ActualRuns(const QTextBlock& block) {
    // The checks in this loop are EXPECT and not ASSERT because the function returns a value. A
    // failed check is reported under the text of its fragment, and the walk goes on to the end of
    // the paragraph.
    std::vector<TextRun> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const QString text = fragment.text();
        SCOPED_TRACE(text.toStdString());
        // The list must hold exactly this one family; a second, fallback family would fail the
        // comparison.
        EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
        // The size is read from the fragment's own format. A size that came only from the view's
        // font would not be set there and would read as 0.
        EXPECT_EQ(format.fontPointSize(), 10.0);
        EXPECT_NE(format.fontWeight(), QFont::Bold);
        EXPECT_FALSE(format.isAnchor());
        EXPECT_TRUE(format.anchorHref().isEmpty());

        TextRun run{text, std::nullopt, format.fontItalic(), format.fontUnderline()};
        // Asking for the property is what tells "no colour set" from black: the brush returned for
        // an unset foreground also has black as its colour, but no solid pattern. Without this
        // test the first run, "Termin ", would come out black and no longer match its expected
        // entry.
        if (format.hasProperty(QTextFormat::ForegroundBrush)) {
            EXPECT_EQ(format.foreground().style(), Qt::SolidPattern);
            run.color = format.foreground().color();
        }
        runs.push_back(run);
    }
    // Fragments can be split by a property that TextRun does not hold. Merging here as well as on
    // the expected side makes the two lists comparable however the text was inserted.
    return Merged(runs);
}

TEST(DescriptionWindow, TextMatchesTheProgramsDescriptionRunByRun) {
    Tform3 form3;
    QTextDocument& document = *RichEdit(form3).document();
    const auto expected = ExpectedParagraphs();

    // Must be an ASSERT: the loop below indexes expected, which has five entries, by block number,
    // and a sixth block would read past its end.
    ASSERT_EQ(document.blockCount(), 5);
    int index = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++index) {
        SCOPED_TRACE("paragraph " + std::to_string(index + 1));
        // The expected runs are written in short pieces for reading, so they go through the same
        // merge as the document's fragments. The boundaries that count are the changes of look.
        EXPECT_EQ(ActualRuns(block), Merged(expected[index]));
        // Paragraph formatting is never touched: left-aligned, no indent.
        EXPECT_EQ(block.blockFormat().indent(), 0);
        EXPECT_EQ(block.blockFormat().textIndent(), 0.0);
        // Stricter than comparing the alignment, which reads as left when nothing is set: an
        // alignment set explicitly, even to the left, fails here.
        EXPECT_FALSE(block.blockFormat().hasProperty(QTextFormat::BlockAlignment));
    }

    // The whole text: single breaks between paragraphs, none after the last,
    // and the two spaces before "współczynnik".
    QStringList paragraphs;
    // Built from the raw runs, as their look plays no part in the plain text.
    for (const auto& runs : expected) {
        QString text;
        for (const TextRun& run : runs)
            text += run.text;
        paragraphs << text;
    }
    // Joining puts a line break between paragraphs and none at the end, just as toPlainText does
    // for blocks, so an extra empty paragraph at the end would show up as a difference.
    EXPECT_EQ(document.toPlainText(), paragraphs.join(QLatin1Char('\n')));
    // One space ends the run "Można też zmieniać " and the other begins the red run after it.
    // Stated separately, the check still holds the text to both if someone tidies the expected
    // list.
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("zmieniać  współczynnik")));
}

TEST(DescriptionWindow, LectureNotesSentenceNamesLectureTenAndTheWebPage) {
    // Its wording is ours; what it must say is not.
    Tform3 form3;
    // The link sentence has to be the final paragraph; a block added after it would make the
    // ASSERTs below fail.
    const QTextBlock last = RichEdit(form3).document()->lastBlock();
    const QString text = last.text();
    const QString address = QStringLiteral(KULOMIR_HOMEPAGE_URL);
    const QString lead = QStringLiteral("Więcej na temat zderzen możesz dowiedzieć się ");
    ASSERT_TRUE(text.startsWith(lead));
    ASSERT_TRUE(text.endsWith(address + QStringLiteral(".")));
    // Cuts off the lead, the address and the full stop, which is the final 1. What remains is the
    // free wording between them, so the checks below cannot be met by characters that belong to
    // the address.
    const QString sentence = text.mid(lead.size(), text.size() - lead.size() - address.size() - 1);
    EXPECT_TRUE(sentence.contains(QStringLiteral("10")));
    EXPECT_TRUE(sentence.contains(QStringLiteral("fizyk")));
    EXPECT_TRUE(sentence.contains(QStringLiteral("stronie")));
    EXPECT_TRUE(sentence.endsWith(QLatin1Char(' ')));
    // Together with the line above this asks for exactly one space before the address.
    EXPECT_FALSE(sentence.endsWith(QStringLiteral("  ")));
}

// Runs the command twice for one owner and compares what each window held, so text left over from
// the first opening, or added twice, would be noticed.
TEST(DescriptionWindow, EachOpeningBuildsTheSameTextAfresh) {
    QWidget owner;
    std::vector<QString> texts;
    std::vector<int> paragraphs;
    std::vector<QPointer<QDialog>> windows;
    // The script must exist before the command is called, because the command does not return
    // until its window has closed. The lambda is the only place where the open window can be
    // examined, so it copies what the checks need later.
    ModalScript script([&](QDialog& window) {
        QTextDocument& document = *RichEdit(window).document();
        // HTML carries the formats along with the words, so a change of colour or font between
        // openings is caught too.
        texts.push_back(document.toHtml());
        paragraphs.push_back(document.blockCount());
        // A QPointer turns null when its object is destroyed, so the test can ask about the window
        // afterwards without touching a dead object.
        windows.emplace_back(&window);
        EXPECT_EQ(window.parentWidget(), &owner);
        window.accept();
    });

    Opisprogramu(&owner);
    Opisprogramu(&owner);

    // An ASSERT, since texts[0] and texts[1] exist only if the script ran twice.
    ASSERT_EQ(script.runs(), 2);
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_EQ(paragraphs, (std::vector<int>{5, 5}));
    // The command destroys its window when the window closes.
    for (const auto& window : windows)
        EXPECT_TRUE(window.isNull());
    // Looks for dialogs still attached to the owner, including one the script was never given.
    EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty());
}

TEST(DescriptionWindow, ClickOnTheLinkLabelOpensTheAddressOnceAndTheWindowStaysOpen) {
    std::vector<QUrl> opened;
    // The second argument receives the address to open. Here it only records it, so the test can
    // count the calls and look at the URL.
    Tform3 form3(nullptr, [&](const QUrl& url) { opened.push_back(url); });
    auto* label = form3.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(label, nullptr);
    bool openAfterClick = false;
    ModalScript script([&](QDialog& window) {
        // The click is sent from inside the modal loop, as a user would make it. Pending events
        // are then processed, so that a reaction queued by the click has happened before
        // visibility is read. The reading must come before reject, which hides the window.
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QCoreApplication::processEvents();
        openAfterClick = window.isVisible();
        window.reject();
    });

    EXPECT_EQ(form3.exec(), QDialog::Rejected);

    EXPECT_TRUE(openAfterClick);
    // Exactly one call is wanted: none means a dead label, two mean that the click was handled
    // twice. It also guards opened[0] below.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), QStringLiteral(KULOMIR_HOMEPAGE_URL));
    EXPECT_TRUE(opened[0].isValid());
}

TEST(DescriptionWindow, PressingOnTheLabelAndReleasingElsewhereOpensNothing) {
    std::vector<QUrl> opened;
    Tform3 form3(nullptr, [&](const QUrl& url) { opened.push_back(url); });
    form3.show();
    auto* label = form3.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(label, nullptr);
    QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
    // The point is 20 pixels beyond the right edge at half height. With the 142 by 14 label of the
    // layout test that is (162, 7), outside the label although the press began inside it.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 20, label->height() / 2));
    // A complete click with the other button. The single check below covers both gestures.
    QTest::mouseClick(label, Qt::RightButton, {}, label->rect().center());
    EXPECT_TRUE(opened.empty());
}

TEST(DescriptionWindow, LinkLabelShowsTheAddressLikeALinkWithItsHint) {
    Tform3 form3;
    auto* label = form3.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral(KULOMIR_HOMEPAGE_URL));
    // With plain text Qt does not try to detect markup, so the address is shown character for
    // character.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(label->toolTip(), QStringLiteral("Połącz się ze stroną internetową"));
    // The label opens the page itself; it must not also be a clickable link.
    EXPECT_FALSE(label->openExternalLinks());
}

TEST(DescriptionWindow, ControlsSitWhereTheLayoutPutsThem) {
    Tform3 form3;
    EXPECT_EQ(form3.size(), QSize(421, 317));
    // Each rectangle is x, y, width, height. The bottom row shares one lower edge: 284 + 25 for
    // the button and 295 + 14 for both labels give 309. The text view and Label3 share a right
    // edge: 60 + 353 and 284 + 129 give 413. Image1 really begins at -3, above the top of the
    // window.
    ExpectPlaces(form3, {
                            {"Image1", QRect(0, -3, 54, 285)},
                            {"StaticText2", QRect(288, 17, 95, 30)},
                            {"StaticText1", QRect(60, 29, 82, 18)},
                            {"RichEdit1", QRect(60, 53, 353, 204)},
                            {"StaticText8", QRect(56, 263, 47, 17)},
                            {"OKButton", QRect(199, 284, 75, 25)},
                            {"Label2", QRect(8, 295, 142, 14)},
                            {"Label3", QRect(284, 295, 129, 14)},
                        });
}

TEST(DescriptionWindow, ControlsWriteInTheirFontsAndColours) {
    Tform3 form3;
    form3.show();
    const QColor maroon(0x80, 0, 0);
    ExpectFonts(form3, {
                           {"StaticText2", "Verdana", 22, true, false, maroon},
                           {"StaticText1", "Verdana", 12, true, false, QColor(0, 0, 0)},
                           {"StaticText8", "Arial", 10, false, false, QColor(255, 0, 0)},
                           {"OKButton", "MS Sans Serif", 11, false, false, std::nullopt},
                           {"Label2", "Arial", 11, false, true, std::nullopt},
                           {"Label3", "Arial", 11, false, false, std::nullopt},
                       });
    // This is the font of the view itself; the fonts set in the runs are checked separately in
    // ActualRuns.
    const QFont view = RichEdit(form3).font();
    EXPECT_EQ(view.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(view.pointSize(), 10);
    // Label3 is only required to have some text, while the wording of the other three is fixed by
    // the lines that follow.
    for (const char* name : {"StaticText2", "StaticText1", "StaticText8", "Label3"})
        EXPECT_FALSE(form3.findChild<QLabel*>(QString::fromLatin1(name))->text().isEmpty()) << name;
    EXPECT_EQ(form3.findChild<QLabel*>(QStringLiteral("StaticText2"))->text(), QStringLiteral("FIZYKA"));
    EXPECT_EQ(form3.findChild<QLabel*>(QStringLiteral("StaticText1"))->text(), QStringLiteral("Kulomir 1"));
    EXPECT_EQ(form3.findChild<QLabel*>(QStringLiteral("StaticText8"))->text(), QStringLiteral("Freeware"));
}

TEST(DescriptionWindow, TextViewScrollsVerticallyAndWrapsWords) {
    Tform3 form3;
    QTextEdit& view = RichEdit(form3);
    // An always visible scroll bar keeps the width for wrapping the same whatever the length of
    // the text. Wrapping at the widget's width is in turn what makes it possible to do without a
    // horizontal bar.
    EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view.lineWrapMode(), QTextEdit::WidgetWidth);
}

TEST(DescriptionWindow, OpensWithTheBeginningOfTheTextInView) {
    Tform3 form3;
    form3.show();
    // The scroll range depends on the laid-out size of the view, so it is read only once the
    // window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form3));
    QTextEdit& view = RichEdit(form3);
    // If nothing could be scrolled, the value would be 0 in any case and the next check would
    // prove nothing.
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0); // the text is longer than the view
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    // Inserting text through a cursor leaves that cursor at the end. It has to be back at 0, or
    // whatever makes the cursor visible would scroll the view away from the beginning.
    EXPECT_EQ(view.textCursor().position(), 0);
}

} // namespace
} // namespace kulomir::test
