// The translators of the program's language and Tr.
#include "lang/tr.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include <string>
#include <vector>

namespace kulomir {

namespace {

struct Translators {
    QPointer<QTranslator> program; // the catalogue
    QPointer<QTranslator> qt;      // Qt's own texts
    Language language = Language::Polish;
};

Translators& Installed() {
    static Translators translators;
    return translators;
}

void Remove(QPointer<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// A translator that is loaded and installed, or nothing.
QTranslator* Install(const QString& file, const QString& directory) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, directory) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace

QString Tr(std::string_view source) {
    const std::string text(source); // translate wants it ended by a zero
    return QCoreApplication::translate(std::string(kTextContext).c_str(), text.c_str());
}

QString Tr(TextId id) { return Tr(TextOf(id)); }
QString Tr(InfoText id) { return Tr(TextOf(id)); }

void UseLanguage(Language language) {
    Translators& installed = Installed();
    Remove(installed.program);
    Remove(installed.qt);
    installed.language = language;
    const QString code = QString::fromLatin1(LanguageCode(language));
    if (language != Language::Polish)
        installed.program = Install(QStringLiteral("kulomir_") + code, QStringLiteral(":/i18n"));
    // Qt's own texts are English at the source; its translations come with
    // the system (Debian's qt6-translations-l10n), and without them Qt's
    // texts stay English.
    if (language != Language::English)
        installed.qt = Install(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Language CurrentLanguage() { return Installed().language; }

Language LanguageOf(const QStringList& uiLanguages) {
    std::vector<std::string> tags;
    tags.reserve(static_cast<std::size_t>(uiLanguages.size()));
    for (const QString& tag : uiLanguages)
        tags.push_back(tag.toStdString());
    return ChooseLanguage(tags);
}

Language SystemLanguage() { return LanguageOf(QLocale::system().uiLanguages()); }

Catalogue CurrentCatalogue() {
    Catalogue catalogue(CurrentLanguage());
    if (CurrentLanguage() == Language::Polish)
        return catalogue;
    for (const std::string_view source : CatalogueSources())
        catalogue.Add(source, Tr(source).toStdString());
    return catalogue;
}

Catalogue CatalogueFor(Language language) {
    Catalogue catalogue(language);
    QTranslator translator;
    if (language == Language::Polish ||
        !translator.load(QStringLiteral("kulomir_") + QString::fromLatin1(LanguageCode(language)),
                         QStringLiteral(":/i18n")))
        return catalogue;
    const std::string context(kTextContext);
    for (const std::string_view source : CatalogueSources()) {
        const std::string text(source);
        catalogue.Add(source, translator.translate(context.c_str(), text.c_str()).toStdString());
    }
    return catalogue;
}

namespace {

const QString kLanguageKey = QStringLiteral("language");

} // namespace

std::optional<Language> RememberedLanguage() {
    const QSettings settings;
    return ParseLanguageValue(settings.value(kLanguageKey).toString().toStdString());
}

void RememberLanguage(Language language) {
    QSettings settings;
    settings.setValue(kLanguageKey, QString::fromLatin1(LanguageCode(language)));
}

Language StartUpLanguage() {
    const std::optional<Language> remembered = RememberedLanguage();
    const std::string asked = remembered ? std::string(LanguageCode(*remembered)) : std::string();
    std::vector<std::string> system;
    for (const QString& tag : QLocale::system().uiLanguages())
        system.push_back(tag.toStdString());
    return ChooseLanguage(asked, system);
}

} // namespace kulomir
