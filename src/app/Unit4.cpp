// The "Pomiary" window's controls and what it shows.
#include "app/Unit4.h"

#include "ui_Unit4.h"

#include "app/graph_box.h"
#include "app/measure_bar.h"
#include "app/prediction_panel.h"
#include "app/time_slider.h"
#include "app/window_texts.h"
#include "app/worksheet_print.h"
#include "core/event_table.h"
#include "core/measurements.h"
#include "core/texts.h"
#include "export/gif_writer.h"
#include "lang/tr.h"
#include "paint/canvas.h"
#include "paint/frame.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QStyle>
#include <QtMath>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

constexpr int kTableFontPixels = 11;

} // namespace

TForm4::TForm4(QWidget* owner, const kulomir::MainWindowModel& model)
    : QWidget(owner, Qt::Window), ui(std::make_unique<Ui::TForm4>()), model_(model) {
    ui->setupUi(this);
    drawnSize_ = size();
    // "Co się stanie?"'s panel, before the texts, which name its controls too.
    przewidywanie1_ = new TPredictionPanel(this, model_);
    kulomir::ApplyTexts(*this, "Form4", kulomir::Form4Texts());
    // Before the box is connected: its first entry would count as a change.
    for (const kulomir::TextId entry : kulomir::kTempoEntries)
        ui->tempo1->addItem(kulomir::Tr(entry));
    for (const kulomir::TextId entry : kulomir::kGraphQuantityEntries)
        ui->wielkosc1->addItem(kulomir::Tr(entry));
    for (const kulomir::TextId entry : kulomir::kGifStretchEntries)
        ui->zakresGif1->addItem(kulomir::Tr(entry));
    for (const kulomir::TextId entry : kulomir::kArrowEntries)
        ui->strzalki1->addItem(kulomir::Tr(entry));
    // Only the rows in view are ever asked for; every row is one line high,
    // so the view need not measure the others.
    // The table in the designed windows' face of 11 px (MS Sans Serif's
    // 8 points), as the main window and the page have it: thirteen columns
    // in the window's width.
    QFont tableFont = ui->tabela1->font();
    tableFont.setPixelSize(kTableFontPixels);
    ui->tabela1->setFont(tableFont);
    // Headings a pixel smaller, as a spreadsheet has them: their longest
    // words set the width of the narrow columns.
    tableFont.setPixelSize(kTableFontPixels - 1);
    ui->tabela1->horizontalHeader()->setFont(tableFont);
    rows_ = new kulomir::TEventTableModel(model_, this);
    ui->tabela1->setModel(rows_);
    ui->tabela1->verticalHeader()->setVisible(false);
    ui->tabela1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->tabela1->verticalHeader()->setDefaultSectionSize(ui->tabela1->fontMetrics().height() + 4);
    ui->tabela1->setWordWrap(false);
    ui->tabela1->setTextElideMode(Qt::ElideRight);
    ui->tabela1->horizontalHeader()->setStretchLastSection(false);
    ui->tabela1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->tabela1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // One row selected at most: the cursor's. Its selection leaves the
    // headings as they are: a style's bold heading of a selected column
    // would be wider than the column measured for it.
    ui->tabela1->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tabela1->horizontalHeader()->setHighlightSections(false);
    SizeColumns();
    // The time line: the slider marks the record's events; the past line
    // keeps its height while empty, so that nothing moves when it comes.
    ui->czas1->setRecord(&model_.Record());
    ui->czas1->setEnabled(false);
    ui->chwila1->setMinimumHeight(ui->chwila1->fontMetrics().height());
    ui->przebieg1->setModel(&model_);
    // The graph at its designed height, never more; less only where the
    // screen has no room for the window's designed size.
    ui->przebieg1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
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
    pelna1_ = new QLabel(this);
    pelna1_->setObjectName(QStringLiteral("pelna1"));
    pelna1_->setWordWrap(true);
    pelna1_->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    pelna1_->hide();
    // "Co się stanie?": its box beside Krok, and its panel at the top of
    // the window, shown only while the mode is on.
    ui->przewiduj1->setText(kulomir::Tr(kulomir::TextId::PredictCommand));
    if (auto* column = qobject_cast<QBoxLayout*>(layout())) {
        column->insertWidget(column->indexOf(ui->tabela1), pelna1_);
        column->insertWidget(0, przewidywanie1_);
    }
    connect(przewidywanie1_, &TPredictionPanel::commanded, this, &TForm4::commanded);

    using kulomir::Command;
    const auto give = [this](Command command) {
        return [this, command](int argument) { emit commanded(command, argument); };
    };
    connect(ui->tempo1, &QComboBox::currentIndexChanged, this, give(Command::tempo1Change));
    connect(ui->Krok1, &QPushButton::clicked, this, [this] { emit commanded(Command::Krok1Click, 0); });
    connect(ui->zatrzymaj1, &QCheckBox::toggled, this, give(Command::zatrzymaj1Click));
    connect(ui->srodek1, &QCheckBox::toggled, this, give(Command::srodek1Click));
    connect(ui->bezScian1, &QCheckBox::toggled, this, give(Command::bezScian1Click));
    connect(ui->strzalki1, &QComboBox::currentIndexChanged, this, give(Command::strzalki1Change));
    connect(ui->ukladSrodkaMasy1, &QCheckBox::toggled, this, give(Command::ukladSrodkaMasy1Click));
    connect(ui->slowa1, &QCheckBox::toggled, this, give(Command::slowa1Click));
    connect(ui->przewiduj1, &QCheckBox::toggled, this, give(Command::przewiduj1Click));
    connect(ui->dzwiek1, &QCheckBox::toggled, this, give(Command::dzwiek1Click));
    connect(ui->Opisz1, &QPushButton::clicked, this, [this] { emit commanded(Command::Opisz1Click, 0); });
    connect(ui->Kopiuj1, &QPushButton::clicked, this, &TForm4::Kopiuj1Click);
    connect(ui->ZapiszCSV1, &QPushButton::clicked, this, &TForm4::ZapiszCSV1Click);
    connect(ui->czas1, &QSlider::valueChanged, this, give(Command::czas1Change));
    connect(ui->przebieg1, &kulomir::GraphBox::frameChosen, this, give(Command::czas1Change));
    connect(ui->wielkosc1, &QComboBox::currentIndexChanged, this, give(Command::wielkosc1Change));
    connect(ui->ZapiszWykres1, &QPushButton::clicked, this, &TForm4::ZapiszWykres1Click);
    connect(ui->ZapiszObraz1, &QPushButton::clicked, this, &TForm4::ZapiszObraz1Click);
    connect(ui->ZapiszGif1, &QPushButton::clicked, this, &TForm4::ZapiszGif1Click);
    connect(ui->Karta1, &QPushButton::clicked, this, &TForm4::Karta1Click);
    connect(ui->druk1, &QCheckBox::toggled, this, give(Command::druk1Click));
    connect(ui->zakresGif1, &QComboBox::currentIndexChanged, this, give(Command::zakresGif1Change));
    // A row clicked, or chosen with Enter: the cursor to its event.
    const auto row = [this](const QModelIndex& index) { emit commanded(Command::wiersz1Click, index.row()); };
    connect(ui->tabela1, &QAbstractItemView::clicked, this, row);
    connect(ui->tabela1, &QAbstractItemView::activated, this, row);
    // A companion window closes with Escape, as a dialog does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    ui->tempo1->setFocus();
    resize(DesignedSize());
}

