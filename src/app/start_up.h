// The start of the window's application where there is no graphical
// desktop: one Polish line and exit status 1, instead of Qt's five lines
// and an abort.
#pragma once

namespace kulomir {

// What the program says when no window can be opened.
inline constexpr char kNoDisplayMessage[] =
    "kulomir: program potrzebuje pulpitu graficznego, a nie można otworzyć okna na żadnym ekranie.\n";

// Before the QApplication: holds Qt's messages back while the platform
// starts. If it cannot start (Qt's fatal message), prints kNoDisplayMessage
// and ends the process with status 1.
void WatchPlatformStart();

// After the QApplication: hands the held messages to Qt's handler, which
// takes over again.
void PlatformStarted();

} // namespace kulomir
