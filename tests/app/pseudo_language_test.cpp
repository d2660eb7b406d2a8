// Every text a person can see or hear comes from the program's catalogue. A
// pseudo-language marks each translated text as ⟦...⟧; with it, the main
// window, "Pomiary" after a run with events and both information windows are read back (captions, menus, hints, names
// for screen readers, the boxes' entries, the table's headings and cells, the status line, the description's text), and
// nothing may be left that is not inside a mark but for numbers, symbols, the program's name and the language menu,
// which is the same in every language on purpose.
#include "app/Unit1.h"
#include "app/Unit4.h"
#include "core/catalogue.h"
#include "core/texts.h"
#include "form1_controls.h"
#include "lang/tr.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kulomir::test {
namespace {

// Marks every text of the program's context; Qt's own texts pass through.
class PseudoTranslator : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArrayView(context) != QByteArrayView(kTextContext.data(), static_cast<qsizetype>(kTextContext.size())))
            return {};
        return QStringLiteral("⟦") + QString::fromUtf8(source) + QStringLiteral("⟧");
    }
};

// What is left of a text when every marked part is taken out, innermost
// first (a marked text may hold another, as a unit inside a sentence).
QString Unmarked(QString text) {
    static const QRegularExpression marked(QStringLiteral("⟦[^⟦⟧]*⟧"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(marked);
    }
    return text;
}

// A word of two letters or more outside every mark is a text left out of
// the catalogue: "v1", "m2", "e", "Δp", numbers and a web address pass.
QStringList WordsLeft(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    static const QRegularExpression address(QStringLiteral("https?://\\S*"));
    QString rest = Unmarked(text);
    rest.remove(address);
    rest.remove(QStringLiteral("Δp"));
    rest.remove(QString::fromUtf8(kLanguageMenuCaption.data(), static_cast<qsizetype>(kLanguageMenuCaption.size())));
    for (const Language language : kLanguages) {
        const std::string_view name = LanguageOwnName(language);
        rest.remove(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    rest.remove(QStringLiteral("Kulomir"));
    QStringList words;
    for (auto it = word.globalMatch(rest); it.hasNext();)
        words << it.next().captured();
    return words;
}

struct Seen {
    QString where;
    QString text;
};

void AddMenu(std::vector<Seen>& out, const QString& where, const QMenu& menu);

void AddAction(std::vector<Seen>& out, const QString& where, const QAction& action) {
    const QString at = where + QLatin1Char('/') + action.objectName();
    out.push_back({at, action.text()});
    if (action.toolTip() != QString(action.text()).remove(QLatin1Char('&')))
        out.push_back({at + QStringLiteral(" hint"), action.toolTip()});
    if (const QMenu* menu = action.menu())
        AddMenu(out, at, *menu);
}

void AddMenu(std::vector<Seen>& out, const QString& where, const QMenu& menu) {
    out.push_back({where + QStringLiteral(" title"), menu.title()});
    for (const QAction* action : menu.actions())
        AddAction(out, where, *action);
}

// Every text the window shows or gives to a screen reader.
std::vector<Seen> TextsOf(const QWidget& window) {
    std::vector<Seen> out;
    const QString name = window.objectName();
    out.push_back({name + QStringLiteral(" title"), window.windowTitle()});
    QList<const QWidget*> widgets{&window};
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (w->window() == &window)
            widgets << w;
    for (const QWidget* w : widgets) {
        const QString at = name + QLatin1Char('/') + w->objectName();
        out.push_back({at + QStringLiteral(" name"), w->accessibleName()});
        out.push_back({at + QStringLiteral(" description"), w->accessibleDescription()});
        out.push_back({at + QStringLiteral(" hint"), w->toolTip()});
        if (const auto* label = qobject_cast<const QLabel*>(w))
            out.push_back({at, label->text()});
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            out.push_back({at, button->text()});
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            out.push_back({at, group->title()});
        else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < box->count(); ++i)
                out.push_back({at + QStringLiteral(" entry"), box->itemText(i)});
        } else if (const auto* edit = qobject_cast<const QTextEdit*>(w))
            out.push_back({at, edit->toPlainText()});
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
            out.push_back({at, plain->toPlainText()});
        else if (const auto* table = qobject_cast<const QTableView*>(w)) {
            const QAbstractItemModel* model = table->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                out.push_back({at + QStringLiteral(" heading"), model->headerData(c, Qt::Horizontal).toString()});
                for (int r = 0; r < model->rowCount(); ++r) {
                    out.push_back({at + QStringLiteral(" cell"), model->index(r, c).data().toString()});
                    out.push_back(
                        {at + QStringLiteral(" cell hint"), model->index(r, c).data(Qt::ToolTipRole).toString()});
                }
            }
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
            for (const QAction* action : bar->actions())
                AddAction(out, at, *action);
        }
    }
    return out;
}

