// Kulomir 1D: starts the application and its main window.
#include "Unit1.h"
#include "app_icon.h"
#include "fonts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kulomir")); // the task bar's text
    QGuiApplication::setDesktopFileName(QStringLiteral("kulomir"));
    QApplication::setWindowIcon(kulomir::AppIcon());
    kulomir::InstallFontSubstitutions();
    TForm1 Form1;
    return app.exec();
}
