// The binding of the core's text tables to the desktop's controls; every
// text goes through Tr (lang/tr.h), the one way in to the catalogue.
#pragma once

#include "core/texts.h"
#include "lang/tr.h"

#include <QString>

#include <span>
#include <string_view>

class QWidget;

namespace kulomir {

// Gives the controls of `window`, found by their object names, their texts
// from `texts`: captions, accessible names and descriptions. `windowName` is
// the window's own name in the table ("Form1"), its caption the title. An
// entry is skipped when the window has no such control (the page's close
// box) or the control no such property (a menu command has no description
// of its own).
void ApplyTexts(QWidget& window, std::string_view windowName, std::span<const ControlText> texts);

} // namespace kulomir
