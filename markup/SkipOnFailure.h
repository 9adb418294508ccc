// Skip-on-failure mode of the markup builders: their work is divided into units, and a unit in
// which anything fails is abandoned whole while the next unit runs. Nothing is reported.
#pragma once

#include <exception>

namespace markup {

// Thrown inside a unit for a failure that is not an exception of its own (a division by zero).
class UnitFailure : public std::exception {
public:
    const char* what() const noexcept override { return "markup unit failed"; }
};

// Runs one unit. A unit computes into locals and assigns or appends only as its last act, so a
// throw anywhere before leaves the builder's state as it was.
template <class Unit>
void runUnit(Unit&& unit) noexcept {
    try {
        unit();
    } catch (...) {
        // The unit is skipped; the builder goes on with the next one.
    }
}

}  // namespace markup
