// "Co się stanie?" in the windows' model: the run stops before its first
// collision and asks, the answer plays the collision beside the ghosts of
// the prediction, then the verdict is shown and said; a teacher's series
// goes from case to case with a running score and a summary.
#include "core/csv.h"
#include "core/event_table.h"
#include "core/number_text.h"
#include "model/window_model.h"

#include <algorithm>
#include <cmath>

namespace kulomir {

namespace {

// The separator goes only between lines, so a single line comes back unchanged and an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& lines, std::string_view between) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += between;
        out += lines[i];
    }
    return out;
}

// Entries outside 0 to 2 are clamped: a list with nothing chosen (-1) reads as Left, and 3 or more
// as Right.
Direction DirectionOfEntry(int entry) {
    return entry <= 0 ? Direction::Left : entry == 1 ? Direction::Rest : Direction::Right;
}

// Undoes DirectionOfEntry for entries 0 to 2. It needs Direction's values to stay -1, 0 and 1 in
// that order; GhostVelocities also multiplies by them as signs.
int EntryOf(Direction d) { return static_cast<int>(d) + 1; }

// Guesses are kept as whole hundredths, so 150 becomes 1.5. Nothing here checks for kNoGuess;
// odpowiedz1Click turns it away before it gets this far.
VelocityGuess GuessOf(const PredictionMode& p) { return {p.guess1 / 100.0, p.guess2 / 100.0}; }

// A level 1 answer moves its ghosts at the balls' mean speed before the
// collision, each in the direction given (together: ball 1's).
VelocityGuess GhostVelocities(const PredictionMode& p, int level) {
    if (level == 2)
        return GuessOf(p);
    // With v1 = 3 and v2 = -1 the speed is 2, so a ball guessed Left gets -2, one guessed Rest
    // gets 0 and one guessed Right gets 2.
    const double speed = (std::fabs(p.kase.v1) + std::fabs(p.kase.v2)) / 2;
    const double u1 = static_cast<int>(p.directions.ball1) * speed;
    const double u2 = p.directions.together ? u1 : static_cast<int>(p.directions.ball2) * speed;
    return {u1, u2};
}

// Judges the stored answer again instead of keeping its text, so the spoken line, the view and the
// summary are all built from the same lines.
std::vector<std::string> VerdictOf(const PredictionAnswer& a, const Catalogue& catalogue) {
    std::vector<std::string> lines;
    if (a.level == 2) {
        lines = VerdictLines(a.kase, a.velocities, Judge(a.kase, a.velocities), catalogue);
    } else {
        lines = VerdictLines(a.kase, a.directions, Judge(a.kase, a.directions), catalogue);
    }
    // The closed-form lines must stay after the verdict's own: PredictionSummaryText picks the
    // second and third lines by position.
    for (std::string& line : ClosedFormLines(a.kase, catalogue))
        lines.push_back(std::move(line));
    return lines;
}

} // namespace

// Clears only what belongs to one run. The switch, the level, the guesses, the series and the
// answers given so far stay, which is how the score carries over from case to case.
void MainWindowModel::ResetPrediction() {
    prediction_.phase = PredictionPhase::Idle;
    prediction_.neverMeet = false;
    prediction_.badNumber = false;
    prediction_.ghostFrames = 0;
}

void MainWindowModel::przewiduj1Click(bool on) {
    // While the parameter controls are locked a click changes nothing, so prediction can't be
    // switched on or off in the middle of a run.
    if (!view_.parameterControlsEnabled)
        return;
    prediction_.on = on;
    ResetPrediction();
    Repaint();
}

// Entry 0 is level 1 and entry 1 is level 2. A level fixed by the link wins over the list.
void MainWindowModel::poziom1Change(int entry) {
    if (prediction_.levelFixed || entry < 0 || entry > 1)
        return;
    // The level may still change while the question stands, because odpowiedz1Click reads it only
    // when the answer is given. On the way to the stop, during the playback and after the verdict
    // it is refused.
    if (prediction_.phase != PredictionPhase::Idle && prediction_.phase != PredictionPhase::Asking)
        return;
    prediction_.level = entry + 1;
}

void MainWindowModel::kierunek1Change(int entry) { prediction_.directions.ball1 = DirectionOfEntry(entry); }

void MainWindowModel::kierunek2Change(int entry) { prediction_.directions.ball2 = DirectionOfEntry(entry); }

void MainWindowModel::razem1Click(bool on) { prediction_.directions.together = on; }

void MainWindowModel::predv1Change(int hundredths) { prediction_.guess1 = hundredths; }

void MainWindowModel::predv2Change(int hundredths) { prediction_.guess2 = hundredths; }

