// Timing diagnostics of the animation, off unless turned on with
// QT_LOGGING_RULES="kulomir.timer.debug=true".
#pragma once

#include <QLoggingCategory>

#include <cstdint>

namespace kulomir {

Q_DECLARE_LOGGING_CATEGORY(lcTimer)

// Microseconds on the monotonic clock (CLOCK_MONOTONIC), comparable between
// processes of one machine.
std::int64_t MonotonicMicroseconds();

} // namespace kulomir
