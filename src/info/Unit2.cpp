// The about window: its layout, and its texts from the core.
#include "info/Unit2.h"
#include "ui_Unit2.h"

#include "info/info_window.h"
#include "lang/tr.h"
#include "paint/fonts.h"

#include <QPointer>
#include <QStringList>

namespace kulomir {

Tform2::Tform2(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::Tform2>()) {
    InstallFontSubstitutions();
    ui->setupUi(this);
    SetUpInfoWindow(*this, owner);
    ApplyTexts(*this, Form2Texts());
    QStringList terms;
    for (TextId line : TermsOfUse())
        terms << Tr(line);
    ui->Memo1->setPlainText(terms.join(QLatin1Char('\n')));
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

Tform2::~Tform2() = default;

void Oprogramie(QWidget* owner) {
    // QPointer: should the owner go away during the modal loop, it takes the
    // window with it and there is nothing left to delete here.
    QPointer<Tform2> form2 = new Tform2(owner);
    form2->exec();
    delete form2;
}

} // namespace kulomir
