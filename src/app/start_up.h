// The start of the window's application where there is no graphical
// desktop: one line in the program's language and exit status 1, instead of
// Qt's five lines and an abort.
#pragma once

#include "core/language.h"

#include <string>

namespace kulomir {

// What the program says when no window can be opened, in `language`: the
// program's name, the catalogue's text and the line's end.
std::string NoDisplayMessage(Language language);

// Before the QApplication: holds Qt's messages back while the platform
// starts. If it cannot start (Qt's fatal message), prints NoDisplayMessage
// in the language the window would speak and ends the process with status 1.
void WatchPlatformStart();

// After the QApplication: hands the held messages to Qt's handler, which
// takes over again.
void PlatformStarted();

} // namespace kulomir
