// The stored properties of a hosted component, kept by its container between a save and a load.
// read gives the stored value or the default; write stores nothing when the value equals the
// default, so a property at its default leaves no trace.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tk {

class PropertyBag {
public:
    PropertyBag() = default;

    QVariant read(const QString& name, const QVariant& defaultValue) const;
    void write(const QString& name, const QVariant& value, const QVariant& defaultValue);

    bool contains(const QString& name) const { return values_.contains(name); }
    bool isEmpty() const { return values_.isEmpty(); }
    // Names in the order they were first written.
    QStringList names() const { return order_; }

private:
    QMap<QString, QVariant> values_;
    QStringList order_;
};

}  // namespace tk
