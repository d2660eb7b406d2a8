// The panel of "Co się stanie?" and what it shows.
#include "app/prediction_panel.h"

#include "core/prediction.h"
#include "core/texts.h"
#include "lang/tr.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

using kulomir::Command;
using kulomir::TextId;
using kulomir::Tr;

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// The type of the widget is deduced and handed back, so a new widget can be named and stored, as
// its own class, in one expression.
template <class W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The line starts hidden and empty; Apply shows it once the view has text for it and hides it
// again when that text is empty, so an unused line takes no room in the column.
QLabel* Line(QWidget* parent, const char* name) {
    auto* label = Named(new QLabel(parent), name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    return label;
}

QPushButton* Button(QWidget* parent, const char* name) {
    auto* button = Named(new QPushButton(parent), name);
    // Enter in a velocity box already answers through returnPressed; in a dialog, an auto-default
    // button could be pressed by the same key.
    button->setAutoDefault(false);
    return button;
}

// What went wrong with a file, in the program's language where the core has
// words for it, else in the system's.
QString FailureReason(const QFileDevice& file, int error) {
    if (const std::optional<TextId> reason = kulomir::FileErrorReason(error))
        return Tr(*reason);
    // `error` is the errno the caller took right after the failed step. Zero means no system call
    // left a number, so Qt's own description of the file's error is used instead.
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString();
}

} // namespace

