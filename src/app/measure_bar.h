// One bar of the "Pomiary" window: a momentum drawn from a zero line in the
// middle, or an energy drawn up from zero, with its value written on it.
// Screen readers get the bar as a progress bar with its value.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace kulomir {

class TMeasureBar : public QWidget {
    Q_OBJECT
  public:
    explicit TMeasureBar(QWidget* parent = nullptr);

    // Signed bars have their zero line in the middle and reach up for
    // positive values, down for negative ones. As the core's view says
    // (BarLook); repaints only when it changes.
    void setSigned(bool isSigned);
    void setColor(const QColor& color);
    // The value, the bar's full length (the same for the bars of one
    // group) and the value's text as the window writes it. Repaints and
    // tells screen readers only when the text or the length changes.
    void setValue(double value, double scale, const QString& text);

    bool isSigned() const { return signed_; }
    double value() const { return value_; }
    double scale() const { return scale_; }
    QString text() const { return text_; }
    // The bar's length in pixels from the zero line, negative downwards.
    int barLength() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect Track() const;

    bool signed_ = false;
    QColor color_ = Qt::black;
    double value_ = 0.0;
    double scale_ = 1.0;
    QString text_;
};

} // namespace kulomir
