// The animated GIF of a run, made by the program's own encoder: frames come
// one at a time as rows of pixels, and only what changed since the previous
// frame is stored. Colours are exact; nothing is dithered. No library and no
// Qt, so that the renderer, the desktop and the web page make the same bytes
// from the same pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kulomir {

// An error of an exporter: one line of text, without the program name.
using ExportError = std::optional<std::string>;

// 3 hundredths of a second: the window's 30 ms tick.
inline constexpr int kGifFrameDelay = 3;

// A frame's pixels as 0xAARRGGBB words (the alpha is taken as opaque),
// `stride` words from the start of one row to the next.
struct GifPixels {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    std::ptrdiff_t stride = 0;
};

// Makes a GIF89a that loops forever, a frame at a time: the bytes made so
// far are taken with TakeBytes() and handed on, so that memory stays
// bounded by one frame whatever the number of frames.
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
// full colours of the texts are always exact. The encoder counts those
// pixels.
//
// The image data is LZW with the choices of the classic GIF encoders (a
// clear code first, the code width raised when the next code no longer fits
// it, a clear when the table's 4,095th code is due), in blocks of 255 bytes.
class GifEncoder {
  public:
    // `delay`: how long each frame is shown, in hundredths of a second.
    explicit GifEncoder(int delay = kGifFrameDelay);

    // Appends a frame. Every frame must have the size of the first.
    ExportError AddFrame(const GifPixels& frame);
    // Ends the file. Adding a frame after this is an error.
    ExportError Finish();
    // The bytes made since they were last taken.
    std::string TakeBytes();

    long long FrameCount() const { return frameCount_; }
    // Pixels, over all frames, stored with the nearest colour of a full
    // table, and the largest difference of a channel among them (0..255).
    long long ApproximatedPixels() const { return approximated_; }
    int MaxColourError() const { return maxError_; }

  private:
    struct Table {
        std::vector<std::uint32_t> colours; // in the order of their indices
        int entries = 0;                    // a power of two, at least 2
    };
    // How one image block indexes its pixels: into the global table (no
    // table of its own) or into a local table.
    struct Indexing {
        bool local = false;
        Table table;
        std::unordered_map<std::uint32_t, int> lookup;
        int transparent = -1;
        long long approximated = 0;
        int maxError = 0;
    };
    using Histogram = std::unordered_map<std::uint32_t, long long>;

    static Indexing MakeIndexing(const Histogram& histogram, bool spare);
    Indexing Choose(const Histogram& histogram, bool spare) const;
    void Open(const GifPixels& first);
    void AddChanges(const GifPixels& frame);
    void PutTable(const Table& table);
    void PutWord(int value);
    // One image block: its control extension, its descriptor, its table
    // when it has one of its own, and its pixels' indices compressed.
    void Encode(int left, int top, int width, int height, const Indexing& indexing,
                const std::vector<std::uint8_t>& indices);
    void Compress(const std::vector<std::uint8_t>& indices, int codeSize);

    int delay_;
    std::string bytes_;
    std::vector<std::uint32_t> previous_; // the last frame, opaque, row after row
    int width_ = 0, height_ = 0;
    Indexing global_;
    long long frameCount_ = 0;
    long long approximated_ = 0;
    int maxError_ = 0;
    bool finished_ = false;
};

} // namespace kulomir
