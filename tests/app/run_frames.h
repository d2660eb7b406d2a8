// Frames of the main window without waiting for its timer: each call is one
// tick, as Timer1 would deliver it (a step and its frame).
#pragma once

#include "app/Unit1.h"

inline void RunFrames(TForm1& form, int n) {
    for (int i = 0; i < n; ++i)
        form.Timer1Timer();
}
