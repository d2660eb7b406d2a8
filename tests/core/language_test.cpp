// Which language a user gets: the first of the preferred languages that the
// program speaks, as systems and browsers name them; Polish when it speaks
// none of them; the page's lang= value before the browser's languages; and
// each language's decimal separator.
#include "core/language.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kulomir {

// Test output names the language by its code.
static void PrintTo(Language language, std::ostream* os) { *os << LanguageCode(language); }

namespace {

struct ChoiceCase {
    std::vector<std::string> preferred;
    Language want;
};

TEST(LanguageTest, TheFirstPreferredLanguageTheProgramSpeaksWins) {
    const ChoiceCase cases[] = {
        // Browsers: BCP 47, most preferred first.
        {{"uk-UA"}, Language::Ukrainian},
        {{"en-GB", "pl"}, Language::English},
        {{"pl-PL", "en-US", "en"}, Language::Polish},
        {{"de-DE", "fr", "en"}, Language::English},
        {{"ru-RU", "uk", "en"}, Language::Ukrainian},
        {{"EN-us"}, Language::English},
        // Qt's uiLanguages of a Ukrainian system: with the script.
        {{"uk-Cyrl-UA", "uk"}, Language::Ukrainian},
        // POSIX locale names.
        {{"pl_PL.UTF-8"}, Language::Polish},
        {{"uk_UA.UTF-8@euro"}, Language::Ukrainian},
        {{"en_US"}, Language::English},
        // An Accept-Language header's entries, weights and all.
        {{"de-DE", "en;q=0.8", "uk;q=0.5"}, Language::English},
        // Nothing the program speaks: Polish.
        {{}, Language::Polish},
        {{"de-DE", "fr-FR"}, Language::Polish},
        {{"ru-UA"}, Language::Polish},
        {{""}, Language::Polish},
        // The C and POSIX locales name no language.
        {{"C"}, Language::Polish},
        {{"C.UTF-8"}, Language::Polish},
        {{"POSIX"}, Language::Polish},
        {{"C", "en"}, Language::English},
        // A region or a lookalike is no language: "ua" is the country,
        // "ukr" and "english" are not tags, "e" is too short.
        {{"ua"}, Language::Polish},
        {{"ukr", "english", "e"}, Language::Polish},
        {{"en-"}, Language::English},
    };
    for (const ChoiceCase& c : cases) {
        std::string list;
        for (const std::string& tag : c.preferred)
            list += "\"" + tag + "\" ";
        SCOPED_TRACE(list);
        EXPECT_EQ(ChooseLanguage(c.preferred), c.want);
        // The same tags as views, as the page's start screen hands them over.
        const std::vector<std::string_view> views(c.preferred.begin(), c.preferred.end());
        EXPECT_EQ(ChooseLanguage(views), c.want);
        EXPECT_EQ(ChooseLanguage("", views), c.want);
    }
}

// The address's lang= (and --lang, and the remembered choice) is read as
// the browser's tags are: one parser for both, so that a teacher's
// "lang=uk-UA" or "lang=en-GB" means what the same tag from the browser does.
TEST(LanguageTest, TheAddressValueIsATagOfPlUkOrEn) {
    const struct {
        const char* value;
        std::optional<Language> want;
    } cases[] = {
        {"pl", Language::Polish},
        {"uk", Language::Ukrainian},
        {"en", Language::English},
        {"EN", Language::English},
        {"uk-UA", Language::Ukrainian},
        {"en-GB", Language::English},
        {"pl_PL", Language::Polish},
        {"", std::nullopt},
        {"de", std::nullopt},
        {"ua", std::nullopt},
        {"de-PL", std::nullopt},
        {"en ", std::nullopt},
        {" en", std::nullopt},
        {"english", std::nullopt},
        {"e", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.value + "\"");
        EXPECT_EQ(ParseLanguageValue(c.value), c.want);
    }
}

TEST(LanguageTest, ThePageTakesTheAddressValueBeforeTheBrowsersLanguages) {
    const std::vector<std::string> ukrainianBrowser{"uk-UA", "en"};
    const std::vector<std::string> germanBrowser{"de-DE"};
    EXPECT_EQ(ChooseLanguage("en", ukrainianBrowser), Language::English);
    EXPECT_EQ(ChooseLanguage("pl", ukrainianBrowser), Language::Polish);
    EXPECT_EQ(ChooseLanguage("uk", germanBrowser), Language::Ukrainian);
    // A value that names no language leaves the choice to the browser.
    EXPECT_EQ(ChooseLanguage("", ukrainianBrowser), Language::Ukrainian);
    EXPECT_EQ(ChooseLanguage("xx", ukrainianBrowser), Language::Ukrainian);
    EXPECT_EQ(ChooseLanguage("en-GB", germanBrowser), Language::English);
    EXPECT_EQ(ChooseLanguage("uk-UA", germanBrowser), Language::Ukrainian);
}

// The one order of the wishes for both faces: the address's lang=, the
// language chosen from the menu before, the system's or browser's.
TEST(LanguageTest, WishesCountInOrderAddressRememberedPreferred) {
    const struct {
        const char* asked;
        const char* remembered;
        std::vector<std::string> preferred;
        Language want;
    } cases[] = {
        {"", "", {"de-DE", "en-GB", "uk"}, Language::English},
        {"", "", {"de-DE", "fr"}, Language::Polish},
        {"", "uk", {"en-GB"}, Language::Ukrainian},
        {"", "pl", {"en-GB"}, Language::Polish},
        {"en", "uk", {"pl-PL"}, Language::English},
        {"pl", "en", {"uk-UA"}, Language::Polish},
        // A wish that names no language leaves the choice to the next.
        {"xx", "uk", {"en"}, Language::Ukrainian},
        {"xx", "de", {"en"}, Language::English},
        {"", "@Variant(uk)", {"de"}, Language::Polish},
        {"", "EN", {}, Language::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.asked) + " | " + c.remembered);
        EXPECT_EQ(ChooseLanguage(c.asked, c.remembered, c.preferred), c.want);
        std::vector<std::string_view> views(c.preferred.begin(), c.preferred.end());
        EXPECT_EQ(ChooseLanguage(c.asked, c.remembered, views), c.want);
    }
}

TEST(LanguageTest, CodesAndDecimalSeparators) {
    const struct {
        Language language;
        const char* code;
        const char* separator;
    } cases[] = {
        {Language::Polish, "pl", ","},
        {Language::Ukrainian, "uk", ","},
        {Language::English, "en", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(LanguageCode(c.language), c.code);
        EXPECT_EQ(DecimalSeparator(c.language), c.separator);
        // The code names the language back, as the page's address does.
        EXPECT_EQ(ParseLanguageValue(LanguageCode(c.language)), c.language);
    }
}

} // namespace
} // namespace kulomir
