// The main of every Qt test program. The platform is Qt's offscreen one
// unless the environment names another; the application object is the one
// the program's build asks for (see tests/support/CMakeLists.txt):
//   KULOMIR_TEST_APPLICATION_GUI      a QGuiApplication, for painting
//   KULOMIR_TEST_APPLICATION_WIDGETS  a QApplication, for windows
//   KULOMIR_TEST_APPLICATION_WINDOW   a QApplication set up as the program
//                                     itself sets it up
// and KULOMIR_TEST_SCALE_FACTOR, when defined, the device pixel ratio of
// the screen.
#if defined(KULOMIR_TEST_APPLICATION_WINDOW)
#include "app/app_setup.h"
#include "lang/tr.h"
#else
#include "paint/fonts.h"
#endif

#if defined(KULOMIR_TEST_APPLICATION_GUI)
#include <QGuiApplication>
#else
#include <QApplication>
#endif
#include <QByteArray>
#if defined(KULOMIR_TEST_APPLICATION_WINDOW)
#include <QSettings>
#include <QTemporaryDir>
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Both before the application exists: Qt reads them once, at start-up.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#if defined(KULOMIR_TEST_SCALE_FACTOR)
    qputenv("QT_SCALE_FACTOR", QByteArray::number(KULOMIR_TEST_SCALE_FACTOR));
#endif
    ::testing::InitGoogleTest(&argc, argv);
#if defined(KULOMIR_TEST_APPLICATION_GUI)
    QGuiApplication app(argc, argv);
    kulomir::InstallFontSubstitutions();
#elif defined(KULOMIR_TEST_APPLICATION_WIDGETS)
    QApplication app(argc, argv);
    kulomir::InstallFontSubstitutions();
#elif defined(KULOMIR_TEST_APPLICATION_WINDOW)
    QApplication app(argc, argv);
    // The program's settings (the chosen language) in a folder of the test's
    // own: the tester's choice does not reach the tests, nor theirs the tester.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    kulomir::SetUpApplication();
    // The set-up speaks the system's language; the tests read the windows'
    // Polish texts whatever the tester's system, unless a test program is
    // there to check the system's language itself.
    if (!qEnvironmentVariableIsSet("KULOMIR_TEST_SYSTEM_LANGUAGE"))
        kulomir::UseLanguage(kulomir::Language::Polish);
#else
#error "the test program's build names no KULOMIR_TEST_APPLICATION_ kind"
#endif
    return RUN_ALL_TESTS();
}