TForm4::~TForm4() = default;

void TForm4::SizeColumns() {
    // Every column in view at the window's designed width, whatever rows it
    // holds: each number's column as wide as the widest cell it can hold
    // (the core's) and the longest word of its heading, the heading wrapped
    // between words to that width; the event's name takes the rest, at
    // least its longest name (the core's) and its heading, so that no name
    // is cut. The scroll bar stays, so that the widths do not change with
    // the rows.
    QHeaderView* header = ui->tabela1->horizontalHeader();
    // A cell's text is laid out at fractional widths and cut where it is
    // wider than its room by any fraction of a pixel: measured so, and
    // rounded up.
    const QFontMetricsF cells(ui->tabela1->font());
    const auto cellText = [&](const std::string& text) { return qCeil(cells.horizontalAdvance(FromStd(text))); };
    const QFontMetrics headings = header->fontMetrics();
    // What a cell and a heading need beside their text, or the style cuts
    // it: the text's margins on both sides, and in a cell the grid's line,
    // which the cell's room leaves out.
    const QStyle* style = ui->tabela1->style();
    const int cellMargin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ui->tabela1) + 1) +
                           (ui->tabela1->showGrid() ? 1 : 0);
    const int headingMargin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const std::vector<std::string> widest = kulomir::EventTableWidestCells(model_.DecimalSeparator(), model_.Texts());
    const std::vector<std::string> names = kulomir::EventTableHeadings(model_.Texts());
    QStringList wrapped;
    columnsWidth_ = 0;
    for (int c = 0; c < rows_->columnCount(); ++c) {
        // The columns after the wall's push (the energy's parts and their
        // note) are in the table's copy and file only: the window has no
        // room for them beside the picture.
        if (static_cast<std::size_t>(c) >= kulomir::kEventNarrowColumns) {
            header->setSectionHidden(c, true);
            wrapped << QString::fromStdString(names[static_cast<std::size_t>(c)]);
            continue;
        }
        const QStringList words =
            QString::fromStdString(names[static_cast<std::size_t>(c)]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (static_cast<std::size_t>(c) == kulomir::kEventNameColumn) {
            const QString heading = words.join(QLatin1Char(' '));
            wrapped << heading;
            columnsWidth_ += std::max(cellText(widest[static_cast<std::size_t>(c)]) + cellMargin,
                                      headings.horizontalAdvance(heading) + headingMargin);
            continue;
        }
        std::vector<double> wordWidths;
        for (const QString& word : words)
            wordWidths.push_back(headings.horizontalAdvance(word) + headingMargin);
        const int width =
            kulomir::EventColumnWidth(cellText(widest[static_cast<std::size_t>(c)]) + cellMargin, wordWidths);
        // Words joined on a line while they fit the column.
        QString text;
        QString line;
        for (const QString& word : words) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && headings.horizontalAdvance(longer) + headingMargin > width) {
                text += line + QLatin1Char('\n');
                line = word;
            } else {
                line = longer;
            }
        }
        wrapped << text + line;
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        header->resizeSection(c, width);
        columnsWidth_ += width;
    }
    header->setSectionResizeMode(static_cast<int>(kulomir::kEventNameColumn), QHeaderView::Stretch);
    header->setMinimumSectionSize(std::min(header->minimumSectionSize(), 2 * cellMargin));
    rows_->SetHeadings(wrapped);
}

