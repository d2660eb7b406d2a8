// The core's GIF encoder on QImages and a device.
#include "export/gif_writer.h"

#include <QIODevice>

#include <string>

namespace kulomir {

// Feeds QImages to the core encoder and passes the bytes it has ready to the device. AddFrame runs
// once per picture, then Finish once; both end in Flush, and an encoder error returns before
// anything is written.
GifWriter::GifWriter(QIODevice& device, int delay) : device_(device), encoder_(delay) {}

ExportError GifWriter::AddFrame(const QImage& frame) {
    if (frame.isNull())
        return encoder_.AddFrame({});
    // RGB32 words are the encoder's 0xAARRGGBB.
    const QImage image = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    // The stride is counted in pixels, not bytes, because image rows may be padded. The pointer
    // reaches into `image`, which must outlive the encoder call.
    const GifPixels pixels{reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(), image.height(),
                           image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
    if (ExportError error = encoder_.AddFrame(pixels))
        return error;
    return Flush();
}

ExportError GifWriter::Finish() {
    if (ExportError error = encoder_.Finish())
        return error;
    return Flush();
}

ExportError GifWriter::Flush() {
    const std::string bytes = encoder_.TakeBytes();
    if (bytes.empty())
        return std::nullopt;
    const qint64 written = device_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // A short write is a failure too, not only -1.
    if (written != static_cast<qint64>(bytes.size()))
        return "GIF: cannot write: " + device_.errorString().toStdString();
    return std::nullopt;
}

} // namespace kulomir