// Looks ahead for the first collision before the run moves, and keeps the frame to stop at and the
// case to ask about. AfterPredictionTick then watches the cursor for that frame.
void MainWindowModel::BeginPrediction() {
    // Only a run started from set-up asks, once.
    if (!prediction_.on || prediction_.phase != PredictionPhase::Idle || timeLine_.Begun())
        return;
    prediction_.ahead = FindCollisionAhead(state_, RunOptions());
    prediction_.neverMeet = !prediction_.ahead.meets;
    // With no collision ahead the phase stays Idle: the note is said, no question will come and
    // the timer is left alone.
    if (prediction_.neverMeet) {
        Say(std::string(catalogue_.Text(TextId::PredictNeverMeet)));
        return;
    }
    prediction_.kase = CaseOf(prediction_.ahead.atStop, prediction_.ahead.collision);
    prediction_.phase = PredictionPhase::ToStop;
    // Remembers the speech counter, so that AfterPredictionTick can tell whether anything has been
    // said since.
    spokenBefore_ = view_.spokenSerial;
    // When the stop is frame 0 the run is already there, so the question is put at once without
    // waiting for a tick.
    if (prediction_.ahead.stopFrame == 0)
        AfterPredictionTick();
}

bool MainWindowModel::PredictionHolds() const { return prediction_.on && prediction_.phase == PredictionPhase::Asking; }

// Moves the phase on when the cursor reaches a limit: ToStop becomes Asking at the stop frame,
// Playing becomes Judged when the ghosts' frames are used up. In either case the timer stops; at
// other ticks nothing is said or changed.
void MainWindowModel::AfterPredictionTick() {
    std::string line;
    if (prediction_.phase == PredictionPhase::ToStop && cursor_ >= prediction_.ahead.stopFrame) {
        view_.timerEnabled = false;
        prediction_.phase = PredictionPhase::Asking;
        prediction_.badNumber = false;
        line = QuestionLine(prediction_.kase, catalogue_);
    } else if (prediction_.phase == PredictionPhase::Playing &&
               cursor_ >= prediction_.ghostFrom + prediction_.ghostFrames) {
        view_.timerEnabled = false;
        prediction_.phase = PredictionPhase::Judged;
        line = Joined(VerdictOf(prediction_.answers.back(), catalogue_), " ");
    } else {
        return;
    }
    // The events said at this stop come first, in the same line.
    SayGathered();
    Say(view_.spokenSerial > spokenBefore_ ? view_.spoken + " " + line : line);
}

// Takes the answer only while the question stands, judges and stores it, then works out the
// ghosts' whole way in advance, so that WithGhosts needs only the cursor to place them.
void MainWindowModel::odpowiedz1Click() {
    PredictionMode& p = prediction_;
    if (!PredictionHolds())
        return;
    PredictionAnswer answer;
    answer.task = p.task >= 0 ? p.taskNumbers[static_cast<std::size_t>(p.task)] : 0;
    answer.v1 = view_.positions.suwakv1;
    answer.v2 = view_.positions.suwakv2;
    answer.m1 = view_.positions.suwakm1;
    answer.m2 = view_.positions.suwakm2;
    answer.restitution = view_.positions.cbox1;
    answer.kase = p.kase;
    answer.level = p.level;
    if (p.level == 2) {
        // Both velocities must be given at level 2. Returning here, before the answer is stored,
        // leaves the phase at Asking: the pupil can correct the number and the failed try doesn't
        // count in the score.
        p.badNumber = p.guess1 == kNoGuess || p.guess2 == kNoGuess;
        if (p.badNumber) {
            Say(std::string(catalogue_.Text(TextId::PredictBadNumber)));
            return;
        }
        answer.velocities = GuessOf(p);
        answer.right = Judge(p.kase, answer.velocities).right;
    } else {
        answer.directions = p.directions;
        answer.right = Judge(p.kase, answer.directions).right;
    }
    p.badNumber = false;
    p.answers.push_back(answer);
    // The ghosts leave the balls' centres of the collision's frame with the
    // predicted velocities, until one reaches a wall or about 2 s passed.
    TSimState contact = p.ahead.atStop;
    // Steps a copy one frame on, from the stop into the collision's frame, for the centres there.
    // The run's own state_ stays at the stop, and the timer plays the real collision from it. This
    // is also why ghostFrom is stopFrame + 1.
    AdvanceFrame(contact, nullptr, RunOptions());
    const VelocityGuess u = GhostVelocities(p, p.level);
    p.ghostFrom = p.ahead.stopFrame + 1;
    p.ghostX1 = contact.x1;
    p.ghostX2 = contact.x2;
    // Scaled by vscale because the ghosts move in pixels per unit of dt, while the guesses are in
    // the units of the case.
    p.ghostU1 = u.v1 * contact.vscale;
    p.ghostU2 = u.v2 * contact.vscale;
    p.ghostDt = contact.dt;
    // An interval of 30 ms gives 66 frames and one of 120 ms gives 16. The inner max keeps a zero
    // interval from dividing, the outer one leaves at least one frame.
    const long long most = std::max(1, kGhostMs / std::max(1, view_.timerIntervalMs));
    p.ghostFrames = most;
    if (walls_) {
        // Finds the first frame where either ghost's edge touches a wall, with the same formula as
        // WithGhosts, and ends the way there. If neither touches one, the time limit stands.
        for (long long k = 1; k <= most; ++k) {
            const double x1 = p.ghostX1 + p.ghostU1 * p.ghostDt * static_cast<double>(k);
            const double x2 = p.ghostX2 + p.ghostU2 * p.ghostDt * static_cast<double>(k);
            if (x1 - contact.r1 <= kWallLeft || x1 + contact.r1 >= kWallRight || x2 - contact.r2 <= kWallLeft ||
                x2 + contact.r2 >= kWallRight) {
                p.ghostFrames = k;
                break;
            }
        }
    }
    p.phase = PredictionPhase::Playing;
    // The collision plays at the chosen tempo, from the cursor.
    view_.timerEnabled = true;
    Repaint();
}

