// The main window's start-up, its handlers, and the binding of its widgets
// to the model's view.
#include "app/Unit1.h"

#include "app/Unit4.h"
#include "info/Unit2.h"
#include "info/Unit3.h"
#include "ui_Unit1.h"

#include "app/app_icon.h"
#include "app/diagnostics.h"
#include "app/knock_sound.h"
#include "app/language_menu.h"
#include "app/presentation.h"
#include "app/time_slider.h"
#include "app/window_placement.h"
#include "app/window_scale_menu.h"
#include "app/window_texts.h"
#include "core/fragment.h"
#include "core/sim_state.h"
#include "lang/tr.h"
#include "model/full_screen.h"
#include "model/placement.h"
#include "paint/canvas.h"
#include "paint/frame.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextEdit>

#include <optional>
#include <utility>

namespace {

// The window's client area below the menu bar, in pixels.
constexpr int kClientWidth = 578;
constexpr int kClientHeight = 426;

// Character heights in pixels: the window's own font and the labels' font.
constexpr int kWindowFontPixels = 11;
constexpr int kLabelFontPixels = 12;
// Where the settings remember "Dźwięk": "1" on, else off (the page's
// kulomir.dzwiek).
constexpr auto kSoundKey = "dzwiek";

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// The speech label mowa1, to screen readers a notification: its name is the
// line said, read as it is shown (TForm1::Say).
QAccessibleInterface* SpeechAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel") && object->objectName() == QLatin1String("mowa1") &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

// System menu, close and minimize; never maximize.
constexpr Qt::WindowFlags kBorderIcons = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint;

// The time line's keys and the cursor's command of each, and D, "Opisz".
std::optional<kulomir::Command> TimeLineCommand(int key) {
    using kulomir::Command;
    switch (key) {
    case Qt::Key_Left:
        return Command::klatkaWstecz1Click;
    case Qt::Key_Right:
        return Command::klatkaDalej1Click;
    case Qt::Key_PageUp:
        return Command::zdarzenieWstecz1Click;
    case Qt::Key_PageDown:
        return Command::zdarzenieDalej1Click;
    case Qt::Key_Home:
        return Command::poczatek1Click;
    case Qt::Key_End:
        return Command::koniecCzasu1Click;
    case Qt::Key_D:
        return Command::Opisz1Click;
    default:
        return std::nullopt;
    }
}

// Whether a control with the focus uses those keys itself: an enabled track
// bar (but for the letter D), a box, the events table, an edit box, the menu
// bar. The time slider does not: its keys are the time line's (PageUp and
// PageDown to the events).
bool UsesTimeLineKeys(const QWidget* w, int key) {
    if (qobject_cast<const kulomir::TimeSlider*>(w) != nullptr)
        return false;
    // A letter (D) is no track bar's key.
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(w))
        return slider->isEnabled() && key != Qt::Key_D;
    return qobject_cast<const QComboBox*>(w) != nullptr || qobject_cast<const QAbstractItemView*>(w) != nullptr ||
           qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<const QTextEdit*>(w) != nullptr || qobject_cast<const QPlainTextEdit*>(w) != nullptr ||
           qobject_cast<const QMenuBar*>(w) != nullptr;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), model_(kulomir::CurrentCatalogue()) {
    static const bool speechFactory = [] {
        QAccessible::installFactory(SpeechAccessibleFactory);
        return true;
    }();
    (void)speechFactory;
    ui->setupUi(this);
    // The restitution box's entries, the same in every language; the model
    // chooses one when the window is created.
    for (const std::string_view entry : kulomir::kRestitutionEntryTexts)
        ui->cbox1->addItem(QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size())));
    // Before the fonts: the labels grow to the texts they show.
    kulomir::ApplyTexts(*this, "Form1", kulomir::Form1Texts());
    ApplyFonts();
    setWindowFlags(kBorderIcons);
    setWindowIcon(kulomir::AppIcon());
    // The menu bar sits above the client area, whose size the layout fixes.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());

    Timer1.setTimerType(Qt::PreciseTimer); // 30 ms must mean 30 ms, not 30 to 37

    connect(ui->suwakv1, &QSlider::valueChanged, this, &TForm1::suwakv1Change);
    connect(ui->suwakv2, &QSlider::valueChanged, this, &TForm1::suwakv2Change);
    connect(ui->suwakm1, &QSlider::valueChanged, this, &TForm1::suwakm1Change);
    connect(ui->suwakm2, &QSlider::valueChanged, this, &TForm1::suwakm2Change);
    connect(ui->cbox1, &QComboBox::currentIndexChanged, this, &TForm1::cbox1Change);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(ui->Start1, &QAction::triggered, this, &TForm1::Start1Click);
    connect(ui->Stop11, &QAction::triggered, this, &TForm1::Stop11Click);
    connect(ui->Wyczysc1, &QAction::triggered, this, &TForm1::Wyczysc1Click);
    connect(ui->Koniec1, &QAction::triggered, this, &TForm1::Koniec1Click);
    connect(ui->Opisprogramu1, &QAction::triggered, this, &TForm1::Opisprogramu1Click);
    connect(ui->Oprogramie1, &QAction::triggered, this, &TForm1::Oprogramie1Click);
    connect(ui->Pomiary1, &QAction::triggered, this, &TForm1::Pomiary1Click);
    // The presentation window (F11) in the Pomoc menu, where the page has
    // its full screen, so that a teacher finds it without knowing the key.
    PelnyEkran1_ = new QAction(this);
    PelnyEkran1_->setObjectName(QStringLiteral("PelnyEkran1"));
    PelnyEkran1_->setShortcut(QKeySequence(Qt::Key_F11));
    ui->Pomoc1->addAction(PelnyEkran1_);
    connect(PelnyEkran1_, &QAction::triggered, this, &TForm1::PresentationClick);
    connect(ui->Pomoc1, &QMenu::aboutToShow, this, &TForm1::ApplyFullScreenEntry);
    ApplyFullScreenEntry();
    kulomir::AddWindowScaleMenu(*ui->Pomoc1);
    kulomir::AddLanguageMenu(*ui->Pomoc1);
    // The menu is reached from the keyboard with Alt or F10 and the arrow
    // keys; its captions have no underlined letters.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            &TForm1::OpenMenuBarFromKeyboard);
    // A command chosen on the bar from the keyboard hands the keyboard back
    // to the controls, as one chosen from the drop-down does.
    connect(menuBar(), &QMenuBar::triggered, this, [this] {
        if (menuBar()->hasFocus()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(menuBar(), &escape);
        }
    });

    // The restitution box is first in the tab order and has the focus when
    // the window opens.
    ui->cbox1->setFocus();
    // A click on the picture takes the focus from the controls, so that the
    // keys move the time line; Tab never stops there.
    ui->wykres1->setFocusPolicy(Qt::ClickFocus);
    // The time line's keys, before the control with the focus sees them.
    qApp->installEventFilter(this);
    // The shown frame's drawing list, painted again at the new ratio.
    ui->wykres1->setRedraw(
        [this](qreal devicePixelRatio) { return kulomir::PaintFrame(model_.FrameCalls(), devicePixelRatio); });
    CentreOnScreen();
    FormCreate();
}

