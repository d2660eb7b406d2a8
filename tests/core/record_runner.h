// A run of the core's own step as the windows make it, for the tests of
// what Pomiary shows: the frame before Start, then Start and one frame call
// a tick, with the events table recorded.
#pragma once

#include "core/event_log.h"
#include "core/run_record.h"
#include "core/sim_state.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace kulomir::test {

struct RunParameters {
    int v1, v2, m1, m2, entry;
};

// A run as the window makes it: the frame before Start, then Start and one
// frame call a tick.
struct Runner {
    explicit Runner(const RunParameters& r) : s(SetUpState(r.v1, r.v2, r.m1, r.m2, r.entry)) {
        record.Reset(s);
        Frame();
        StartMotion(s);
    }
    void Frame() {
        AdvanceFrame(s, &events);
        record.AfterFrame(s, events);
    }
    // On to the tick that adds the first row of `kind`'s sort (a collision or a
    // wall bounce); its row.
    EventRow FirstRow(bool collision) {
        for (std::size_t seen = 0;;) {
            for (; seen < record.RowCount(); ++seen)
                if (IsWallBounce(record.Row(seen).kind) != collision)
                    return record.Row(seen);
            if (record.Frame() > 20000) {
                ADD_FAILURE() << "no such event in 20,000 frames";
                return {};
            }
            Frame();
        }
    }
    TSimState s;
    StepEvents events;
    RunRecord record;
};

} // namespace kulomir::test
