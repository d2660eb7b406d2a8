// A pixel of a painted image as a TColor (0x00BBGGRR), to compare with the
// picture's colour constants.
#pragma once

#include "core/colors.h"

#include <QColor>
#include <QImage>

namespace kulomir::test {

inline TColor At(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return static_cast<TColor>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

} // namespace kulomir::test
