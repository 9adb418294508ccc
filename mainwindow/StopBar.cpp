#include "mainwindow/StopBar.h"

#include "toolkit/FocusRing.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStylePainter>

#include <algorithm>

namespace mainwindow {
namespace {

QColor qColour(markup::Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

}  // namespace

QString colourText(markup::Rgb colour) {
    return QStringLiteral("#%1%2%3")
        .arg(int{colour.red}, 2, 16, QLatin1Char('0'))
        .arg(int{colour.green}, 2, 16, QLatin1Char('0'))
        .arg(int{colour.blue}, 2, 16, QLatin1Char('0'))
        .toUpper();
}

namespace {

// A screen reader reads the bar as a slider whose value is the selected stop's position, and its
// description names that stop.
class StopBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit StopBarAccessible(StopBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        const markup::GradientDesign& design = bar()->design();
        const std::size_t k = bar()->selected();
        if (kind == QAccessible::Name && bar()->accessibleName().isEmpty()) {
            return QCoreApplication::translate("mainwindow::StopBar", "Gradient stops");
        }
        if (kind == QAccessible::Value && k < design.stops.size()) {
            return QString::number(design.stops[k].position, 'f', 2);
        }
        if (kind == QAccessible::Description && bar()->accessibleDescription().isEmpty() &&
            k < design.stops.size()) {
            return QCoreApplication::translate(
                       "mainwindow::StopBar",
                       "Stop %1 of %2 at %3 in %4. Left and Right select a stop, "
                       "Shift moves it, Insert adds one, Delete removes it, Enter "
                       "chooses its colour.")
                .arg(k + 1)
                .arg(design.stops.size())
                .arg(design.stops[k].position, 0, 'f', 2)
                .arg(colourText(design.stops[k].colour));
        }
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override {
        const std::size_t k = bar()->selected();
        const auto& stops = bar()->design().stops;
        return k < stops.size() ? stops[k].position : 0.0;
    }
    void setCurrentValue(const QVariant& value) override {
        bar()->moveSelectedTo(value.toDouble());
    }
    QVariant maximumValue() const override { return 1.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.01; }

private:
    StopBar* bar() const { return static_cast<StopBar*>(widget()); }
};

QAccessibleInterface* stopBarAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("mainwindow::StopBar") && object->isWidgetType()) {
        return new StopBarAccessible(static_cast<StopBar*>(object));
    }
    return nullptr;
}

}  // namespace

StopBar::StopBar(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(stopBarAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    design_.stops = {{0, {}}, {1, {255, 255, 255}}};
}

void StopBar::setDesign(const markup::GradientDesign& design) {
    design_ = design;
    selected_ = std::min(selected_, design_.stops.size() - 1);
    update();
}

void StopBar::select(std::size_t index) {
    if (index >= design_.stops.size() || index == selected_) {
        return;
    }
    selected_ = index;
    update();
    emit selectionChanged();
}

void StopBar::moveSelectedTo(double position) {
    edited(core::moveStop(design_.stops, selected_, position));
}

void StopBar::removeSelected() {
    if (core::removeStop(design_.stops, selected_)) {
        edited(selected_ > 0 ? selected_ - 1 : 0);
    }
}

core::StripGeometry StopBar::strip() const {
    return {kMargin, std::max(1, width() - 2 * kMargin)};
}

QRect StopBar::handleRect(std::size_t index) const {
    const int centre = core::pixelOfPosition(strip(), design_.stops[index].position);
    return {centre - kReach, kMargin / 2 + kStripHeight + 2, 2 * kReach + 1, kHandleHeight};
}

QSize StopBar::sizeHint() const {
    return {360, kMargin + kStripHeight + kHandleHeight + 4};
}

QSize StopBar::minimumSizeHint() const {
    return {120, sizeHint().height()};
}

void StopBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const core::StripGeometry geometry = strip();
    const std::vector<markup::Rgb> colours = core::stripColours(design_, geometry.width);
    QImage row(geometry.width, 1, QImage::Format_RGB32);
    for (int x = 0; x < geometry.width; ++x) {
        row.setPixel(x, 0, qColour(colours[static_cast<std::size_t>(x)]).rgb());
    }
    const QRect stripRect(geometry.left, kMargin / 2, geometry.width, kStripHeight);
    painter.drawImage(stripRect, row);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(stripRect.adjusted(-1, -1, 0, 0));

    for (std::size_t k = 0; k < design_.stops.size(); ++k) {
        const QRect handle = handleRect(k);
        const bool chosen = k == selected_;
        painter.setBrush(qColour(design_.stops[k].colour));
        // Each marker stays within its handle rectangle, the pixels a press takes it on: the
        // wider pen of the selected one is drawn inside it rather than over its edge.
        if (chosen) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.drawRect(QRectF(handle).adjusted(1, 1, -1, -1));
        } else {
            painter.setPen(QPen(QColor(Qt::black), 1));
            painter.drawRect(handle.adjusted(0, 0, -1, -1));
        }
    }
    // The selected handle is marked whether or not the bar has the focus; the ring round the bar
    // says that the keys reach it.
    tk::paintFocusRing(painter, *this, rect());
}

void StopBar::edited(std::size_t selected) {
    selected_ = std::min(selected, design_.stops.size() - 1);
    update();
    emit designChanged();
    emit selectionChanged();
}

void StopBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int x = event->position().toPoint().x();
    if (const auto hit = core::stopAtPixel(design_.stops, strip(), x, kReach)) {
        select(*hit);
        dragging_ = true;
        return;
    }
    const core::StripGeometry geometry = strip();
    const double position = core::positionAtPixel(geometry, x);
    // Without its steps, so that the new stop leaves the colours between its neighbours as they
    // were.
    markup::GradientDesign smooth = design_;
    smooth.steps = 0;
    const std::vector<markup::Rgb> colours = core::stripColours(smooth, geometry.width);
    const auto pixel =
        static_cast<std::size_t>(std::clamp(x - geometry.left, 0, geometry.width - 1));
    if (const auto added = core::addStop(design_.stops, position, colours[pixel])) {
        edited(*added);
        dragging_ = true;
    }
}

void StopBar::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    moveSelectedTo(core::positionAtPixel(strip(), event->position().toPoint().x()));
}

void StopBar::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

void StopBar::mouseDoubleClickEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (const auto hit = core::stopAtPixel(design_.stops, strip(), x, kReach)) {
        select(*hit);
        emit colourRequested();
    }
}

void StopBar::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const int step = event->key() == Qt::Key_Left ? -1 : 1;
            if (shift) {
                moveSelectedTo(core::nudgedPosition(design_.stops[selected_].position, step));
            } else if (step < 0 ? selected_ > 0 : selected_ + 1 < design_.stops.size()) {
                select(selected_ + step);
            }
            return;
        }
        case Qt::Key_Insert:
            if (const auto added = core::insertAfter(design_, selected_)) {
                edited(*added);
            }
            return;
        case Qt::Key_Delete:
            removeSelected();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit colourRequested();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace mainwindow
