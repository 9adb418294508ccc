// A component hosted on a form: created with its design settings, then sent Initialize, then
// ReadProperties with its stored property bag; WriteProperties fills a bag on save. It tells its
// container of a property's change through PropertyChanged.
#pragma once

#include "toolkit/Handler.h"
#include "toolkit/PropertyBag.h"

#include <QList>
#include <QWidget>

namespace tk {

class Component : public QWidget {
    Q_OBJECT
public:
    explicit Component(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual void Initialize() {}
    virtual void ReadProperties(const PropertyBag& bag) { Q_UNUSED(bag); }
    virtual void WriteProperties(PropertyBag& bag) const { Q_UNUSED(bag); }

    // The component's own controls in their focus order, for the container's tab order.
    virtual QList<QWidget*> tabStops() const { return {}; }

signals:
    void PropertyChanged(const QString& name);

protected:
    void propertyChanged(const QString& name) {
        runHandler([&] { emit PropertyChanged(name); });
    }
};

// Creates a component the way a container loads it from its stored description.
template <typename T, typename... Args>
T* hostComponent(const PropertyBag& stored, Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    component->Initialize();
    component->ReadProperties(stored);
    return component;
}

}  // namespace tk
