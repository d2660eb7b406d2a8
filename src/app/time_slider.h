// The time slider of "Pomiary" (czas1): a horizontal slider over the run's
// frames with the events marked along it, a collision and a wall bounce
// told apart in the graph's colours. The marks are worked out only when the
// record's rows, the run's length or the slider's width changed, at most a
// few rows for each pixel.
#pragma once

#include <QPixmap>
#include <QSlider>

#include <vector>

namespace kulomir {

class RunRecord;

class TimeSlider : public QSlider {
    Q_OBJECT
  public:
    explicit TimeSlider(QWidget* parent = nullptr);

    // The record whose rows are marked; it outlives the slider.
    void setRecord(const RunRecord* record) { record_ = record; }
    // The rows and the run as they stand: `resets` tells a new run from the
    // old one with as many rows, `latestFrame` is the slider's maximum.
    void setMarks(long long resets, long long eventCount, long long latestFrame);

    // Where the marks of collisions and of wall bounces are, as x in the
    // slider's own pixels (for tests).
    struct Marks {
        std::vector<int> collisions, walls;
    };
    Marks MarksNow() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The slider itself above the strip of the marks, for painting and for
    // the mouse alike.
    void initStyleOption(QStyleOptionSlider* option) const override;

  private:
    const RunRecord* record_ = nullptr;
    long long resets_ = -1, eventCount_ = -1, latestFrame_ = -1;
    // The latest frame the marks were placed for: the run's growth moves
    // them by less than half a pixel until it has grown by a part of
    // 1 / (2 x the slider's width) of itself.
    long long marksFrame_ = -1;
    // The marks as painted last, and for what.
    QPixmap marks_;
    bool marksBehind_ = true;
};

} // namespace kulomir
