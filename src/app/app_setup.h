// The application's own set-up, shared by the program's main and the window
// tests, so that the tests run the windows as the program starts them.
#pragma once

namespace kulomir {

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