TForm1::~TForm1() {
    // The audio output closes while the window is whole: Qt Multimedia's
    // sink handles events as it closes.
    delete std::exchange(sound_, nullptr);
}

void TForm1::ApplyFonts() {
    // The form names the faces; the sizes are character heights in pixels,
    // which a form can only give in points.
    QFont windowFont = font();
    windowFont.setPixelSize(kWindowFontPixels);
    setFont(windowFont);
    for (QLabel* label :
         {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6, ui->Label7, ui->Label8}) {
        QFont labelFont = label->font();
        labelFont.setPixelSize(kLabelFontPixels);
        label->setFont(labelFont);
    }
    // Labels without a fixed size grow to their text, as auto-sized labels
    // do: the free faces' smoothing can reach a pixel further than the
    // widths the layout was drawn with ("v2 =" needs 23 of its 22 pixels).
    for (QLabel* label : {ui->opis1, ui->opis2, ui->opis3, ui->Label1, ui->Label3, ui->Label5, ui->Label7}) {
        const int inkRight = QFontMetrics(label->font()).tightBoundingRect(label->text()).right();
        if (inkRight >= label->width())
            label->resize(inkRight + 1, label->height());
    }
}

void TForm1::SetBorderIcons() {
    // Changing the flags of a shown window recreates it; only do it when
    // they really change.
    if (windowFlags() != kBorderIcons)
        setWindowFlags(kBorderIcons);
}

