// The texts of the desktop's windows as the core names them: the one way in
// for every text a window shows, so that a translation catalogue can later
// stand behind it, and the binding of the core's text tables to the controls.
#pragma once

#include "core/texts.h"

#include <QString>

#include <span>
#include <string_view>

class QWidget;

namespace kulomir {

// The text in the user's language; for now Polish, the program's own.
QString Tr(TextId id);

// Gives the controls of `window`, found by their object names, their texts
// from `texts`: captions, accessible names and descriptions. `windowName` is
// the window's own name in the table ("Form1"), its caption the title. An
// entry is skipped when the window has no such control (the page's close
// box) or the control no such property (a menu command has no description
// of its own).
void ApplyTexts(QWidget& window, std::string_view windowName, std::span<const ControlText> texts);

} // namespace kulomir
