// A label that reports a click with the left mouse button, for the link
// label of the description window.
#pragma once

#include <QLabel>

namespace kulomir {

class ClickLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ClickLabel(QWidget* parent = nullptr);

  signals:
    // A left button pressed and released over the label.
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false; // the left button went down over the label
};

} // namespace kulomir
