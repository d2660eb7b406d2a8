// The sound module: the knocks' samples played through Qt Multimedia's
// audio sink, pulled from a source that holds the last knock. Loaded by the
// window only when "Dźwięk" is turned on (KnockSound::Make).
#include "app/knock_sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kulomir {

namespace {

// The rate asked for where the output prefers none.
constexpr int kDefaultRate = 48000;
// The sink's buffer: short, so that a knock sounds with its frame.
constexpr qint64 kBufferMicroseconds = 50'000;

// The format the knocks are given in: mono 16-bit at the output's own rate,
// else the output's own format where it takes 16-bit or float samples.
QAudioFormat FormatFor(const QAudioDevice& device) {
    QAudioFormat format;
    const QAudioFormat preferred = device.preferredFormat();
    format.setSampleRate(preferred.sampleRate() > 0 ? preferred.sampleRate() : kDefaultRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || device.isFormatSupported(format))
        return format;
    if (preferred.sampleFormat() == QAudioFormat::Int16 || preferred.sampleFormat() == QAudioFormat::Float)
        return preferred;
    return QAudioFormat();
}

// The knock being played, for the audio sink to pull. A new knock takes the
// place of what is left of the one before, as the page's graph starts its
// fall again at each knock, so knocks on every tick never pile up; after a
// knock the source has nothing to give and the sink idles.
class KnockSource : public QIODevice {
  public:
    KnockSource(const QAudioFormat& format, QObject* parent) : QIODevice(parent), format_(format) {
        open(QIODevice::ReadOnly);
    }

    void Queue(std::vector<float> samples) {
        samples_ = std::move(samples);
        next_ = 0;
        emit readyRead();
    }
    const std::vector<float>& Queued() const { return samples_; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return static_cast<qint64>(samples_.size() - next_) * format_.bytesPerFrame() + QIODevice::bytesAvailable();
    }

  protected:
    // The samples in the format's channels (the same sample in each) and
    // sample type.
    qint64 readData(char* data, qint64 maxSize) override {
        const int frameBytes = format_.bytesPerFrame();
        if (frameBytes <= 0)
            return 0;
        const auto frames = std::min(static_cast<std::size_t>(maxSize / frameBytes), samples_.size() - next_);
        const int channels = format_.channelCount();
        const bool isFloat = format_.sampleFormat() == QAudioFormat::Float;
        char* out = data;
        for (std::size_t i = 0; i < frames; ++i) {
            const float sample = samples_[next_ + i];
            const auto whole = static_cast<qint16>(std::lround(sample * 32767.0f));
            for (int c = 0; c < channels; ++c) {
                if (isFloat)
                    std::memcpy(out, &sample, sizeof sample);
                else
                    std::memcpy(out, &whole, sizeof whole);
                out += isFloat ? sizeof sample : sizeof whole;
            }
        }
        next_ += frames;
        return out - data;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QAudioFormat format_;
    std::vector<float> samples_;
    std::size_t next_ = 0;
};

class KnockSink : public KnockSound {
  public:
    explicit KnockSink(QObject* parent) : KnockSound(parent) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        const QAudioFormat format = FormatFor(device);
        source_ = new KnockSource(format.isValid() ? format : FormatFor(QAudioDevice()), this);
        rate_ = format.isValid() ? format.sampleRate() : kDefaultRate;
        if (device.isNull() || !format.isValid())
            return;
        sink_ = new QAudioSink(device, format, this);
        sink_->setBufferSize(static_cast<qsizetype>(format.bytesForDuration(kBufferMicroseconds)));
        sink_->start(source_);
        if (sink_->error() != QAudio::NoError) {
            // An output that will not open plays nothing.
            delete sink_;
            sink_ = nullptr;
        }
    }
    ~KnockSink() override {
        if (sink_ != nullptr)
            sink_->stop();
    }

    bool Playing() const override { return sink_ != nullptr; }
    int SampleRate() const override { return rate_; }
    void Queue(std::vector<float> samples) override { source_->Queue(std::move(samples)); }
    const std::vector<float>& Queued() const override { return source_->Queued(); }

  private:
    KnockSource* source_ = nullptr;
    QAudioSink* sink_ = nullptr;
    int rate_ = kDefaultRate;
};

} // namespace

} // namespace kulomir

// The module's one entry, found by name (KnockSound::Make).
extern "C" Q_DECL_EXPORT kulomir::KnockSound* kulomir_make_knock_sound(QObject* parent) {
    return new kulomir::KnockSink(parent);
}
