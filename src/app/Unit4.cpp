// The "Pomiary" window's controls and what it shows.
#include "app/Unit4.h"

#include "ui_Unit4.h"

#include "app/measure_bar.h"
#include "app/window_texts.h"
#include "paint/canvas.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QSaveFile>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSizePolicy>

namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

} // namespace

TForm4::TForm4(QWidget* owner, const kulomir::MainWindowModel& model)
    : QWidget(owner, Qt::Window), ui(std::make_unique<Ui::TForm4>()), model_(model) {
    ui->setupUi(this);
    kulomir::ApplyTexts(*this, "Form4", kulomir::Form4Texts());
    // Before the box is connected: its first entry would count as a change.
    for (const kulomir::TextId entry : kulomir::kTempoEntries)
        ui->tempo1->addItem(kulomir::Tr(entry));
    const QColor red = kulomir::ToQColor(kulomir::clRed);
    const QColor blue = kulomir::ToQColor(kulomir::clBlue);
    const QColor black = kulomir::ToQColor(kulomir::clBlack);
    const struct {
        kulomir::TMeasureBar* bar;
        QColor color;
        bool isSigned;
    } bars[] = {{ui->pasek1, red, true},  {ui->pasek2, blue, true},  {ui->pasek3, black, true},
                {ui->pasek4, red, false}, {ui->pasek5, blue, false}, {ui->pasek6, black, false}};
    for (const auto& b : bars) {
        b.bar->setColor(b.color);
        b.bar->setSigned(b.isSigned);
    }

    ShowHeadings();
    ui->tabela1->verticalHeader()->setVisible(false);
    ui->tabela1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The wall's push keeps its line while there is none to show, so that
    // the table does not move when the first one comes.
    QSizePolicy keepRoom = ui->pchniecie1->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    ui->pchniecie1->setSizePolicy(keepRoom);
    ui->pchniecie1->setMinimumHeight(ui->pchniecie1->fontMetrics().height());
    ui->pchniecie1->hide();
    // The energy group keeps a line as high below its captions, so that the
    // two groups' bars stay of one height.
    // (An empty row of a grid gets no spacing above it.)
    ui->grupaEnergii1Layout->setRowMinimumHeight(2, ui->pchniecie1->minimumHeight() +
                                                        ui->grupaPedu1Layout->verticalSpacing());

    connect(ui->tempo1, &QComboBox::currentIndexChanged, this, &TForm4::tempoChanged);
    connect(ui->Krok1, &QPushButton::clicked, this, &TForm4::krokRequested);
    connect(ui->zatrzymaj1, &QCheckBox::toggled, this, &TForm4::stopAtCollisionToggled);
    connect(ui->srodek1, &QCheckBox::toggled, this, &TForm4::centreOfMassToggled);
    connect(ui->bezScian1, &QCheckBox::toggled, this, &TForm4::noWallsToggled);
    connect(ui->Kopiuj1, &QPushButton::clicked, this, &TForm4::Kopiuj1Click);
    connect(ui->ZapiszCSV1, &QPushButton::clicked, this, &TForm4::ZapiszCSV1Click);
    // A companion window closes with Escape, as a dialog does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    ui->tempo1->setFocus();
}

TForm4::~TForm4() = default;

void TForm4::ShowHeadings() {
    QStringList headings;
    for (const std::string& heading : kulomir::EventTableHeadings(model_.Texts()))
        headings << FromStd(heading);
    ui->tabela1->setColumnCount(static_cast<int>(headings.size()));
    ui->tabela1->setHorizontalHeaderLabels(headings);
}

void TForm4::LanguageChanged() {
    kulomir::ApplyTexts(*this, "Form4", kulomir::Form4Texts());
    {
        const QSignalBlocker tempo(ui->tempo1);
        int i = 0;
        for (const kulomir::TextId entry : kulomir::kTempoEntries)
            ui->tempo1->setItemText(i++, kulomir::Tr(entry));
    }
    ShowHeadings();
    // Every row and bar again, in the model's new words and numbers.
    shown_.reset();
    runShown_ = -1;
    Apply();
}