QSize TForm4::DesignedSize() const {
    // The table's columns, its frame and its scroll bar, and the window's
    // margins beside it.
    const QMargins margins = layout()->contentsMargins();
    const int table =
        columnsWidth_ + 2 * ui->tabela1->frameWidth() + ui->tabela1->verticalScrollBar()->sizeHint().width();
    return {std::max(drawnSize_.width(), margins.left() + table + margins.right()), drawnSize_.height()};
}

void TForm4::LanguageChanged() {
    kulomir::ApplyTexts(*this, "Form4", kulomir::Form4Texts());
    {
        const QSignalBlocker tempo(ui->tempo1);
        int i = 0;
        for (const kulomir::TextId entry : kulomir::kTempoEntries)
            ui->tempo1->setItemText(i++, kulomir::Tr(entry));
    }
    {
        const QSignalBlocker quantity(ui->wielkosc1);
        int i = 0;
        for (const kulomir::TextId entry : kulomir::kGraphQuantityEntries)
            ui->wielkosc1->setItemText(i++, kulomir::Tr(entry));
    }
    ui->przewiduj1->setText(kulomir::Tr(kulomir::TextId::PredictCommand));
    przewidywanie1_->LanguageChanged();
    {
        const QSignalBlocker stretch(ui->zakresGif1);
        int i = 0;
        for (const kulomir::TextId entry : kulomir::kGifStretchEntries)
            ui->zakresGif1->setItemText(i++, kulomir::Tr(entry));
    }
    {
        const QSignalBlocker arrows(ui->strzalki1);
        int i = 0;
        for (const kulomir::TextId entry : kulomir::kArrowEntries)
            ui->strzalki1->setItemText(i++, kulomir::Tr(entry));
    }
    rows_->LanguageChanged();
    SizeColumns();
    // Wider where the new language's table needs it; never narrower than
    // the user made it.
    if (width() < DesignedSize().width())
        resize(DesignedSize().width(), height());
    // Every bar again, in the model's new words and numbers.
    shown_.reset();
    Apply();
}

