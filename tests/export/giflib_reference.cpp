// The GIF writer as it was made on giflib, kept for the tests as the
// reference of the core's own encoder: the same choices of tables and
// rectangles, and giflib's LZW, so that the two must write the same bytes.
#include "giflib_reference.h"

#include <gif_lib.h>

#include <QIODevice>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

namespace kulomir::test {

namespace {

constexpr int kMaxColours = 256;
constexpr int kColourResolution = 8;

// giflib hands every byte it produces to this function; the writer keeps
// them until a frame is complete, so a frame can be encoded twice and the
// smaller encoding kept.
int AppendToPending(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

std::string GifError(const char* what, int code) {
    const char* text = GifErrorString(code);
    return std::string("GIF: ") + what + ": " + (text != nullptr ? text : "unknown error");
}

// The colours of one table in the order they were first met.
class ColourTable {
  public:
    // Index of `colour`, or -1 when the table does not hold it.
    int Find(QRgb colour) const {
        const auto it = index_.find(colour);
        return it == index_.end() ? -1 : it->second;
    }
    int Add(QRgb colour) {
        const auto [it, added] = index_.try_emplace(colour, static_cast<int>(colours_.size()));
        if (added)
            colours_.push_back(colour);
        return it->second;
    }
    int Size() const { return static_cast<int>(colours_.size()); }

    // The table as giflib wants it: a power of two of at least 2 entries,
    // `entries` of them in use (the colours and the spare, when there is
    // one), the rest black.
    ColorMapObject* MakeMap(int entries) const {
        int size = 2;
        while (size < entries)
            size *= 2;
        std::vector<GifColorType> map(size, GifColorType{0, 0, 0});
        for (int i = 0; i < Size(); ++i)
            map[i] =
                GifColorType{static_cast<GifByteType>(qRed(colours_[i])), static_cast<GifByteType>(qGreen(colours_[i])),
                             static_cast<GifByteType>(qBlue(colours_[i]))};
        return GifMakeMapObject(size, map.data());
    }

  private:
    std::vector<QRgb> colours_;
    std::unordered_map<QRgb, int> index_;
};

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using MapPtr = std::unique_ptr<ColorMapObject, MapDeleter>;

QRgb Opaque(QRgb colour) { return colour | 0xFF000000u; }

// The smallest rectangle holding every pixel that differs; empty when none.
QRect ChangedRect(const QImage& before, const QImage& after) {
    const int width = after.width();
    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        if (std::memcmp(a, b, sizeof(QRgb) * width) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        for (int x = 0; x < left; ++x)
            if (a[x] != b[x]) {
                left = x;
                break;
            }
        for (int x = width - 1; x > right; --x)
            if (a[x] != b[x]) {
                right = x;
                break;
            }
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// How one image block indexes its pixels: into the global table (map null)
// or into a local table of its own.
struct Indexing {
    MapPtr map;
    std::unordered_map<QRgb, int> lookup;
    int transparent = NO_TRANSPARENT_COLOR;
    long long approximated = 0; // pixels given the nearest kept colour
    int maxError = 0;           // the largest channel difference among them
};

using Histogram = std::unordered_map<QRgb, long long>;

int ChannelError(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// A table for the colours of `histogram`, with a spare "unchanged" entry
// when asked. Up to 256 entries every colour is exact. Beyond that the two
// closest colours are found again and again and the rarer of them gives way,
// until the rest fit; each colour that gave way is stored as its nearest
// kept colour. In the program's frames the excess colours are neighbouring
// shades of the smoothed text edges, so they merge with the next shade and
// the full colours, which are the most frequent, always stay.
Indexing MakeIndexing(const Histogram& histogram, bool spare) {
    std::vector<std::pair<QRgb, long long>> colours(histogram.begin(), histogram.end());
    std::sort(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    const size_t room = kMaxColours - (spare ? 1 : 0);
    std::vector<std::pair<QRgb, long long>> kept = colours;
    std::vector<std::pair<QRgb, long long>> dropped;
    while (kept.size() > room) {
        size_t drop = 0;
        int best = std::numeric_limits<int>::max();
        // kept is sorted by frequency, so of a pair the later one is rarer.
        for (size_t i = 0; i < kept.size(); ++i)
            for (size_t j = i + 1; j < kept.size(); ++j) {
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
    ColourTable table;
    for (const auto& [colour, count] : kept)
        result.lookup[colour] = table.Add(colour);
    for (const auto& [colour, count] : dropped) {
        size_t nearest = 0;
        for (size_t k = 1; k < kept.size(); ++k)
            if (Distance(colour, kept[k].first) < Distance(colour, kept[nearest].first))
                nearest = k;
        result.lookup[colour] = static_cast<int>(nearest);
        result.approximated += count;
        result.maxError = std::max(result.maxError, ChannelError(colour, kept[nearest].first));
    }
    if (spare)
        result.transparent = table.Size();
    result.map.reset(table.MakeMap(table.Size() + (spare ? 1 : 0)));
    return result;
}

} // namespace

struct GiflibReference::Encoder {
    explicit Encoder(QIODevice& d) : device(d) {}
    ~Encoder() {
        if (gif != nullptr) {
            int error = 0;
            EGifCloseFile(gif, &error);
        }
    }

    ExportError Open(const QImage& first);
    ExportError Encode(const QRect& rect, const ColorMapObject* localMap, int transparent,
                       const std::vector<GifPixelType>& indices);
    ExportError AddFrame(const QImage& frame);
    ExportError Flush();
    // The global table when it holds every colour of the histogram (and the
    // spare, when asked), a local one otherwise.
    Indexing Choose(const Histogram& histogram, bool spare) const;

    QIODevice& device;
    GifFileType* gif = nullptr;
    std::string pending;
    QImage previous;
    Indexing global; // its map is the global colour table
    long long approximated = 0;
    int maxError = 0;
    bool finished = false;
};

Indexing GiflibReference::Encoder::Choose(const Histogram& histogram, bool spare) const {
    bool fits = !spare || global.transparent != NO_TRANSPARENT_COLOR;
    for (auto it = histogram.begin(); fits && it != histogram.end(); ++it) {
        const auto found = global.lookup.find(it->first);
        fits =
            found != global.lookup.end() &&
            ChannelError(it->first, qRgb(global.map->Colors[found->second].Red, global.map->Colors[found->second].Green,
                                         global.map->Colors[found->second].Blue)) == 0;
    }
    if (!fits)
        return MakeIndexing(histogram, spare);
    Indexing result;
    result.lookup = global.lookup;
    result.transparent = spare ? global.transparent : NO_TRANSPARENT_COLOR;
    return result; // no map: the global table
}

ExportError GiflibReference::Encoder::Open(const QImage& first) {
    Histogram histogram;
    for (int y = 0; y < first.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            ++histogram[Opaque(line[x])];
    }
    // The spare entry is kept only while the first frame leaves room for it.
    global = MakeIndexing(histogram, histogram.size() < kMaxColours);
    if (!global.map)
        return "GIF: cannot make the colour table";

    int error = 0;
    gif = EGifOpen(&pending, AppendToPending, &error);
    if (gif == nullptr)
        return GifError("cannot start", error);
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, first.width(), first.height(), kColourResolution, 0, global.map.get()) == GIF_ERROR)
        return GifError("screen descriptor", gif->Error);

    // NETSCAPE2.0 with a loop count of 0: play forever.
    static const GifByteType kLoopForever[3] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 3, kLoopForever) == GIF_ERROR || EGifPutExtensionTrailer(gif) == GIF_ERROR)
        return GifError("loop extension", gif->Error);

    std::vector<GifPixelType> indices;
    indices.reserve(static_cast<size_t>(first.width()) * first.height());
    for (int y = 0; y < first.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            indices.push_back(static_cast<GifPixelType>(global.lookup.at(Opaque(line[x]))));
    }
    approximated += global.approximated;
    maxError = std::max(maxError, global.maxError);
    return Encode(first.rect(), nullptr, NO_TRANSPARENT_COLOR, indices);
}

ExportError GiflibReference::Encoder::Encode(const QRect& rect, const ColorMapObject* localMap, int transparent,
                                             const std::vector<GifPixelType>& indices) {
    const GraphicsControlBlock control{DISPOSE_DO_NOT, false, kGifFrameDelay, transparent};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) == GIF_ERROR)
        return GifError("frame delay", gif->Error);
    // giflib keeps a copy of the last local table and, when the next image
    // has none, drops the pointer without freeing it: free it here.
    if (gif->Image.ColorMap != nullptr) {
        GifFreeMapObject(gif->Image.ColorMap);
        gif->Image.ColorMap = nullptr;
    }
    if (EGifPutImageDesc(gif, rect.x(), rect.y(), rect.width(), rect.height(), false, localMap) == GIF_ERROR)
        return GifError("image descriptor", gif->Error);
    // giflib's line function takes a non-const pointer but only reads it.
    auto* data = const_cast<GifPixelType*>(indices.data());
    for (int row = 0; row < rect.height(); ++row)
        if (EGifPutLine(gif, data + static_cast<size_t>(row) * rect.width(), rect.width()) == GIF_ERROR)
            return GifError("image data", gif->Error);
    return std::nullopt;
}

ExportError GiflibReference::Encoder::AddFrame(const QImage& frame) {
    if (frame.size() != previous.size())
        return "GIF: every frame must have the size of the first";
    QRect rect = ChangedRect(previous, frame);
    // A frame with nothing new still takes its place in time: one pixel that
    // stays as it is.
    if (rect.isEmpty())
        rect = QRect(0, 0, 1, 1);

    // Two ways to store the rectangle: every pixel with its colour, or the
    // unchanged ones as the transparent "unchanged" entry, which leaves long
    // runs for the compressor and needs only the changed pixels' colours in
    // the table. Both are encoded and the smaller is kept.
    Histogram all, changed;
    const auto pixels = static_cast<size_t>(rect.width()) * rect.height();
    std::vector<QRgb> colours(pixels);
    std::vector<bool> unchanged(pixels);
    size_t i = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(previous.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x, ++i) {
            colours[i] = Opaque(b[x]);
            unchanged[i] = Opaque(a[x]) == colours[i];
            ++all[colours[i]];
            if (!unchanged[i])
                ++changed[colours[i]];
        }
    }

