// The choice of the program's language: "Język / Мова / Language" in the
// Pomoc menu, the same text in every language, with Polski, Українська and
// English. A choice makes the language the program's at once (every open
// window hears of it through QEvent::LanguageChange) and is remembered for
// the next start.
#pragma once

#include "core/language.h"

class QMenu;

namespace kulomir {

// Adds the entry and its choices at the end of `help`. The entry's submenu
// is "Jezyk1", its choices "Jezyk_pl", "Jezyk_uk", "Jezyk_en"; the one of the
// language in use is checked.
void AddLanguageMenu(QMenu& help);

// What choosing `language` does.
void ChooseProgramLanguage(Language language);

} // namespace kulomir
