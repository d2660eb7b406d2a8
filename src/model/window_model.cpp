// What the commands of the main window and of "Pomiary" do, in the order the
// program does it, and what the windows show afterwards.
#include "model/window_model.h"

#include "core/event_log.h"
#include "core/knock.h"
#include "core/measurements.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

namespace kulomir {

namespace {

// The number of a velocity text as the picture writes it: "4,00" of " v1 = 4,00".
std::string_view NumberOf(std::string_view velocityText) {
    std::string_view rest = velocityText.substr(velocityText.find('=') + 1);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return rest;
}

int TempoEntryIn(int entry) { return std::clamp(entry, 0, 2); }

} // namespace

MainWindowModel::MainWindowModel(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator)) {}

MainWindowModel::MainWindowModel(Catalogue catalogue)
    : catalogue_(std::move(catalogue)), decimalSeparator_(catalogue_.DecimalSeparator()) {}

void MainWindowModel::SetCatalogue(Catalogue catalogue) {
    catalogue_ = std::move(catalogue);
    decimalSeparator_ = std::string(catalogue_.DecimalSeparator());
    // Before FormCreate there is no picture yet.
    if (view_.frameSerial > 0)
        Repaint();
}

MainWindowModel::MainWindowModel(std::string decimalSeparator, std::size_t rowCap)
    : decimalSeparator_(std::move(decimalSeparator)), record_(rowCap) {}

MainWindowModel::MainWindowModel(Catalogue catalogue, std::size_t rowCap)
    : catalogue_(std::move(catalogue)), decimalSeparator_(catalogue_.DecimalSeparator()), record_(rowCap) {}

void MainWindowModel::FormCreate(const ControlPositions& positions) {
    view_.positions = positions;
    view_.label2 = IntToStr(positions.suwakv1);
    view_.label4 = IntToStr(positions.suwakv2);
    view_.label6 = IntToStr(positions.suwakm1);
    view_.label8 = IntToStr(positions.suwakm2);
    // The radii and the coefficient follow the controls, which a prepared
    // case may have set away from the form's defaults.
    state_ = SetUpState(positions.suwakv1, positions.suwakv2, positions.suwakm1, positions.suwakm2, positions.cbox1);
    record_.Reset(state_);
    timeLine_.Clear();
    cursor_ = 0;
    graph_.Clear(RunOptions());
    speech_.Reset();
    rysunek();
}

void MainWindowModel::rysunek() {
    // The run's first moving tick begins its time line, at the state Start
    // left: frame 0.
    const bool moving = state_.dt != 0.0;
    if (moving && !timeLine_.Begun()) {
        timeLine_.Begin(state_, RunOptions());
        graph_.Clear(RunOptions());
        graph_.Add(0, state_, nullptr);
    }
    // Behind the latest frame, the tick makes the frame the run had after
    // the cursor's: its rows are in the record already.
    const bool replaying = moving && cursor_ < timeLine_.Latest();
    // One step, then the frame of the state it left.
    AdvanceFrame(state_, &lastEvents_, RunOptions());
    if (replaying) {
        ++cursor_;
    } else {
        record_.AfterFrame(state_, lastEvents_);
        if (moving) {
            timeLine_.Append(state_, lastEvents_);
            cursor_ = timeLine_.Latest();
            graph_.Add(cursor_, state_, &lastEvents_);
        }
    }
    if (moving) {
        GatherShownEvents();
        KnockShownEvents();
    }
    Repaint();
}

void MainWindowModel::KnockShownEvents() {
    if (!sound_)
        return;
    const RunConstants run{state_.m1, state_.m2, state_.dt, state_.vscale};
    const StepEvents events = EventsOf(lastEvents_, state_.vscale);
    if (events.count == 0)
        return;
    Knock loudest;
    for (int i = 0; i < events.count; ++i) {
        const Knock k = KnockOf(EventRowOf(cursor_, run, events.items[i]), state_.m1, state_.e);
        if (k.gain > loudest.gain)
            loudest = k;
    }
    view_.knock = KnockView{loudest.gain, loudest.cutoffHz, loudest.decayS, loudest.toneHz, loudest.wall};
    ++view_.knockSerial;
}

