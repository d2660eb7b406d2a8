// The graph against time of "Pomiary": the model's drawing list of the graph
// replayed at the widget's size and its screen's device pixel ratio. The
// list is asked for again only when the graph changed (the view's
// graphSerial) or the widget's size or ratio did, and then only when the
// widget is painted, so a run's ticks cost nothing while nobody looks. A
// click or a drag on it asks for the frame under the pointer.
#pragma once

#include "core/time_graph.h"

#include <QImage>
#include <QString>
#include <QWidget>

namespace kulomir {

class MainWindowModel;

class GraphBox : public QWidget {
    Q_OBJECT
  public:
    explicit GraphBox(QWidget* parent = nullptr);

    // The model whose graph is shown; it outlives the widget.
    void setModel(const MainWindowModel* model);
    // The model's graph changed when its serial moves: made again at the
    // next paint.
    void setSerial(long long serial);
    // Whether a click or a drag chooses a frame (the time line usable).
    void setClickable(bool clickable) { clickable_ = clickable; }
    // The cursor's values in one line: the graph's accessible value.
    void setCursorText(const QString& text);
    const QString& cursorText() const { return cursorText_; }

    // The graph's layout at the widget's size and ratio now.
    GraphLayout Layout() const;
    // The graph as it is painted now, made again first where it is behind:
    // width x ratio by height x ratio pixels.
    const QImage& image();

    // The designed height, and less where the screen has no room for it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // The frame under a click or a drag.
    void frameChosen(int frame);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void ChooseAt(double x);

    const MainWindowModel* model_ = nullptr;
    long long serial_ = -1;
    bool clickable_ = false;
    bool behind_ = true; // the image is not the graph as it stands
    QImage image_;
    QString cursorText_;
};

} // namespace kulomir
