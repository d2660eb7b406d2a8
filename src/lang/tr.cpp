// The translators of the program's language and Tr.
#include "lang/tr.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QLibraryInfo>
#include <QLocale>
#include <QMap>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include <memory>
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
const QString kGeneralSection = QStringLiteral("General");

// The settings file as Qt's INI format lays it out ("[General]", then
// "key=value" lines; a key of a group under its group's heading), in the
// same place, but every value read as the plain text it is. Qt's own
// reader takes a value beginning with "@Variant(" for a serialised object
// and complains on the terminal of a type it does not know; a setting that
// is not a language code is only a language the program does not speak.
bool ReadPlainSettings(QIODevice& device, QSettings::SettingsMap& map) {
    QString group;
    while (!device.atEnd()) {
        const QString line = QString::fromUtf8(device.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
            if (group == kGeneralSection)
                group.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        map.insert(group.isEmpty() ? key : group + QLatin1Char('/') + key, line.mid(equals + 1).trimmed());
    }
    return true;
}

bool WritePlainSettings(QIODevice& device, const QSettings::SettingsMap& map) {
    // The keys by group, the program's own (no group) under "[General]".
    QMap<QString, QStringList> groups;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? kGeneralSection : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        groups[group] << key + QLatin1Char('=') + it.value().toString();
    }
    QByteArray text;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (!text.isEmpty())
            text += '\n';
        text += '[' + it.key().toUtf8() + "]\n";
        for (const QString& line : it.value())
            text += line.toUtf8() + '\n';
    }
    return device.write(text) == text.size();
}

} // namespace

std::unique_ptr<QSettings> ProgramSettings() {
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), ReadPlainSettings, WritePlainSettings);
    return std::make_unique<QSettings>(format, QSettings::UserScope, QCoreApplication::organizationName(),
                                       QCoreApplication::applicationName());
}

std::optional<Language> RememberedLanguage() {
    return ParseLanguageValue(ProgramSettings()->value(kLanguageKey).toString().toStdString());
}

void RememberLanguage(Language language) {
    ProgramSettings()->setValue(kLanguageKey, QString::fromLatin1(LanguageCode(language)));
}

Language StartUpLanguage() {
    // The wishes as they are, ordered by the core; the desktop's address
    // asks for nothing.
    const std::string remembered = ProgramSettings()->value(kLanguageKey).toString().toStdString();
    std::vector<std::string> system;
    for (const QString& tag : QLocale::system().uiLanguages())
        system.push_back(tag.toStdString());
    return ChooseLanguage({}, remembered, system);
}

} // namespace kulomir