void MainWindowModel::GatherShownEvents() {
    if (!eventWords_)
        return;
    const RunConstants run{state_.m1, state_.m2, state_.dt, state_.vscale};
    const StepEvents events = EventsOf(lastEvents_, state_.vscale);
    for (int i = 0; i < events.count; ++i)
        speech_.Gather(EventRowOf(cursor_, run, events.items[i]));
}

void MainWindowModel::SayGathered() {
    if (speech_.Pending())
        Say(TallyLine(speech_.Take(), catalogue_, decimalSeparator_));
}

void MainWindowModel::Say(std::string line) {
    view_.spoken = std::move(line);
    ++view_.spokenSerial;
}

void MainWindowModel::Repaint() {
    kulomir::FrameCalls(state_, decimalSeparator_, calls_, WithGhosts(PictureOptions()));
    ++view_.frameSerial;
    // Whatever moves the picture moves the graph's cursor or adds to it.
    // Stopped, the graph follows every command at once; while the animation
    // runs, as often as its end moves by a pixel (GraphTicksPerRepaint).
    if (!view_.timerEnabled || ++graphTicks_ >= GraphTicksPerRepaint()) {
        graphTicks_ = 0;
        ++graphSerial_;
    }
    Describe();
}

void MainWindowModel::Describe() {
    // The numbers exactly as the picture writes them (" v1 = 4,00").
    const std::string v1 = VelocityText(1, state_.v1, state_.vscale, decimalSeparator_);
    const std::string v2 = VelocityText(2, state_.v2, state_.vscale, decimalSeparator_);
    const std::string_view args[] = {NumberOf(v1), NumberOf(v2)};
    view_.pictureDescription = FormatText(catalogue_.Text(TextId::PictureDescription), args);
    // And what the arrows show, when they are not these velocities.
    const std::string arrows = ArrowsDescription(state_, decimalSeparator_, PictureOptions());
    if (!arrows.empty()) {
        view_.pictureDescription += ". ";
        view_.pictureDescription += arrows;
    }
}

FrameOptions MainWindowModel::PictureOptions() const {
    FrameOptions options;
    options.centreOfMass = centreOfMass_;
    options.walls = walls_;
    options.arrows = arrows_;
    options.centreOfMassFrame = centreOfMassFrame_;
    options.catalogue = &catalogue_;
    if (arrows_ != ArrowQuantity::Velocity) {
        // One scale for the whole run, as the bars'.
        options.arrowScale = ArrowScale(record_.Scales().momentum);
        // The impulse of the last event the picture has met: at or before
        // the cursor.
        if (const std::size_t rows = record_.RowsUpTo(cursor_); rows > 0)
            options.impulse = ImpulseOf(record_.Row(rows - 1), state_.m1, state_.m2);
    }
    return options;
}

StepOptions MainWindowModel::RunOptions() const {
    StepOptions options;
    options.walls = walls_;
    return options;
}

void MainWindowModel::suwakv1Change(int position) {
    view_.positions.suwakv1 = position;
    SetVelocity1(state_, position);
    view_.label2 = IntToStr(position);
    rysunek();
}

void MainWindowModel::suwakv2Change(int position) {
    view_.positions.suwakv2 = position;
    SetVelocity2(state_, position);
    view_.label4 = IntToStr(position);
    rysunek();
}

void MainWindowModel::suwakm1Change(int position) {
    view_.positions.suwakm1 = position;
    SetMass1(state_, position);
    view_.label6 = IntToStr(position);
    rysunek();
}

void MainWindowModel::suwakm2Change(int position) {
    view_.positions.suwakm2 = position;
    SetMass2(state_, position);
    view_.label8 = IntToStr(position);
    rysunek();
}

void MainWindowModel::cbox1Change(int entry) {
    view_.positions.cbox1 = entry;
    // e does not show in the picture: nothing to redraw.
    SetRestitution(state_, entry);
}