FrameOptions MainWindowModel::WithGhosts(FrameOptions options) const {
    const PredictionMode& p = prediction_;
    // Both ends count: with ghostFrom 41 and ghostFrames 66 the ghosts show from frame 41 to 107.
    // Frame 107 is where the verdict comes, so they are still in the picture then.
    const bool shown = p.on && (p.phase == PredictionPhase::Playing || p.phase == PredictionPhase::Judged) &&
                       cursor_ >= p.ghostFrom && cursor_ <= p.ghostFrom + p.ghostFrames;
    if (!shown)
        return options;
    // The place comes from the frames since the collision, not from adding up steps, so moving the
    // cursor back and forth gives the same ghosts for the same frame.
    const double k = static_cast<double>(cursor_ - p.ghostFrom);
    options.ghosts = true;
    options.ghostX1 = static_cast<std::int32_t>(std::nearbyint(p.ghostX1 + p.ghostU1 * p.ghostDt * k));
    options.ghostX2 = static_cast<std::int32_t>(std::nearbyint(p.ghostX2 + p.ghostU2 * p.ghostDt * k));
    return options;
}

// Works only after a verdict and only with a further case in the series; on the last case it does
// nothing. The answers are kept for the score.
void MainWindowModel::dalej1Click() {
    PredictionMode& p = prediction_;
    if (p.phase != PredictionPhase::Judged || p.task < 0 || p.task + 1 >= static_cast<int>(p.tasks.size()))
        return;
    ++p.task;
    const TaskCase& t = p.tasks[static_cast<std::size_t>(p.task)];
    view_.timerEnabled = false;
    SetParameterControlsEnabled(true);
    view_.status = TextId::StatusCleared;
    // Back to Idle before the new case is set up, since BeginPrediction asks only from that phase.
    ResetPrediction();
    FormCreate(ControlPositions{t.v1, t.v2, t.m1, t.m2, t.restitution});
}

void MainWindowModel::UsePredictionLink(const PredictionLink& link) {
    PredictionMode& p = prediction_;
    p.on = link.on;
    // Level 0 in the link means it sets none: the present level stays and the user may change it.
    p.levelFixed = link.level != 0;
    if (p.levelFixed)
        p.level = link.level;
    p.tasks = link.tasks;
    p.skipped = link.skipped;
    p.task = -1;
    p.taskNumbers.clear();
    p.linkCases = static_cast<int>(p.tasks.size());
    // Cases dropped as TooMany stay out of the link's count; those skipped for other reasons stay
    // in.
    for (const SkippedTask& skipped : p.skipped)
        if (skipped.reason != SkipReason::TooMany)
            ++p.linkCases;
    // Gives each playable case its number in the link. With four cases and the second skipped,
    // taskNumbers is 1, 3, 4. It must stay parallel to tasks, because p.task indexes both.
    for (int number = 1; number <= p.linkCases; ++number)
        if (std::none_of(p.skipped.begin(), p.skipped.end(),
                         [number](const SkippedTask& t) { return t.number == number; }))
            p.taskNumbers.push_back(number);
    ResetPrediction();
    if (!p.tasks.empty()) {
        p.task = 0;
        const TaskCase& t = p.tasks.front();
        FormCreate(ControlPositions{t.v1, t.v2, t.m1, t.m2, t.restitution});
    } else {
        Repaint();
    }
}

