// "Co się stanie?" in the desktop's "Pomiary": the box, the panel bound to
// the model's prediction view, the verdict said to screen readers, the
// summary saved, and the teacher's link given on the command line.
#include "app/Unit1.h"
#include "app/Unit4.h"
#include "app/app_setup.h"
#include "app/prediction_panel.h"
#include "pomiary_window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kulomir::test {
namespace {

class PredictionWindow : public PomiaryWindow {
  protected:
    QString Text(const char* label) const { return Child<QLabel>(label)->text(); }
    bool Shown(const char* name) const { return Child<QWidget>(name)->isVisibleTo(pomiary); }
    // Ticks until `done`, at most a school lesson of frames.
    template <class Done> void TickUntil(Done done) {
        form->Timer1.stop();
        for (int i = 0; i < 20000 && !done(); ++i)
            form->Timer1Timer();
        ASSERT_TRUE(done());
    }
    void StartAndWaitForTheQuestion() {
        ui.Start1->trigger();
        TickUntil([this] { return Child<QPushButton>("odpowiedz1")->isEnabled(); });
        EXPECT_TRUE(Shown("pytanie1"));
    }
    void WaitForTheVerdict() {
        TickUntil([this] { return !Text("werdykt1").isEmpty(); });
    }
};

TEST_F(PredictionWindow, OffItIsOneSmallBoxThatDoesNotWidenPomiary) {
    auto* box = Child<QCheckBox>("przewiduj1");
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->isVisibleTo(pomiary));
    EXPECT_FALSE(Shown("przewidywanie1"));
    // The box sits in a row narrower than Pomiary's widest one.
    const int least = pomiary->minimumSizeHint().width();
    box->hide();
    EXPECT_EQ(pomiary->minimumSizeHint().width(), least);
    box->show();
    box->click();
    EXPECT_TRUE(Shown("przewidywanie1"));
    EXPECT_TRUE(form->model().Pomiary().prediction.on);
    // Every control of the panel the keyboard reaches, at either level, has
    // a name and a description for screen readers.
    for (const int level : {0, 1}) {
        Child<QComboBox>("poziom1")->setCurrentIndex(level);
        EXPECT_EQ(Shown("predkosci1"), level == 1);
        for (QWidget* w : Child<QWidget>("przewidywanie1")->findChildren<QWidget*>()) {
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(pomiary))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
            EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << w->objectName().toStdString();
        }
    }
    box->click();
    EXPECT_FALSE(Shown("przewidywanie1"));
}

// e = 0.5, equal masses, 4 against -3: by the closed form v1' = 0.5 - 1.75
// = -1.25 and v2' = 0.5 + 1.75 = 2.25; the elastic answer (-3, 4) keeps the
// momentum and breaks the restitution.
TEST_F(PredictionWindow, ALinksLevel2WrongThenRightWithTheKeyboardAndTheScore) {
    form->UseLink("#v1=4&v2=-3&m1=1&m2=1&e=0.5&przewiduj=1&poziom=2");
    EXPECT_TRUE(Child<QCheckBox>("przewiduj1")->isChecked());
    EXPECT_TRUE(Shown("przewidywanie1"));
    EXPECT_FALSE(Child<QComboBox>("poziom1")->isEnabled()) << "the link fixed the level";
    EXPECT_TRUE(Shown("predkosci1"));
    EXPECT_FALSE(Shown("kierunki1"));
    EXPECT_EQ(ui.cbox1->currentIndex(), 2);

    StartAndWaitForTheQuestion();
    EXPECT_EQ(form->model().EventCount(), 0U) << "no \"po\" values before the answer";
    auto* v1 = Child<QLineEdit>("predv1");
    auto* v2 = Child<QLineEdit>("predv2");
    QTest::keyClicks(v1, QStringLiteral("-3"));
    QTest::keyClicks(v2, QStringLiteral("4"));
    QTest::keyClick(v2, Qt::Key_Return);
    EXPECT_FALSE(Child<QPushButton>("odpowiedz1")->isEnabled()) << "Enter answered";
    WaitForTheVerdict();
    const QString wrong = Text("werdykt1");
    EXPECT_TRUE(wrong.startsWith(QStringLiteral("Niestety, nie tak."))) << wrong.toStdString();
    EXPECT_TRUE(wrong.contains(QRegularExpression(QStringLiteral("v1' = -1[.,]25, v2' = 2[.,]25"))))
        << wrong.toStdString();
    EXPECT_TRUE(wrong.contains(QStringLiteral("Nie zgadza się współczynnik restytucji"))) << wrong.toStdString();
    EXPECT_EQ(Text("wynik1"), QStringLiteral("0 z 1"));
    EXPECT_GE(form->model().EventCount(), 1U) << "the collision's row now";
    // Said to screen readers as the events are: the name of mowa1.
    EXPECT_TRUE(ui.mowa1->accessibleName().contains(QStringLiteral("Niestety, nie tak. Twoja odpowiedź")))
        << ui.mowa1->accessibleName().toStdString();

    // Again from Clear, right, with a decimal comma and a point, by the button.
    ui.Wyczysc1->trigger();
    StartAndWaitForTheQuestion();
    v1->setText(QStringLiteral("-1,25"));
    v2->setText(QStringLiteral(" 2.25 "));
    Child<QPushButton>("odpowiedz1")->click();
    WaitForTheVerdict();
    EXPECT_TRUE(Text("werdykt1").startsWith(QStringLiteral("Dobrze!"))) << Text("werdykt1").toStdString();
    EXPECT_EQ(Text("wynik1"), QStringLiteral("1 z 2"));
    EXPECT_TRUE(ui.mowa1->accessibleName().startsWith(QStringLiteral("Dobrze!")) ||
                ui.mowa1->accessibleName().contains(QStringLiteral(" Dobrze!")))
        << ui.mowa1->accessibleName().toStdString();
}