void TForm4::Apply() {
    using View = kulomir::PomiaryView;
    const View view = model_.Pomiary();
    const bool newRows = rows_->Sync();
    // A box the model did not follow (Bez ścian while the run may not
    // change) is set back even when the view stayed the same; so is a row
    // the user selected that the cursor did not go to.
    const bool boxesAsShown =
        ui->bezScian1->isChecked() == view.noWalls && ui->przewiduj1->isChecked() == view.prediction.on;
    const bool rowAsShown = CurrentRowShown(view.currentRow);
    const QString full = FromStd(view.recordFull);
    if (pelna1_->text() != full) {
        pelna1_->setText(full);
        pelna1_->setVisible(!full.isEmpty());
    }
    if (newRows)
        ui->tabela1->scrollToBottom(); // the newest row stays in view
    if (shown_ && view == *shown_ && boxesAsShown && rowAsShown)
        return;
    const View* was = shown_ ? &*shown_ : nullptr;
    const auto changed = [&](auto member) { return was == nullptr || view.*member != was->*member; };
    if (changed(&View::bars)) {
        kulomir::TMeasureBar* const bars[] = {ui->pasek1, ui->pasek2, ui->pasek3, ui->pasek4,
                                              ui->pasek5, ui->pasek6, ui->pasek7, ui->pasek8};
        for (std::size_t i = 0; i < view.bars.size(); ++i) {
            bars[i]->setSigned(view.bars[i].look.isSigned);
            bars[i]->setColor(kulomir::ToQColor(view.bars[i].look.color));
            bars[i]->setValue(view.bars[i].value, view.bars[i].scale, FromStd(view.bars[i].text));
        }
    }
    ui->Krok1->setEnabled(view.krokEnabled);
    {
        // The options as the model holds them, without handing them back.
        const QSignalBlocker tempo(ui->tempo1);
        const QSignalBlocker stop(ui->zatrzymaj1);
        const QSignalBlocker centre(ui->srodek1);
        const QSignalBlocker noWalls(ui->bezScian1);
        const QSignalBlocker words(ui->slowa1);
        const QSignalBlocker sound(ui->dzwiek1);
        const QSignalBlocker quantity(ui->wielkosc1);
        const QSignalBlocker arrows(ui->strzalki1);
        const QSignalBlocker frame(ui->ukladSrodkaMasy1);
        const QSignalBlocker print(ui->druk1);
        const QSignalBlocker predict(ui->przewiduj1);
        ui->przewiduj1->setChecked(view.prediction.on);
        const QSignalBlocker stretch(ui->zakresGif1);
        ui->druk1->setChecked(view.imageForPrint);
        ui->zakresGif1->setCurrentIndex(view.gifStretch);
        ui->tempo1->setCurrentIndex(view.tempoEntry);
        ui->zatrzymaj1->setChecked(view.stopAtCollision);
        ui->srodek1->setChecked(view.centreOfMass);
        ui->bezScian1->setChecked(view.noWalls);
        ui->slowa1->setChecked(view.eventWords);
        ui->dzwiek1->setChecked(view.sound);
        ui->wielkosc1->setCurrentIndex(view.graphQuantity);
        ui->strzalki1->setCurrentIndex(view.arrowsEntry);
        ui->ukladSrodkaMasy1->setChecked(view.centreOfMassFrame);
    }
    ui->bezScian1->setEnabled(view.noWallsEnabled);
    ui->przewiduj1->setEnabled(view.prediction.enabled);
    przewidywanie1_->Apply(view.prediction);
    ui->ZapiszObraz1->setEnabled(view.imageSaveEnabled);
    ui->ZapiszGif1->setEnabled(view.gifSaveEnabled);
    ui->Karta1->setEnabled(view.worksheetEnabled);
    ShowWallPush(view.wallPush);
    // The time line: the slider over the run's frames at the cursor, usable
    // while the cursor may move, and the graph's clicks with it.
    if (changed(&View::latestFrame) || changed(&View::cursorFrame)) {
        const QSignalBlocker slider(ui->czas1);
        ui->czas1->setRange(0, static_cast<int>(view.latestFrame));
        ui->czas1->setValue(static_cast<int>(view.cursorFrame));
    }
    ui->czas1->setMarks(view.resets, view.eventCount, view.latestFrame);
    if (changed(&View::timeLineEnabled)) {
        ui->czas1->setEnabled(view.timeLineEnabled);
        ui->przebieg1->setClickable(view.timeLineEnabled);
    }
    if (changed(&View::pastText))
        ui->chwila1->setText(FromStd(view.pastText));
    if (!rowAsShown || changed(&View::currentRow))
        ShowCurrentRow(view.currentRow, !newRows);
    ui->przebieg1->setSerial(view.graphSerial);
    ui->przebieg1->setCursorText(FromStd(view.graphCursorText));
    shown_ = view;
}