void ExpectAllMarked(const std::vector<Seen>& texts) {
    for (const Seen& seen : texts) {
        const QStringList left = WordsLeft(seen.text);
        EXPECT_TRUE(left.isEmpty()) << seen.where.toStdString() << ": \"" << seen.text.toStdString() << "\" leaves "
                                    << left.join(QLatin1Char(' ')).toStdString();
    }
}

class PseudoLanguage : public ::testing::Test {
  protected:
    void SetUp() override {
        // English loads the program's translator; the pseudo one, installed
        // after it, is asked first.
        UseLanguage(Language::English);
        pseudo_ = std::make_unique<PseudoTranslator>();
        QCoreApplication::installTranslator(pseudo_.get());
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(pseudo_.get());
        UseLanguage(Language::Polish);
    }
    std::unique_ptr<PseudoTranslator> pseudo_;
};

TEST_F(PseudoLanguage, TheMarksThemselvesAreFound) {
    // The check finds a text left out, and passes what it must pass.
    EXPECT_EQ(WordsLeft(QStringLiteral("⟦Takt⟧ 65: ⟦zderzenie⟧, Δp = -4,50 ⟦j.p.⟧")), QStringList());
    EXPECT_EQ(WordsLeft(QStringLiteral("⟦Czas [⟦j.t.⟧]⟧ v1 = 4,00; m2 = 1")), QStringList());
    EXPECT_EQ(WordsLeft(QStringLiteral("⟦Pomiary⟧ Stop")), QStringList{QStringLiteral("Stop")});
    const QString start = Tr(TextId::Start1);
    EXPECT_TRUE(start.startsWith(QStringLiteral("⟦")) && start.endsWith(QStringLiteral("⟧"))) << start.toStdString();
}

TEST_F(PseudoLanguage, EveryTextOfTheWindowsIsTheCatalogues) {
    auto form = std::make_unique<TForm1>();
    Form1Controls ui{form.get()};
    ui.Pomiary1->trigger();
    TForm4* pomiary = form->Form4();
    ASSERT_NE(pomiary, nullptr);
    // A run with a collision and wall bounces in the table.
    ui.Start1->trigger();
    form->Timer1.stop();
    for (int i = 0; i < 200; ++i)
        form->Timer1Timer();
    ASSERT_GT(form->model().EventCount(), 1U);
    form->Stop11Click();

    std::vector<Seen> texts = TextsOf(*form);
    const std::vector<Seen> more = TextsOf(*pomiary);
    texts.insert(texts.end(), more.begin(), more.end());
    // The status line and the picture's description, after a command each.
    texts.push_back({QStringLiteral("status"), ui.StaticText1->text()});
    texts.push_back({QStringLiteral("picture"), QString::fromStdString(form->model().View().pictureDescription)});
    texts.push_back({QStringLiteral("clipboard"), pomiary->TableText()});
    ExpectAllMarked(texts);

    // The information windows, each read while its modal loop runs.
    for (QAction* open : {ui.Opisprogramu1, ui.Oprogramie1}) {
        SCOPED_TRACE(open->objectName().toStdString());
        std::vector<Seen> info;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (window == nullptr)
                return;
            poll.stop();
            info = TextsOf(*window);
            window->close();
        });
        poll.start(5);
        open->trigger();
        ASSERT_FALSE(info.empty());
        ExpectAllMarked(info);
    }
}

} // namespace
} // namespace kulomir::test
