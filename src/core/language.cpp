// Choosing the program's language from the user's preferred languages.
#include "core/language.h"

namespace kulomir {

namespace {

// Only the ASCII letters A to Z change, whatever the process's locale; other bytes pass as they
// are, which is enough for comparing two-letter codes.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

std::optional<Language> LanguageOfCode(std::string_view code) {
    // The codes are compared through LanguageCode, so the spelling of each stands in one place for
    // reading and for writing.
    for (Language language : kLanguages)
        if (SameIgnoringCase(code, LanguageCode(language)))
            return language;
    return std::nullopt;
}

} // namespace

std::string_view LanguageCode(Language language) {
    switch (language) {
    case Language::Polish:
        return "pl";
    case Language::Ukrainian:
        return "uk";
    case Language::English:
        return "en";
    }
    // No enumerator gets here; the return covers a value cast from outside the enumeration.
    return "pl";
}

std::optional<Language> LanguageOfTag(std::string_view tag) {
    // The primary subtag: what comes before the script, the region, the
    // character set, the modifier or an HTTP header's weight ("uk" of
    // "uk-Cyrl-UA", "pl" of "pl_PL.UTF-8@euro", "en" of "en;q=0.8"). "C" and
    // "POSIX" are no language code, so they fall through as unsupported.
    const std::size_t end = tag.find_first_of("-_.@;");
    // With no separator, find_first_of gives npos and substr keeps the whole tag. A tag that
    // starts with a separator leaves an empty code, which matches no language.
    return LanguageOfCode(tag.substr(0, end));
}

namespace {

// One body for spans of std::string and of std::string_view, so the public overloads cannot drift
// apart.
template <typename Tag> Language FirstSupported(std::span<const Tag> preferred) {
    for (const Tag& tag : preferred)
        if (const auto language = LanguageOfTag(tag))
            return *language;
    return Language::Polish;
}

template <typename Tag>
Language FromWishes(std::string_view asked, std::string_view remembered, std::span<const Tag> preferred) {
    // A wish that names no supported language is passed over rather than ending the search: asked
    // "de" with remembered "uk" gives Ukrainian, before the preferred list is looked at.
    for (const std::string_view wish : {asked, remembered})
        if (const auto language = ParseLanguageValue(wish))
            return *language;
    return FirstSupported(preferred);
}

} // namespace

Language ChooseLanguage(std::span<const std::string> preferred) { return FirstSupported(preferred); }

Language ChooseLanguage(std::span<const std::string_view> preferred) { return FirstSupported(preferred); }

std::optional<Language> ParseLanguageValue(std::string_view value) { return LanguageOfTag(value); }

Language ChooseLanguage(std::string_view asked, std::string_view remembered, std::span<const std::string> preferred) {
    return FromWishes(asked, remembered, preferred);
}

Language ChooseLanguage(std::string_view asked, std::string_view remembered,
                        std::span<const std::string_view> preferred) {
    return FromWishes(asked, remembered, preferred);
}

Language ChooseLanguage(std::string_view asked, std::span<const std::string> preferred) {
    // The empty remembered value names no language, so the choice goes on from the asked one
    // straight to the preferred list.
    return FromWishes(asked, {}, preferred);
}

Language ChooseLanguage(std::string_view asked, std::span<const std::string_view> preferred) {
    return FromWishes(asked, {}, preferred);
}

std::string_view DecimalSeparator(Language language) { return language == Language::English ? "." : ","; }

// The no-break space keeps a line from breaking inside a number. In UTF-8 it takes two bytes, so a
// width counted in bytes comes out too large.
std::string_view GroupSeparator(Language language) { return language == Language::English ? "," : "\u00A0"; }

} // namespace kulomir
