// The main window's start-up and its handlers.
#include "app/Unit1.h"

#include "app/Unit4.h"
#include "info/Unit2.h"
#include "info/Unit3.h"
#include "ui_Unit1.h"

#include "app/app_icon.h"
#include "app/diagnostics.h"
#include "app/window_placement.h"
#include "core/number_text.h"
#include "paint/canvas.h"
#include "paint/frame.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace {

// The window's client area below the menu bar, in pixels.
constexpr int kClientWidth = 578;
constexpr int kClientHeight = 426;

// Character heights in pixels: the window's own font and the labels' font.
constexpr int kWindowFontPixels = 11;
constexpr int kLabelFontPixels = 12;

constexpr int kTimerIntervalMs = 30;
constexpr int kStartUpRestitutionEntry = 4; // "1"

QString ToQString(int value) { return QString::fromStdString(kulomir::IntToStr(value)); }

const QString kStatusRunning = QStringLiteral("Aby zmienić parametry najpierw \"Wyczyść\" wykres");
const QString kStatusCleared = QStringLiteral("Ustaw parametry i nasiśnij \"Start\"");

// System menu, close and minimize; never maximize.
constexpr Qt::WindowFlags kBorderIcons = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint;

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
    ApplyFonts();
    setWindowFlags(kBorderIcons);
    setWindowIcon(kulomir::AppIcon());
    // The menu bar sits above the client area, whose size the layout fixes.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());

    Timer1.setTimerType(Qt::PreciseTimer); // 30 ms must mean 30 ms, not 30 to 37
    Timer1.setInterval(kTimerIntervalMs);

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
    decimalSeparator_ = kulomir::SystemDecimalSeparator();
    ui->StaticText1->setAccessibleDescription(ui->StaticText1->text());
    ui->wykres1->setRedraw([this](qreal devicePixelRatio) {
        return kulomir::PaintFrame(state_, decimalSeparator_, devicePixelRatio, PictureOptions());
    });
    CentreOnScreen();
    FormCreate();
}

TForm1::~TForm1() = default;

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
    ui->Label2->setText(ToQString(ui->suwakv1->value()));
    ui->Label4->setText(ToQString(ui->suwakv2->value()));
    ui->Label6->setText(ToQString(ui->suwakm1->value()));
    ui->Label8->setText(ToQString(ui->suwakm2->value()));
    SetBorderIcons();
    state_ = kulomir::SetUpState(ui->suwakv1->value(), ui->suwakv2->value(), ui->suwakm1->value(), ui->suwakm2->value(),
                                 kStartUpRestitutionEntry);
    record_.Reset(state_);
    rysunek();
}

void TForm1::rysunek() {
    // One step, then the frame of the state it left.
    kulomir::AdvanceFrame(state_, &lastEvents_);
    // At the screen's device pixel ratio, so that a high-density screen gets
    // a sharp picture rather than a stretched 570 x 250 bitmap.
    ui->wykres1->setFrame(kulomir::PaintFrame(state_, decimalSeparator_, devicePixelRatioF(), PictureOptions()));
    record_.AfterFrame(state_, lastEvents_);
    DescribePicture();
    ShowMeasurements();
}

kulomir::FrameOptions TForm1::PictureOptions() const {
    kulomir::FrameOptions options;
    options.centreOfMass = centreOfMass_;
    return options;
}

void TForm1::ShowMeasurements() {
    if (Form4_ != nullptr && Form4_->isVisible())
        Form4_->UpdateFrom(state_, record_, Timer1.isActive(), decimalSeparator_);
}

void TForm1::DescribePicture() {
    if (described_.valid && described_.v1 == state_.v1 && described_.v2 == state_.v2 &&
        described_.vscale == state_.vscale)
        return;
    described_ = {state_.v1, state_.v2, state_.vscale, true};
    // The numbers exactly as the picture writes them (" v1 = 4,00").
    const auto number = [this](int ball, double v) {
        const QString text = kulomir::VelocityText(ball, v, state_.vscale, decimalSeparator_);
        return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
    };
    const QString description =
        QStringLiteral("Kula 1: v = %1; kula 2: v = %2").arg(number(1, state_.v1), number(2, state_.v2));
    // Setting the description announces it to screen readers (Qt sends the
    // DescriptionChanged event itself), so it is set only when it changes.
    if (description != ui->wykres1->accessibleDescription())
        ui->wykres1->setAccessibleDescription(description);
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

void TForm1::SetStatus(const QString& text) {
    ui->StaticText1->setText(text);
    // Screen readers read the line's name, "Stan programu", and then this.
    ui->StaticText1->setAccessibleDescription(text);
}

void TForm1::suwakv1Change() {
    kulomir::SetVelocity1(state_, ui->suwakv1->value());
    ui->Label2->setText(ToQString(ui->suwakv1->value()));
    rysunek();
}

void TForm1::suwakv2Change() {
    kulomir::SetVelocity2(state_, ui->suwakv2->value());
    ui->Label4->setText(ToQString(ui->suwakv2->value()));
    rysunek();
}

void TForm1::suwakm1Change() {
    kulomir::SetMass1(state_, ui->suwakm1->value());
    ui->Label6->setText(ToQString(ui->suwakm1->value()));
    rysunek();
}

void TForm1::suwakm2Change() {
    kulomir::SetMass2(state_, ui->suwakm2->value());
    ui->Label8->setText(ToQString(ui->suwakm2->value()));
    rysunek();
}

void TForm1::cbox1Change() {
    // e does not show in the picture: nothing to redraw.
    kulomir::SetRestitution(state_, ui->cbox1->currentIndex());
}

void TForm1::Timer1Timer() {
    qCDebug(kulomir::lcTimer, "tick %lld us", static_cast<long long>(kulomir::MonotonicMicroseconds()));
    rysunek();
    // The picture shows the moment of the collision; Start goes on from it.
    if (kulomir::StopsAfterTick(stopAtCollision_, lastEvents_)) {
        Timer1.stop();
        ShowMeasurements();
    }
}

void TForm1::SetParameterControlsEnabled(bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui->suwakv1, ui->suwakv2, ui->suwakm1, ui->suwakm2, ui->cbox1})
        control->setEnabled(enabled);
}

