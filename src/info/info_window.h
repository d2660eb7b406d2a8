// What the description and about windows share: a single fixed border with
// only the close button, and a place in the middle of the screen.
#pragma once

class QDialog;
class QWidget;

namespace kulomir {

// Gives window its frame (title, system menu and close button; no minimize,
// no maximize, no resizing at the size its layout gave it) and centres it on
// the screen of owner, or on the primary screen when there is no owner.
void SetUpInfoWindow(QDialog& window, const QWidget* owner);

} // namespace kulomir
