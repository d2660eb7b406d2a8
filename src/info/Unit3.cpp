// The description window: its text, built run by run when the window is
// created, and the link label to the author's web page.
#include "info/Unit3.h"
#include "ui_Unit3.h"

#include "info/homepage.h"
#include "info/info_window.h"
#include "paint/canvas.h"
#include "paint/fonts.h"

#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

namespace kulomir {

namespace {

constexpr int kCentralEuropeanCharset = 238;
constexpr int kTextPointSize = 10;

void OpenInBrowser(const QUrl& url) { QDesktopServices::openUrl(url); }

} // namespace

Tform3::Tform3(QWidget* owner, UrlOpener openUrl)
    : QDialog(owner), ui(std::make_unique<Ui::Tform3>()),
      openUrl_(openUrl ? std::move(openUrl) : UrlOpener(OpenInBrowser)) {
    InstallFontSubstitutions();
    ui->setupUi(this);
    SetUpInfoWindow(*this, owner);
    ui->Label2->setText(HomepageUrl());
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // Kept on purpose: the handler named Label1Click answers Label2, the
    // label that shows the address.
    connect(ui->Label2, &ClickLabel::clicked, this, &Tform3::Label1Click);
    FormCreate();
    // The filling pushed the view's own caret to the end of the text; the
    // reader starts at the top.
    ui->RichEdit1->moveCursor(QTextCursor::Start);
}

Tform3::~Tform3() = default;

void Tform3::FormCreate() {
    caret_ = QTextCursor(ui->RichEdit1->document());
    selFormat_ = QTextCharFormat();

    SetSelFont(kCentralEuropeanCharset, QStringLiteral("Times New Roman"), kTextPointSize);
    InsertRun(QString());

    // "Termin " keeps the view's own text colour: no colour is set before it.
    InsertRun(QStringLiteral("Termin "));
    SetSelFormat(clBlue, fsItalic);
    InsertRun(QStringLiteral("zderzenia "));
    SetSelFormat(clBlack, 0);
    InsertRun(QStringLiteral("obejmuje w fizyce szeroką klasę zjawisk. "));
    InsertRun(QStringLiteral("Do tej kategorii zaliczamy na przykład zderzenia kul bilardowych "));
    InsertRun(QStringLiteral("czy uderzenia piłki o ścianę. "));
    InsertRun(QStringLiteral("Cechą charakterystyczną tych wszystkich zjawisk jest występowanie "));
    InsertRun(QStringLiteral("sił impulsowych, to jest sił działających przez bardzo krótki czas. "));
    InsertRun(QStringLiteral("Właśnie ze względu na krótki czas działania nie możemy na ogół zmierzyć "));
    InsertRun(QStringLiteral("sił działających podczas zderzenia. Wiemy jednak, że musi być spełniona "));
    InsertRun(QStringLiteral("zasada zachowania pędu oraz zasada zachowania energii całkowitej. "));
    InsertRun(QStringLiteral("Wobec tego nawet nie znając szczegółów oddziaływania można, stosując te "));
    InsertRun(QStringLiteral("zasady, przewidzieć wynik zderzenia."));

    AddLine(QStringLiteral("Program pozwala prześledzić wynik zderzenia dwu kul "));
    InsertRun(QStringLiteral("poruszających się wzdłuż linii łączącej ich środki (zderzenia centralne "));
    InsertRun(QStringLiteral("- jednowymiarowe.) W programie, za pomocą odpowiednich "));
    SetSelFormat(clBlue, fsItalic);
    InsertRun(QStringLiteral("suwaków "));
    SetSelFormat(clBlack, 0);
    InsertRun(QStringLiteral("można zmieniać "));
    InsertRun(QStringLiteral("zarówno "));
    SetSelFormat(clRed, 0);
    InsertRun(QStringLiteral("prędkości początkowe obu kul jak i ich masy."));
    SetSelFormat(clBlack, 0);

    AddLine(QStringLiteral("Można też zmieniać "));
    SetSelFormat(clRed, 0);
    InsertRun(QStringLiteral(" współczynnik restytucji. "));
    SetSelFormat(clBlack, 0);
    InsertRun(QStringLiteral("Jest to empiryczny parametr wyrażający stosunek prędkości względnych ciał "));
    InsertRun(QStringLiteral(" po zderzeniu i przed zderzeniem. Dla zderzen sprężystych parametr ten "));
    InsertRun(QStringLiteral("przyjmuje wartość 1, a dla zderzen całkowicie niesprężystych jest równy 0. "));

    AddLine(QStringLiteral("Polecenie "));
    SetSelFormat(clBlue, fsItalic);
    InsertRun(QStringLiteral("Start, "));
    SetSelFormat(clBlack, 0);
    InsertRun(QStringLiteral("uruchamia program, a polecenie "));
    SetSelFormat(clBlue, fsItalic);
    InsertRun(QStringLiteral("Stop "));
    SetSelFormat(clBlack, 0);
    InsertRun(QStringLiteral("pozwala zatrzymać program w dowolnej chwili. "));
    InsertRun(QStringLiteral("Polecenie "));
    SetSelFormat(clBlue, fsItalic);
    InsertRun(QStringLiteral("Start "));
    SetSelFormat(clBlack, 0);
    InsertRun(QStringLiteral("ponownie uruchamia animację. "));
    InsertRun(QStringLiteral("Polecenie "));
    SetSelFormat(clBlue, fsItalic);
    InsertRun(QStringLiteral("Wyczyść "));
    SetSelFormat(clBlack, 0);
    InsertRun(QStringLiteral("resetuje program do sytuacji początkowej. "));

    AddLine(QStringLiteral("Więcej na temat zderzen możesz dowiedzieć się "));
    InsertRun(QStringLiteral("z wykładu 10 w notatkach autora do wykładów z fizyki, "
                             "dostępnych na stronie internetowej "));
    // The address is only formatted like a link; the label below opens it.
    SetSelFormat(clBlue, fsUnderline);
    InsertRun(HomepageUrl());
    SetSelFormat(clBlack, 0);
    InsertRun(QStringLiteral("."));
}

void Tform3::Label1Click() { openUrl_(QUrl(HomepageUrl(), QUrl::StrictMode)); }

void Tform3::SetSelFormat(TColor color, TFontStyles style) {
    selFormat_.setForeground(ToQColor(color));
    selFormat_.setFontWeight((style & fsBold) != 0 ? QFont::Bold : QFont::Normal);
    selFormat_.setFontItalic((style & fsItalic) != 0);
    selFormat_.setFontUnderline((style & fsUnderline) != 0);
}

void Tform3::SetSelFont(int charset, const QString& fontName, int size) {
    static_cast<void>(charset);
    selFormat_.setFontFamilies(QStringList{fontName});
    QFont viewFont = ui->RichEdit1->font();
    viewFont.setPointSize(size);
    ui->RichEdit1->setFont(viewFont);
    // The view's font size is the text's size: every run carries it.
    selFormat_.setFontPointSize(size);
}

void Tform3::InsertRun(const QString& text) { caret_.insertText(text, selFormat_); }

void Tform3::AddLine(const QString& text) {
    caret_.movePosition(QTextCursor::End);
    caret_.insertBlock(caret_.blockFormat(), selFormat_);
    caret_.insertText(text, selFormat_);
}

void Opisprogramu(QWidget* owner) {
    // QPointer: should the owner go away during the modal loop, it takes the
    // window with it and there is nothing left to delete here.
    QPointer<Tform3> form3 = new Tform3(owner);
    form3->exec();
    delete form3;
}

} // namespace kulomir
