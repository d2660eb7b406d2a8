// The application icon from the program's resources.
#include "app/app_icon.h"

namespace kulomir {

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 22, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kulomir-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace kulomir
