// The page's command for the browser's full screen, for a tablet without a
// keyboard (the key F does the same; the desktop has F11 and its
// presentation window): shown only where the browser has a full screen to
// give, and saying what a choice of it does now.
#pragma once

#include "core/texts.h"

namespace kulomir {

struct FullScreenCommandView {
    bool shown;     // a browser without the Fullscreen API (a phone's) has no such command
    TextId caption; // enter the full screen, or leave it
    bool operator==(const FullScreenCommandView&) const = default;
};

// `available`: the browser can show the page full screen; `active`: it does now.
constexpr FullScreenCommandView FullScreenCommand(bool available, bool active) {
    return {available, available && active ? TextId::FullScreenLeave : TextId::FullScreenEnter};
}

} // namespace kulomir
