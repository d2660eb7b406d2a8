// The animated GIF of a run: frames come one at a time, and only what changed
// since the previous frame is stored. Colours are exact; nothing is dithered.
#pragma once

#include <QImage>

#include <memory>
#include <optional>
#include <string>

class QIODevice;

namespace kulomir {

// An error of an exporter: one line of text, without the program name.
using ExportError = std::optional<std::string>;

// 3 hundredths of a second: the window's 30 ms tick.
inline constexpr int kGifFrameDelay = 3;

// Writes a GIF89a that loops forever into a device the caller opened for
// writing. Memory stays bounded by one frame whatever the number of frames:
// each frame is encoded and handed to the device before the next one comes.
//
// Palette: the global colour table is made from the first frame. A later
// frame is indexed into it when every colour its changed rectangle needs is
// there, and carries a local table of exactly its own colours otherwise (in
// practice when a velocity text changes and brings new shades of its
// smoothed edges). A table holds at most 256 colours, and the program's
// frames have more: the smoothed edges of the two velocity texts alone give
// some 280 shades of red and blue over white. Where a rectangle has more than
// 256 colours the most frequent ones are kept exactly and each rare edge
// shade becomes the nearest kept one, a step of one or two levels in a few
// pixels; no pixel is dithered, and the track, the balls, the arrows and the
// full colours of the texts are always exact. The writer counts those pixels.
class GifWriter {
  public:
    explicit GifWriter(QIODevice& device);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Appends a frame shown for kGifFrameDelay. Every frame must have the
    // size of the first.
    ExportError AddFrame(const QImage& frame);
    // Writes the trailer. Adding a frame after this is an error.
    ExportError Finish();

    long long FrameCount() const { return frameCount_; }
    // Pixels, over all frames, stored with the nearest colour of a full
    // table, and the largest difference of a channel among them (0..255).
    long long ApproximatedPixels() const;
    int MaxColourError() const;

  private:
    struct Encoder;
    std::unique_ptr<Encoder> encoder_;
    long long frameCount_ = 0;
};

} // namespace kulomir
