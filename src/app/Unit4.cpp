// The "Pomiary" window's controls and what it shows.
#include "app/Unit4.h"

#include "ui_Unit4.h"

#include "app/measure_bar.h"
#include "paint/canvas.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QSaveFile>
#include <QShortcut>
#include <QSignalBlocker>

namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

} // namespace

TForm4::TForm4(QWidget* owner) : QWidget(owner, Qt::Window), ui(std::make_unique<Ui::TForm4>()) {
    ui->setupUi(this);
    ui->jednostki1->setText(FromStd(std::string(kulomir::UnitsNote())));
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

    QStringList headings;
    for (const std::string& heading : kulomir::EventTableHeadings())
        headings << FromStd(heading);
    ui->tabela1->setColumnCount(static_cast<int>(headings.size()));
    ui->tabela1->setHorizontalHeaderLabels(headings);
    ui->tabela1->verticalHeader()->setVisible(false);
    ui->tabela1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    connect(ui->tempo1, &QComboBox::currentIndexChanged, this, &TForm4::tempoChanged);
    connect(ui->Krok1, &QPushButton::clicked, this, &TForm4::krokRequested);
    connect(ui->zatrzymaj1, &QCheckBox::toggled, this, &TForm4::stopAtCollisionToggled);
    connect(ui->srodek1, &QCheckBox::toggled, this, &TForm4::centreOfMassToggled);
    connect(ui->Kopiuj1, &QPushButton::clicked, this, &TForm4::Kopiuj1Click);
    connect(ui->ZapiszCSV1, &QPushButton::clicked, this, &TForm4::ZapiszCSV1Click);
    // A companion window closes with Escape, as a dialog does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    ui->tempo1->setFocus();
}

TForm4::~TForm4() = default;

void TForm4::UpdateFrom(const kulomir::TSimState& s, const kulomir::RunRecord& record, bool timerActive,
                        const QString& decimalSeparator) {
    record_ = &record;
    const Shown now{s.v1,
                    s.v2,
                    s.m1,
                    s.m2,
                    s.vscale,
                    record.Scales().momentum,
                    record.Scales().energy,
                    timerActive,
                    decimalSeparator};
    if (shownValid_ && now == shown_ && record.Rows().size() == rowsShown_ && record.Resets() == runShown_)
        return;
    shown_ = now;
    shownValid_ = true;
    vscale_ = s.vscale;
    decimalSeparator_ = decimalSeparator;
    const std::string separator = decimalSeparator.toStdString();
    const kulomir::Measurements m = kulomir::MeasurementsOf(s);
    const kulomir::BarScales scales = record.Scales();
    const auto show = [&](kulomir::TMeasureBar* bar, double value, double scale) {
        bar->setValue(value, scale, FromStd(kulomir::PictureNumber(value, separator)));
    };
    show(ui->pasek1, m.p1, scales.momentum);
    show(ui->pasek2, m.p2, scales.momentum);
    show(ui->pasek3, m.p, scales.momentum);
    show(ui->pasek4, m.ke1, scales.energy);
    show(ui->pasek5, m.ke2, scales.energy);
    show(ui->pasek6, m.ke, scales.energy);
    ui->Krok1->setEnabled(!timerActive);

    const std::vector<kulomir::EventRow>& rows = record.Rows();
    if (record.Resets() != runShown_) {
        // A new run since the rows were shown: start the table again.
        ui->tabela1->setRowCount(0);
        rowsShown_ = 0;
        runShown_ = record.Resets();
    }
    if (rows.size() == rowsShown_)
        return;
    for (; rowsShown_ < rows.size(); ++rowsShown_)
        AppendRow(rows[rowsShown_]);
    ui->tabela1->scrollToBottom(); // the newest row stays in view
}

void TForm4::AppendRow(const kulomir::EventRow& row) {
    const int r = ui->tabela1->rowCount();
    ui->tabela1->insertRow(r);
    const std::vector<std::string> cells = kulomir::EventTableCells(row, vscale_, decimalSeparator_.toStdString());
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        auto* item = new QTableWidgetItem(FromStd(cells[static_cast<std::size_t>(c)]));
        if (c != 2) // numbers to the right, the event's name to the left
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui->tabela1->setItem(r, c, item);
    }
}

void TForm4::SetOptions(int tempoIndex, bool stopAtCollision, bool centreOfMass) {
    const QSignalBlocker tempo(ui->tempo1);
    const QSignalBlocker stop(ui->zatrzymaj1);
    const QSignalBlocker centre(ui->srodek1);
    ui->tempo1->setCurrentIndex(tempoIndex);
    ui->zatrzymaj1->setChecked(stopAtCollision);
    ui->srodek1->setChecked(centreOfMass);
}

QString TForm4::TableText() const {
    if (record_ == nullptr)
        return {};
    return FromStd(kulomir::EventTableText(record_->Rows(), vscale_, decimalSeparator_.toStdString()));
}

void TForm4::Kopiuj1Click() { QGuiApplication::clipboard()->setText(TableText()); }

QString TForm4::SaveEventLog(const QString& path) const {
    const std::string text =
        kulomir::EventLogText(record_ != nullptr ? record_->Rows() : std::vector<kulomir::EventRow>{});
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
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Zapisz CSV"), QStringLiteral("zdarzenia.csv"), QStringLiteral("Pliki CSV (*.csv)"));
    if (path.isEmpty())
        return;
    const QString error = SaveEventLog(path);
    if (!error.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Zapisz CSV"),
                             QStringLiteral("Nie udało się zapisać pliku %1: %2").arg(path, error));
}
