// The core's choice of the page's language (ChooseLanguage), built alone
// into a wasm of 2 KB that the page compiles at once, while it is still
// being read: its start screen then speaks the language its core will speak.
// The page writes its wishes as they are, the address's lang= value, the
// language remembered from the menu and the preferred languages, one per
// line, into the input, and gets the language's place in kLanguages.
#include "core/language.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

namespace {

char input[4096];

// More preferred languages than a browser names; those beyond are not read.
constexpr std::size_t kMostPreferred = 64;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* kulomir_language_input() { return input; }

// `length` bytes of the input: the asked value, the remembered one, then a
// line per preferred language, most preferred first.
EMSCRIPTEN_KEEPALIVE int kulomir_choose_page_language(int length) {
    const std::string_view text(input,
                                length < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(length), sizeof input));
    std::size_t end = text.find('\n');
    const std::string_view asked = text.substr(0, end);
    std::string_view remembered;
    if (end != std::string_view::npos) {
        const std::size_t start = end + 1;
        end = text.find('\n', start);
        remembered = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    }
    std::array<std::string_view, kMostPreferred> preferred;
    std::size_t count = 0;
    while (end != std::string_view::npos && count < preferred.size()) {
        const std::size_t start = end + 1;
        end = text.find('\n', start);
        preferred[count++] = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    }
    const kulomir::Language chosen =
        kulomir::ChooseLanguage(asked, remembered, std::span<const std::string_view>(preferred.data(), count));
    for (std::size_t i = 0; i < std::size(kulomir::kLanguages); ++i)
        if (kulomir::kLanguages[i] == chosen)
            return static_cast<int>(i);
    return 0;
}

} // extern "C"
