// The frame painter shared by the window and the command-line renderer: it
// replays the frame's drawing calls on a QPainter. Painting moves nothing;
// the caller advances the state first (AdvanceFrame), then paints it.
#pragma once

#include "core/frame_calls.h"
#include "core/sim_state.h"

#include <QImage>
#include <QString>

#include <vector>

namespace kulomir {

class TCanvas;

// The velocity text of ball 1 or 2 exactly as the picture writes it,
// " v1 = 4,00": track-bar units, two decimals, the locale's separator.
QString VelocityText(int ball, double velocity, std::int32_t vscale, const QString& decimalSeparator);

// The user's locale's decimal separator ("," under Polish, "." under C).
QString SystemDecimalSeparator();

// Makes the calls on the canvas, in order.
void PaintCalls(const std::vector<DrawCall>& calls, TCanvas& canvas);

// A fresh frame made of `calls`, devicePixelRatio times the picture's size
// in device pixels, showing the same picture in logical pixels. Painting the
// same list again at another ratio gives the same picture, sharper or not.
QImage PaintFrame(const std::vector<DrawCall>& calls, qreal devicePixelRatio = 1.0);

// A fresh frame showing `s` as it stands: gray background, white track, both
// balls with their velocity arrows and the two velocity texts. The image is
// devicePixelRatio times the picture's size in device pixels and shows the
// same picture in logical pixels.
// `options` adds the centre-of-mass mark (FrameCalls).
QImage PaintFrame(const TSimState& s, const QString& decimalSeparator, qreal devicePixelRatio = 1.0,
                  const FrameOptions& options = {});

} // namespace kulomir
