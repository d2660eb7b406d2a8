// One frame of the animation, in the order the program has always drawn it.
#include "frame.h"

#include "canvas.h"
#include "number_text.h"

#include <QLocale>

namespace kulomir {

namespace {

constexpr int kTrackPenWidth = 2;
constexpr int kTextHeight = -14;
constexpr int kText1X = 175;
constexpr int kText2X = 320;
constexpr int kTextY = 30;
constexpr int kArrowHeadLength = 7;
constexpr int kArrowHeadHalfHeight = 4;

void DrawBall(TCanvas& canvas, TColor color, std::int32_t px, std::int32_t r) {
    canvas.SetPenColor(color);
    canvas.Ellipse(px - r, kTrackY - r, px + r, kTrackY + r);
}

void DrawArrow(TCanvas& canvas, std::int32_t px, std::int32_t tip, double v) {
    canvas.MoveTo(px, kTrackY);
    canvas.LineTo(tip, kTrackY);
    if (v != 0.0) {
        const int sign = v > 0.0 ? 1 : -1;
        canvas.LineTo(tip, kTrackY - kArrowHeadHalfHeight);
        canvas.Polygon({QPoint(tip + kArrowHeadLength * sign, kTrackY), QPoint(tip, kTrackY + kArrowHeadHalfHeight),
                        QPoint(tip, kTrackY - kArrowHeadHalfHeight)});
    }
}

} // namespace

QString VelocityText(int ball, double velocity, std::int32_t vscale, const QString& decimalSeparator) {
    // The division stays in extended precision, as the value handed to the
    // fixed format always was.
    const long double value = static_cast<long double>(velocity) / static_cast<long double>(vscale);
    return QStringLiteral(" v%1 = ").arg(ball) +
           QString::fromStdString(FloatToStrF(value, 4, 2, decimalSeparator.toStdString()));
}

QString SystemDecimalSeparator() { return QLocale::system().decimalPoint(); }

QImage PaintFrame(TSimState& s, const QString& decimalSeparator, qreal devicePixelRatio, StepEvents* events) {
    // RGB32 rather than ARGB: the frame has no transparency, and widgets and
    // the PNG writer take it as it is, without a converted copy.
    QImage image(qRound(kPictureWidth * devicePixelRatio), qRound(kPictureHeight * devicePixelRatio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    TCanvas canvas(image);

    canvas.SetPenColor(clGray);
    canvas.SetBrushColor(clGray);
    canvas.Rectangle(0, 0, kPictureWidth, kPictureHeight);

    // The pen width and the white brush stay for the rest of the frame, so
    // the balls and arrowheads are white inside.
    canvas.SetPenWidth(kTrackPenWidth);
    canvas.SetPenColor(clWhite);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(kWallLeft, 0, kWallRight, kPictureHeight);

    AdvanceFrame(s, events);

    DrawBall(canvas, clRed, s.px1, s.r1);
    DrawArrow(canvas, s.px1, s.tip1, s.v1);
    DrawBall(canvas, clBlue, s.px2, s.r2);
    DrawArrow(canvas, s.px2, s.tip2, s.v2);

    canvas.SetFontHeight(kTextHeight);
    canvas.SetFontColor(clRed);
    canvas.TextOut(kText1X, kTextY, VelocityText(1, s.v1, s.vscale, decimalSeparator));
    canvas.SetFontColor(clBlue);
    canvas.TextOut(kText2X, kTextY, VelocityText(2, s.v2, s.vscale, decimalSeparator));
    return image;
}

} // namespace kulomir
