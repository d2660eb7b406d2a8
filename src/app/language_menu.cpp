// The language menu of the main window.
#include "app/language_menu.h"

#include "core/catalogue.h"
#include "lang/tr.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace kulomir {

namespace {

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

void ChooseProgramLanguage(Language language) {
    // Stored even when it is already the language in use, so choosing the checked entry still
    // fixes it for the next start; only the switch itself is skipped then.
    RememberLanguage(language);
    if (language != CurrentLanguage())
        UseLanguage(language);
}

void AddLanguageMenu(QMenu& help) {
    auto* menu = new QMenu(FromView(kLanguageMenuCaption), &help);
    menu->setObjectName(QStringLiteral("Jezyk1"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const Language language : kLanguages) {
        QAction* choice = menu->addAction(FromView(LanguageOwnName(language)));
        choice->setObjectName(QStringLiteral("Jezyk_") + FromView(LanguageCode(language)));
        choice->setCheckable(true);
        group->addAction(choice);
        // QAction emits triggered when the user activates an entry, not on setChecked, so moving
        // the mark below never chooses a language again.
        QObject::connect(choice, &QAction::triggered, menu, [language] { ChooseProgramLanguage(language); });
    }
    // The mark follows the language in use, whoever changed it.
    const auto mark = [menu] {
        // Must be built exactly as the object names in the loop above, or no entry is checked.
        const QString current = QStringLiteral("Jezyk_") + FromView(LanguageCode(CurrentLanguage()));
        for (QAction* choice : menu->actions())
            choice->setChecked(choice->objectName() == current);
    };
    mark();
    // The language can change while the menu is closed, so the mark is worked out again before
    // each showing.
    QObject::connect(menu, &QMenu::aboutToShow, menu, mark);
    help.addMenu(menu);
}

} // namespace kulomir
