// The failure of assigning a property a value it cannot take (a scroll bar position outside its
// minimum..maximum, a 16-bit property given a value beyond 16 bits). Nothing changes when it is
// raised.
#pragma once

#include <stdexcept>
#include <string>

namespace tk {

class InvalidPropertyValue : public std::runtime_error {
public:
    explicit InvalidPropertyValue(const std::string& what)
        : std::runtime_error("Invalid property value: " + what) {}
};

}  // namespace tk
