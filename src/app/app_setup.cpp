// The application's names, language, fonts and icon.
#include "app/app_setup.h"

#include "app/app_icon.h"
#include "lang/tr.h"
#include "paint/fonts.h"

#include <QApplication>
#include <QString>

namespace kulomir {

void SetApplicationNames() {
    QApplication::setApplicationName(QStringLiteral("Kulomir")); // the task bar's text
    QGuiApplication::setDesktopFileName(QStringLiteral("kulomir"));
    // Where QSettings keeps the chosen language.
    QApplication::setOrganizationName(QStringLiteral("Kulomir"));
}

void SetUpApplication() {
    SetApplicationNames();
    UseLanguage(StartUpLanguage());
    InstallFontSubstitutions();
    QApplication::setWindowIcon(AppIcon());
}

} // namespace kulomir
