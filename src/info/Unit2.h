// The about window "O programie": the program's name and subject, its terms
// of use and the author's copyright line, in the program's language. Its
// layout places them; it has no behaviour beyond closing.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Tform2;
}

namespace kulomir {

class Tform2 : public QDialog {
    Q_OBJECT

  public:
    explicit Tform2(QWidget* owner = nullptr);
    ~Tform2() override;

  private:
    std::unique_ptr<Ui::Tform2> ui;
};

// The menu command "O programie": a fresh about window, owned by owner,
// shown modally and destroyed when it closes.
void Oprogramie(QWidget* owner);

} // namespace kulomir
