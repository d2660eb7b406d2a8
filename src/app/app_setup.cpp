// The application's names, fonts and icon.
#include "app/app_setup.h"

#include "app/app_icon.h"
#include "paint/fonts.h"

#include <QApplication>
#include <QString>

namespace kulomir {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Kulomir")); // the task bar's text
    QGuiApplication::setDesktopFileName(QStringLiteral("kulomir"));
    InstallFontSubstitutions();
    QApplication::setWindowIcon(AppIcon());
}

} // namespace kulomir
