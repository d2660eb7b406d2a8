// The core's texts in the program's language on the desktop. Polish is the
// source text; Ukrainian and English come from the translation catalogue,
// compiled into the program. Qt's own texts (file dialogs, context menus)
// follow the same language where Qt has a translation for it.
#pragma once

#include "core/catalogue.h"
#include "core/language.h"
#include "core/texts.h"

#include <QString>
#include <QStringList>

class QSettings;

#include <memory>
#include <optional>
#include <string_view>

namespace kulomir {

// The translation of a Polish source text of the catalogue's context, or the
// text itself where there is none (Polish, or a text the catalogue lacks).
QString Tr(std::string_view source);
QString Tr(TextId id);

// Makes `language` the program's language: installs its catalogue and Qt's
// own translations in place of those of the language before. Windows built
// afterwards speak it; open ones hear of it through QEvent::LanguageChange.
// Needs the application object.
void UseLanguage(Language language);
Language CurrentLanguage();

// The language of the user's languages as Qt reads them from the system
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): the first one the program speaks,
// Polish when it speaks none of them or the locale is C or POSIX.
Language LanguageOf(const QStringList& uiLanguages);
Language SystemLanguage();

// The core's catalogue in the language in use: every text the core composes
// (CatalogueSources) as Tr gives it, for the windows' model and the plot.
Catalogue CurrentCatalogue();
// The same for any language, from the catalogue compiled into the program,
// without installing it (the renderer's plot); needs no application object.
Catalogue CatalogueFor(Language language);

// The program's settings, in the user's folder of settings (a plain
// Kulomir.conf); readable before the application object once its names are
// set.
std::unique_ptr<QSettings> ProgramSettings();

// The language the user chose from the menu, kept in the program's settings
// (QSettings) from one start to the next; nothing before the first choice.
std::optional<Language> RememberedLanguage();
void RememberLanguage(Language language);
// The language at start-up: the remembered choice, else the system's.
Language StartUpLanguage();

} // namespace kulomir
