// The description window: its text, replayed run by run from the core's
// calls when the window is created, and the link label to the author's web
// page.
#include "info/Unit3.h"
#include "ui_Unit3.h"

#include "info/homepage.h"
#include "info/info_window.h"
#include "lang/tr.h"
#include "paint/canvas.h"
#include "paint/fonts.h"

#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

namespace kulomir {

namespace {

void OpenInBrowser(const QUrl& url) { QDesktopServices::openUrl(url); }

} // namespace

Tform3::Tform3(QWidget* owner, UrlOpener openUrl)
    : QDialog(owner), ui(std::make_unique<Ui::Tform3>()),
      openUrl_(openUrl ? std::move(openUrl) : UrlOpener(OpenInBrowser)) {
    InstallFontSubstitutions();
    ui->setupUi(this);
    SetUpInfoWindow(*this, owner);
    ApplyTexts(*this, Form3Texts());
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
    for (const RichTextCall& call : DescriptionCalls()) {
        switch (call.op) {
        case RichTextOp::SetSelFont:
            SetSelFont(call.charset, QString::fromUtf8(call.face.data(), call.face.size()), call.size);
            break;
        case RichTextOp::SetSelFormat:
            SetSelFormat(call.color, call.style);
            break;
        case RichTextOp::InsertRun:
            InsertRun(call.text ? Tr(*call.text) : QString());
            break;
        case RichTextOp::InsertAddress:
            InsertRun(HomepageUrl());
            break;
        case RichTextOp::AddLine:
            AddLine(call.text ? Tr(*call.text) : QString());
            break;
        }
    }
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
