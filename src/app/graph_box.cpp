// Showing the graph against time and choosing a frame on it.
#include "app/graph_box.h"

#include "model/window_model.h"
#include "paint/canvas.h"
#include "paint/frame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <vector>

namespace kulomir {

namespace {

// The graph's height [px]: its legend, value ticks and time axis readable
// and its plot as high as a bar's track, the table giving up rows for it;
// at least its plot a few lines high.
constexpr int kDesignedHeight = 230;
constexpr int kLeastHeight = 80;

// Screen readers announce the graph as a chart with its name and
// description, and the cursor's values as its value.
class GraphAccessible : public QAccessibleWidget {
  public:
    explicit GraphAccessible(GraphBox* graph) : QAccessibleWidget(graph, QAccessible::Chart) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return static_cast<const GraphBox*>(widget())->cursorText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* GraphAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("kulomir::GraphBox") && object->isWidgetType())
        return new GraphAccessible(static_cast<GraphBox*>(object));
    return nullptr;
}

} // namespace

GraphBox::GraphBox(QWidget* parent) : QWidget(parent) {
    // The graph covers every pixel, so nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click on the graph leaves the keys to the time line.
    setFocusPolicy(Qt::ClickFocus);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(GraphAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
}

void GraphBox::setModel(const MainWindowModel* model) {
    model_ = model;
    behind_ = true;
    update();
}

void GraphBox::setSerial(long long serial) {
    if (serial == serial_)
        return;
    serial_ = serial;
    behind_ = true;
    update();
}

void GraphBox::setCursorText(const QString& text) {
    if (text == cursorText_)
        return;
    cursorText_ = text;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, text);
        QAccessible::updateAccessibility(&changed);
    }
}

QSize GraphBox::sizeHint() const { return {400, kDesignedHeight}; }

QSize GraphBox::minimumSizeHint() const { return {200, kLeastHeight}; }

GraphLayout GraphBox::Layout() const {
    return GraphLayout{width(), height(), QFontInfo(font()).pixelSize(), devicePixelRatioF()};
}

const QImage& GraphBox::image() {
    const GraphLayout layout = Layout();
    const QSize device(static_cast<int>(std::lround(layout.width * layout.devicePixelRatio)),
                       static_cast<int>(std::lround(layout.height * layout.devicePixelRatio)));
    if (!behind_ && image_.size() == device && image_.devicePixelRatio() == layout.devicePixelRatio)
        return image_;
    behind_ = false;
    // The list is in device pixels: replayed at a ratio of 1, then shown at
    // the widget's ratio.
    image_ = QImage(device.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(Qt::white);
    if (model_ != nullptr) {
        std::vector<DrawCall> calls;
        model_->GraphCalls(layout, calls);
        TCanvas canvas(image_);
        PaintCalls(calls, canvas);
    }
    image_.setDevicePixelRatio(layout.devicePixelRatio);
    return image_;
}

void GraphBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image());
}

void GraphBox::resizeEvent(QResizeEvent* event) {
    behind_ = true;
    QWidget::resizeEvent(event);
}

void GraphBox::ChooseAt(double x) {
    if (!clickable_ || model_ == nullptr)
        return;
    const GraphLayout layout = Layout();
    const auto deviceX = static_cast<int>(std::lround(x * layout.devicePixelRatio));
    emit frameChosen(static_cast<int>(model_->GraphFrameAt(layout, deviceX)));
}

void GraphBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        ChooseAt(event->position().x());
    event->accept();
}

void GraphBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        ChooseAt(event->position().x());
    event->accept();
}

} // namespace kulomir
