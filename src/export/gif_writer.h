// The animated GIF of a run from painted frames: the core's GIF encoder
// (core/gif_encoder.h) fed with QImages, its bytes written to a device as
// each frame is made. The page uses the same encoder, so the same pixels make
// the same file.
#pragma once

#include "core/gif_encoder.h"

#include <QImage>

class QIODevice;

namespace kulomir {

// Writes a GIF89a that loops forever into a device the caller opened for
// writing. Memory stays bounded by one frame whatever the number of frames:
// each frame is encoded and handed to the device before the next one comes.
// The palette and the pixels are as GifEncoder keeps them.
class GifWriter {
  public:
    // `delay`: how long each frame is shown, in hundredths of a second.
    explicit GifWriter(QIODevice& device, int delay = kGifFrameDelay);
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Appends a frame shown for the delay. Every frame must have the size
    // of the first.
    ExportError AddFrame(const QImage& frame);
    // Writes the trailer. Adding a frame after this is an error.
    ExportError Finish();

    long long FrameCount() const { return encoder_.FrameCount(); }
    // Pixels, over all frames, stored with the nearest colour of a full
    // table, and the largest difference of a channel among them (0..255).
    long long ApproximatedPixels() const { return encoder_.ApproximatedPixels(); }
    int MaxColourError() const { return encoder_.MaxColourError(); }

  private:
    ExportError Flush();

    QIODevice& device_;
    GifEncoder encoder_;
};

} // namespace kulomir
