// The knocks of "Dźwięk" on the desktop: the core's samples of each knock
// (KnockSamples in core/knock.h) played through Qt Multimedia. Qt
// Multimedia lives only in the program's sound module (knock_sink.cpp),
// which the window loads the first time the sound is turned on: while it
// is off the multimedia libraries are not even loaded, and no audio device
// is opened.
#pragma once

#include "core/knock.h"

#include <QObject>

#include <vector>

namespace kulomir {

// The player of the sound module: the window makes one when the sound is
// turned on and deletes it when it is turned off.
class KnockSound : public QObject {
  public:
    using QObject::QObject;

    // Loads the sound module and makes its player: it opens the system's
    // default audio output. Null when the module cannot be loaded.
    static KnockSound* Make(QObject* parent);
    // Whether the sound module has been loaded in this process.
    static bool ModuleLoaded();

    // Plays the core's samples of the knock now, in place of one still
    // sounding.
    void Play(const Knock& knock) { Queue(KnockSamples(knock, SampleRate())); }

    // Whether an audio output plays the knocks; without one they are
    // queued for nobody.
    virtual bool Playing() const = 0;
    // The rate the samples are played at.
    virtual int SampleRate() const = 0;
    // The samples of a knock, mono in -1 to 1, to play now.
    virtual void Queue(std::vector<float> samples) = 0;
    // The last knock queued, whole.
    virtual const std::vector<float>& Queued() const = 0;
};

} // namespace kulomir
