// Loading the sound module, the program's only user of Qt Multimedia.
#include "app/knock_sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace kulomir {

namespace {

// The module's one entry (knock_sink.cpp).
using MakePlayer = KnockSound* (*)(QObject* parent);

QLibrary* loaded = nullptr;

// Where the module is: beside the program in the build, else where it is
// installed (KULOMIR_SOUND_MODULE_DIR, from the program's folder); a tester
// names it in KULOMIR_SOUND_MODULE.
QStringList Places() {
    const QString name = QStringLiteral("kulomir_sound.so");
    const QDir here(QCoreApplication::applicationDirPath());
    QStringList places;
    if (const QString named = qEnvironmentVariable("KULOMIR_SOUND_MODULE"); !named.isEmpty())
        places << named;
    places << here.filePath(name) << here.filePath(QStringLiteral(KULOMIR_SOUND_MODULE_DIR "/") + name);
    return places;
}

} // namespace

KnockSound* KnockSound::Make(QObject* parent) {
    if (loaded == nullptr) {
        for (const QString& place : Places()) {
            auto* library = new QLibrary(place);
            if (library->load()) {
                loaded = library;
                break;
            }
            delete library;
        }
        if (loaded == nullptr)
            return nullptr;
    }
    const auto make = reinterpret_cast<MakePlayer>(loaded->resolve("kulomir_make_knock_sound"));
    return make != nullptr ? make(parent) : nullptr;
}

bool KnockSound::ModuleLoaded() { return loaded != nullptr; }

} // namespace kulomir
