// The sound module: the knocks' samples played through Qt Multimedia's
// audio sink, fed from a source that holds the last knock. Loaded by the
// window only when "Dźwięk" is turned on (KnockSound::Make).
#include "app/knock_sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kulomir {

namespace {

// The rate asked for where the output prefers none.
constexpr int kDefaultRate = 48000;
// The sink's buffer: short, so that a knock sounds with its frame; fed
// every few milliseconds while a knock is left to play.
constexpr qint64 kBufferMicroseconds = 50'000;
constexpr int kFeedMs = 10;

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

// The knock being played, read into the audio sink. A new knock takes the
// place of what is left of the one before, as the page's graph starts its
// fall again at each knock, so knocks on every tick never pile up.
class KnockSource : public QIODevice {
  public:
    KnockSource(const QAudioFormat& format, QObject* parent) : QIODevice(parent), format_(format) {
        open(QIODevice::ReadOnly);
    }

    void Queue(std::vector<float> samples) {
        samples_ = std::move(samples);
        next_ = 0;
    }
    const std::vector<float>& Queued() const { return samples_; }
    std::size_t Left() const { return samples_.size() - next_; }

    bool isSequential() const override { return true; }

  protected:
    // The samples in the format's channels (the same sample in each) and
    // sample type.
    qint64 readData(char* data, qint64 maxSize) override {
        const int frameBytes = format_.bytesPerFrame();
        if (frameBytes <= 0)
            return 0;
        const auto room = static_cast<std::size_t>(maxSize / frameBytes);
        const auto frames = std::min(room, samples_.size() - next_);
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
        output_ = sink_->start();
        if (output_ == nullptr || sink_->error() != QAudio::NoError) {
            // An output that will not open plays nothing.
            delete sink_;
            sink_ = nullptr;
            output_ = nullptr;
            return;
        }
        feed_.setInterval(kFeedMs);
        feed_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&feed_, &QTimer::timeout, this, [this] { Feed(); });
    }
    ~KnockSink() override {
        // The sink first, while the source it pulls from is still there.
        delete sink_;
    }

    bool Playing() const override { return sink_ != nullptr; }
    int SampleRate() const override { return rate_; }
    void Queue(std::vector<float> samples) override {
        source_->Queue(std::move(samples));
        Feed();
    }
    const std::vector<float>& Queued() const override { return source_->Queued(); }

  private:
    // As much of the knock as the sink has room for; the timer runs only
    // while some is left, so between knocks nothing is done.
    void Feed() {
        if (output_ == nullptr)
            return;
        const qsizetype room = sink_->bytesFree();
        if (room > 0 && source_->Left() > 0) {
            QByteArray chunk(room, Qt::Uninitialized);
            const qint64 read = source_->read(chunk.data(), room);
            if (read > 0)
                output_->write(chunk.constData(), read);
        }
        if (source_->Left() == 0)
            feed_.stop();
        else if (!feed_.isActive())
            feed_.start();
    }

    KnockSource* source_ = nullptr;
    QAudioSink* sink_ = nullptr;
    QIODevice* output_ = nullptr;
    QTimer feed_;
    int rate_ = kDefaultRate;
};

} // namespace

} // namespace kulomir

// The module's one entry, found by name (KnockSound::Make).
extern "C" Q_DECL_EXPORT kulomir::KnockSound* kulomir_make_knock_sound(QObject* parent) {
    return new kulomir::KnockSink(parent);
}
