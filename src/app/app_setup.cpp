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
    // A default-constructed QSettings finds its store by these names, so they are set before
    // anything can look up the chosen language.
    SetApplicationNames();
    UseLanguage(StartUpLanguage());
    InstallFontSubstitutions();
    QApplication::setWindowIcon(AppIcon());
}

std::optional<std::string> LinkOption(const QStringList& arguments) {
    const QString option = QStringLiteral("--link");
    // Entry 0 is the program's own path, so the search starts at 1.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Only the first '=' separates: `--link=a=b` gives "a=b", and `--link=` gives an empty
        // string, not nullopt.
        if (argument.startsWith(option + QLatin1Char('=')))
            return argument.mid(option.size() + 1).toStdString();
        // The next argument is taken whatever it looks like, even with leading dashes.
        if (argument == option)
            return i + 1 < arguments.size() ? std::optional<std::string>(arguments[i + 1].toStdString()) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace kulomir
