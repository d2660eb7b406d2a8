// Qt's messages while the platform starts: held back, and replaced by one
// line of the program's own if the platform cannot start.
#include "app/start_up.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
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

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The platform plugin could not start: there is no display. Exits
        // at once, as the abort that would follow would.
        std::fputs(kNoDisplayMessage, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    held->push_back({type, QByteArray(context.category), text});
}

} // namespace

void WatchPlatformStart() {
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
}

} // namespace kulomir
