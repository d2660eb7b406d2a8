// The core's catalogue of translations.
#include "core/catalogue.h"

namespace kulomir {

void Catalogue::Add(std::string_view source, std::string_view translation) {
    // Storing an empty text would make Translate return nothing visible; skipping it keeps the
    // source, or an earlier translation, in use.
    if (translation.empty())
        return;
    translations_.insert_or_assign(std::string(source), std::string(translation));
}

// The view points into the map or, without an entry, at the caller's own characters, so it must
// not outlive either; replacing a translation can invalidate it too.
std::string_view Catalogue::Translate(std::string_view source) const {
    const auto found = translations_.find(source);
    return found == translations_.end() ? source : std::string_view(found->second);
}

const Catalogue& PolishCatalogue() {
    static const Catalogue polish;
    return polish;
}

std::vector<std::string_view> CatalogueSources() {
    std::vector<std::string_view> sources;
    sources.reserve(static_cast<std::size_t>(TextId::Count));
    // Relies on the TextId values running from 0 to Count without gaps.
    for (int id = 0; id < static_cast<int>(TextId::Count); ++id)
        sources.push_back(TextOf(static_cast<TextId>(id)));
    return sources;
}

std::string_view LanguageOwnName(Language language) {
    switch (language) {
    case Language::Polish:
        return "Polski";
    case Language::Ukrainian:
        return "Українська";
    case Language::English:
        return "English";
    }
    return "Polski";
}

} // namespace kulomir
