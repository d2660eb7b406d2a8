// The frame painter shared by the window and the command-line renderer: one
// call advances the simulation by one step and paints the 570 x 250 picture.
#pragma once

#include "sim_state.h"

#include <QImage>
#include <QString>

namespace kulomir {

// The velocity text of ball 1 or 2 exactly as the picture writes it,
// " v1 = 4,00": track-bar units, two decimals, the locale's separator.
QString VelocityText(int ball, double velocity, std::int32_t vscale, const QString& decimalSeparator);

// The user's locale's decimal separator ("," under Polish, "." under C).
QString SystemDecimalSeparator();

// A fresh frame: gray background, white track, AdvanceFrame(s), then both
// balls with their velocity arrows and the two velocity texts. The image is
// devicePixelRatio times the picture's size in device pixels and shows the
// same picture in logical pixels. `events`, when given, receives what the
// step met.
QImage PaintFrame(TSimState& s, const QString& decimalSeparator, qreal devicePixelRatio = 1.0,
                  StepEvents* events = nullptr);

} // namespace kulomir
