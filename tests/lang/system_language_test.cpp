// The language the application's set-up chooses from the system's languages
// as Qt reads them. ctest runs this program once per environment (see
// CMakeLists.txt) with the language it expects in KULOMIR_EXPECTED_LANGUAGE.
#include "info/Unit2.h"
#include "lang/tr.h"

#include <QByteArray>
#include <QLocale>

#include <gtest/gtest.h>

namespace kulomir {
namespace {

TEST(SystemLanguage, TheSetUpSpeaksTheFirstSystemLanguageItKnows) {
    const QByteArray expected = qgetenv("KULOMIR_EXPECTED_LANGUAGE");
    if (expected.isEmpty()) {
        GTEST_SKIP() << "run by ctest, once per system language";
    }
    SCOPED_TRACE(QLocale::system().uiLanguages().join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(LanguageCode(CurrentLanguage()), expected.toStdString());
    // The about window's title, as each language's translator wrote it.
    const struct {
        const char* code;
        const char* title;
    } titles[] = {{"pl", "O programie"}, {"uk", "Про програму"}, {"en", "About the program"}};
    for (const auto& t : titles) {
        if (expected == t.code) {
            EXPECT_EQ(Tform2().windowTitle(), QString::fromUtf8(t.title));
        }
    }
}

} // namespace
} // namespace kulomir
