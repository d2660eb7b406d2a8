// The texts the core composes, in the user's language: a catalogue of
// translations of the core's Polish source texts (TextOf), filled by each
// face from the program's one translation catalogue (the desktop through
// Qt's translators, the page from its packed table), and the language it
// is for, which also decides how numbers are written. An empty catalogue
// speaks Polish, exactly.
#pragma once

#include "core/language.h"
#include "core/texts.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kulomir {

class Catalogue {
  public:
    // Polish: every text as the core writes it, a decimal comma.
    Catalogue() = default;
    explicit Catalogue(Language language) : language_(language) {}

    // `translation` for `source` from now on; an empty translation is none.
    void Add(std::string_view source, std::string_view translation);

    Language language() const { return language_; }
    // The translation of a source text, or the text itself where there is
    // none (Polish, or a text the catalogue lacks).
    std::string_view Translate(std::string_view source) const;
    std::string_view Text(TextId id) const { return Translate(TextOf(id)); }
    // The separator between a number's whole part and its decimals in the
    // catalogue's language: the one decision for every number a person reads.
    std::string_view DecimalSeparator() const { return kulomir::DecimalSeparator(language_); }
    std::string_view GroupSeparator() const { return kulomir::GroupSeparator(language_); }
    std::size_t Size() const { return translations_.size(); }

  private:
    Language language_ = Language::Polish;
    std::map<std::string, std::string, std::less<>> translations_;
};

// The Polish catalogue, for defaults.
const Catalogue& PolishCatalogue();

// Every source text the core composes or names (each TextId's text): what a
// face translates to fill a Catalogue.
std::vector<std::string_view> CatalogueSources();

// The entry "Język / Мова / Language" of the Pomoc menu: the same in every
// language, so that whoever cannot read the current one still finds it.
inline constexpr std::string_view kLanguageMenuCaption = "Język / Мова / Language";

// The language's own name, as its speakers look for it in the choice:
// "Polski", "Українська", "English".
std::string_view LanguageOwnName(Language language);

} // namespace kulomir