void TForm1::CentreOnScreen() {
    if (const QScreen* s = screen()) {
        // move() places the frame; its margins are known once it is framed.
        const QRect outer = frameGeometry();
        const QRect inner = geometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        move(kulomir::PlaceWindow(s->availableGeometry(), size(), frame));
    }
}

void TForm1::FormCreate() {
    show();
    ui->Shape1->setBrushColor(kulomir::ToQColor(kulomir::clRed));
    ui->Shape1->setPenColor(kulomir::ToQColor(kulomir::clRed));
    ui->Shape2->setBrushColor(kulomir::ToQColor(kulomir::clBlue));
    ui->Shape2->setPenColor(kulomir::ToQColor(kulomir::clBlue));
    SetBorderIcons();
    // The controls' starting positions are the model's.
    model_.FormCreate();
    // "Dźwięk" on again when it was left on.
    if (kulomir::ProgramSettings()->value(QLatin1String(kSoundKey)).toString() == QLatin1String("1")) {
        model_.dzwiek1Click(true);
        SoundChanged(false);
    }
    Apply();
}

void TForm1::UseLink(std::string_view link) {
    const std::string_view fragment = kulomir::FragmentOfLink(link);
    const kulomir::PreparedCase prepared = kulomir::ParsePrepared(fragment);
    kulomir::ControlPositions positions;
    positions.suwakv1 = prepared.v1.value_or(positions.suwakv1);
    positions.suwakv2 = prepared.v2.value_or(positions.suwakv2);
    positions.suwakm1 = prepared.m1.value_or(positions.suwakm1);
    positions.suwakm2 = prepared.m2.value_or(positions.suwakm2);
    positions.cbox1 = prepared.restitution.value_or(positions.cbox1);
    model_.FormCreate(positions);
    model_.UsePredictionLink(kulomir::PredictionOfFragment(fragment));
    Apply();
    if (model_.Pomiary().prediction.on)
        Pomiary1Click();
}

