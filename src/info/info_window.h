// What the description and about windows share: a single fixed border with
// only the close button, a place in the middle of the screen, and their texts
// from the core in the program's language.
#pragma once

#include "core/texts.h"

#include <span>

class QDialog;
class QWidget;

namespace kulomir {

// Gives window its frame (title, system menu and close button; no minimize,
// no maximize, no resizing at the size its layout gave it) and centres it on
// the screen of owner, or on the primary screen when there is no owner.
void SetUpInfoWindow(QDialog& window, const QWidget* owner);

// Gives the window's controls their texts, translated: captions, the
// window's title (the control named as the window), accessible names and
// hints. A control the window does not have is passed over.
void ApplyTexts(QDialog& window, std::span<const ControlText> texts);

} // namespace kulomir
