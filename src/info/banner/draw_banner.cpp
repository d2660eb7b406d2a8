// Draws the banner picture of the information windows: a 54 x 285 strip with
// a light gold gradient from top to bottom and, near the top, a small emblem
// of a lecturer at a board showing two balls about to collide. Run it to draw
// banner.jpg again: draw_banner path/to/banner.jpg
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int kWidth = 54;
constexpr int kHeight = 285;
constexpr int kJpegQuality = 92;

void DrawGradient(QPainter& painter) {
    QLinearGradient gold(0, 0, 0, kHeight);
    gold.setColorAt(0.0, QColor(255, 248, 220));
    gold.setColorAt(0.55, QColor(244, 222, 158));
    gold.setColorAt(1.0, QColor(226, 192, 112));
    painter.fillRect(0, 0, kWidth, kHeight, gold);
    // A thin darker edge on the right sets the strip off from the window.
    painter.fillRect(kWidth - 2, 0, 2, kHeight, QColor(200, 164, 84));
}

// The board: dark green with a wooden frame, two chalk balls and arrows.
void DrawBoard(QPainter& painter) {
    const QRectF board(14, 16, 36, 26);
    painter.setPen(QPen(QColor(120, 78, 36), 2));
    painter.setBrush(QColor(38, 84, 56));
    painter.drawRect(board);

    const QColor chalk(236, 240, 232);
    painter.setPen(QPen(chalk, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(17, 33), QPointF(47, 33)); // the track
    painter.drawEllipse(QPointF(23, 29), 3.5, 3.5);
    painter.drawEllipse(QPointF(40, 29.5), 3, 3);
    painter.drawLine(QPointF(23, 22), QPointF(30, 22)); // velocity arrows
    painter.drawLine(QPointF(30, 22), QPointF(28, 20.5));
    painter.drawLine(QPointF(30, 22), QPointF(28, 23.5));
    painter.drawLine(QPointF(40, 22), QPointF(34, 22));
    painter.drawLine(QPointF(34, 22), QPointF(36, 20.5));
    painter.drawLine(QPointF(34, 22), QPointF(36, 23.5));
}

// The lecturer: a small figure in a dark suit pointing at the board.
void DrawLecturer(QPainter& painter) {
    const QColor suit(70, 52, 38);
    const QColor skin(240, 200, 160);

    painter.setPen(Qt::NoPen);
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(8, 34), 3.5, 3.8); // head

    QPainterPath body;
    body.moveTo(4, 40);
    body.lineTo(12, 40);
    body.lineTo(11.5, 55);
    body.lineTo(4.5, 55);
    body.closeSubpath();
    painter.setBrush(suit);
    painter.drawPath(body);

    painter.setPen(QPen(suit, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(6, 55), QPointF(5.5, 66)); // legs
    painter.drawLine(QPointF(10, 55), QPointF(10.5, 66));
    painter.drawLine(QPointF(11, 42), QPointF(16, 36)); // the arm raised to the board
    painter.setPen(QPen(QColor(120, 78, 36), 1));
    painter.drawLine(QPointF(16, 36), QPointF(22, 30)); // the pointer
}

// A line under the emblem, like the rule under a heading.
void DrawRule(QPainter& painter) {
    painter.setPen(QPen(QColor(190, 150, 70), 1));
    painter.drawLine(QPointF(4, 72), QPointF(49, 72));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // finds the image format plugins
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_banner OUTPUT.jpg\n");
        return 2;
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawGradient(painter);
        DrawBoard(painter);
        DrawLecturer(painter);
        DrawRule(painter);
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPEG", kJpegQuality)) {
        std::fprintf(stderr, "draw_banner: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
