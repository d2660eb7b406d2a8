// The worksheet on one A4 page: a column of the title, the settings, the two
// pictures side by side, the events table, the graph and the rows of the
// pupils' calculation, in black on white but for the pictures and the graph.
#include "app/worksheet_print.h"

#include "core/time_graph.h"
#include "paint/canvas.h"
#include "paint/frame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kulomir {

namespace {

// Lays the worksheet out from top to bottom on one PDF page and moves the finished file to its
// name. PrintWorksheet takes the worksheet from the model once, then draws section after section
// through a Sheet, whose y position is the state they all share: each section starts where the one
// before left it. Text only measures and draws, while Down and Line move the position, so things
// side by side are drawn first and stepped over together. Nothing here starts a second page.
// Printing goes to a temporary file, and each failure comes back as a text.
QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// Points of text at the printer's resolution, in its pixels.
QFont FontOf(double points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A position moving down the page, in device pixels. It keeps a reference to the painter, which
// must be active and outlive it.
class Sheet {
  public:
    Sheet(QPainter& painter, const QRectF& page) : painter_(painter), page_(page), y_(page.top()) {}

    // An inch is 25.4 mm, so at 300 dots per inch Mm(3) is about 35.4 pixels. It asks the
    // painter's device, which exists only between begin and end.
    double Mm(double mm) const { return mm * painter_.device()->logicalDpiX() / 25.4; }
    double Width() const { return page_.width(); }
    double Y() const { return y_; }
    void Down(double pixels) { y_ += pixels; }

    // A line (or lines, wrapped at words) of text across `width` from `left`.
    double Text(const QString& text, const QFont& font, double left = 0, double width = -1, int flags = 0) {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        // A negative width means the rest of the page to the right of `left`. The height is
        // generous on purpose: the text wraps in the width and the height really used is what
        // counts.
        const QRectF room(page_.left() + left, y_, width < 0 ? page_.width() - left : width, page_.height());
        const QRectF used = painter_.boundingRect(room, Qt::TextWordWrap | flags, text);
        painter_.drawText(room, Qt::TextWordWrap | flags, text);
        // The position stays where it was, so a caller can set several texts at the same height
        // and then go down by the tallest.
        return used.height();
    }
    void Line(const QString& text, const QFont& font, double after = 0) { Down(Text(text, font) + after); }

    QPainter& painter_;
    QRectF page_;
    double y_;
};

} // namespace

QString PrintWorksheet(const MainWindowModel& model, const QString& pdfPath) {
    const Worksheet sheet = model.WorksheetNow();
    const QFileInfo info(pdfPath);
    // A hidden name in the same folder, so that the rename at the end stays within one file
    // system.
    const QString part = info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".part"));
    {
        // The printer and painter live in this block only: both are gone, and the file closed,
        // before it is looked for and renamed below.
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(300);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(part);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 10, 12, 10),
                                          QPageLayout::Millimeter));
        printer.setDocName(FromStd(sheet.title));
        QPainter painter;
        if (!painter.begin(&printer)) {
            QFile::remove(part);
            return QStringLiteral("PDF: %1").arg(QDir::toNativeSeparators(part));
        }
        // The painter's origin is already the corner of the printable area, so the rectangle is
        // moved to start at 0, 0. Otherwise the left margin of 12 mm, about 142 pixels, would be
        // counted twice.
        const QRectF page = printer.pageLayout()
                                .paintRectPixels(printer.resolution())
                                .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
        Sheet s(painter, page);
        const QFont title = FontOf(15, true), heading = FontOf(11, true), body = FontOf(9.5), small = FontOf(7.5);
        s.Line(FromStd(sheet.title), title, s.Mm(1.5));
        s.Line(FromStd(sheet.nameLine), body, s.Mm(3));

        // The settings in two columns.
        s.Line(FromStd(sheet.settingsHeading), heading, s.Mm(1));
        const double half = s.Width() / 2;
        double column = 0;
        for (std::size_t i = 0; i < sheet.settings.size(); ++i) {
            const QString line = FromStd(sheet.settings[i][0]) + QStringLiteral(": ") + FromStd(sheet.settings[i][1]);
            const double left = (i % 2 == 0) ? 0 : half;
            // `column` collects the taller of the two cells in a row. With five settings the rows
            // are 0 and 1, 2 and 3, then 4 alone, which the test for the last index closes.
            column = std::max(column, s.Text(line, body, left, half - s.Mm(2)));
            if (i % 2 == 1 || i + 1 == sheet.settings.size()) {
                s.Down(column);
                column = 0;
            }
        }
        s.Down(s.Mm(3));

        // The pictures side by side, each with its caption under it.
        const double gap = s.Mm(6);
        const double pictureWidth = (s.Width() - gap) / 2;
        // Printer pixels to one pixel of the picture. The frame is painted at the next whole scale
        // up and then fitted into the target, so it is shrunk rather than enlarged.
        const double ratio = pictureWidth / kPictureWidth;
        const double pictureHeight = kPictureHeight * ratio;
        std::vector<DrawCall> calls;
        double captions = 0;
        for (const auto& [picture, left] :
             {std::pair{&sheet.before, 0.0}, std::pair{&sheet.after, pictureWidth + gap}}) {
            model.GifFrameCalls(picture->frame, calls);
            const QImage image = PaintFrame(calls, std::ceil(ratio));
            const QRectF target(s.page_.left() + left, s.Y(), pictureWidth, pictureHeight);
            painter.drawImage(target, image);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(target);
            s.Down(pictureHeight + s.Mm(1));
            captions =
                std::max(captions, s.Text(FromStd(picture->caption), small, left, pictureWidth, Qt::AlignHCenter));
            // Back up to the top of the pictures, so that the second one starts level with the
            // first; the step past both comes after the loop.
            s.Down(-(pictureHeight + s.Mm(1)));
        }
        s.Down(pictureHeight + s.Mm(1) + captions + s.Mm(3));

        // The events table: its headings wrapped, a rule under them and
        // between the rows.
        s.Line(FromStd(sheet.eventsHeading), heading, s.Mm(1));
        const std::size_t columns = sheet.headings.size();
        const double nameColumn = s.Mm(31);
        // The name column has a fixed width and the others share the rest equally: of 186 mm
        // between the margins, 155 mm are left for them.
        const double other = (s.Width() - nameColumn) / static_cast<double>(columns - 1);
        const auto columnLeft = [&](std::size_t c) {
            // Up to and including the name column only ordinary columns lie to the left; beyond
            // it, one of those is replaced by the wider name column.
            return c <= kEventNameColumn ? other * static_cast<double>(c)
                                         : other * static_cast<double>(c - 1) + nameColumn;
        };
        const auto columnWidth = [&](std::size_t c) { return c == kEventNameColumn ? nameColumn : other; };
        const double pad = s.Mm(0.6);
        const auto row = [&](const std::vector<std::string>& cells, const QFont& font) {
            double height = 0;
            // A row with fewer cells than headings leaves its last columns blank, and surplus
            // cells are not drawn.
            for (std::size_t c = 0; c < columns && c < cells.size(); ++c)
                height =
                    std::max(height, s.Text(FromStd(cells[c]), font, columnLeft(c) + pad, columnWidth(c) - 2 * pad));
            s.Down(height + pad);
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(QPointF(s.page_.left(), s.Y()), QPointF(s.page_.right(), s.Y()));
            s.Down(pad);
        };
        painter.drawLine(QPointF(s.page_.left(), s.Y()), QPointF(s.page_.right(), s.Y()));
        s.Down(pad);
        row(sheet.headings, small);
        for (const std::vector<std::string>& cells : sheet.rows)
            row(cells, small);
        if (!sheet.moreRows.empty())
            s.Line(FromStd(sheet.moreRows), small);
        s.Down(s.Mm(3));

        // The graph, as "Pomiary" draws it, at the page's width.
        s.Line(FromStd(sheet.graphHeading), heading, s.Mm(1));
        const double graphHeight = s.Mm(46);
        // The height keeps the proportions of the space on the page: 700 * 46 / 186 gives about
        // 173, so the graph is not stretched when drawn.
        const GraphLayout layout{700, static_cast<int>(std::lround(700 * graphHeight / s.Width())), 13, 3.0};
        model.GraphCalls(layout, calls);
        // Three pixels to each layout unit, here about 2100 by 519, close to the page's own
        // resolution across its width of some 2197 pixels.
        QImage graph(static_cast<int>(std::lround(layout.width * layout.devicePixelRatio)),
                     static_cast<int>(std::lround(layout.height * layout.devicePixelRatio)), QImage::Format_RGB32);
        graph.fill(Qt::white);
        {
            TCanvas canvas(graph);
            PaintCalls(calls, canvas);
        }
        painter.drawImage(QRectF(s.page_.left(), s.Y(), s.Width(), graphHeight), graph);
        s.Down(graphHeight + s.Mm(3));

        // The pupils' calculation: each row a line to write on.
        s.Line(FromStd(sheet.calculationHeading), heading, s.Mm(1));
        for (const std::string& line : sheet.calculation) {
            const double height = s.Text(FromStd(line), body);
            s.Down(height + s.Mm(5));
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawLine(QPointF(s.page_.left(), s.Y()), QPointF(s.page_.right(), s.Y()));
            s.Down(s.Mm(1.5));
        }
        // Ended by hand rather than by the destructor, because only the return value tells that
        // the output failed.
        if (!painter.end()) {
            QFile::remove(part);
            return QStringLiteral("PDF: %1").arg(QDir::toNativeSeparators(part));
        }
    }
    if (!QFile::exists(part))
        return QStringLiteral("PDF: %1").arg(QDir::toNativeSeparators(pdfPath));
    // QFile::rename does not overwrite, so an existing file has to go first. If it cannot be
    // removed, the rename fails and is reported.
    QFile::remove(pdfPath);
    if (!QFile::rename(part, pdfPath)) {
        QFile::remove(part);
        return QStringLiteral("PDF: %1").arg(QDir::toNativeSeparators(pdfPath));
    }
    return {};
}

} // namespace kulomir
