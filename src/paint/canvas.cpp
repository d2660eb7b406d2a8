// The drawing calls of the frame, on QPainter.
//
// A frame is painted afresh 33 times a second, but its balls and texts look
// the same from frame to frame. Stroking an ellipse and shaping a text are
// the dear parts of a frame, so each look is drawn once into a small image
// kept in a cache and then only copied. Shapes are aliased and the copies
// sit at whole-pixel offsets, so the copied pixels are exactly those a
// direct draw would give.
#include "paint/canvas.h"

#include "paint/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLine>
#include <QPaintEngine>
#include <QtMath>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace kulomir {

namespace {

// Room around an ellipse's box in its cached image, in case the rasteriser
// touches a pixel just outside the box.
constexpr int kSpriteMargin = 2;
// Looks kept per cache: two balls and two texts are on screen at a time.
constexpr std::size_t kCacheSize = 8;

struct EllipseLook {
    int width, height;
    TColor pen, brush;
    int penWidth;
    qreal devicePixelRatio;
    bool operator==(const EllipseLook&) const = default;
};

struct TextLook {
    QString text;
    int pixelSize;
    TColor color, brush;
    qreal devicePixelRatio;
    bool operator==(const TextLook&) const = default;
};

// A few recently used looks with their images, most recent first.
template <typename Look> class SpriteCache {
  public:
    template <typename Draw> const QImage& Get(const Look& look, Draw draw) {
        auto hit = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == look; });
        if (hit == entries_.end()) {
            if (entries_.size() == kCacheSize) {
                entries_.pop_back();
            }
            entries_.emplace_front(look, draw());
        } else if (hit != entries_.begin()) {
            auto entry = std::move(*hit);
            entries_.erase(hit);
            entries_.push_front(std::move(entry));
        }
        return entries_.front().second;
    }

  private:
    std::deque<std::pair<Look, QImage>> entries_;
};

// Fonts by pixel size, built once: a QFont made afresh looks its face up
// in the font database again.
const QFont& CanvasFont(int pixelSize) {
    thread_local std::deque<std::pair<int, QFont>> fonts;
    for (const auto& f : fonts) {
        if (f.first == pixelSize) {
            return f.second;
        }
    }
    QFont font = DefaultCanvasFont();
    font.setPixelSize(pixelSize);
    fonts.emplace_back(pixelSize, font);
    return fonts.back().second;
}

QPen MakePen(TColor color, int width) {
    QPen pen(ToQColor(color));
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

// The ellipse inscribed in a width x height box at (x, y). The stroke is
// centred on its path, so the path is inset by half the pen's width to keep
// the whole outline inside the box.
void DrawEllipse(QPainter& painter, qreal x, qreal y, const EllipseLook& look) {
    const qreal half = look.penWidth / 2.0;
    painter.setPen(MakePen(look.pen, look.penWidth));
    painter.setBrush(ToQColor(look.brush));
    painter.drawEllipse(QRectF(x + half, y + half, look.width - 2 * half, look.height - 2 * half));
}

// The text on its box filled with the brush, the box's top-left at (x, y).
void DrawText(QPainter& painter, int x, int y, const TextLook& look) {
    const QFont& font = CanvasFont(look.pixelSize);
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(look.text), metrics.height()), ToQColor(look.brush));
    painter.setPen(ToQColor(look.color));
    painter.drawText(QPoint(x, y + metrics.ascent()), look.text);
}

QImage NewSprite(int width, int height, qreal devicePixelRatio, QImage::Format format, const QColor& ground) {
    QImage sprite(qCeil(width * devicePixelRatio), qCeil(height * devicePixelRatio), format);
    sprite.setDevicePixelRatio(devicePixelRatio);
    // Every pixel written before anything is drawn: at a fractional ratio the
    // image ends a fraction of a pixel past what is drawn into it, and its
    // last column and row would otherwise show whatever the memory held.
    sprite.fill(ground);
    return sprite;
}

} // namespace

QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TCanvas::TCanvas(QImage& image, Drawing drawing)
    : painter_(&image), drawing_(drawing), devicePixelRatio_(image.devicePixelRatio()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

TCanvas::TCanvas(QPaintDevice& device, Drawing drawing)
    : painter_(&device), drawing_(drawing), devicePixelRatio_(device.devicePixelRatioF()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

QPen TCanvas::Pen() const { return MakePen(penColor_, penWidth_); }

void TCanvas::SetFontHeight(int height) { fontPixelSize_ = height < 0 ? -height : height; }

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    // Brush over the whole rectangle, then the outline as bands of the pen's
    // width along the inside of its edges.
    painter_.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), ToQColor(brushColor_));
    const QColor pen = ToQColor(penColor_);
    const int w = penWidth_;
    painter_.fillRect(QRect(x1, y1, x2 - x1, w), pen);
    painter_.fillRect(QRect(x1, y2 - w, x2 - x1, w), pen);
    painter_.fillRect(QRect(x1, y1, w, y2 - y1), pen);
    painter_.fillRect(QRect(x2 - w, y1, w, y2 - y1), pen);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const EllipseLook look{x2 - x1, y2 - y1, penColor_, brushColor_, penWidth_, devicePixelRatio_};
    if (drawing_ == Drawing::Direct) {
        DrawEllipse(painter_, x1, y1, look);
        return;
    }
    thread_local SpriteCache<EllipseLook> cache;
    const QImage& sprite = cache.Get(look, [&] {
        QImage image = NewSprite(look.width + 2 * kSpriteMargin, look.height + 2 * kSpriteMargin, look.devicePixelRatio,
                                 QImage::Format_ARGB32_Premultiplied, Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        DrawEllipse(painter, kSpriteMargin, kSpriteMargin, look);
        return image;
    });
    painter_.drawImage(QPoint(x1 - kSpriteMargin, y1 - kSpriteMargin), sprite);
}