// Mass 1 at 6 on mass 5 at rest, elastic: v1' = (1 - 5) / 6 x 6 = -4 and
// v2' = 2 / 6 x 6 = 2, so ball 1 back left and ball 2 on right.
TEST_F(PredictionWindow, ASeriesSaysWhatItSkipsPlaysLevel1AndSavesItsSummary) {
    form->UseLink("kulomir.html#zadania=6,0,1,5,1;4,-3,1,1;2,0,1,1,1&poziom=1");
    EXPECT_EQ(Text("pominiete1"),
              QStringLiteral("Zadanie 2 pominięte: liczba wartości 4 zamiast 5 (v1, v2, m1, m2, e)."));
    EXPECT_EQ(Text("zadanie1"), QStringLiteral("Zadanie 1 z 3"));
    EXPECT_EQ(ui.suwakv1->value(), 6);
    EXPECT_EQ(ui.suwakm2->value(), 5);
    EXPECT_TRUE(Shown("kierunki1"));
    EXPECT_FALSE(Shown("predkosci1"));
    EXPECT_FALSE(Shown("dalej1"));
    EXPECT_FALSE(Shown("podsumowanieZapisz1"));

    StartAndWaitForTheQuestion();
    Child<QComboBox>("kierunek1")->setCurrentIndex(0);
    Child<QComboBox>("kierunek2")->setCurrentIndex(2);
    Child<QPushButton>("odpowiedz1")->click();
    WaitForTheVerdict();
    EXPECT_TRUE(Text("werdykt1").startsWith(QStringLiteral("Dobrze!"))) << Text("werdykt1").toStdString();
    EXPECT_EQ(Text("wynik1"), QStringLiteral("1 z 1"));
    ASSERT_TRUE(Shown("dalej1"));
    EXPECT_FALSE(Shown("podsumowanieZapisz1")) << "the summary comes at the series' end";
    Child<QPushButton>("dalej1")->click();
    EXPECT_EQ(Text("zadanie1"), QStringLiteral("Zadanie 3 z 3"));
    EXPECT_EQ(ui.suwakv1->value(), 2);
    EXPECT_EQ(ui.suwakm2->value(), 1);
    EXPECT_TRUE(Text("werdykt1").isEmpty());

    // 2 at 1 on 1 at rest, elastic: they swap, ball 1 stops; said wrongly.
    StartAndWaitForTheQuestion();
    Child<QComboBox>("kierunek1")->setCurrentIndex(2);
    Child<QComboBox>("kierunek2")->setCurrentIndex(2);
    Child<QPushButton>("odpowiedz1")->click();
    WaitForTheVerdict();
    EXPECT_TRUE(Text("werdykt1").startsWith(QStringLiteral("Niestety, nie tak."))) << Text("werdykt1").toStdString();
    EXPECT_EQ(Text("wynik1"), QStringLiteral("1 z 2"));
    EXPECT_FALSE(Shown("dalej1"));
    ASSERT_TRUE(Shown("podsumowanieZapisz1"));
    ASSERT_TRUE(Shown("podsumowanieKopiuj1"));

    // The summary as saved: the byte order mark, a heading and one row per
    // answer, whole or not at all.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("przewidywania.csv"));
    auto* panel = pomiary->findChild<TPredictionPanel*>(QStringLiteral("przewidywanie1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->SaveSummary(path), QString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bytes, QByteArray::fromStdString(form->model().PredictionSummaryText(true)));
    const QList<QByteArray> lines = bytes.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("1;") || lines[1].startsWith("1,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("3;") || lines[2].startsWith("3,")) << lines[2].toStdString();
    EXPECT_NE(panel->SaveSummary(dir.filePath(QStringLiteral("no/such/folder/p.csv"))), QString());
    // Copied: the same rows, tab-separated.
    Child<QPushButton>("podsumowanieKopiuj1")->click();
    const QStringList copied = QGuiApplication::clipboard()->text().trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(copied.size(), 3);
    EXPECT_TRUE(copied[2].startsWith(QStringLiteral("3\t"))) << copied[2].toStdString();
}

TEST(LinkOption, TakesTheFirstLinkAfterItsOption) {
    const auto link = [](std::initializer_list<const char*> words) {
        QStringList arguments;
        for (const char* word : words)
            arguments << QString::fromUtf8(word);
        return LinkOption(arguments);
    };
    EXPECT_EQ(link({"kulomir", "--link", "#v1=2&zadania=1,1,1,1,1"}), "#v1=2&zadania=1,1,1,1,1");
    EXPECT_EQ(link({"kulomir", "--link=#v1=2", "--link", "#v1=3"}), "#v1=2");
    EXPECT_EQ(link({"kulomir", "--link", "#m1=ż"}), "#m1=\xC5\xBC");
    EXPECT_EQ(link({"kulomir", "--link"}), std::nullopt);
    EXPECT_EQ(link({"kulomir", "#v1=2"}), std::nullopt);
    EXPECT_EQ(link({"--link", "#v1=2"}), std::nullopt) << "the program's own name is not an option";
}

} // namespace
} // namespace kulomir::test
