// The ball markers beside the velocity track bars: a circle of diameter
// min(width, height), centred in the widget, outlined and filled.
#pragma once

#include <QColor>
#include <QWidget>

namespace kulomir {

class CircleShape : public QWidget {
    Q_OBJECT
  public:
    explicit CircleShape(QWidget* parent = nullptr);

    void setPenColor(const QColor& color);
    void setBrushColor(const QColor& color);
    QColor penColor() const { return penColor_; }
    QColor brushColor() const { return brushColor_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Black outline on white until the window gives the marker its ball's colour.
    QColor penColor_ = Qt::black;
    QColor brushColor_ = Qt::white;
};

} // namespace kulomir