void TForm1::Apply() {
    const kulomir::MainWindowView& v = model_.View();
    const kulomir::MainWindowView* was = shown_ ? &*shown_ : nullptr;
    const auto changed = [&](auto member) { return was == nullptr || v.*member != was->*member; };
    using View = kulomir::MainWindowView;

    ApplyPositions(v.positions);
    const std::pair<std::string View::*, QLabel*> labels[] = {{&View::label2, ui->Label2},
                                                              {&View::label4, ui->Label4},
                                                              {&View::label6, ui->Label6},
                                                              {&View::label8, ui->Label8}};
    for (const auto& [text, label] : labels)
        if (changed(text))
            label->setText(FromStd(v.*text));
    if (changed(&View::parameterControlsEnabled))
        for (QWidget* control :
             std::initializer_list<QWidget*>{ui->suwakv1, ui->suwakv2, ui->suwakm1, ui->suwakm2, ui->cbox1})
            control->setEnabled(v.parameterControlsEnabled);
    if (changed(&View::status))
        ShowStatus(v.status);
    // A change of the model's wish starts or stops the timer. Starting a
    // running timer again would only push its next tick back; and a timer
    // that the model wanted on, and a caller stopped, stays as the caller
    // left it until the wish changes.
    if (changed(&View::timerEnabled)) {
        if (!v.timerEnabled)
            Timer1.stop();
        else if (!Timer1.isActive())
            Timer1.start();
    }
    // A running timer starts its new interval from now.
    if (Timer1.interval() != v.timerIntervalMs)
        Timer1.setInterval(v.timerIntervalMs);
    if (changed(&View::frameSerial)) {
        // At the screen's device pixel ratio, so that a high-density screen
        // gets a sharp picture rather than a stretched 570 x 250 bitmap.
        ui->wykres1->setFrame(kulomir::PaintFrame(model_.FrameCalls(), devicePixelRatioF()));
    }
    // Setting the description announces it to screen readers (Qt sends the
    // DescriptionChanged event itself), so it is set only when it changes.
    if (changed(&View::pictureDescription))
        ui->wykres1->setAccessibleDescription(FromStd(v.pictureDescription));
    if (changed(&View::spokenSerial) && v.spokenSerial != 0)
        Say(FromStd(v.spoken));
    if (changed(&View::knockSerial) && v.knockSerial != 0 && sound_ != nullptr)
        sound_->Play(kulomir::Knock{v.knock.gain, v.knock.cutoffHz, v.knock.decayS, v.knock.toneHz, v.knock.wall});
    shown_ = v;
    if (Form4_ != nullptr && Form4_->isVisible())
        Form4_->Apply();
    ApplyPresentation();
}

