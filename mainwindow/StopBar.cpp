/*
 * Draws a gradient as a strip with a handle under it for each stop, and turns mouse, keyboard and
 * screen reader input into changes to the design model. A change to the stops ends in edited(),
 * which repaints and announces it; a mere change of selection is announced by select(). Painting
 * and hit testing both take their geometry from strip(), so a pixel means the same position in
 * each. The accessible interface reads the same design and selection, and its changes go through
 * moveSelectedTo like those of a drag.
 */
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

// Each channel is padded to two hexadecimal digits, so 255, 10, 0 gives #FF0A00. arg writes the
// digits in lower case, hence the toUpper at the end.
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

    // The base class does not know of the value interface, so it has to be handed out here. The
    // cast picks the right base subobject before the pointer becomes a void pointer; with two
    // bases their addresses differ.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // A name or description set on the widget itself wins over the built-in ones. The check of k
    // keeps a selection outside the stops from being read and leaves the answer to the base class.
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
    // The change takes the same way as a drag, so the bar repaints and its signals go out.
    void setCurrentValue(const QVariant& value) override {
        bar()->moveSelectedTo(value.toDouble());
    }
    QVariant maximumValue() const override { return 1.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.01; }

private:
    StopBar* bar() const { return static_cast<StopBar*>(widget()); }
};

// Qt asks the installed factories by class name, so the string must be the full name with its
// namespace. Returning null leaves other objects to other factories.
QAccessibleInterface* stopBarAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("mainwindow::StopBar") && object->isWidgetType()) {
        return new StopBarAccessible(static_cast<StopBar*>(object));
    }
    return nullptr;
}

}  // namespace

StopBar::StopBar(core::DesignModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    // The static initialiser runs once, however many bars are made.
    static const bool installed = [] {
        QAccessible::installFactory(stopBarAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    // The bar must be able to take the focus by Tab and by click, or keyPressEvent would not be
    // reached.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Choosing the stop already selected, or an index out of range, is refused by the model and so
// sends no signal.
void StopBar::select(std::size_t index) {
    if (model_.select(index)) {
        update();
        emit selectionChanged();
    }
}

// Both signals go out after each move, as the stop's index may have changed along with its
// position.
void StopBar::moveSelectedTo(double position) {
    model_.moveSelectedTo(position);
    edited();
}

void StopBar::removeSelected() {
    if (model_.removeSelected()) {
        edited();
    }
}

// The width is kept at 1 or more, however narrow the widget. The colour row and the clamp in
// mousePressEvent depend on there being at least one pixel.
core::StripGeometry StopBar::strip() const {
    return {kMargin, std::max(1, width() - 2 * kMargin)};
}

// The rectangle reaches kReach pixels to each side of the centre one; a reach of 5 would make it
// 11 wide. Hit tests pass the same kReach, so what is drawn is what can be pressed. The index must
// be that of an existing stop.
QRect StopBar::handleRect(std::size_t index) const {
    const int centre = core::pixelOfPosition(strip(), design().stops[index].position);
    return {centre - kReach, kMargin / 2 + kStripHeight + 2, 2 * kReach + 1, kHandleHeight};
}

QSize StopBar::sizeHint() const {
    // The handles end at kMargin / 2 + kStripHeight + 2 + kHandleHeight, so this height leaves the
    // rest of the margin and 2 pixels below them.
    return {360, kMargin + kStripHeight + kHandleHeight + 4};
}

QSize StopBar::minimumSizeHint() const {
    return {120, sizeHint().height()};
}

void StopBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const core::StripGeometry geometry = strip();
    const std::vector<markup::Rgb> colours = core::stripColours(design(), geometry.width);
    // One row of pixels is enough: drawImage stretches it to the height of the strip.
    QImage row(geometry.width, 1, QImage::Format_RGB32);
    for (int x = 0; x < geometry.width; ++x) {
        row.setPixel(x, 0, qColour(colours[static_cast<std::size_t>(x)]).rgb());
    }
    const QRect stripRect(geometry.left, kMargin / 2, geometry.width, kStripHeight);
    painter.drawImage(stripRect, row);
    painter.setPen(palette().color(QPalette::Mid));
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height.
    // Moving the top left corner out by one therefore puts the frame just outside the colours.
    painter.drawRect(stripRect.adjusted(-1, -1, 0, 0));

    for (std::size_t k = 0; k < design().stops.size(); ++k) {
        const QRect handle = handleRect(k);
        const bool chosen = k == selected();
        painter.setBrush(qColour(design().stops[k].colour));
        // Each marker stays within its handle rectangle, the pixels a press takes it on: the
        // wider pen of the selected one is drawn inside it rather than over its edge.
        if (chosen) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            // A pen 2 wide reaches 1 to each side of its line, so an inset of 1 brings its outer
            // edge onto the handle's edge.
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

// Called after the stops have changed. designChanged goes out before selectionChanged.
void StopBar::edited() {
    update();
    emit designChanged();
    emit selectionChanged();
}

// A press on a handle selects that stop; elsewhere it tries to add one in the colour shown there.
// Either way the stop can be dragged on in the same press.
void StopBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int x = event->position().toPoint().x();
    if (const auto hit = core::stopAtPixel(design().stops, strip(), x, kReach)) {
        select(*hit);
        dragging_ = true;
        return;
    }
    const core::StripGeometry geometry = strip();
    const double position = core::positionAtPixel(geometry, x);
    // Without its steps, so that the new stop leaves the colours between its neighbours as they
    // were.
    markup::GradientDesign smooth = design();
    smooth.steps = 0;
    const std::vector<markup::Rgb> colours = core::stripColours(smooth, geometry.width);
    // A press in the margins lies outside the strip, so it takes the colour of the nearest end
    // pixel.
    const auto pixel =
        static_cast<std::size_t>(std::clamp(x - geometry.left, 0, geometry.width - 1));
    if (model_.addStop(position, colours[pixel])) {
        edited();
        dragging_ = true;
    }
}

void StopBar::mouseMoveEvent(QMouseEvent* event) {
    // The held button is checked as well, so a drag whose release never arrived does not go on
    // moving the stop.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    moveSelectedTo(core::positionAtPixel(strip(), event->position().toPoint().x()));
}

void StopBar::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

// Qt sends an ordinary press before the double click. On a bare part of the strip that press has
// already tried to add a stop, so the hit test here can find the new one and ask for its colour.
void StopBar::mouseDoubleClickEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (const auto hit = core::stopAtPixel(design().stops, strip(), x, kReach)) {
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
                // Each arrow sends the selection, or with Shift the stop itself, one step its way.
                moveSelectedTo(core::nudgedPosition(design().stops[selected()].position, step));
            } else if (step < 0 ? selected() > 0 : selected() + 1 < design().stops.size()) {
                select(selected() + step);
            }
            return;
        }
        case Qt::Key_Insert:
            if (model_.insertAfterSelected()) {
                edited();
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
            // Keys the bar does not use are left to the base class, so that a parent can still get
            // them.
            QWidget::keyPressEvent(event);
    }
}

}  // namespace mainwindow