// Builds the view afresh from the model's state and changes nothing. With prediction off only the
// controls' values are filled in, and the texts stay empty.
PredictionView MainWindowModel::PredictionNow() const {
    const PredictionMode& p = prediction_;
    PredictionView out;
    out.on = p.on;
    out.enabled = view_.parameterControlsEnabled;
    out.level = p.level;
    out.levelFixed = p.levelFixed;
    out.phase = static_cast<int>(p.phase);
    out.direction1 = EntryOf(p.directions.ball1);
    out.direction2 = EntryOf(p.directions.ball2);
    out.together = p.directions.together;
    out.answerEnabled = PredictionHolds();
    if (!p.on)
        return out;
    if (p.phase == PredictionPhase::Asking)
        out.question = QuestionLine(p.kase, catalogue_);
    if (p.neverMeet)
        out.note = catalogue_.Text(TextId::PredictNeverMeet);
    else if (p.badNumber)
        out.note = catalogue_.Text(TextId::PredictBadNumber);
    if (p.phase == PredictionPhase::Judged && !p.answers.empty()) {
        out.verdict = Joined(VerdictOf(p.answers.back(), catalogue_), "\n");
        out.right = p.answers.back().right;
    }
    if (!p.answers.empty()) {
        const auto right = std::count_if(p.answers.begin(), p.answers.end(), [](const auto& a) { return a.right; });
        const std::string shown = IntToStr(static_cast<int>(right));
        const std::string all = IntToStr(static_cast<int>(p.answers.size()));
        const std::string_view args[] = {shown, all};
        out.score = FormatText(catalogue_.Text(TextId::PredictScore), args);
    }
    // Shows the number in the link, not the index: with taskNumbers 1, 3, 4 the second playable
    // case is 3 of 4.
    if (p.task >= 0) {
        const std::string n = IntToStr(p.taskNumbers[static_cast<std::size_t>(p.task)]);
        const std::string all = IntToStr(p.linkCases);
        const std::string_view args[] = {n, all};
        out.task = FormatText(catalogue_.Text(TextId::PredictTaskOf), args);
    }
    std::vector<std::string> skipped;
    for (const SkippedTask& s : p.skipped)
        skipped.push_back(SkippedLine(s, catalogue_));
    out.skipped = Joined(skipped, "\n");
    const bool judged = p.phase == PredictionPhase::Judged;
    // After a verdict in a series exactly one of these two holds: a next case, or the summary at
    // the last one.
    out.nextEnabled = judged && p.task >= 0 && p.task + 1 < static_cast<int>(p.tasks.size());
    out.summaryReady = judged && p.task >= 0 && p.task + 1 == static_cast<int>(p.tasks.size());
    return out;
}

std::string MainWindowModel::PredictionSummaryText(bool csv) const {
    const Catalogue& c = catalogue_;
    const std::string_view separator = decimalSeparator_;
    // The field separator follows the decimal separator, since the cells hold decimal numbers such
    // as e. The CSV form also starts with a UTF-8 byte order mark, which tells a spreadsheet the
    // encoding.
    const char fieldSeparator = csv ? CsvSeparatorFor(separator) : '\t';
    const std::string_view lineEnd = csv ? "\r\n" : "\n";
    std::string out = csv ? "\xEF\xBB\xBF" : "";
    auto line = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                out += fieldSeparator;
            if (csv)
                AppendCsvField(out, cells[i], fieldSeparator);
            else
                out += cells[i];
        }
        out += lineEnd;
    };
    line({std::string(c.Text(TextId::PredictSummaryTask)), std::string(c.Text(TextId::PredictSummaryCase)),
          std::string(c.Text(TextId::PredictSummaryAnswer)), std::string(c.Text(TextId::PredictSummaryReal)),
          std::string(c.Text(TextId::PredictSummaryVerdict))});
    int number = 0;
    for (const PredictionAnswer& a : prediction_.answers) {
        ++number;
        // The restitution is kept in quarters: position 4 is written as 1.00 and 2 as 0.50, with
        // the decimal separator in use.
        const std::string kase = "v1 = " + IntToStr(a.v1) + ", v2 = " + IntToStr(a.v2) + ", m1 = " + IntToStr(a.m1) +
                                 ", m2 = " + IntToStr(a.m2) + ", e = " + FixedText(0.25 * a.restitution, 2, separator);
        const std::vector<std::string> lines = VerdictOf(a, c);
        // The verdict's second and third lines: the answer and the real values.
        line({IntToStr(a.task > 0 ? a.task : number), kase, lines.size() > 1 ? lines[1] : std::string(),
              lines.size() > 2 ? lines[2] : std::string(),
              std::string(c.Text(a.right ? TextId::PredictRightShort : TextId::PredictWrongShort))});
    }
    return out;
}

} // namespace kulomir