void TForm1::Start1Click() {
    // Starting a running timer again would only push its next tick back.
    if (!Timer1.isActive())
        Timer1.start();
    kulomir::StartMotion(state_);
    SetParameterControlsEnabled(false);
    SetStatus(kStatusRunning);
    ShowMeasurements();
}

void TForm1::Stop11Click() {
    Timer1.stop();
    ShowMeasurements();
}

void TForm1::Wyczysc1Click() {
    SetParameterControlsEnabled(true);
    SetStatus(kStatusCleared);
    // Kept on purpose: Clear sets ball 1's radius from its track bar, never
    // ball 2's: r2 stays
    // as the mass handler last left it. The coefficient follows the entry the
    // box shows, so a rerun after Clear keeps the coefficient the user chose.
    const std::int32_t r2 = state_.r2;
    state_ = kulomir::SetUpState(ui->suwakv1->value(), ui->suwakv2->value(), ui->suwakm1->value(), ui->suwakm2->value(),
                                 ui->cbox1->currentIndex());
    state_.r2 = r2;
    record_.Reset(state_);
    rysunek();
}

void TForm1::Koniec1Click() {
    // Ends the event loop at once, without asking and without closing events
    // of the windows; main returns and the process ends normally.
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
        Form4_ = new TForm4(this);
        Form4_->setWindowIcon(windowIcon());
        connect(Form4_, &TForm4::tempoChanged, this, &TForm1::tempo1Change);
        connect(Form4_, &TForm4::krokRequested, this, &TForm1::Krok1Click);
        connect(Form4_, &TForm4::stopAtCollisionToggled, this, &TForm1::zatrzymaj1Click);
        connect(Form4_, &TForm4::centreOfMassToggled, this, &TForm1::srodek1Click);
    }
    if (!Form4_->isVisible()) {
        Form4_->SetOptions(tempo_, stopAtCollision_, centreOfMass_);
        // Beside this window where the screen has room, else below it.
        if (const QScreen* s = screen()) {
            const QRect frame = frameGeometry();
            const QRect area = s->availableGeometry();
            // The window manager's frame is not known before the window is
            // shown; this window's frame tells how large it will be.
            const QSize extra = frame.size() - size();
            const QSize size = Form4_->size() + extra;
            const kulomir::PixelRect place =
                kulomir::PlaceBeside({frame.x(), frame.y(), frame.width(), frame.height()}, size.width(), size.height(),
                                     {area.x(), area.y(), area.width(), area.height()});
            Form4_->move(place.x, place.y);
        }
        Form4_->show();
        ShowMeasurements();
    }
    Form4_->raise();
    Form4_->activateWindow();
}

void TForm1::tempo1Change(int index) {
    // A running timer starts its new interval from now; every tick is still
    // one step, so only the pace changes.
    tempo_ = index;
    Timer1.setInterval(kulomir::TimerIntervalMs(static_cast<kulomir::Tempo>(index)));
}

void TForm1::Krok1Click() {
    switch (kulomir::KrokFor(Timer1.isActive(), state_)) {
    case kulomir::KrokAction::None:
        return;
    case kulomir::KrokAction::StartThenTick:
        // What Start does, but the timer stays off.
        kulomir::StartMotion(state_);
        SetParameterControlsEnabled(false);
        SetStatus(kStatusRunning);
        break;
    case kulomir::KrokAction::Tick:
        break;
    }
    Timer1Timer();
}

void TForm1::zatrzymaj1Click(bool on) { stopAtCollision_ = on; }

void TForm1::srodek1Click(bool on) {
    centreOfMass_ = on;
    // The picture is painted again as it is, with or without the mark,
    // without moving the run on.
    ui->wykres1->setFrame(kulomir::PaintFrame(state_, decimalSeparator_, devicePixelRatioF(), PictureOptions()));
}
