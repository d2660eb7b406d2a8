// The GIF writer as it was made on giflib, the reference the tests hold the
// core's encoder to, byte for byte.
#pragma once

#include "core/gif_encoder.h"

#include <QImage>

#include <memory>

class QIODevice;

namespace kulomir::test {

class GiflibReference {
  public:
    explicit GiflibReference(QIODevice& device);
    ~GiflibReference();
    GiflibReference(const GiflibReference&) = delete;
    GiflibReference& operator=(const GiflibReference&) = delete;

    ExportError AddFrame(const QImage& frame);
    ExportError Finish();
    long long ApproximatedPixels() const;
    int MaxColourError() const;

  private:
    struct Encoder;
    std::unique_ptr<Encoder> encoder_;
    long long frameCount_ = 0;
};

} // namespace kulomir::test