// Builds every control once, gives them their texts, and only then connects them; the panel stays
// hidden until Apply gets a view with the mode on. The model is kept by reference and read later
// for the summary, so it must outlive the panel's use of it.
TPredictionPanel::TPredictionPanel(QWidget* parent, const kulomir::MainWindowModel& model)
    : QScrollArea(parent), model_(model) {
    setObjectName(QStringLiteral("przewidywanie1"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The content is resized to the viewport's width, so long lines wrap and the panel scrolls
    // only up and down.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As high as its lines while there is room, less where there is not;
    // the table takes what is left over.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The scroll area itself is no stop for the Tab key; the controls inside it still take the
    // focus.
    setFocusPolicy(Qt::NoFocus);
    // At least the question, the answer's controls and a few lines of the
    // verdict in view.
    setMinimumHeight(fontMetrics().lineSpacing() * 12);
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    task_ = Line(content, "zadanie1");
    skipped_ = Line(content, "pominiete1");
    column->addWidget(task_);
    column->addWidget(skipped_);

    auto* levelRow = new QHBoxLayout;
    levelLabel_ = Named(new QLabel(content), "opisPoziomu1");
    level_ = Named(new QComboBox(content), "poziom1");
    levelLabel_->setBuddy(level_);
    levelRow->addWidget(levelLabel_);
    levelRow->addWidget(level_);
    levelRow->addStretch();
    column->addLayout(levelRow);
    question_ = Line(content, "pytanie1");
    column->addWidget(question_);

    // Level 1: each ball's direction, and whether they move on together.
    directions_ = Named(new QWidget(content), "kierunki1");
    auto* grid = new QGridLayout(directions_);
    grid->setContentsMargins(0, 0, 0, 0);
    ball1Label_ = Named(new QLabel(directions_), "opisKierunku1");
    direction1_ = Named(new QComboBox(directions_), "kierunek1");
    ball2Label_ = Named(new QLabel(directions_), "opisKierunku2");
    direction2_ = Named(new QComboBox(directions_), "kierunek2");
    together_ = Named(new QCheckBox(directions_), "razem1");
    ball1Label_->setBuddy(direction1_);
    ball2Label_->setBuddy(direction2_);
    grid->addWidget(ball1Label_, 0, 0);
    grid->addWidget(direction1_, 0, 1);
    grid->addWidget(together_, 0, 2);
    grid->addWidget(ball2Label_, 1, 0);
    grid->addWidget(direction2_, 1, 1);
    // Column 3 holds nothing and takes the spare width, which keeps the labels and boxes together
    // at the left.
    grid->setColumnStretch(3, 1);
    column->addWidget(directions_);

    // Level 2: the velocities after, typed; Enter in either box answers.
    velocities_ = Named(new QWidget(content), "predkosci1");
    auto* boxes = new QHBoxLayout(velocities_);
    boxes->setContentsMargins(0, 0, 0, 0);
    velocity1_ = Named(new QLineEdit(velocities_), "predv1");
    velocity2_ = Named(new QLineEdit(velocities_), "predv2");
    const std::pair<const char*, QLineEdit*> named[] = {{"v1' =", velocity1_}, {"v2' =", velocity2_}};
    for (const auto& [caption, box] : named) {
        auto* label = new QLabel(QLatin1String(caption), velocities_);
        label->setBuddy(box);
        // The spoken name is the caption without its last two characters: "v1' =" becomes "v1'".
        box->setAccessibleName(QLatin1String(caption).chopped(2));
        // This is a hint for on-screen keyboards and does not check what is typed. Any text of up
        // to 16 characters can stand in the box, and it is interpreted only in Answer.
        box->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        box->setMaxLength(16);
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-000,00")) * 2);
        boxes->addWidget(label);
        boxes->addWidget(box);
        connect(box, &QLineEdit::returnPressed, this, &TPredictionPanel::Answer);
    }
    boxes->addStretch();
    column->addWidget(velocities_);

    auto* answerRow = new QHBoxLayout;
    answer_ = Button(content, "odpowiedz1");
    note_ = Line(content, "uwaga1");
    answerRow->addWidget(answer_);
    answerRow->addWidget(note_, 1);
    answerRow->addStretch();
    column->addLayout(answerRow);
    verdict_ = Line(content, "werdykt1");
    column->addWidget(verdict_);

    auto* scoreRow = new QHBoxLayout;
    score_ = Line(content, "wynik1");
    // Line turns wrapping on; the score shares its row with three buttons and is kept on one line.
    score_->setWordWrap(false);
    next_ = Button(content, "dalej1");
    copy_ = Button(content, "podsumowanieKopiuj1");
    save_ = Button(content, "podsumowanieZapisz1");
    scoreRow->addWidget(score_);
    scoreRow->addWidget(next_);
    scoreRow->addWidget(copy_);
    scoreRow->addWidget(save_);
    scoreRow->addStretch();
    column->addLayout(scoreRow);
    // The lines at the top, the room left over below them.
    column->addStretch();

    // The scroll area takes ownership of the content here, and needs its layout to be in place by
    // now.
    setWidget(content);
    LanguageChanged();
    // Binds a command to a slot that passes on the signal's own value: a list's index, or 0 and 1
    // for the check box. Choosing the second level therefore sends 1, not 2.
    const auto give = [this](Command command) {
        return [this, command](int argument) { emit commanded(command, argument); };
    };
    // These signals also fire when code changes the control, not just the user. Any code that sets
    // these four controls must block their signals, as Apply and LanguageChanged do, or it sends
    // commands to the model.
    connect(level_, &QComboBox::currentIndexChanged, this, give(Command::poziom1Change));
    connect(direction1_, &QComboBox::currentIndexChanged, this, give(Command::kierunek1Change));
    connect(direction2_, &QComboBox::currentIndexChanged, this, give(Command::kierunek2Change));
    connect(together_, &QCheckBox::toggled, this, give(Command::razem1Click));
    connect(answer_, &QPushButton::clicked, this, &TPredictionPanel::Answer);
    // The typed velocities live only in these boxes and Apply never writes to them, so they are
    // emptied here, before the command can bring in the next question.
    connect(next_, &QPushButton::clicked, this, [this] {
        velocity1_->clear();
        velocity2_->clear();
        emit commanded(Command::dalej1Click, 0);
    });
    connect(copy_, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(SummaryText()); });
    connect(save_, &QPushButton::clicked, this, &TPredictionPanel::SaveSummaryClick);
    hide();
}

// Called once by the constructor and again after a change of language. It renews the fixed texts
// itself, but the lines that come from the view keep their old words until the next Apply.
void TPredictionPanel::LanguageChanged() {
    levelLabel_->setText(Tr(TextId::PredictLevelLabel));
    ball1Label_->setText(Tr(TextId::PredictBall1Label));
    ball2Label_->setText(Tr(TextId::PredictBall2Label));
    together_->setText(Tr(TextId::PredictTogether));
    answer_->setText(Tr(TextId::PredictAnswer));
    next_->setText(Tr(TextId::PredictNext));
    copy_->setText(Tr(TextId::PredictCopy));
    save_->setText(Tr(TextId::PredictSave));
    const auto fill = [](QComboBox* box, std::initializer_list<TextId> entries) {
        // Clearing and refilling a list moves its current index, which would otherwise go out as
        // the user's choice.
        const QSignalBlocker quiet(box);
        // The choice is kept by position, so the entries must keep their order in every language.
        // On the first fill the box is empty and this is -1, which leaves nothing chosen until
        // Apply sets it.
        const int at = box->currentIndex();
        box->clear();
        for (const TextId entry : entries)
            box->addItem(Tr(entry));
        box->setCurrentIndex(at);
    };
    fill(level_, {TextId::PredictLevel1, TextId::PredictLevel2});
    fill(direction1_, {TextId::PredictLeft, TextId::PredictRest, TextId::PredictRight});
    fill(direction2_, {TextId::PredictLeft, TextId::PredictRest, TextId::PredictRight});
    // The model's lines again, in its new words.
    shown_.reset();
}

// Brings the controls in line with the view and sends no command back. A view equal to the last
// one is skipped, so repeated calls neither touch the controls nor scroll the panel.
void TPredictionPanel::Apply(const kulomir::PredictionView& view) {
    if (shown_ && view == *shown_)
        return;
    shown_ = view;
    setVisible(view.on);
    if (!view.on)
        return;
    {
        // The blockers last to the end of this block. Without them each setter that changes a
        // value would emit a command, and the model would take its own state for the user's input.
        const QSignalBlocker a(level_);
        const QSignalBlocker b(direction1_);
        const QSignalBlocker c(direction2_);
        const QSignalBlocker d(together_);
        // Levels count from 1 and the list from 0, so level 2 selects index 1. The directions are
        // list positions already: 0 left, 1 rest, 2 right, in the order LanguageChanged fills
        // them.
        level_->setCurrentIndex(view.level - 1);
        direction1_->setCurrentIndex(view.direction1);
        direction2_->setCurrentIndex(view.direction2);
        together_->setChecked(view.together);
    }
    level_->setEnabled(!view.levelFixed);
    directions_->setVisible(view.level == 1);
    velocities_->setVisible(view.level == 2);
    for (QWidget* control :
         std::initializer_list<QWidget*>{direction1_, direction2_, together_, velocity1_, velocity2_, answer_})
        control->setEnabled(view.answerEnabled);
    next_->setVisible(view.nextEnabled);
    copy_->setVisible(view.summaryReady);
    save_->setVisible(view.summaryReady);
    // Pairs each text of the view with its label, so one loop updates them all; a new line of text
    // needs a new pair here.
    const std::pair<const std::string kulomir::PredictionView::*, QLabel*> lines[] = {
        {&kulomir::PredictionView::question, question_}, {&kulomir::PredictionView::note, note_},
        {&kulomir::PredictionView::verdict, verdict_},   {&kulomir::PredictionView::score, score_},
        {&kulomir::PredictionView::task, task_},         {&kulomir::PredictionView::skipped, skipped_}};
    bool newVerdict = false;
    for (const auto& [text, label] : lines) {
        const QString shown = FromStd(view.*text);
        // The comparison also tells a new verdict from one already on show, so an unchanged
        // verdict does not pull the panel back after the user has scrolled. A verdict put into
        // another language counts as new.
        if (label->text() != shown) {
            label->setText(shown);
            newVerdict |= label == verdict_ && !shown.isEmpty();
        }
        label->setVisible(!shown.isEmpty());
    }
    // A new verdict, or the question down to "Odpowiadam", scrolled into
    // view (the least scroll each) once the lines are laid out.
    if (newVerdict)
        QTimer::singleShot(0, this, [this] { ensureWidgetVisible(verdict_, 0, 0); });
    else if (view.answerEnabled)
        QTimer::singleShot(0, this, [this] {
            // The order matters when both do not fit: the question is scrolled to last, so it is
            // the one that stays in view.
            ensureWidgetVisible(answer_, 0, 0);
            ensureWidgetVisible(question_, 0, 0);
        });
    // Screen readers get the verdict said by the main window (mowa1); the
    // colour only marks it for the eye.
    verdict_->setStyleSheet(view.right ? QStringLiteral("color: rgb(0, 110, 0);")
                                       : QStringLiteral("color: rgb(160, 0, 0);"));
}

void TPredictionPanel::Answer() {
    // The button cannot be clicked while disabled, but Enter in a velocity box calls this method
    // directly, so it checks for itself whether an answer is being taken.
    if (!answer_->isEnabled())
        return;
    // Both guesses go out before the answer command, so that they are in place when it is handled.
    // They are sent at level 1 too, from the hidden boxes.
    emit commanded(Command::predv1Change, kulomir::GuessHundredths(velocity1_->text().toStdString()));
    emit commanded(Command::predv2Change, kulomir::GuessHundredths(velocity2_->text().toStdString()));
    emit commanded(Command::odpowiedz1Click, 0);
}

QString TPredictionPanel::SummaryText() const { return FromStd(model_.PredictionSummaryText(false)); }

// QSaveFile writes to a temporary file and puts it in the place of `path` only at commit, so an
// early return leaves an existing file as it was.
QString TPredictionPanel::SaveSummary(const QString& path) const {
    const std::string bytes = model_.PredictionSummaryText(true);
    QSaveFile file(path);
    // Cleared before each step, so that a number left by an earlier call is not reported as the
    // reason for this failure.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FailureReason(file, errno);
    errno = 0;
    // A write that took fewer bytes than asked counts as a failure too.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        // The reason is read before cancelWriting, which may itself change errno or the file's
        // error.
        const QString reason = FailureReason(file, errno);
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    // Errors can still surface here, when the remaining data is written out and the file is
    // renamed, so success is known only after this call.
    if (!file.commit())
        return FailureReason(file, errno);
    return {};
}

void TPredictionPanel::SaveSummaryClick() {
    // The file dialog asks before it lets an existing file be chosen.
    const QString path = QFileDialog::getSaveFileName(this, Tr(TextId::PredictSave), Tr(TextId::PredictSummaryFile),
                                                      Tr(TextId::SaveFilter));
    // An empty path means the dialog was cancelled, which is no error and brings no message.
    if (path.isEmpty())
        return;
    // %1 the file, %2 the reason, filled in one pass.
    if (const QString error = SaveSummary(path); !error.isEmpty())
        QMessageBox::warning(this, Tr(TextId::PredictSave), Tr(TextId::SaveFailed).arg(path, error));
}
