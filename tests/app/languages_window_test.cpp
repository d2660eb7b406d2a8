// The main window and "Pomiary" in each of the program's languages: every
// text of the core's tables, the status line, the picture's description, the
// table's headings and event names and the bars' numbers are in that
// language with its decimal separator; no text leaves its control or runs
// into another; the choice from the Pomoc menu switches both open windows at
// once and is remembered for the next start.
#include "app/Unit1.h"
#include "app/Unit4.h"
#include "control_texts.h"
#include "core/event_table.h"
#include "form1_controls.h"
#include "lang/tr.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

namespace kulomir::test {
namespace {

const QRegularExpression kPolishLetters(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));

struct LanguageCase {
    Language language;
    const char* name;
    const char* wyczysc; // Wyczyść's caption
    const char* krok;    // Krok's caption
    const char* heading; // the table's first heading
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

const LanguageCase kCases[] = {
    {Language::Polish, "Polish", "Wyczyść", "&Krok", "Takt"},
    {Language::Ukrainian, "Ukrainian", "Очистити", "&Крок", "Такт"},
    {Language::English, "English", "Clear", "&Step", "Tick"},
};

QString Separator() { return QString::fromUtf8(DecimalSeparator(CurrentLanguage()).data()); }

// The main window with "Pomiary" open, after a run with a few events.
struct Windows {
    Windows() {
        ui.Pomiary1->trigger();
        pomiary = form->Form4();
        ui.Start1->trigger();
        form->Timer1.stop();
        for (int i = 0; i < 120; ++i)
            form->Timer1Timer();
    }
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    Form1Controls ui{form.get()};
    TForm4* pomiary = nullptr;
};

// A control that shows a text of its own: two of them must not overlap.
// (Frames and track bars lie under labels by the window's design.)
bool HasText(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) != nullptr || qobject_cast<const QGroupBox*>(w) != nullptr;
}

// What a control's text needs beside its ink: a check box's box, a button's
// bevel. The control's own size hint says it.
void ExpectEveryTextFits(const QWidget& window) {
    const QString name = window.objectName();
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->window() != &window)
            continue;
        SCOPED_TRACE((name + QLatin1Char('/') + w->objectName()).toStdString());
        if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && !label->text().isEmpty()) {
            const QRect box = label->contentsRect();
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().toStdString();
            } else {
                const QString ink = QString::fromStdString(MnemonicFree(label->text().toStdString()));
                EXPECT_LE(label->fontMetrics().tightBoundingRect(ink).right(), box.width())
                    << label->text().toStdString();
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (!button->text().isEmpty()) {
                EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
            }
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width())
                << group->title().toStdString();
        }
        // No control with a text over a sibling control.
        if (!HasText(w))
            continue;
        for (const QObject* o : w->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            if (other == nullptr || other == w || !other->isVisibleTo(&window) || !HasText(other))
                continue;
            EXPECT_FALSE(w->geometry().intersects(other->geometry())) << "over " << other->objectName().toStdString();
        }
    }
}

class WindowLanguage : public ::testing::TestWithParam<LanguageCase> {
  protected:
    void SetUp() override { UseLanguage(GetParam().language); }
    void TearDown() override { UseLanguage(Language::Polish); }
};

