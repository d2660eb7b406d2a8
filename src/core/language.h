// The languages the program speaks, and which of them a user gets: Polish,
// the program's own language and the source of every translation, then
// Ukrainian and English from the translation catalogue.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kulomir {

enum class Language { Polish, Ukrainian, English };

inline constexpr Language kLanguages[] = {Language::Polish, Language::Ukrainian, Language::English};

// The language's code, "pl", "uk" or "en": the name of its catalogue
// (kulomir_uk.ts) and its value in the page's address (lang=uk).
std::string_view LanguageCode(Language language);

// The supported language of one tag, as systems and browsers write them:
// BCP 47 ("uk-UA", "uk-Cyrl-UA", "en"), POSIX ("pl_PL.UTF-8") or an entry
// of an Accept-Language header ("en;q=0.8"); case does not matter. Nothing for another language, and for the C and
// POSIX locales, which name no language at all.
std::optional<Language> LanguageOfTag(std::string_view tag);

// The first supported language of the user's preferred languages, most
// preferred first; Polish when none of them is supported.
Language ChooseLanguage(std::span<const std::string> preferred);
Language ChooseLanguage(std::span<const std::string_view> preferred);

// The language asked for by a value of the page's lang= parameter: "pl",
// "uk" or "en", in either case. Anything else asks for nothing.
std::optional<Language> ParseLanguageValue(std::string_view value);

// The program's language from the user's wishes, in this order, the one
// place that orders them: the language asked for (the page's address's lang=
// value; nothing on the desktop), then the language the user chose from the
// menu at an earlier start (the remembered value, as kept), then the
// system's or the browser's preferred languages, most preferred first.
// Each of the first two counts only where it names a language (as
// ParseLanguageValue reads it); Polish when no wish names one.
Language ChooseLanguage(std::string_view asked, std::string_view remembered, std::span<const std::string> preferred);
Language ChooseLanguage(std::string_view asked, std::string_view remembered,
                        std::span<const std::string_view> preferred);
// The same without a remembered choice.
Language ChooseLanguage(std::string_view asked, std::span<const std::string> preferred);
Language ChooseLanguage(std::string_view asked, std::span<const std::string_view> preferred);

// The separator between a number's whole part and its decimals as a school
// of that language writes it: a comma in Polish and Ukrainian, a point in
// English.
std::string_view DecimalSeparator(Language language);

// The separator between the groups of three digits of a long whole number:
// a no-break space in Polish and Ukrainian (1 500 000), a comma in English
// (1,500,000).
std::string_view GroupSeparator(Language language);

} // namespace kulomir
