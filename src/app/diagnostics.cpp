// The logging category of the animation's timing.
#include "app/diagnostics.h"

#include <chrono>

namespace kulomir {

// Warnings and above by default: a tick line is printed only when asked for.
Q_LOGGING_CATEGORY(lcTimer, "kulomir.timer", QtWarningMsg)

std::int64_t MonotonicMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace kulomir
