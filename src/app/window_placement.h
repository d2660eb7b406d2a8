// Where the main window opens on its screen: centred in the screen's free
// area, with its title bar and menu bar always on the screen, even where a
// large scale factor makes the window taller than the screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kulomir {

// The top-left corner of the window's frame (title bar and borders
// included): `size` is the window without its frame, `frame` what the
// frame adds around it (none before the window manager has framed it), and
// `available` the screen less its panels, in the same logical pixels. A
// window that does not fit keeps its top-left corner on the screen; what
// does not fit hangs off the right and the bottom.
QPoint PlaceWindow(const QRect& available, const QSize& size, const QMargins& frame);

} // namespace kulomir