void TCanvas::LineTo(int x, int y) {
    painter_.setPen(Pen());
    painter_.drawLine(penPos_, QPoint(x, y));
    penPos_ = QPoint(x, y);
}

void TCanvas::LinesTo(const QPoint* points, int count) {
    if (painter_.paintEngine() != nullptr && painter_.paintEngine()->type() == QPaintEngine::SVG) {
        // In a drawing file, one element for the whole line, not one a piece.
        thread_local std::vector<QPoint> line;
        line.assign(1, penPos_);
        line.insert(line.end(), points, points + count);
        painter_.setPen(Pen());
        painter_.drawPolyline(line.data(), static_cast<int>(line.size()));
        penPos_ = points[count - 1];
        return;
    }
    // A level or upright piece of an even pen's width with its square ends
    // covers a rectangle of whole pixels: filled as one, the same pixels at
    // a fraction of a stroke's cost (a long run's graph is mostly such
    // pieces); the others stroked together.
    thread_local std::vector<QLine> lines;
    thread_local std::vector<QRect> bands;
    lines.clear();
    bands.clear();
    const int half = penWidth_ / 2;
    const bool even = penWidth_ > 0 && penWidth_ % 2 == 0;
    for (int i = 0; i < count; ++i) {
        const QPoint from = penPos_, to = points[i];
        if (even && (from.x() == to.x() || from.y() == to.y()))
            bands.emplace_back(QPoint(std::min(from.x(), to.x()) - half, std::min(from.y(), to.y()) - half),
                               QPoint(std::max(from.x(), to.x()) + half - 1, std::max(from.y(), to.y()) + half - 1));
        else
            lines.emplace_back(from, to);
        penPos_ = to;
    }
    if (!bands.empty()) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ToQColor(penColor_));
        painter_.drawRects(bands.data(), static_cast<int>(bands.size()));
    }
    if (!lines.empty()) {
        painter_.setPen(Pen());
        painter_.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
}

void TCanvas::Polygon(const QPoint* points, int count) {
    painter_.setPen(Pen());
    painter_.setBrush(ToQColor(brushColor_));
    painter_.drawPolygon(points, count);
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const TextLook look{text, fontPixelSize_, fontColor_, brushColor_, devicePixelRatio_};
    if (painter_.paintEngine() != nullptr && painter_.paintEngine()->type() == QPaintEngine::SVG) {
        // A drawing file names the face the text is set in, not the Windows
        // name the program's layouts use, which no viewer knows.
        QFont font = CanvasFont(look.pixelSize);
        font.setFamily(QFontInfo(font).family());
        painter_.setFont(font);
        const QFontMetrics metrics(font, painter_.device());
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), ToQColor(look.brush));
        painter_.setPen(ToQColor(look.color));
        painter_.drawText(QPoint(x, y + metrics.ascent()), text);
        return;
    }
    if (drawing_ == Drawing::Direct) {
        DrawText(painter_, x, y, look);
        return;
    }
    thread_local SpriteCache<TextLook> cache;
    const QImage& sprite = cache.Get(look, [&] {
        const QFont& font = CanvasFont(look.pixelSize);
        const QFontMetrics metrics(font, painter_.device());
        // On the box's colour, as the text's box is drawn.
        QImage image = NewSprite(metrics.horizontalAdvance(look.text), metrics.height(), look.devicePixelRatio,
                                 QImage::Format_RGB32, ToQColor(look.brush));
        QPainter painter(&image);
        DrawText(painter, 0, 0, look);
        return image;
    });
    painter_.drawImage(QPoint(x, y), sprite);
}

void TCanvas::TextOutAligned(int x, int y, int alignment, const QString& text) {
    if (alignment == 1 || alignment == 2) {
        const int width = QFontMetrics(CanvasFont(fontPixelSize_), painter_.device()).horizontalAdvance(text);
        x -= alignment == 2 ? width : width / 2;
    }
    TextOut(x, y, text);
}

} // namespace kulomir
