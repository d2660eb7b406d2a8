// The time slider and its marks of the events.
#include "app/time_slider.h"

#include "core/event_log.h"
#include "core/run_record.h"
#include "core/time_graph.h"
#include "paint/canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace kulomir {

namespace {

// The strip under the groove where the marks stand [px].
constexpr int kMarksHeight = 6;
// Rows looked at in one pixel's frames: enough to find both kinds there.
constexpr std::size_t kRowsAPixel = 16;

} // namespace

TimeSlider::TimeSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(0, 0);
    setSingleStep(1);
    setTracking(true);
}

QSize TimeSlider::sizeHint() const { return QSlider::sizeHint() + QSize(0, kMarksHeight); }

QSize TimeSlider::minimumSizeHint() const { return QSlider::minimumSizeHint() + QSize(0, kMarksHeight); }

void TimeSlider::setMarks(long long resets, long long eventCount, long long latestFrame) {
    if (resets == resets_ && eventCount == eventCount_) {
        if (latestFrame == latestFrame_)
            return;
        // Only the run grew: the marks stay where they are while none would
        // move by half a pixel, so that a tick of a long run does not place
        // them all again.
        if (latestFrame > marksFrame_ && marksFrame_ > 0 &&
            (latestFrame - marksFrame_) * 2 * std::max(1, width()) < latestFrame) {
            latestFrame_ = latestFrame;
            return;
        }
    }
    resets_ = resets;
    eventCount_ = eventCount;
    latestFrame_ = latestFrame;
    marksBehind_ = true;
    update();
}

void TimeSlider::initStyleOption(QStyleOptionSlider* option) const {
    QSlider::initStyleOption(option);
    option->rect.setHeight(std::max(1, option->rect.height() - kMarksHeight));
}

TimeSlider::Marks TimeSlider::MarksNow() const {
    Marks marks;
    if (record_ == nullptr || latestFrame_ <= 0)
        return marks;
    // A frame's x at the handle's centre when the handle stands at it.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const long long span = std::max(0, groove.width() - handle.width());
    const long long last = latestFrame_;
    const auto XOf = [&](long long frame) {
        return groove.x() + handle.width() / 2 + static_cast<int>((frame * span + last / 2) / last);
    };
    const std::size_t rows = std::min<std::size_t>(record_->RowCount(), static_cast<std::size_t>(eventCount_));
    // The rows in frame order, a pixel at a time: a few of each pixel's rows
    // for their kinds, then on to the first row of the next pixel.
    std::size_t i = 0;
    while (i < rows) {
        const int x = XOf(record_->RowFrame(i));
        bool collision = false, wall = false;
        std::size_t j = i;
        for (; j < rows && j < i + kRowsAPixel && XOf(record_->RowFrame(j)) == x; ++j)
            (IsWallBounce(record_->Row(j).kind) ? wall : collision) = true;
        if (collision)
            marks.collisions.push_back(x);
        if (wall)
            marks.walls.push_back(x);
        // The last frame drawn at x, found by halving.
        long long low = record_->RowFrame(j - 1), high = last;
        while (low < high) {
            const long long mid = low + (high - low + 1) / 2;
            if (XOf(mid) == x)
                low = mid;
            else
                high = mid - 1;
        }
        i = std::max(j, record_->RowsUpTo(low));
    }
    return marks;
}

void TimeSlider::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    if (marksBehind_ || marks_.size() != size() * devicePixelRatioF()) {
        marksBehind_ = false;
        marksFrame_ = latestFrame_;
        marks_ = QPixmap(size() * devicePixelRatioF());
        marks_.setDevicePixelRatio(devicePixelRatioF());
        marks_.fill(Qt::transparent);
        QPainter painter(&marks_);
        const Marks marks = MarksNow();
        const int bottom = height() - 1; // the strip under the slider
        // Wall bounces short and gray, collisions the whole strip and orange.
        painter.setPen(QPen(ToQColor(kWallMarkColor), 2));
        for (const int x : marks.walls)
            painter.drawLine(x, bottom - kMarksHeight / 2, x, bottom);
        painter.setPen(QPen(ToQColor(kCollisionMarkColor), 2));
        for (const int x : marks.collisions)
            painter.drawLine(x, bottom - kMarksHeight + 1, x, bottom);
    }
    QPainter(this).drawPixmap(0, 0, marks_);
}

} // namespace kulomir
