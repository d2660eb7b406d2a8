// What the windows' model keeps of "Co się stanie?": the phase of the
// prediction, the pupil's answer, the ghosts' way and the series with its
// answers. The judge and its words are the core's (core/prediction.h). No
// Qt in here.
#pragma once

#include "core/prediction.h"

#include <string>
#include <vector>

namespace kulomir {

enum class PredictionPhase {
    Idle = 0,    // waiting for Start
    ToStop = 1,  // running to the frame before the first collision
    Asking = 2,  // stopped there, waiting for the answer
    Playing = 3, // the collision plays with the ghosts
    Judged = 4,  // the verdict stands
};

// One answer of the pupil's, for the score and the summary.
struct PredictionAnswer {
    int task = 0; // the series' case (1 for the first), 0 without a series
    int v1 = 0, v2 = 0, m1 = 1, m2 = 1, restitution = 4;
    CollisionCase kase;
    int level = 1;
    DirectionGuess directions;
    VelocityGuess velocities;
    bool right = false;
};

struct PredictionMode {
    bool on = false;
    int level = 1;
    bool levelFixed = false;
    PredictionPhase phase = PredictionPhase::Idle;
    bool neverMeet = false;
    bool badNumber = false;
    CollisionAhead ahead;
    CollisionCase kase;
    DirectionGuess directions{Direction::Rest, Direction::Rest, false};
    int guess1 = kNoGuess, guess2 = kNoGuess;
    // The ghosts: from the collision's frame, at the balls' centres there,
    // with the predicted velocities [px per unit of dt], for `ghostFrames`.
    long long ghostFrom = 0, ghostFrames = 0;
    double ghostX1 = 0, ghostX2 = 0, ghostU1 = 0, ghostU2 = 0, ghostDt = 0;
    std::vector<PredictionAnswer> answers;
    std::vector<TaskCase> tasks;
    std::vector<SkippedTask> skipped;
    int task = -1; // the series' case being played, -1 without a series
    // Each case's number in the link (skipped ones left out), and how many
    // cases the link holds.
    std::vector<int> taskNumbers;
    int linkCases = 0;
};

// About 2 s of the animation's ticks: how long the ghosts move at most.
inline constexpr int kGhostMs = 2000;

} // namespace kulomir
