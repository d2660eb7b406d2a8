// GIF encoding: a global table from the first frame, a rectangle of the
// changed pixels per frame, and a transparent index for the pixels of that
// rectangle that did not change when that makes the frame smaller; LZW as
// the classic encoders write it.
#include "core/gif_encoder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace kulomir {

namespace {

constexpr int kMaxColours = 256;
constexpr int kColourResolution = 8;
constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t Opaque(std::uint32_t colour) { return colour | kOpaque; }
int Red(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
int Green(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(std::uint32_t c) { return static_cast<int>(c & 0xFF); }

int ChannelError(std::uint32_t a, std::uint32_t b) {
    return std::max({std::abs(Red(a) - Red(b)), std::abs(Green(a) - Green(b)), std::abs(Blue(a) - Blue(b))});
}

int Distance(std::uint32_t a, std::uint32_t b) {
    const int dr = Red(a) - Red(b), dg = Green(a) - Green(b), db = Blue(a) - Blue(b);
    return dr * dr + dg * dg + db * db;
}

// The bits of an index into a table of `entries` (a power of two).
int BitsOf(int entries) {
    int bits = 1;
    while ((1 << bits) < entries)
        ++bits;
    return bits;
}

// The LZW coder of one image block, with the choices of the classic GIF
// encoders, so that its bytes are theirs: codes of `codeSize` + 1 bits at
// first, widened once a code is written while the next free code no longer
// fits; a clear code first, and again when the 4,095th code would be
// added; the codes packed from the low bits up, in blocks of at most 255
// bytes, the last followed by an empty one.
class Lzw {
  public:
    Lzw(std::string& out, int codeSize)
        : out_(out), codeSize_(codeSize), clear_(1 << codeSize), end_(clear_ + 1), next_(end_ + 1), bits_(codeSize + 1),
          limit_(1 << bits_) {
        table_.fill(kEmpty);
        Put(clear_);
    }

    void Compress(const std::vector<std::uint8_t>& indices) {
        if (indices.empty())
            return;
        int code = indices[0];
        for (std::size_t i = 1; i < indices.size(); ++i) {
            const int pixel = indices[i];
            const std::uint32_t key = (static_cast<std::uint32_t>(code) << 8) + static_cast<std::uint32_t>(pixel);
            if (const int found = Find(key); found >= 0) {
                code = found;
                continue;
            }
            Put(code);
            code = pixel;
            if (next_ >= kMaxCode) {
                Put(clear_);
                next_ = end_ + 1;
                bits_ = codeSize_ + 1;
                limit_ = 1 << bits_;
                table_.fill(kEmpty);
            } else {
                Insert(key, next_++);
            }
        }
        Put(code);
        Put(end_);
        // What is left of the last byte, then the blocks.
        while (shift_ > 0) {
            Byte(static_cast<std::uint8_t>(pending_ & 0xFF));
            pending_ >>= 8;
            shift_ = std::max(0, shift_ - 8);
        }
        if (block_[0] != 0)
            out_.append(reinterpret_cast<const char*>(block_.data()), block_[0] + 1u);
        out_.push_back('\0');
    }

  private:
    static constexpr int kMaxCode = 4095;
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    static constexpr std::uint32_t kSlots = 8192;

    static std::uint32_t Slot(std::uint32_t key) { return ((key >> 12) ^ key) & (kSlots - 1); }
    int Find(std::uint32_t key) const {
        for (std::uint32_t slot = Slot(key);; slot = (slot + 1) & (kSlots - 1)) {
            const std::uint32_t entry = table_[slot];
            if (entry == kEmpty)
                return -1;
            if ((entry >> 12) == key)
                return static_cast<int>(entry & 0x0FFF);
        }
    }
    void Insert(std::uint32_t key, int code) {
        std::uint32_t slot = Slot(key);
        while (table_[slot] != kEmpty)
            slot = (slot + 1) & (kSlots - 1);
        table_[slot] = (key << 12) | static_cast<std::uint32_t>(code);
    }

    void Put(int code) {
        pending_ |= static_cast<std::uint32_t>(code) << shift_;
        shift_ += bits_;
        while (shift_ >= 8) {
            Byte(static_cast<std::uint8_t>(pending_ & 0xFF));
            pending_ >>= 8;
            shift_ -= 8;
        }
        if (next_ >= limit_ && code <= kMaxCode)
            limit_ = 1 << ++bits_;
    }
    void Byte(std::uint8_t byte) {
        if (block_[0] == 255) {
            out_.append(reinterpret_cast<const char*>(block_.data()), 256);
            block_[0] = 0;
        }
        block_[++block_[0]] = byte;
    }

    std::string& out_;
    const int codeSize_, clear_, end_;
    int next_, bits_, limit_;
    std::uint32_t pending_ = 0;
    int shift_ = 0;
    std::array<std::uint8_t, 256> block_{};
    std::array<std::uint32_t, kSlots> table_{};
};

} // namespace

GifEncoder::GifEncoder(int delay) : delay_(delay) {}

// A table for the colours of `histogram`, with a spare "unchanged" entry
// when asked. Up to 256 entries every colour is exact. Beyond that the two
// closest colours are found again and again and the rarer of them gives way,
// until the rest fit; each colour that gave way is stored as its nearest
// kept colour. In the program's frames the excess colours are neighbouring
// shades of the smoothed text edges, so they merge with the next shade and
// the full colours, which are the most frequent, always stay.
GifEncoder::Indexing GifEncoder::MakeIndexing(const Histogram& histogram, bool spare) {
    std::vector<std::pair<std::uint32_t, long long>> colours(histogram.begin(), histogram.end());
    std::sort(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    const std::size_t room = kMaxColours - (spare ? 1 : 0);
    std::vector<std::pair<std::uint32_t, long long>> kept = colours;
    std::vector<std::pair<std::uint32_t, long long>> dropped;
    while (kept.size() > room) {
        std::size_t drop = 0;
        int best = std::numeric_limits<int>::max();
        // kept is sorted by frequency, so of a pair the later one is rarer.
        for (std::size_t i = 0; i < kept.size(); ++i)
            for (std::size_t j = i + 1; j < kept.size(); ++j) {
                const int distance = Distance(kept[i].first, kept[j].first);
                if (distance < best) {
                    best = distance;
                    drop = j;
                }
            }
        dropped.push_back(kept[drop]);
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    Indexing result;
    result.local = true;
    for (const auto& [colour, count] : kept) {
        result.lookup[colour] = static_cast<int>(result.table.colours.size());
        result.table.colours.push_back(colour);
    }
    for (const auto& [colour, count] : dropped) {
        std::size_t nearest = 0;
        for (std::size_t k = 1; k < kept.size(); ++k)
            if (Distance(colour, kept[k].first) < Distance(colour, kept[nearest].first))
                nearest = k;
        result.lookup[colour] = static_cast<int>(nearest);
        result.approximated += count;
        result.maxError = std::max(result.maxError, ChannelError(colour, kept[nearest].first));
    }
    const int used = static_cast<int>(result.table.colours.size());
    if (spare)
        result.transparent = used;
    result.table.entries = 2;
    while (result.table.entries < used + (spare ? 1 : 0))
        result.table.entries *= 2;
    return result;
}

// The global table when it holds every colour of the histogram exactly (and
// the spare, when asked), a local one otherwise.
GifEncoder::Indexing GifEncoder::Choose(const Histogram& histogram, bool spare) const {
    bool fits = !spare || global_.transparent >= 0;
    for (auto it = histogram.begin(); fits && it != histogram.end(); ++it) {
        const auto found = global_.lookup.find(it->first);
        fits = found != global_.lookup.end() &&
               ChannelError(it->first, global_.table.colours[static_cast<std::size_t>(found->second)]) == 0;
    }
    if (!fits)
        return MakeIndexing(histogram, spare);
    Indexing result; // no table of its own, and the global's lookup
    result.transparent = spare ? global_.transparent : -1;
    return result;
}

void GifEncoder::PutWord(int value) {
    bytes_.push_back(static_cast<char>(value & 0xFF));
    bytes_.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void GifEncoder::PutTable(const Table& table) {
    for (int i = 0; i < table.entries; ++i) {
        const std::uint32_t c =
            i < static_cast<int>(table.colours.size()) ? table.colours[static_cast<std::size_t>(i)] : 0;
        bytes_.push_back(static_cast<char>(Red(c)));
        bytes_.push_back(static_cast<char>(Green(c)));
        bytes_.push_back(static_cast<char>(Blue(c)));
    }
}

void GifEncoder::Open(const GifPixels& first) {
    width_ = first.width;
    height_ = first.height;
    previous_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    Histogram histogram;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* line = first.pixels + y * first.stride;
        std::uint32_t* kept = previous_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = 0; x < width_; ++x) {
            kept[x] = Opaque(line[x]);
            ++histogram[kept[x]];
        }
    }
    // The spare entry is kept only while the first frame leaves room for it.
    global_ = MakeIndexing(histogram, histogram.size() < kMaxColours);
    global_.local = false;

    bytes_ += "GIF89a";
    PutWord(width_);
    PutWord(height_);
    bytes_.push_back(static_cast<char>(0x80 | ((kColourResolution - 1) << 4) | (BitsOf(global_.table.entries) - 1)));
    bytes_.push_back('\0'); // background
    bytes_.push_back('\0'); // aspect
    PutTable(global_.table);
    // NETSCAPE2.0 with a loop count of 0: play forever.
    static const char kLoop[] = "\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00";
    bytes_.append(kLoop, sizeof kLoop - 1);

    std::vector<std::uint8_t> indices;
    indices.reserve(previous_.size());
    for (const std::uint32_t colour : previous_)
        indices.push_back(static_cast<std::uint8_t>(global_.lookup.at(colour)));
    approximated_ += global_.approximated;
    maxError_ = std::max(maxError_, global_.maxError);
    Indexing whole; // the global table, nothing transparent
    Encode(0, 0, width_, height_, whole, indices);
}

void GifEncoder::Encode(int left, int top, int width, int height, const Indexing& indexing,
                        const std::vector<std::uint8_t>& indices) {
    // The graphic control: do not dispose, the delay, the transparent index.
    const int transparent = indexing.transparent;
    bytes_ += "\x21\xF9\x04";
    bytes_.push_back(static_cast<char>((1 << 2) | (transparent >= 0 ? 1 : 0)));
    PutWord(delay_);
    bytes_.push_back(static_cast<char>(transparent >= 0 ? transparent : 0xFF));
    bytes_.push_back('\0');
    bytes_.push_back('\x2C');
    PutWord(left);
    PutWord(top);
    PutWord(width);
    PutWord(height);
    const int bits = BitsOf(indexing.local ? indexing.table.entries : global_.table.entries);
    bytes_.push_back(static_cast<char>(indexing.local ? 0x80 | (bits - 1) : 0));
    if (indexing.local)
        PutTable(indexing.table);
    const int codeSize = std::max(2, bits);
    bytes_.push_back(static_cast<char>(codeSize));
    Lzw(bytes_, codeSize).Compress(indices);
}

void GifEncoder::AddChanges(const GifPixels& frame) {
    // The smallest rectangle holding every pixel that differs.
    int top = -1, bottom = -1, left = width_, right = -1;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* a = previous_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        const std::uint32_t* b = frame.pixels + y * frame.stride;
        int x = 0;
        while (x < width_ && a[x] == Opaque(b[x]))
            ++x;
        if (x == width_)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, x);
        int last = width_ - 1;
        while (last > right && a[last] == Opaque(b[last]))
            --last;
        right = std::max(right, last);
    }
    // A frame with nothing new still takes its place in time: one pixel that
    // stays as it is.
    if (top < 0)
        top = bottom = left = right = 0;
    const int width = right - left + 1, height = bottom - top + 1;

    // Two ways to store the rectangle: every pixel with its colour, or the
    // unchanged ones as the transparent "unchanged" entry, which leaves long
    // runs for the compressor and needs only the changed pixels' colours in
    // the table. Both are encoded and the smaller is kept.
    Histogram all, changed;
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint32_t> colours(pixels);
    std::vector<bool> unchanged(pixels);
    std::size_t i = 0;
    for (int y = top; y <= bottom; ++y) {
        std::uint32_t* a = previous_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        const std::uint32_t* b = frame.pixels + y * frame.stride;
        for (int x = left; x <= right; ++x, ++i) {
            colours[i] = Opaque(b[x]);
            unchanged[i] = a[x] == colours[i];
            ++all[colours[i]];
            if (!unchanged[i])
                ++changed[colours[i]];
        }
    }

    const auto indicesFor = [&](const Indexing& indexing, bool keepUnchanged) {
        const std::unordered_map<std::uint32_t, int>& lookup = indexing.local ? indexing.lookup : global_.lookup;
        std::vector<std::uint8_t> indices(pixels);
        std::uint32_t lastColour = 0;
        int lastIndex = -1;
        for (std::size_t j = 0; j < pixels; ++j) {
            if (keepUnchanged && unchanged[j]) {
                indices[j] = static_cast<std::uint8_t>(indexing.transparent);
                continue;
            }
            if (lastIndex < 0 || colours[j] != lastColour) {
                lastColour = colours[j];
                lastIndex = lookup.at(colours[j]);
            }
            indices[j] = static_cast<std::uint8_t>(lastIndex);
        }
        return indices;
    };

    const Indexing opaque = Choose(all, false);
    const std::size_t mark = bytes_.size();
    Encode(left, top, width, height, opaque, indicesFor(opaque, false));
    const Indexing* chosen = &opaque;
    const Indexing keep = Choose(changed, true);
    const std::string opaqueBytes = bytes_.substr(mark);
    bytes_.resize(mark);
    Encode(left, top, width, height, keep, indicesFor(keep, true));
    // The smaller one wins; at equal sizes the one that approximates less.
    const std::size_t keepSize = bytes_.size() - mark;
    if (keepSize > opaqueBytes.size() || (keepSize == opaqueBytes.size() && keep.approximated > opaque.approximated)) {
        bytes_.resize(mark);
        bytes_ += opaqueBytes;
    } else {
        chosen = &keep;
    }
    approximated_ += chosen->approximated;
    maxError_ = std::max(maxError_, chosen->maxError);

    for (int y = top; y <= bottom; ++y) {
        std::uint32_t* a = previous_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        const std::uint32_t* b = frame.pixels + y * frame.stride;
        for (int x = left; x <= right; ++x)
            a[x] = Opaque(b[x]);
    }
}

ExportError GifEncoder::AddFrame(const GifPixels& frame) {
    if (finished_)
        return "GIF: frame added after the end";
    if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0)
        return "GIF: empty frame";
    if (frame.width > 0xFFFF || frame.height > 0xFFFF)
        return "GIF: frame larger than 65535 pixels";
    if (frameCount_ == 0) {
        Open(frame);
    } else {
        if (frame.width != width_ || frame.height != height_)
            return "GIF: every frame must have the size of the first";
        AddChanges(frame);
    }
    ++frameCount_;
    return std::nullopt;
}

ExportError GifEncoder::Finish() {
    if (finished_)
        return std::nullopt;
    if (frameCount_ == 0)
        return "GIF: no frames";
    finished_ = true;
    bytes_.push_back('\x3B');
    return std::nullopt;
}

std::string GifEncoder::TakeBytes() { return std::exchange(bytes_, std::string()); }

} // namespace kulomir