void MainWindowModel::Timer1Timer() {
    // A tick of the running timer, or Krok's (the timer off).
    const bool ticking = view_.timerEnabled;
    spokenBefore_ = view_.spokenSerial;
    rysunek();
    // The picture shows the moment of the collision; Start goes on from it.
    if (StopsAfterTick(stopAtCollision_, lastEvents_, state_.vscale))
        view_.timerEnabled = false;
    // Without walls nothing brings a ball back: once both have left the
    // picture, there is nothing more to see. A run before Start (dt = 0)
    // moves nothing and never gets there.
    if (RunOver())
        view_.timerEnabled = false;
    // Stopped by the tick (or a step of Krok): the graph at once.
    if (!view_.timerEnabled)
        ++graphSerial_;
    // While it runs, at most a line a second of its ticks; at its stop, or
    // on Krok, what is gathered at once.
    if (!ticking || !view_.timerEnabled || speech_.DueAfterTick(view_.timerIntervalMs))
        SayGathered();
    // "Co się stanie?": the stop before the collision, or the end of the
    // ghosts' play.
    if (prediction_.on) {
        const bool running = view_.timerEnabled;
        AfterPredictionTick();
        if (running && !view_.timerEnabled)
            ++graphSerial_;
    }
}

bool MainWindowModel::RunOver() const { return !walls_ && BothBallsLeftPicture(state_); }

void MainWindowModel::SetParameterControlsEnabled(bool enabled) { view_.parameterControlsEnabled = enabled; }

void MainWindowModel::StartMotion() {
    kulomir::StartMotion(state_);
    SetParameterControlsEnabled(false);
    view_.status = TextId::StatusRunning;
}

void MainWindowModel::Start1Click() {
    // Enable the timer, then dt, the controls and the status line. Nothing
    // is drawn: the first tick comes one interval later. A timer that runs
    // already keeps its rhythm. A run whose balls have both left the
    // picture without walls is over: only Clear brings them back.
    if (RunOver() || PredictionHolds())
        return;
    view_.timerEnabled = true;
    StartMotion();
    BeginPrediction();
}

void MainWindowModel::StartStopClick() {
    if (Phase() == RunPhase::Running)
        Stop11Click();
    else
        Start1Click();
}

void MainWindowModel::Stop11Click() {
    view_.timerEnabled = false;
    SayGathered();
    // The graph as the run left it, with its cursor at the latest frame.
    ++graphSerial_;
}

void MainWindowModel::Wyczysc1Click() {
    ResetPrediction();
    SetParameterControlsEnabled(true);
    view_.status = TextId::StatusCleared;
    // Kept on purpose: Clear sets ball 1's radius from its track bar, never
    // ball 2's: r2 stays as the mass handler last left it. The coefficient
    // follows the entry the box shows, so a rerun after Clear keeps the
    // coefficient the user chose. The timer is left as it is: a running one
    // goes on ticking the reset picture without motion until Start.
    const ControlPositions& p = view_.positions;
    const std::int32_t r2 = state_.r2;
    state_ = SetUpState(p.suwakv1, p.suwakv2, p.suwakm1, p.suwakm2, p.cbox1);
    state_.r2 = r2;
    record_.Reset(state_);
    timeLine_.Clear();
    cursor_ = 0;
    graph_.Clear(RunOptions());
    speech_.Reset();
    rysunek();
}

void MainWindowModel::Koniec1Click() {
    view_.timerEnabled = false;
    view_.ended = true;
}

void MainWindowModel::tempo1Change(int entry) {
    // Every tick is still one step; only the pace changes.
    tempo_ = TempoEntryIn(entry);
    view_.timerIntervalMs = TimerIntervalMs(static_cast<Tempo>(tempo_));
}

void MainWindowModel::Krok1Click() {
    if (RunOver() || PredictionHolds())
        return;
    switch (KrokFor(view_.timerEnabled, state_)) {
    case KrokAction::None:
        return;
    case KrokAction::StartThenTick:
        // What Start does, but the timer stays off.
        StartMotion();
        BeginPrediction();
        // The first collision comes in the first tick: asked already.
        if (PredictionHolds())
            return;
        break;
    case KrokAction::Tick:
        break;
    }
    Timer1Timer();
}

void MainWindowModel::zatrzymaj1Click(bool on) { stopAtCollision_ = on; }

void MainWindowModel::strzalki1Change(int entry) {
    if (entry < 0 || entry > static_cast<int>(ArrowQuantity::Impulse))
        return;
    arrows_ = static_cast<ArrowQuantity>(entry);
    Repaint();
}

void MainWindowModel::ukladSrodkaMasy1Click(bool on) {
    centreOfMassFrame_ = on;
    Repaint();
}

void MainWindowModel::srodek1Click(bool on) {
    centreOfMass_ = on;
    // The picture again as it is, with or without the mark; the run does
    // not move on.
    Repaint();
}

