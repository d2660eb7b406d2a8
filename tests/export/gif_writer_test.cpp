// The GIF is decoded back with giflib and composited frame by frame, as a
// browser would, and compared with the frames the painter makes; and the
// core's encoder writes the bytes the writer once made on giflib.
#include "export/gif_writer.h"

#include "giflib_reference.h"
#include "paint/frame.h"
#include "run_helpers.h"

#include <gif_lib.h>

#include <QBuffer>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace kulomir {
namespace {

struct Reader {
    const QByteArray* bytes;
    qsizetype offset = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int length) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    const auto n = std::min<qsizetype>(length, reader->bytes->size() - reader->offset);
    std::memcpy(out, reader->bytes->constData() + reader->offset, static_cast<size_t>(n));
    reader->offset += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifPtr = std::unique_ptr<GifFileType, GifCloser>;

GifPtr Slurp(const QByteArray& bytes, Reader& reader) {
    reader.bytes = &bytes;
    int error = 0;
    GifPtr gif(DGifOpen(&reader, ReadBytes, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK)
        return nullptr;
    return gif;
}

// Composites every image of the file onto the screen as a viewer does with
// "do not dispose", and returns the screen after each one.
std::vector<QImage> Composite(GifFileType* gif) {
    std::vector<QImage> screens;
    QImage screen(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    screen.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        const ColorMapObject* map = image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& d = image.ImageDesc;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                if (index == control.TransparentColor)
                    continue;
                const GifColorType c = map->Colors[index];
                screen.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        screens.push_back(screen.copy());
    }
    return screens;
}

struct Encoded {
    QByteArray bytes;
    std::vector<QImage> painted; // every frame, as the painter made it
    long long approximated = 0;
    int maxError = 0;
};

Encoded EncodeRun(const test::RunParameters& p, int frames) {
    Encoded out;
    QBuffer buffer(&out.bytes);
    buffer.open(QIODevice::WriteOnly);
    GifWriter writer(buffer);
    TSimState s = test::InitialState(p);
    for (int frame = 0; frame <= frames; ++frame) {
        test::BeforeFrame(s, frame);
        AdvanceFrame(s);
        out.painted.push_back(PaintFrame(s, QStringLiteral(".")));
        EXPECT_EQ(writer.AddFrame(out.painted.back()), std::nullopt);
    }
    EXPECT_EQ(writer.Finish(), std::nullopt);
    EXPECT_EQ(writer.FrameCount(), frames + 1);
    out.approximated = writer.ApproximatedPixels();
    out.maxError = writer.MaxColourError();
    return out;
}

bool IsPaletteColour(QRgb c) {
    c |= 0xFF000000u;
    return c == qRgb(0x80, 0x80, 0x80) || c == qRgb(255, 255, 255) || c == qRgb(255, 0, 0) || c == qRgb(0, 0, 255);
}

int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class GifRunTest : public testing::TestWithParam<test::RunParameters> {};

TEST_P(GifRunTest, DecodesToThePaintedFramesWithDelaysAndLoop) {
    constexpr int kFrames = 300;
    const Encoded run = EncodeRun(GetParam(), kFrames);
    Reader reader;
    const GifPtr gif = Slurp(run.bytes, reader);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, kFrames + 1);
    EXPECT_EQ(gif->SWidth, kPictureWidth);
    EXPECT_EQ(gif->SHeight, kPictureHeight);

    // NETSCAPE2.0, sub-block 1, loop count 0: forever. giflib keeps it with
    // the first image's extensions.
    const SavedImage& first = gif->SavedImages[0];
    bool loops = false;
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& b = first.ExtensionBlocks[i];
        const ExtensionBlock& next = first.ExtensionBlocks[i + 1];
        if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
            std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3)
            loops = next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0;
    }
    EXPECT_TRUE(loops);

    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK) << "frame " << i;
        EXPECT_EQ(control.DelayTime, 3) << "frame " << i;
        EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT) << "frame " << i;
    }

    // Every pixel of every frame: the palette colours exactly; the shades
    // of the smoothed text edges exactly or, where a frame has more than 256
    // colours, as the nearest kept shade.
    const std::vector<QImage> screens = Composite(gif.get());
    long long differing = 0;
    int worst = 0;
    for (int f = 0; f <= kFrames; ++f) {
        const QImage& painted = run.painted[f];
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = 0; x < kPictureWidth; ++x) {
                const QRgb want = painted.pixel(x, y);
                const QRgb got = screens[f].pixel(x, y);
                if (IsPaletteColour(want)) {
                    ASSERT_EQ(got | 0xFF000000u, want | 0xFF000000u) << "frame " << f << " at " << x << "," << y;
                } else if (ChannelDifference(want, got) != 0) {
                    ++differing;
                    worst = std::max(worst, ChannelDifference(want, got));
                }
            }
    }
    EXPECT_LE(worst, 1); // one level of 255 in a channel
    EXPECT_EQ(worst, run.maxError);
    // The approximated shades are a sliver of the picture.
    EXPECT_LT(differing, static_cast<long long>(kFrames + 1) * kPictureWidth * kPictureHeight / 1000);
}

INSTANTIATE_TEST_SUITE_P(Runs, GifRunTest,
                         testing::Values(test::RunParameters{4, -3, 1, 1, 4}, test::RunParameters{1, 0, 5, 3, 0},
                                         test::RunParameters{-6, 6, 2, 4, 2}));

