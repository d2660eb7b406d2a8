// Kulomir 1D: starts the application and its main window.
#include "app/Unit1.h"
#include "paint/fonts.h"
#include "app/start_up.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    kulomir::WatchPlatformStart();
    QApplication app(argc, argv);
    kulomir::PlatformStarted();
    QApplication::setApplicationName(QStringLiteral("Kulomir")); // the task bar's text
    QGuiApplication::setDesktopFileName(QStringLiteral("kulomir"));
    kulomir::InstallFontSubstitutions();
    TForm1 Form1;
    QApplication::setWindowIcon(Form1.windowIcon()); // for the help windows too
    return app.exec();
}
