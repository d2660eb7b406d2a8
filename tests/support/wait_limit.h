// How long a test waits for something the event loop brings about (a timer's
// ticks, a window shown): QTest::qWaitFor returns as soon as it holds, so the
// limit is only how long a busy machine may take before the test calls it a
// fault, never a pace the test expects.
#pragma once

namespace kulomir::test {

inline constexpr int kWaitLimitMs = 30000;

} // namespace kulomir::test
