// The description window "Opis programu": a formatted text on collisions and
// on the program's commands, built run by run from the core's calls in the
// program's language, and a link label that opens the author's web page in
// the user's browser.
#pragma once

#include "model/description.h"

#include <QDialog>
#include <QTextCharFormat>
#include <QTextCursor>

#include <functional>
#include <memory>

class QUrl;

namespace Ui {
class Tform3;
}

namespace kulomir {

class Tform3 : public QDialog {
    Q_OBJECT

  public:
    // Asks the desktop to open a web address; the program does not look at
    // the result.
    using UrlOpener = std::function<void(const QUrl&)>;

    // Builds the window and its text. Without an opener the address goes to
    // the desktop's default browser (QDesktopServices::openUrl).
    explicit Tform3(QWidget* owner = nullptr, UrlOpener openUrl = {});
    ~Tform3() override;

  private:
    void FormCreate();
    void Label1Click();

    // The format of the text inserted next at the caret: colour (0x00BBGGRR)
    // and style.
    void SetSelFormat(TColor color, TFontStyles style);
    // The face of the text inserted next, and the size of the view's font
    // [pt]. The character set is that of the program's classic layouts;
    // Qt's text is Unicode throughout, so there is nothing to switch.
    void SetSelFont(int charset, const QString& fontName, int size);
    // Inserts text at the caret in the current format; the caret ends after it.
    void InsertRun(const QString& text);
    // Starts a new paragraph at the end of the text with text as its first
    // run, in the current format; the caret ends after it.
    void AddLine(const QString& text);

    std::unique_ptr<Ui::Tform3> ui;
    UrlOpener openUrl_;
    QTextCursor caret_;
    QTextCharFormat selFormat_; // the format at the caret
};

// The menu command "Opis programu": a fresh description window, owned by
// owner, shown modally and destroyed when it closes.
void Opisprogramu(QWidget* owner);

} // namespace kulomir
