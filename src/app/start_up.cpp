// Qt's messages while the platform starts: held back, and replaced by one
// line of the program's own if the platform cannot start.
#include "app/start_up.h"

#include "app/app_setup.h"
#include "core/catalogue.h"
#include "core/texts.h"
#include "lang/tr.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kulomir {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler qtHandler = nullptr;
std::vector<HeldMessage>* held = nullptr;
// Made before the platform starts: the fatal message leaves no time to read
// the settings and the catalogue.
std::string* noDisplay = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The platform plugin could not start: there is no display. Exits
        // at once, as the abort that would follow would.
        std::fputs(noDisplay->c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    held->push_back({type, QByteArray(context.category), text});
}

} // namespace

std::string NoDisplayMessage(Language language) {
    return "kulomir: " + std::string(CatalogueFor(language).Text(TextId::NoDisplay)) + "\n";
}

void WatchPlatformStart() {
    // The names first: they say where the remembered language is kept.
    SetApplicationNames();
    noDisplay = new std::string(NoDisplayMessage(StartUpLanguage()));
    held = new std::vector<HeldMessage>;
    qtHandler = qInstallMessageHandler(HoldMessage);
}

void PlatformStarted() {
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& message : *held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qtHandler(message.type, context, message.text);
    }
    delete held;
    held = nullptr;
    delete noDisplay;
    noDisplay = nullptr;
}

} // namespace kulomir