TEST(GifWriterTest, DefaultRunIsSmall) {
    const Encoded run = EncodeRun({}, 300);
    EXPECT_LT(run.bytes.size(), 300 * 1024);
}

TEST(GifWriterTest, FramesWithoutChangeKeepTheirPlaceInTime) {
    // Before Start nothing moves: every frame after the first is identical.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    GifWriter writer(buffer);
    TSimState s = test::InitialState({});
    for (int i = 0; i < 5; ++i) {
        AdvanceFrame(s);
        ASSERT_EQ(writer.AddFrame(PaintFrame(s, QStringLiteral("."))), std::nullopt);
    }
    ASSERT_EQ(writer.Finish(), std::nullopt);
    Reader reader;
    const GifPtr gif = Slurp(bytes, reader);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, 5);
    EXPECT_EQ(gif->SavedImages[3].ImageDesc.Width * gif->SavedImages[3].ImageDesc.Height, 1);
}

TEST(GifWriterTest, RefusesWhatItCannotWrite) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    GifWriter writer(buffer);
    EXPECT_TRUE(writer.Finish().has_value()) << "no frames";

    GifWriter sizes(buffer);
    ASSERT_EQ(sizes.AddFrame(QImage(10, 10, QImage::Format_RGB32)), std::nullopt);
    EXPECT_TRUE(sizes.AddFrame(QImage(11, 10, QImage::Format_RGB32)).has_value());

    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    GifWriter cannot(readOnly);
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_TRUE(cannot.AddFrame(image).has_value());
}

// The core's encoder against the writer on giflib, byte for byte: painted
// runs (at two sizes, with frames that change nothing), a frame of one
// colour (the smallest table and code size), frames of noise with far more
// than 256 colours (nearest colours, local tables, the LZW table filled and
// cleared many times), a frame of new colours every time, and each delay.
TEST(GifWriterTest, TheCoresEncoderWritesTheBytesGiflibWrote) {
    using Frames = std::vector<QImage>;
    const auto painted = [](const test::RunParameters& p, int frames, qreal ratio) {
        Frames out;
        TSimState s = test::InitialState(p);
        for (int frame = 0; frame <= frames; ++frame) {
            test::BeforeFrame(s, frame);
            AdvanceFrame(s);
            out.push_back(PaintFrame(s, QStringLiteral(","), ratio));
            if (frame == 20)
                out.push_back(out.back());
        }
        return out;
    };
    // A small generator of its own, the same on every machine.
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFFFFu;
    };
    const auto noise = [&](int colours, int count, int width, int height) {
        Frames out;
        for (int i = 0; i < count; ++i) {
            QImage image(width, height, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, 0xFF000000u | (next() % static_cast<unsigned>(colours)) * 0x010203u);
            out.push_back(image);
        }
        return out;
    };
    QImage plain(33, 7, QImage::Format_RGB32);
    plain.fill(qRgb(12, 34, 56));
    QImage shifted = plain;
    shifted.fill(qRgb(200, 34, 56));
    const struct {
        const char* name;
        Frames frames;
    } cases[] = {
        {"default run", painted({}, 120, 1.0)},          {"run at 2x", painted({-6, 6, 2, 4, 2}, 40, 2.0)},
        {"one colour", {plain, plain, shifted}},         {"noise of 300 colours", noise(300, 3, 97, 61)},
        {"noise of 16 colours", noise(16, 3, 211, 103)}, {"noise of 2 colours", noise(2, 2, 64, 64)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray ours, theirs;
        QBuffer ourBuffer(&ours), theirBuffer(&theirs);
        ourBuffer.open(QIODevice::WriteOnly);
        theirBuffer.open(QIODevice::WriteOnly);
        GifWriter writer(ourBuffer);
        test::GiflibReference reference(theirBuffer);
        for (const QImage& frame : c.frames) {
            ASSERT_EQ(writer.AddFrame(frame), std::nullopt);
            ASSERT_EQ(reference.AddFrame(frame), std::nullopt);
        }
        ASSERT_EQ(writer.Finish(), std::nullopt);
        ASSERT_EQ(reference.Finish(), std::nullopt);
        EXPECT_EQ(ours, theirs);
        EXPECT_EQ(writer.ApproximatedPixels(), reference.ApproximatedPixels());
        EXPECT_EQ(writer.MaxColourError(), reference.MaxColourError());
    }
}

// The delay is each frame's: the tempo's 6 and 12 hundredths as well as 3.
TEST(GifWriterTest, EveryFrameIsShownForTheDelayAsked) {
    for (const int delay : {3, 6, 12}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        GifWriter writer(buffer, delay);
        TSimState s = test::InitialState({});
        for (int frame = 0; frame <= 4; ++frame) {
            test::BeforeFrame(s, frame);
            AdvanceFrame(s);
            ASSERT_EQ(writer.AddFrame(PaintFrame(s, QStringLiteral("."))), std::nullopt);
        }
        ASSERT_EQ(writer.Finish(), std::nullopt);
        Reader reader;
        const GifPtr gif = Slurp(bytes, reader);
        ASSERT_TRUE(gif);
        ASSERT_EQ(gif->ImageCount, 5);
        for (int i = 0; i < gif->ImageCount; ++i) {
            GraphicsControlBlock control{};
            ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK);
            EXPECT_EQ(control.DelayTime, delay) << "frame " << i;
        }
    }
}

} // namespace
} // namespace kulomir