TEST_P(WindowLanguage, EveryTextIsInTheLanguageWithItsSeparatorAndFits) {
    const LanguageCase& c = GetParam();
    const bool polish = c.language == Language::Polish;
    Windows w;
    const Catalogue catalogue = CurrentCatalogue();
    // The tables' texts, each as the catalogue has it, no Polish letter left.
    for (const auto& [window, name, table] :
         {std::tuple<const QWidget*, const char*, std::span<const ControlText>>{w.form.get(), "Form1", Form1Texts()},
          {w.pomiary, "Form4", Form4Texts()}}) {
        for (const ControlText& t : table) {
            const std::optional<QString> shown = ShownText(*window, name, t);
            if (!shown)
                continue; // a control of the page only
            SCOPED_TRACE(std::string(t.control));
            EXPECT_EQ(shown->toStdString(), catalogue.Text(t.text));
            if (!polish) {
                EXPECT_FALSE(shown->contains(kPolishLetters)) << shown->toStdString();
            }
        }
    }
    EXPECT_EQ(w.ui.Wyczysc1->text(), QString::fromUtf8(c.wyczysc));
    const auto* krok = w.pomiary->findChild<QAbstractButton*>(QStringLiteral("Krok1"));
    EXPECT_EQ(krok->text(), QString::fromUtf8(c.krok));

    // What the model composes: the picture's description, the bars, the
    // table's headings and event names, the clipboard's text.
    const QString description = w.ui.wykres1->accessibleDescription();
    EXPECT_TRUE(description.contains(Separator())) << description.toStdString();
    const QAbstractItemModel* table = w.pomiary->findChild<QTableView*>(QStringLiteral("tabela1"))->model();
    ASSERT_GT(table->rowCount(), 0);
    EXPECT_EQ(table->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8(c.heading));
    QString composed =
        description + table->index(0, 2).data().toString() + w.pomiary->TableText() + w.ui.StaticText1->text();
    for (int column = 0; column < table->columnCount(); ++column)
        composed += table->headerData(column, Qt::Horizontal).toString();
    EXPECT_TRUE(table->index(0, 3).data().toString().contains(Separator()));
    if (!polish) {
        EXPECT_FALSE(composed.contains(kPolishLetters)) << composed.toStdString();
    }
    EXPECT_EQ(w.form->model().Texts().language(), c.language);

    ExpectEveryTextFits(*w.form);
    ExpectEveryTextFits(*w.pomiary);
    // Pictures to look at, where the tester asks for them.
    if (const QString dir = qEnvironmentVariable("KULOMIR_LANGUAGE_SHOTS"); !dir.isEmpty()) {
        const QString code = QString::fromLatin1(LanguageCode(c.language));
        w.form->grab().save(QDir(dir).filePath(QStringLiteral("form1-%1.png").arg(code)));
        w.pomiary->grab().save(QDir(dir).filePath(QStringLiteral("form4-%1.png").arg(code)));
    }
}