bool TForm4::CurrentRowShown(long long row) const {
    const QItemSelectionModel* selection = ui->tabela1->selectionModel();
    if (row < 0 || row >= rows_->rowCount())
        return !selection->hasSelection();
    return selection->isRowSelected(static_cast<int>(row));
}

void TForm4::ShowCurrentRow(long long row, bool scroll) {
    QItemSelectionModel* selection = ui->tabela1->selectionModel();
    if (row < 0 || row >= rows_->rowCount()) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = rows_->index(static_cast<int>(row), 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (scroll)
        ui->tabela1->scrollTo(index);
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

namespace {

// What went wrong with a file, in the program's language where the core has
// words for it, else in the system's: taken at the failing call, since a
// buffered file that fails on flushing may only say "Unknown error"
// afterwards.
QString FailureReason(const QFileDevice& file, int error) {
    if (const std::optional<kulomir::TextId> reason = kulomir::FileErrorReason(error))
        return kulomir::Tr(*reason);
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString();
}

} // namespace

QString TForm4::WriteEventCsv(QFileDevice& file) const {
    // In parts, so that no text of the whole table is ever made.
    constexpr std::size_t kRowsAPart = kulomir::kEventTextPartRows;
    const std::size_t rows = model_.EventCount();
    for (std::size_t first = 0; first == 0 || first < rows; first += kRowsAPart) {
        const std::string part = model_.EventTextPart(kulomir::EventTextForm::Csv, first, kRowsAPart);
        errno = 0;
        if (file.write(part.data(), static_cast<qint64>(part.size())) != static_cast<qint64>(part.size()))
            return FailureReason(file, errno);
    }
    errno = 0;
    if (!file.flush())
        return FailureReason(file, errno);
    return {};
}

namespace {

// Writes a file whole or not at all through `write`, which returns what went
// wrong or an empty string.
template <class Write> QString SaveWhole(const QString& path, Write write) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FailureReason(file, errno);
    if (QString error = write(file); !error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (!file.commit())
        return FailureReason(file, errno);
    return {};
}

} // namespace

QString TForm4::SaveEventCsv(const QString& path) const {
    return SaveWhole(path, [this](QSaveFile& file) { return WriteEventCsv(file); });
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
    // %1 the file, %2 the reason, filled in one pass.
    if (!error.isEmpty())
        QMessageBox::warning(this, Tr(TextId::SaveDialogTitle), Tr(TextId::SaveFailed).arg(path, error));
}

std::optional<TForm4::SaveFailure> TForm4::SaveGraph(const QString& pngPath) {
    QString png = pngPath;
    if (!png.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        png += QStringLiteral(".png");
    const QFileInfo info(png);
    const QString csv = info.dir().filePath(info.completeBaseName() + QStringLiteral(".csv"));
    // The graph's pixels as the screen shows them.
    const QImage& image = ui->przebieg1->image();
    QString error = SaveWhole(png, [&image](QFileDevice& file) {
        errno = 0;
        if (!image.save(&file, "PNG"))
            return FailureReason(file, errno);
        return QString();
    });
    if (!error.isEmpty())
        return SaveFailure{png, error};
    const std::string bytes = model_.GraphCsvText();
    error = SaveWhole(csv, [&bytes](QFileDevice& file) {
        errno = 0;
        if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            return FailureReason(file, errno);
        return QString();
    });
    if (!error.isEmpty())
        return SaveFailure{csv, error};
    return std::nullopt;
}

void TForm4::ZapiszWykres1Click() {
    // One dialog, for the picture; the series go beside it.
    using kulomir::TextId;
    using kulomir::Tr;
    const QString path =
        QFileDialog::getSaveFileName(this, Tr(TextId::ZapiszWykres1Name), Tr(TextId::GraphPngFileName), QString());
    if (path.isEmpty())
        return;
    // %1 the file, %2 the reason, filled in one pass.
    if (const std::optional<SaveFailure> failure = SaveGraph(path))
        QMessageBox::warning(this, Tr(TextId::ZapiszWykres1Name),
                             Tr(TextId::SaveFailed).arg(failure->path, failure->reason));
}

QImage TForm4::ImageToSave() const {
    return kulomir::PaintFrame(model_.FrameCalls(), model_.ImageSaveRatio(devicePixelRatioF()));
}

QString TForm4::SaveImage(const QString& pngPath) {
    QString png = pngPath;
    if (!png.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        png += QStringLiteral(".png");
    const QImage image = ImageToSave();
    return SaveWhole(png, [&image](QFileDevice& file) {
        errno = 0;
        if (!image.save(&file, "PNG"))
            return FailureReason(file, errno);
        return QString();
    });
}

void TForm4::ZapiszObraz1Click() {
    using kulomir::TextId;
    using kulomir::Tr;
    const QString path =
        QFileDialog::getSaveFileName(this, Tr(TextId::ZapiszObraz1Name), Tr(TextId::ImagePngFileName), QString());
    if (path.isEmpty())
        return;
    // %1 the file, %2 the reason, filled in one pass.
    if (const QString error = SaveImage(path); !error.isEmpty())
        QMessageBox::warning(this, Tr(TextId::ZapiszObraz1Name), Tr(TextId::SaveFailed).arg(path, error));
}

TForm4::GifOutcome TForm4::SaveGif(const QString& path, const std::function<bool(long long, long long)>& going) {
    // The frames the model gives: from the start to the cursor, or around
    // the event of the table's cursor row.
    const kulomir::MainWindowModel::FrameSpan frames = model_.GifFrames();
    const long long first = frames.first, last = frames.last;
    const long long run = model_.Record().Resets();
    const double ratio = model_.GifSaveRatio();
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return {false, FailureReason(file, errno)};
    kulomir::GifWriter gif(file, model_.GifDelay());
    std::vector<kulomir::DrawCall> calls;
    for (long long frame = first; frame <= last; ++frame) {
        model_.GifFrameCalls(frame, calls);
        if (const kulomir::ExportError error = gif.AddFrame(kulomir::PaintFrame(calls, ratio))) {
            file.cancelWriting();
            return {false, QString::fromStdString(*error)};
        }
        if (!going(frame - first + 1, last - first + 1) || model_.Record().Resets() != run) {
            file.cancelWriting();
            return {true, {}};
        }
    }
    if (const kulomir::ExportError error = gif.Finish()) {
        file.cancelWriting();
        return {false, QString::fromStdString(*error)};
    }
    errno = 0;
    if (!file.commit())
        return {false, FailureReason(file, errno)};
    return {};
}

void TForm4::ZapiszGif1Click() {
    using kulomir::TextId;
    using kulomir::Tr;
    const QString path =
        QFileDialog::getSaveFileName(this, Tr(TextId::ZapiszGif1Name), Tr(TextId::GifFileName), QString());
    if (path.isEmpty())
        return;
    QProgressDialog progress(QString(), Tr(TextId::Anuluj1), 0, 100, this);
    progress.setWindowTitle(Tr(TextId::ZapiszGif1Name));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    const GifOutcome outcome = SaveGif(path, [&](long long done, long long total) {
        // %1 the frames made, %2 of how many.
        progress.setLabelText(Tr(TextId::GifProgress).arg(done).arg(total));
        progress.setValue(static_cast<int>(done * 100 / total));
        return !progress.wasCanceled();
    });
    progress.reset();
    if (!outcome.error.isEmpty())
        QMessageBox::warning(this, Tr(TextId::ZapiszGif1Name), Tr(TextId::SaveFailed).arg(path, outcome.error));
}

void TForm4::Karta1Click() {
    // The worksheet as a PDF, to print or to hand out.
    using kulomir::TextId;
    using kulomir::Tr;
    const QString path =
        QFileDialog::getSaveFileName(this, Tr(TextId::Karta1Name), Tr(TextId::WorksheetPdfFileName), QString());
    if (path.isEmpty())
        return;
    // %1 the file, %2 the reason, filled in one pass.
    if (const QString error = kulomir::PrintWorksheet(model_, path); !error.isEmpty())
        QMessageBox::warning(this, Tr(TextId::Karta1Name), Tr(TextId::SaveFailed).arg(path, error));
}
