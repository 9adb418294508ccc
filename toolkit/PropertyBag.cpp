/*
 * Keeps named values and the order in which names were first stored. A value equal to its default
 * isn't stored; read returns the caller's default for a missing name.
 */
#include "toolkit/PropertyBag.h"

namespace tk {

QVariant PropertyBag::read(const QString& name, const QVariant& defaultValue) const {
    const auto found = values_.constFind(name);
    return found == values_.constEnd() ? defaultValue : found.value();
}

void PropertyBag::write(const QString& name, const QVariant& value, const QVariant& defaultValue) {
    if (value == defaultValue) {
        return;
    }
    if (!values_.contains(name)) {
        order_.append(name);
    }
    values_.insert(name, value);
}

}  // namespace tk