void TForm1::Say(QString line) {
    // The line becomes the name of the window's speech label, and Qt tells
    // the screen reader of the new name (NameChanged). A line said again
    // (the same event passed twice) differs from the name by a no-break
    // space, so that it is a change, and read again.
    if (ui->mowa1->accessibleName() == line)
        line += QChar(0x00a0);
    ui->mowa1->setAccessibleName(line);
    // Orca speaks a name change only of the control with the focus; a
    // notification it speaks as it is shown. So the label is a notification
    // to screen readers (SpeechAccessibleFactory), shown anew with each line.
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(ui->mowa1, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void TForm1::PresentationClick() {
    if (presentation_ == nullptr) {
        presentation_ = new TPresentation(this);
        connect(presentation_, &TPresentation::startStopRequested, this, [this] {
            model_.StartStopClick();
            Apply();
        });
        connect(presentation_, &TPresentation::clearRequested, this, &TForm1::Wyczysc1Click);
    }
    if (presentation_->isVisible()) {
        presentation_->close();
        return;
    }
    presentation_->ShowOn(PresentationScreen(screen()));
    ApplyPresentation();
}

void TForm1::ApplyFullScreenEntry() {
    const kulomir::FullScreenCommandView view =
        kulomir::FullScreenCommand(true, presentation_ != nullptr && presentation_->isVisible());
    PelnyEkran1_->setText(kulomir::Tr(view.caption));
}

void TForm1::ApplyPresentation() {
    if (presentation_ == nullptr || !presentation_->isVisible())
        return;
    // The same drawing list as this window's picture, and the texts of its
    // labels, the restitution box and the status line as they show them.
    presentation_->setFrame(model_.FrameCalls());
    const auto Joined = [](const QLabel* name, const QLabel* value) {
        return name->text().simplified() + QLatin1Char(' ') + value->text();
    };
    // Each group under its own heading, so that the track bars' initial
    // velocities are not taken for the picture's current ones.
    const auto Group = [](const QLabel* heading, const QString& values) {
        return heading->text().simplified() + QStringLiteral(": ") + values;
    };
    const QString between = QStringLiteral(",   ");
    presentation_->setLines(
        {Group(ui->opis1, Joined(ui->Label1, ui->Label2) + between + Joined(ui->Label3, ui->Label4)),
         Group(ui->opis2, Joined(ui->Label5, ui->Label6) + between + Joined(ui->Label7, ui->Label8)),
         Group(ui->opis3, ui->cbox1->currentText()), ui->StaticText1->text()});
}

void TForm1::ShowStatus(kulomir::TextId status) {
    const QString text = kulomir::Tr(status);
    ui->StaticText1->setText(text);
    // Screen readers read the line's name, "Stan programu", and then this.
    ui->StaticText1->setAccessibleDescription(text);
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        LanguageChanged();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // A key goes first to the control with the focus (or to the window
    // without one), then to the control's parents while none takes it: it
    // is decided at the first, and its parents never take one passed on.
    if (event == passedOn_)
        return false;
    passedOn_ = nullptr;
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const std::optional<kulomir::Command> command = TimeLineCommand(key->key());
    if (!command || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const auto* receiver = static_cast<const QWidget*>(watched);
    const QWidget* window = receiver->window();
    const bool ours = window == this || (Form4_ != nullptr && window == Form4_) ||
                      (presentation_ != nullptr && window == presentation_);
    // A disabled control ignores every key.
    if (!ours || !receiver->isEnabled() || UsesTimeLineKeys(receiver, key->key())) {
        passedOn_ = event;
        return false;
    }
    Do(*command);
    return true;
}

void TForm1::LanguageChanged() {
    // The texts of the tables, the ones the model composes, and the numbers
    // with the language's separator, in this window and in "Pomiary".
    kulomir::ApplyTexts(*this, "Form1", kulomir::Form1Texts());
    ApplyFonts();
    ApplyFullScreenEntry();
    model_.SetCatalogue(kulomir::CurrentCatalogue());
    // The line said in the language before is no longer the window's.
    ui->mowa1->setAccessibleName(QString());
    if (shown_)
        ShowStatus(shown_->status);
    if (Form4_ != nullptr)
        Form4_->LanguageChanged();
    Apply();
}

void TForm1::ApplyPositions(const kulomir::ControlPositions& positions) {
    // Without the change handlers: the model has the positions already.
    const std::pair<QSlider*, int> bars[] = {{ui->suwakv1, positions.suwakv1},
                                             {ui->suwakv2, positions.suwakv2},
                                             {ui->suwakm1, positions.suwakm1},
                                             {ui->suwakm2, positions.suwakm2}};
    for (const auto& [bar, position] : bars)
        if (bar->value() != position) {
            const QSignalBlocker blocker(bar);
            bar->setValue(position);
        }
    if (ui->cbox1->currentIndex() != positions.cbox1) {
        const QSignalBlocker blocker(ui->cbox1);
        ui->cbox1->setCurrentIndex(positions.cbox1);
    }
}

void TForm1::OpenMenuBarFromKeyboard() {
    // Qt's menu bar takes the keyboard when Alt is pressed and released with
    // no key between (in styles that navigate menus by keyboard, as Fusion
    // and Breeze do). F10 plays that Alt press and release to the window, so
    // both keys behave alike, and a second F10 gives the keyboard back.
    for (QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent alt(type, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(this, &alt);
    }
}

void TForm1::suwakv1Change() {
    model_.suwakv1Change(ui->suwakv1->value());
    Apply();
}

void TForm1::suwakv2Change() {
    model_.suwakv2Change(ui->suwakv2->value());
    Apply();
}

void TForm1::suwakm1Change() {
    model_.suwakm1Change(ui->suwakm1->value());
    Apply();
}

void TForm1::suwakm2Change() {
    model_.suwakm2Change(ui->suwakm2->value());
    Apply();
}

void TForm1::cbox1Change() {
    model_.cbox1Change(ui->cbox1->currentIndex());
    Apply();
}

void TForm1::Timer1Timer() {
    qCDebug(kulomir::lcTimer, "tick %lld us", static_cast<long long>(kulomir::MonotonicMicroseconds()));
    model_.Timer1Timer();
    Apply();
}

void TForm1::Start1Click() {
    model_.Start1Click();
    Apply();
}

void TForm1::Stop11Click() {
    model_.Stop11Click();
    Apply();
}

void TForm1::Wyczysc1Click() {
    model_.Wyczysc1Click();
    Apply();
}

void TForm1::Koniec1Click() {
    model_.Koniec1Click();
    Apply();
    // Ends the event loop at once, without asking and without closing events
    // of the windows; main returns and the process ends normally.
    if (model_.View().ended)
        QCoreApplication::exit(0);
}

void TForm1::Opisprogramu1Click() {
    // A fresh description window each time, modal, owned by this window;
    // its modal loop keeps delivering Timer1's ticks.
    kulomir::Opisprogramu(this);
}

void TForm1::Oprogramie1Click() { kulomir::Oprogramie(this); }

void TForm1::Pomiary1Click() {
    if (Form4_ == nullptr) {
        Form4_ = new TForm4(this, model_);
        Form4_->setWindowIcon(windowIcon());
        connect(Form4_, &TForm4::commanded, this, &TForm1::Do);
    }
    if (!Form4_->isVisible()) {
        Form4_->Apply();
        // Beside this window where the screen has room, else the two side by
        // side, else smaller and off the picture as far as the screen allows
        // (right of it, or the two one above the other).
        if (const QScreen* s = screen()) {
            const QRect frame = frameGeometry();
            const QRect area = s->availableGeometry();
            // The window manager's frame is not known before the window is
            // shown; this window's frame tells how large it will be.
            const QSize extra = frame.size() - size();
            const QSize size = Form4_->size() + extra;
            const QRect picture(ui->wykres1->mapToGlobal(QPoint(0, 0)), ui->wykres1->size());
            const QSize least = Form4_->minimumSizeHint() + extra;
            const kulomir::PairPlacement place = kulomir::PlacePair(
                {frame.x(), frame.y(), frame.width(), frame.height()},
                {picture.x(), picture.y(), picture.width(), picture.height()}, size.width(), size.height(),
                least.width(), least.height(), {area.x(), area.y(), area.width(), area.height()});
            if (place.main.x != frame.x() || place.main.y != frame.y())
                move(place.main.x, place.main.y);
            Form4_->resize(place.companion.width - extra.width(), place.companion.height - extra.height());
            Form4_->move(place.companion.x, place.companion.y);
        }
        Form4_->show();
    }
    Form4_->raise();
    Form4_->activateWindow();
}

void TForm1::Do(kulomir::Command command, int argument) {
    model_.Do(command, argument);
    if (command == kulomir::Command::dzwiek1Click)
        SoundChanged(true);
    Apply();
}

void TForm1::SoundChanged(bool remember) {
    const bool on = model_.Pomiary().sound;
    if (remember)
        kulomir::ProgramSettings()->setValue(QLatin1String(kSoundKey), on ? QStringLiteral("1") : QStringLiteral("0"));
    if (!on) {
        // Closed from the event loop, apart from the window: Qt
        // Multimedia's sink handles events as it closes, and this may be a
        // handler of one, or the window may be closing next.
        if (sound_ != nullptr) {
            kulomir::KnockSound* closing = std::exchange(sound_, nullptr);
            closing->setParent(nullptr);
            closing->deleteLater();
        }
        return;
    }
    if (sound_ == nullptr)
        sound_ = kulomir::KnockSound::Make(this);
    // No sound output (none on the computer, none that opens, or no sound
    // module): the status line says so, and the program goes on without.
    if (sound_ == nullptr || !sound_->Playing())
        model_.SoundUnavailable();
}

void TForm1::tempo1Change(int index) { Do(kulomir::Command::tempo1Change, index); }

void TForm1::Krok1Click() { Do(kulomir::Command::Krok1Click); }

void TForm1::zatrzymaj1Click(bool on) { Do(kulomir::Command::zatrzymaj1Click, on ? 1 : 0); }

void TForm1::srodek1Click(bool on) { Do(kulomir::Command::srodek1Click, on ? 1 : 0); }

void TForm1::bezScian1Click(bool on) { Do(kulomir::Command::bezScian1Click, on ? 1 : 0); }