void MainWindowModel::bezScian1Click(bool on) {
    // Switched in the middle of a run, walls would appear under balls that
    // are already beyond them, and the wall test, which ignores the
    // direction of motion, would turn them back and forth for ever.
    if (!view_.parameterControlsEnabled)
        return;
    walls_ = !on;
    Repaint();
}

bool MainWindowModel::CursorMovable() const { return !view_.timerEnabled && timeLine_.Begun(); }

void MainWindowModel::GoToFrame(long long frame) {
    if (!CursorMovable())
        return;
    frame = std::clamp(frame, 0LL, timeLine_.Latest());
    if (frame == cursor_)
        return;
    const long long from = cursor_;
    state_ = timeLine_.StateAt(frame, &lastEvents_);
    cursor_ = frame;
    // On, the events the cursor passed (the record's rows after the frame
    // it left, up to the one it reached); back, those of the frame it
    // reached.
    if (eventWords_ && frame > from) {
        for (std::size_t i = record_.RowsUpTo(from); i < record_.RowsUpTo(frame); ++i)
            speech_.Gather(record_.Row(i));
    } else {
        GatherShownEvents();
    }
    SayGathered();
    KnockShownEvents();
    Repaint();
}

void MainWindowModel::klatkaWstecz1Click() { GoToFrame(cursor_ - 1); }

void MainWindowModel::klatkaDalej1Click() {
    // Krok from the cursor: behind the latest frame the next frame the run
    // had, at the latest one more tick of the run. Not from Set-up, where
    // Krok would start the run.
    if (CursorMovable())
        Krok1Click();
}

void MainWindowModel::zdarzenieWstecz1Click() { GoToFrame(PreviousEventLanding(record_, cursor_)); }

void MainWindowModel::zdarzenieDalej1Click() { GoToFrame(NextEventLanding(record_, cursor_, timeLine_.Latest())); }

void MainWindowModel::poczatek1Click() { GoToFrame(0); }

void MainWindowModel::koniecCzasu1Click() { GoToFrame(timeLine_.Latest()); }

void MainWindowModel::czas1Change(int frame) { GoToFrame(frame); }

void MainWindowModel::wiersz1Click(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= record_.RowCount())
        return;
    GoToFrame(record_.RowFrame(static_cast<std::size_t>(row)));
}

int MainWindowModel::GraphTicksPerRepaint() const {
    // While the time axis spans a few hundred ticks, a tick moves the
    // line's end by a pixel or more: the graph is made again at every one.
    // Later a tick moves it by a fraction of a pixel, and the graph, by then
    // as wide as its plot and the dearest part of a tick, is made again
    // every few ticks, at most every eighth: a long run's tick costs no more
    // than a short one's.
    if (graph_.Empty())
        return 1;
    const double frames = GraphTimeSpan(graph_) / graph_.Dt();
    return std::clamp(static_cast<int>(frames / kGraphFramesATick), 1, kGraphTicksPerRepaint);
}

void MainWindowModel::slowa1Click(bool on) {
    eventWords_ = on;
    speech_.Reset();
}

void MainWindowModel::Opisz1Click() {
    const std::size_t rows = record_.RowsUpTo(cursor_);
    const std::optional<EventRow> last = rows > 0 ? std::optional<EventRow>(record_.Row(rows - 1)) : std::nullopt;
    Say(StateDescription(state_, cursor_, last, catalogue_, decimalSeparator_));
}

void MainWindowModel::dzwiek1Click(bool on) { sound_ = on; }

void MainWindowModel::SoundUnavailable() {
    if (sound_)
        view_.status = TextId::StatusNoSound;
}

void MainWindowModel::wielkosc1Change(int entry) {
    if (entry < 0 || entry >= static_cast<int>(std::size(kGraphQuantities)))
        return;
    graphQuantity_ = kGraphQuantities[entry];
    ++graphSerial_;
}

void MainWindowModel::druk1Click(bool on) { imageForPrint_ = on; }

void MainWindowModel::zakresGif1Change(int entry) {
    if (entry >= 0 && entry < kGifStretchCount)
        gifStretch_ = static_cast<GifStretch>(entry);
}

