// The application's own set-up, shared by the program's main and the window
// tests, so that the tests run the windows as the program starts them.
#pragma once

#include <QStringList>

#include <optional>
#include <string>

namespace kulomir {

// The link given on the command line, `--link <link>` or `--link=<link>`
// (the first one), in UTF-8; nothing without one or with no link after it.
std::optional<std::string> LinkOption(const QStringList& arguments);

// The name the task bar shows, the desktop entry the window belongs to, and
// the names under which the settings keep the chosen language; may come
// before the QApplication.
void SetApplicationNames();

// After the QApplication exists and before the first window: the name the
// task bar shows, the desktop entry the window belongs to, the language of
// the system's languages that the program speaks (Polish unless it speaks
// one of them), the substitutes of the classic typefaces, and the icon of
// every window (the help windows too).
void SetUpApplication();

} // namespace kulomir