// "Pomiary" at its designed size shows every column of the table at once,
// wall bounces among the rows: no sideways scrolling, every number and
// event's name whole in its column, every heading's line within it.
TEST_P(WindowLanguage, EveryColumnOfTheTableIsInViewAtTheDesignedSize) {
    Windows w;
    for (int i = 0; i < 600; ++i)
        w.form->Timer1Timer();
    w.pomiary->resize(w.pomiary->DesignedSize());
    QCoreApplication::processEvents();
    auto* view = w.pomiary->findChild<QTableView*>(QStringLiteral("tabela1"));
    const QAbstractItemModel* table = view->model();
    int walls = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        walls += table->index(r, 12).data().toString().isEmpty() ? 0 : 1;
    ASSERT_GT(walls, 0);
    ASSERT_GT(table->rowCount(), 4);
    const QHeaderView* header = view->horizontalHeader();
    const int inView = view->viewport()->width();
    for (int c = 0; c < table->columnCount(); ++c) {
        SCOPED_TRACE(table->headerData(c, Qt::Horizontal).toString().toStdString());
        // The energy's parts and their note: in the copy and the file only.
        if (static_cast<std::size_t>(c) >= kulomir::kEventNarrowColumns) {
            EXPECT_TRUE(header->isSectionHidden(c));
            continue;
        }
        const int width = header->sectionSize(c);
        EXPECT_LE(header->sectionViewportPosition(c) + width, inView);
        EXPECT_GT(width, 0);
        for (const QString& line : table->headerData(c, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            EXPECT_LE(header->fontMetrics().horizontalAdvance(line), width) << line.toStdString();
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString cell = table->index(r, c).data().toString();
            EXPECT_LT(view->fontMetrics().horizontalAdvance(cell), width) << cell.toStdString();
        }
    }
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    // An event's name is whole in its tooltip too.
    for (int r = 0; r < table->rowCount(); ++r)
        EXPECT_EQ(table->index(r, 2).data(Qt::ToolTipRole).toString(), table->index(r, 2).data().toString());
    if (const QString dir = qEnvironmentVariable("KULOMIR_LANGUAGE_SHOTS"); !dir.isEmpty())
        w.pomiary->grab().save(QDir(dir).filePath(
            QStringLiteral("form4-designed-%1.png").arg(QString::fromLatin1(LanguageCode(GetParam().language)))));
}

// Every cell of the table whole at "Pomiary"'s designed size, at the
// corners of the controls (|v| = 6, masses 1 and 5, e = 0 and 1), where the
// momenta, wall pushes and energies are the largest a run can have
// (-6/-6/5/5: p = -60,00, E = 180,00). Whole is what a person sees: the
// table looks the same whether or not the view may cut a text with an
// ellipsis, in every part of it scrolled into view.
TEST_P(WindowLanguage, EveryCellIsWholeAtTheDesignedSizeForTheLargestNumbers) {
    struct Parameters {
        int v1, v2, m1, m2, e;
    };
    const Parameters corners[] = {{-6, -6, 5, 5, 4}, {6, 6, 5, 5, 4},  {6, -6, 5, 5, 4},
                                  {-6, 6, 5, 1, 4},  {6, -6, 1, 5, 0}, {-6, -6, 1, 1, 0}};
    for (const Parameters& p : corners) {
        SCOPED_TRACE(::testing::Message() << p.v1 << "/" << p.v2 << "/" << p.m1 << "/" << p.m2 << " e " << p.e);
        auto form = std::make_unique<TForm1>();
        Form1Controls ui(form.get());
        ui.suwakv1->setValue(p.v1);
        ui.suwakv2->setValue(p.v2);
        ui.suwakm1->setValue(p.m1);
        ui.suwakm2->setValue(p.m2);
        ui.cbox1->setCurrentIndex(p.e);
        ui.Pomiary1->trigger();
        TForm4* pomiary = form->Form4();
        ui.Start1->trigger();
        form->Timer1.stop();
        for (int i = 0; i < 400; ++i)
            form->Timer1Timer();
        pomiary->resize(pomiary->DesignedSize());
        QCoreApplication::processEvents();
        auto* view = pomiary->findChild<QTableView*>(QStringLiteral("tabela1"));
        ASSERT_GT(view->model()->rowCount(), 0);
        QScrollBar* rows = view->verticalScrollBar();
        for (int at = 0;; at = std::min(at + rows->pageStep(), rows->maximum())) {
            rows->setValue(at);
            view->setTextElideMode(Qt::ElideRight);
            const QImage cut = view->viewport()->grab().toImage();
            view->setTextElideMode(Qt::ElideNone);
            const QImage whole = view->viewport()->grab().toImage();
            view->setTextElideMode(Qt::ElideRight);
            for (int c = 0; c < view->model()->columnCount(); ++c) {
                const QRect strip(view->columnViewportPosition(c), 0, view->columnWidth(c), cut.height());
                EXPECT_TRUE(cut.copy(strip) == whole.copy(strip))
                    << "column " << c << " (" << view->columnWidth(c) << " px) cuts a cell among "
                    << view->model()->index(view->rowAt(0), c).data().toString().toStdString() << " ...";
            }
            if (at == rows->maximum())
                break;
        }
        if (const QString dir = qEnvironmentVariable("KULOMIR_LANGUAGE_SHOTS"); !dir.isEmpty())
            pomiary->grab().save(QDir(dir).filePath(QStringLiteral("form4-v%1-v%2-m%3-m%4-%5.png")
                                                        .arg(p.v1)
                                                        .arg(p.v2)
                                                        .arg(p.m1)
                                                        .arg(p.m2)
                                                        .arg(QString::fromLatin1(LanguageCode(GetParam().language)))));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LanguageCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(LanguageMenu, AChoiceSwitchesBothOpenWindowsAtOnceAndIsRemembered) {
    UseLanguage(Language::Polish);
    QSettings().remove(QStringLiteral("language"));
    Windows w;
    auto* menu = w.form->findChild<QMenu*>(QStringLiteral("Jezyk1"));
    ASSERT_NE(menu, nullptr);
    const QAbstractItemModel* table = w.pomiary->findChild<QTableView*>(QStringLiteral("tabela1"))->model();
    const int rows = table->rowCount();
    for (const LanguageCase& c : {kCases[2], kCases[1], kCases[0]}) {
        SCOPED_TRACE(c.name);
        auto* choice =
            menu->findChild<QAction*>(QStringLiteral("Jezyk_") + QString::fromLatin1(LanguageCode(c.language)));
        ASSERT_NE(choice, nullptr);
        choice->trigger();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(CurrentLanguage(), c.language);
        EXPECT_EQ(RememberedLanguage(), c.language);
        EXPECT_EQ(w.ui.Wyczysc1->text(), QString::fromUtf8(c.wyczysc));
        EXPECT_EQ(w.ui.StaticText1->text(), Tr(TextId::StatusRunning));
        EXPECT_EQ(w.pomiary->findChild<QAbstractButton*>(QStringLiteral("Krok1"))->text(), QString::fromUtf8(c.krok));
        EXPECT_EQ(table->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8(c.heading));
        // The same rows, in the new words and numbers.
        ASSERT_EQ(table->rowCount(), rows);
        EXPECT_TRUE(table->index(0, 3).data().toString().contains(Separator()));
        EXPECT_TRUE(w.ui.wykres1->accessibleDescription().contains(Separator()));
        EXPECT_TRUE(choice->isChecked() || !menu->isVisible());
        // The entry says the same in every language.
        EXPECT_EQ(menu->title(), QString::fromUtf8("Język / Мова / Language"));
    }
    EXPECT_EQ(w.ui.StaticText1->text(), QString::fromUtf8("Aby zmienić parametry najpierw \"Wyczyść\" wykres"));
    QSettings().remove(QStringLiteral("language"));
}

TEST(LanguageMenu, TheRememberedChoiceWinsOverTheSystemsAtTheNextStart) {
    QSettings().remove(QStringLiteral("language"));
    EXPECT_EQ(RememberedLanguage(), std::nullopt);
    EXPECT_EQ(StartUpLanguage(), SystemLanguage());
    for (const Language language : kLanguages) {
        RememberLanguage(language);
        // A new settings object reads the file again, as a new start does.
        EXPECT_EQ(StartUpLanguage(), language);
    }
    QSettings().setValue(QStringLiteral("language"), QStringLiteral("xx"));
    EXPECT_EQ(StartUpLanguage(), SystemLanguage());
    QSettings().remove(QStringLiteral("language"));
}

// What Qt took for a serialised object of an unknown type: a language the
// program does not speak, read without a word on the terminal; the next
// choice is remembered over it and read back by Qt's own INI reader too.
TEST(LanguageMenu, AJunkSettingIsOnlyALanguageTheProgramDoesNotSpeak) {
    QSettings().remove(QStringLiteral("language"));
    const QString path = QSettings().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    for (const char* junk : {"@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x4junk)", "@Variant(junk)"}) {
        SCOPED_TRACE(junk);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[General]\nlanguage=") + junk + "\n");
        file.close();
        EXPECT_EQ(RememberedLanguage(), std::nullopt);
        EXPECT_EQ(StartUpLanguage(), SystemLanguage());
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    }
    RememberLanguage(Language::Ukrainian);
    qInstallMessageHandler(previous);
    EXPECT_EQ(RememberedLanguage(), Language::Ukrainian);
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("language")).toString(), QStringLiteral("uk"));
    QSettings().remove(QStringLiteral("language"));
}

} // namespace
} // namespace kulomir::test
