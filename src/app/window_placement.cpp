// The main window's place on its screen.
#include "app/window_placement.h"

#include <algorithm>

namespace kulomir {

QPoint PlaceWindow(const QRect& available, const QSize& size, const QMargins& frame) {
    const QSize outer = size.grownBy(frame);
    const int x = available.left() + (available.width() - outer.width()) / 2;
    const int y = available.top() + (available.height() - outer.height()) / 2;
    return {std::max(x, available.left()), std::max(y, available.top())};
}

} // namespace kulomir