MainWindowModel::FrameSpan MainWindowModel::GifFrames() const {
    if (!CursorMovable())
        return {};
    if (gifStretch_ == GifStretch::ToCursor)
        return cursor_ > 0 ? FrameSpan{0, cursor_} : FrameSpan{};
    // The event of the table's cursor row: the last at or before the cursor.
    const std::size_t rows = record_.RowsUpTo(cursor_);
    if (rows == 0)
        return {};
    const long long event = record_.RowFrame(rows - 1);
    return {std::max(0LL, event - kGifAroundFrames), std::min(timeLine_.Latest(), event + kGifAroundFrames)};
}

double MainWindowModel::ImageSaveRatio(double screenRatio) const {
    constexpr double kPrintRatio = 2.0;
    if (imageForPrint_)
        return kPrintRatio;
    // A screen that says nothing sensible: the picture's own size.
    return screenRatio > 0.0 && screenRatio <= 16.0 ? screenRatio : 1.0;
}

ImageSize MainWindowModel::ImageSaveSize(double ratio) {
    return {static_cast<int>(std::lround(kPictureWidth * ratio)),
            static_cast<int>(std::lround(kPictureHeight * ratio))};
}

void MainWindowModel::GifFrameCalls(long long frame, std::vector<DrawCall>& out) const {
    const TSimState state = timeLine_.Begun() ? timeLine_.StateAt(frame) : state_;
    kulomir::FrameCalls(state, decimalSeparator_, out, PictureOptions());
}

MainWindowModel::GifRun MainWindowModel::GifRunAt(long long frame) const {
    if (!timeLine_.Begun())
        return {state_, RunOptions(), PictureOptions()};
    return {timeLine_.StateAt(frame), timeLine_.Options(), PictureOptions()};
}

int MainWindowModel::GifDelay() const { return TimerIntervalMs(static_cast<Tempo>(tempo_)) / 10; }

long long MainWindowModel::FirstCollisionFrame() const {
    if (searchedRun_ != record_.Resets() || rowsSearched_ > record_.RowCount()) {
        searchedRun_ = record_.Resets();
        rowsSearched_ = 0;
        firstCollision_ = -1;
    }
    for (; firstCollision_ < 0 && rowsSearched_ < record_.RowCount(); ++rowsSearched_)
        if (!IsWallBounce(record_.Row(rowsSearched_).kind))
            firstCollision_ = record_.RowFrame(rowsSearched_);
    return firstCollision_;
}

Worksheet MainWindowModel::WorksheetNow() const {
    const auto text = [this](TextId id) { return std::string(catalogue_.Text(id)); };
    const auto with = [this](TextId id, std::string_view arg) {
        const std::string_view args[] = {arg};
        return FormatText(catalogue_.Text(id), args);
    };
    Worksheet out;
    out.title = text(TextId::WorksheetTitle);
    out.nameLine = text(TextId::WorksheetNameLine);
    out.settingsHeading = text(TextId::WorksheetSettings);
    const ControlPositions& p = view_.positions;
    std::string velocityUnit(1, ' ');
    velocityUnit.append(catalogue_.Text(TextId::GraphVelocityUnit));
    out.settings = {
        {text(TextId::suwakv1Name), "v1 = " + FixedText(p.suwakv1, 2, decimalSeparator_) + velocityUnit},
        {text(TextId::suwakv2Name), "v2 = " + FixedText(p.suwakv2, 2, decimalSeparator_) + velocityUnit},
        {text(TextId::suwakm1Name), "m1 = " + std::to_string(p.suwakm1)},
        {text(TextId::suwakm2Name), "m2 = " + std::to_string(p.suwakm2)},
        {text(TextId::cbox1Name),
         "e = " + FixedText(0.25 * std::clamp(p.cbox1, 0, kRestitutionEntries - 1), 2, decimalSeparator_)},
    };
    const long long collision = FirstCollisionFrame();
    const long long before = std::max(0LL, collision - 1);
    out.before = {with(TextId::WorksheetBefore, std::to_string(before)), before};
    out.after = {with(TextId::WorksheetAfter, std::to_string(std::max(0LL, collision))), std::max(0LL, collision)};
    out.eventsHeading = text(TextId::WorksheetEvents);
    // The columns Pomiary shows: the energy's parts stay in the table's
    // copy and file, so that the sheet's table fits the page's width.
    const auto narrow = [](std::vector<std::string> cells) {
        cells.resize(std::min(cells.size(), kEventNarrowColumns));
        return cells;
    };
    out.headings = narrow(EventTableHeadings(catalogue_));
    const std::size_t rows = std::min(record_.RowCount(), kWorksheetRows);
    for (std::size_t i = 0; i < rows; ++i)
        out.rows.push_back(narrow(EventCells(i)));
    if (record_.RowCount() > rows) {
        const std::string shown = std::to_string(rows);
        const std::string all =
            GroupedCountText(static_cast<long long>(record_.RowCount()), catalogue_.GroupSeparator());
        const std::string_view args[] = {shown, all};
        out.moreRows = FormatText(catalogue_.Text(TextId::WorksheetMoreRows), args);
    }
    out.graphHeading =
        with(TextId::WorksheetGraph, text(kGraphQuantityEntries[static_cast<std::size_t>(graphQuantity_)]));
    out.calculationHeading = text(TextId::WorksheetCalculation);
    for (const TextId id : {TextId::WorksheetMomentumBefore, TextId::WorksheetMomentumAfter,
                            TextId::WorksheetEnergyBefore, TextId::WorksheetEnergyAfter, TextId::WorksheetRestitution})
        out.calculation.push_back(text(id));
    return out;
}

