// What the run controls of "Pomiary" do to the run, without any window:
// the timer's interval of a tempo, what Krok does, whether the timer
// stops at a collision, and where the time line's keys between events land.
#pragma once

#include "core/run_record.h"
#include "core/sim_state.h"

#include <cstdint>

namespace kulomir {

// Slow motion: every tick is still one step; only the timer's interval grows.
enum class Tempo { Full, Half, Quarter }; // 1x, 1/2x, 1/4x
int TimerIntervalMs(Tempo tempo);         // 30, 60, 120

// What "Krok" does: nothing while the timer runs; from Set-up (dt still 0)
// what Start does without the timer, then one tick; otherwise one tick.
enum class KrokAction { None, Tick, StartThenTick };
KrokAction KrokFor(bool timerActive, const TSimState& s);

// "Zatrzymaj przy zderzeniu": whether the timer stops after a tick whose step
// met `events`: when one of them is a collision that is an event (IsEvent),
// so a pair at rest against a wall, collided every tick without anything
// changing, lets Start run on.
bool StopsAfterTick(bool stopAtCollision, const StepEvents& events, std::int32_t vscale = kVelocityScale);

// Where PageUp takes the cursor from `cursor`: to the frame before the
// previous event, the last frame the event's "przed" values hold. An event
// at the cursor's own frame counts as the previous one; frame 0 when there
// is none. Events are the record's rows, those of one frame one landing.
long long PreviousEventLanding(const RunRecord& record, long long cursor);
// Where PageDown takes it: to the frame before the next event, or, from
// that frame, to the event's own; `latest` when no event comes later.
long long NextEventLanding(const RunRecord& record, long long cursor, long long latest);

} // namespace kulomir
