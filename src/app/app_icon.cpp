// The application icon from the program's resources.
#include "app_icon.h"

// Outside any namespace, as the resource's initialiser is declared there.
static void InitIconResource() { Q_INIT_RESOURCE(kulomir); }

namespace kulomir {

QIcon AppIcon() {
    InitIconResource();
    QIcon icon;
    for (int size : {16, 22, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kulomir-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace kulomir