RunPhase MainWindowModel::Phase() const {
    if (view_.timerEnabled)
        return state_.dt == 0.0 ? RunPhase::ClearedWhileRunning : RunPhase::Running;
    return state_.dt == 0.0 ? RunPhase::SetUp : RunPhase::Paused;
}

void MainWindowModel::Do(Command command, int argument) {
#define KULOMIR_ARGUMENT_None
#define KULOMIR_ARGUMENT_Position argument
#define KULOMIR_ARGUMENT_Switch argument != 0
#define KULOMIR_DISPATCH(name, kind)                                                                                   \
    case Command::name:                                                                                                \
        return name(KULOMIR_ARGUMENT_##kind);
    switch (command) { KULOMIR_COMMANDS(KULOMIR_DISPATCH) }
#undef KULOMIR_DISPATCH
#undef KULOMIR_ARGUMENT_Switch
#undef KULOMIR_ARGUMENT_Position
#undef KULOMIR_ARGUMENT_None
}

PomiaryView MainWindowModel::Pomiary() const {
    const Measurements m = MeasurementsOf(state_);
    const BarScales scales = record_.Scales();
    PomiaryView out;
    const double values[] = {m.p1, m.p2, m.p, m.ke1, m.ke2, m.ke, m.keCm, m.keInt};
    static_assert(std::size(values) == std::tuple_size_v<PomiaryBars>);
    for (std::size_t i = 0; i < out.bars.size(); ++i) {
        out.bars[i].value = values[i];
        out.bars[i].scale = i < 3 ? scales.momentum : scales.energy;
        out.bars[i].text = MeasurementText(values[i], decimalSeparator_);
        out.bars[i].look = kBarLooks[i];
    }
    // The wall's push of the last bounce the picture has met: at or before
    // the cursor.
    const bool past = cursor_ < timeLine_.Latest();
    if (const std::optional<EventRow> wall = past ? record_.LastWallBounceUpTo(cursor_) : record_.LastWallBounce()) {
        out.wallPush.shown = true;
        out.wallPush.deltaP = wall->wallDeltaP;
        out.wallPush.frame = wall->frame;
        const std::string number = MeasurementText(wall->wallDeltaP, decimalSeparator_);
        const std::string_view args[] = {number};
        out.wallPush.text = FormatText(catalogue_.Text(TextId::WallPush), args);
    }
    out.krokEnabled = !view_.timerEnabled;
    out.tempoEntry = tempo_;
    out.stopAtCollision = stopAtCollision_;
    out.centreOfMass = centreOfMass_;
    out.arrowsEntry = static_cast<int>(arrows_);
    out.centreOfMassFrame = centreOfMassFrame_;
    out.noWalls = !walls_;
    out.noWallsEnabled = view_.parameterControlsEnabled;
    if (record_.Full()) {
        const std::string rows =
            GroupedCountText(static_cast<long long>(record_.RowCount()), catalogue_.GroupSeparator());
        const std::string_view args[] = {rows};
        out.recordFull = FormatText(catalogue_.Text(TextId::RecordFull), args);
    }
    out.resets = record_.Resets();
    out.eventCount = static_cast<long long>(record_.RowCount());
    out.cursorFrame = cursor_;
    out.latestFrame = timeLine_.Latest();
    out.timeLineEnabled = CursorMovable();
    if (past) {
        const std::string t = TimeText(FrameTime(cursor_, state_.dt), decimalSeparator_);
        const std::string frame = std::to_string(cursor_);
        const std::string latest = std::to_string(timeLine_.Latest());
        const std::string_view args[] = {t, frame, latest};
        out.pastText = FormatText(catalogue_.Text(TextId::PastMoment), args);
    }
    out.currentRow = static_cast<long long>(record_.RowsUpTo(cursor_)) - 1;
    out.graphQuantity = static_cast<int>(graphQuantity_);
    out.graphSerial = graphSerial_;
    if (!graph_.Empty())
        out.graphCursorText =
            GraphCursorText(graphQuantity_, GraphCursorNow(), graph_.Dt(), catalogue_, decimalSeparator_);
    out.eventWords = eventWords_;
    out.sound = sound_;
    out.imageSaveEnabled = !view_.ended;
    out.imageForPrint = imageForPrint_;
    const FrameSpan gif = GifFrames();
    out.gifSaveEnabled = gif.last >= gif.first;
    out.worksheetEnabled = FirstCollisionFrame() >= 0;
    out.prediction = PredictionNow();
    out.gifStretch = static_cast<int>(gifStretch_);
    out.gifFirstFrame = gif.first;
    out.gifLastFrame = gif.last;
    return out;
}

GraphCursor MainWindowModel::GraphCursorNow() const { return GraphCursor{cursor_, GraphValuesOf(state_)}; }

void MainWindowModel::GraphCalls(const GraphLayout& layout, std::vector<DrawCall>& out) const {
    out.clear();
    const GraphCursor cursor = GraphCursorNow();
    kulomir::GraphCalls(graph_, graphQuantity_, graph_.Empty() ? nullptr : &cursor, layout, catalogue_,
                        decimalSeparator_, out);
}

long long MainWindowModel::GraphFrameAt(const GraphLayout& layout, int deviceX) const {
    if (graph_.Empty())
        return 0;
    const GraphPlotArea area = GraphPlotAreaOf(graph_, graphQuantity_, layout, catalogue_);
    if (area.width <= 0)
        return 0;
    const double share = std::clamp(static_cast<double>(deviceX - area.left) / area.width, 0.0, 1.0);
    const double frames = GraphTimeSpan(graph_) / graph_.Dt();
    return std::clamp(std::llround(share * frames), 0LL, timeLine_.Latest());
}

std::string MainWindowModel::GraphCsvText() const {
    std::string out = GraphCsvHead(graphQuantity_, catalogue_, decimalSeparator_);
    if (!timeLine_.Begun())
        return out;
    // Frame after frame from the start, as the run made them.
    TSimState s = timeLine_.StateAt(0);
    const StepOptions options = RunOptions();
    for (long long frame = 0;; ++frame) {
        AppendGraphCsvRow(out, graphQuantity_, frame, s.dt, GraphValuesOf(s), decimalSeparator_);
        if (frame == timeLine_.Latest())
            break;
        AdvanceFrame(s, nullptr, options);
    }
    return out;
}

std::vector<std::string> MainWindowModel::EventCells(std::size_t row) const {
    if (row >= record_.RowCount())
        return {};
    return EventTableCells(record_.Row(row), decimalSeparator_, catalogue_);
}

std::string MainWindowModel::EventTextPart(EventTextForm form, std::size_t first, std::size_t count) const {
    std::string out = first == 0 ? EventTextHead(form, decimalSeparator_, catalogue_) : std::string();
    const std::size_t end = first + std::min(count, record_.RowCount() - std::min(first, record_.RowCount()));
    for (std::size_t i = first; i < end; ++i)
        AppendEventText(out, form, record_.Row(i), decimalSeparator_, catalogue_);
    return out;
}

std::string MainWindowModel::EventTableText() const {
    return EventTextPart(EventTextForm::Table, 0, record_.RowCount());
}

std::string MainWindowModel::EventCsvText() const { return EventTextPart(EventTextForm::Csv, 0, record_.RowCount()); }

std::string MainWindowModel::EventLogText() const { return EventTextPart(EventTextForm::Log, 0, record_.RowCount()); }

} // namespace kulomir
