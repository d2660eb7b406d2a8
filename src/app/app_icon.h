// The application icon: a dark-blue lecturer pointing with a stick at a large
// yellow board, at the sizes desktops ask for.
#pragma once

#include <QIcon>

namespace kulomir {

QIcon AppIcon();

} // namespace kulomir
