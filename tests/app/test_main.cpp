// Runs the window tests inside one application object on Qt's offscreen
// platform, with the names and fonts the program itself sets up.
#include "paint/fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kulomir"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kulomir"));
    kulomir::InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}
