// Kulomir 1D: starts the application and its main window.
#include "app/Unit1.h"
#include "app/app_setup.h"
#include "app/start_up.h"
#include "app/window_scale_menu.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    kulomir::WatchPlatformStart();
    // The remembered window scale is Qt's scale factor, set before the
    // application object reads it.
    kulomir::ApplyRememberedWindowScale();
    QApplication app(argc, argv);
    kulomir::PlatformStarted();
    kulomir::SetUpApplication();
    TForm1 Form1;
    return app.exec();
}