void TForm4::Apply() {
    const kulomir::PomiaryView view = model_.Pomiary();
    const std::size_t rows = model_.EventCount();
    const long long run = model_.Record().Resets();
    // A box the model did not follow (Bez ścian while the run may not
    // change) is set back even when the view stayed the same.
    const bool boxesAsShown = ui->bezScian1->isChecked() == view.noWalls;
    if (shown_ && view == *shown_ && rows == rowsShown_ && run == runShown_ && boxesAsShown)
        return;
    kulomir::TMeasureBar* const bars[] = {ui->pasek1, ui->pasek2, ui->pasek3, ui->pasek4, ui->pasek5, ui->pasek6};
    for (std::size_t i = 0; i < view.bars.size(); ++i)
        bars[i]->setValue(view.bars[i].value, view.bars[i].scale, FromStd(view.bars[i].text));
    ui->Krok1->setEnabled(view.krokEnabled);
    {
        // The options as the model holds them, without handing them back.
        const QSignalBlocker tempo(ui->tempo1);
        const QSignalBlocker stop(ui->zatrzymaj1);
        const QSignalBlocker centre(ui->srodek1);
        const QSignalBlocker noWalls(ui->bezScian1);
        ui->tempo1->setCurrentIndex(view.tempoEntry);
        ui->zatrzymaj1->setChecked(view.stopAtCollision);
        ui->srodek1->setChecked(view.centreOfMass);
        ui->bezScian1->setChecked(view.noWalls);
    }
    ui->bezScian1->setEnabled(view.noWallsEnabled);
    ShowWallPush(view.wallPush);
    shown_ = view;

    if (run != runShown_) {
        // A new run since the rows were shown: start the table again.
        ui->tabela1->setRowCount(0);
        rowsShown_ = 0;
        runShown_ = run;
    }
    if (rows == rowsShown_)
        return;
    for (; rowsShown_ < rows; ++rowsShown_)
        AppendRow(model_.EventCells(rowsShown_));
    ui->tabela1->scrollToBottom(); // the newest row stays in view
}

void TForm4::AppendRow(const std::vector<std::string>& cells) {
    const int r = ui->tabela1->rowCount();
    ui->tabela1->insertRow(r);
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        auto* item = new QTableWidgetItem(FromStd(cells[static_cast<std::size_t>(c)]));
        if (c != 2) // numbers to the right, the event's name to the left
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui->tabela1->setItem(r, c, item);
    }
}

void TForm4::ShowWallPush(const kulomir::WallPushView& push) {
    if (shown_ && push == shown_->wallPush)
        return;
    const QString text = FromStd(push.text);
    ui->pchniecie1->setText(text);
    // Screen readers get the control's name, and the push as its description.
    ui->pchniecie1->setAccessibleDescription(text);
    ui->pchniecie1->setVisible(push.shown);
}

QString TForm4::TableText() const { return FromStd(model_.EventTableText()); }

void TForm4::Kopiuj1Click() { QGuiApplication::clipboard()->setText(TableText()); }

QString TForm4::SaveEventCsv(const QString& path) const {
    const std::string text = model_.EventCsvText();
    // Written to a temporary file beside the target and renamed over it
    // only when everything was written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

void TForm4::ZapiszCSV1Click() {
    // The file dialog asks before it lets an existing file be chosen.
    using kulomir::TextId;
    using kulomir::Tr;
    const QString path = QFileDialog::getSaveFileName(this, Tr(TextId::SaveDialogTitle), Tr(TextId::SaveFileName),
                                                      Tr(TextId::SaveFilter));
    if (path.isEmpty())
        return;
    const QString error = SaveEventCsv(path);
    // %1 the file, %2 the system's reason, filled in one pass.
    if (!error.isEmpty())
        QMessageBox::warning(this, Tr(TextId::SaveDialogTitle), Tr(TextId::SaveFailed).arg(path, error));
}
