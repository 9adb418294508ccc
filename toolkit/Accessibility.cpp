/*
 * Gives assistive technology a readable, settable value on scroll bars, and a colour value and
 * press action on picture boxes. Qt calls the factory that installAccessibility registers, and
 * toolkitInterface answers with a wrapper for the two class names it knows. The wrappers hold no
 * state of their own: they ask the widget at each call and leave other requests to
 * QAccessibleWidget. nameForAccess works apart from them, writing names and descriptions onto the
 * widgets themselves.
 */
#include "toolkit/Accessibility.h"

#include "toolkit/ColorValue.h"
#include "toolkit/InvalidPropertyValue.h"
#include "toolkit/PictureBox.h"
#include "toolkit/ScrollBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace tk {
namespace {

// The bar stands for a value the user sets, as a slider does, so that is the role it gives.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScrollBarAccessible(ScrollBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    // Qt reaches the value methods below only through this call. The static_cast is needed because
    // the second base lies at its own address within the object, and a void* can't be adjusted
    // later.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) {
            return QString::number(bar()->position());
        }
        return QAccessibleWidget::text(which);
    }

    QVariant currentValue() const override { return bar()->position(); }
    QVariant maximumValue() const override { return bar()->maximum16(); }
    QVariant minimumValue() const override { return bar()->minimum16(); }
    QVariant minimumStepSize() const override { return bar()->smallChange(); }
    // An assignment as any other, with its Change; a value out of range is refused as the
    // property refuses it.
    void setCurrentValue(const QVariant& value) override {
        // The exception must end here, as the caller is Qt's accessibility code. setPosition
        // throws before it changes anything, so the bar keeps its position.
        try {
            bar()->setPosition(value.toInt());
        } catch (const InvalidPropertyValue&) {
        }
    }

private:
    ScrollBar* bar() const { return static_cast<ScrollBar*>(widget()); }
};

class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Button) {
        addControllingSignal(QStringLiteral("Click()"));
    }

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) {
            // Spoken as RRGGBB although the number holds red in its lowest byte: 0x000000FF
            // becomes "#FF0000". A system colour goes through the box's palette first.
            return resolveColorValue(box()->backColor(), box()->palette())
                .name(QColor::HexRgb)
                .toUpper();
        }
        return QAccessibleWidget::text(which);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            box()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* toolkitInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("tk::ScrollBar")) {
        return new ScrollBarAccessible(static_cast<ScrollBar*>(object));
    }
    if (className == QLatin1String("tk::PictureBox")) {
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    }
    // Null tells Qt that this factory has no wrapper, so it goes on looking elsewhere.
    return nullptr;
}

}  // namespace

void installAccessibility() {
    // The static initialiser runs at the first call only, so each control's constructor can call
    // this freely.
    static const bool installed = [] {
        QAccessible::installFactory(&toolkitInterface);
        return true;
    }();
    static_cast<void>(installed);
}

void nameForAccess(QWidget* control, const QString& name, const QString& description) {
    const QString described = description.isEmpty() ? control->toolTip() : description;
    // Focus given to a control lands on the last proxy in this chain, so the name must be there
    // too, as with a TextBox and its editor.
    for (QWidget* widget = control; widget != nullptr; widget = widget->focusProxy()) {
        widget->setAccessibleName(name);
        if (!described.isEmpty()) {
            widget->setAccessibleDescription(described);
        }
    }
}

}  // namespace tk