    const auto indicesFor = [&](const Indexing& indexing, bool keepUnchanged) {
        std::vector<GifPixelType> indices(pixels);
        QRgb lastColour = 0;
        int lastIndex = -1;
        for (size_t j = 0; j < pixels; ++j) {
            if (keepUnchanged && unchanged[j]) {
                indices[j] = static_cast<GifPixelType>(indexing.transparent);
                continue;
            }
            if (lastIndex < 0 || colours[j] != lastColour) {
                lastColour = colours[j];
                lastIndex = indexing.lookup.at(colours[j]);
            }
            indices[j] = static_cast<GifPixelType>(lastIndex);
        }
        return indices;
    };

    const Indexing opaque = Choose(all, false);
    const size_t mark = pending.size();
    if (ExportError error = Encode(rect, opaque.map.get(), NO_TRANSPARENT_COLOR, indicesFor(opaque, false)))
        return error;
    const Indexing* chosen = &opaque;
    const Indexing keep = Choose(changed, true);
    const std::string opaqueBytes = pending.substr(mark);
    pending.resize(mark);
    if (ExportError error = Encode(rect, keep.map.get(), keep.transparent, indicesFor(keep, true)))
        return error;
    // The smaller one wins; at equal sizes the one that approximates less.
    const size_t keepSize = pending.size() - mark;
    if (keepSize > opaqueBytes.size() || (keepSize == opaqueBytes.size() && keep.approximated > opaque.approximated)) {
        pending.resize(mark);
        pending += opaqueBytes;
    } else {
        chosen = &keep;
    }
    approximated += chosen->approximated;
    maxError = std::max(maxError, chosen->maxError);
    return std::nullopt;
}

ExportError GiflibReference::Encoder::Flush() {
    if (pending.empty())
        return std::nullopt;
    const qint64 written = device.write(pending.data(), static_cast<qint64>(pending.size()));
    if (written != static_cast<qint64>(pending.size()))
        return "GIF: cannot write: " + device.errorString().toStdString();
    pending.clear();
    return std::nullopt;
}

GiflibReference::GiflibReference(QIODevice& device) : encoder_(std::make_unique<Encoder>(device)) {}

GiflibReference::~GiflibReference() = default;

long long GiflibReference::ApproximatedPixels() const { return encoder_->approximated; }
int GiflibReference::MaxColourError() const { return encoder_->maxError; }

ExportError GiflibReference::AddFrame(const QImage& frame) {
    Encoder& enc = *encoder_;
    if (enc.finished)
        return "GIF: frame added after the end";
    if (frame.isNull())
        return "GIF: empty frame";
    const QImage image = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    ExportError error = frameCount_ == 0 ? enc.Open(image) : enc.AddFrame(image);
    if (error)
        return error;
    enc.previous = image;
    ++frameCount_;
    return enc.Flush();
}

ExportError GiflibReference::Finish() {
    Encoder& enc = *encoder_;
    if (enc.finished)
        return std::nullopt;
    if (enc.gif == nullptr)
        return "GIF: no frames";
    enc.finished = true;
    int error = 0;
    const int status = EGifCloseFile(enc.gif, &error); // writes the trailer and frees
    enc.gif = nullptr;
    if (status == GIF_ERROR)
        return GifError("closing", error);
    return enc.Flush();
}

} // namespace kulomir::test
