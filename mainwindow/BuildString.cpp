/*
 * Allocates a string of the build's exact length and lets the build write its UTF-16 units
 * straight into it; a length beyond qsizetype or a failed allocation gives an empty string.
 */
#include "mainwindow/BuildString.h"

#include <cstddef>
#include <limits>
#include <new>
#include <span>

namespace mainwindow {

QString stringOfBuild(const core::WindowBuild& build) {
    const std::size_t size = build.size();
    if (size > static_cast<std::size_t>(std::numeric_limits<qsizetype>::max())) {
        return {};
    }
    try {
        QString built(static_cast<qsizetype>(size), Qt::Uninitialized);
        build.writeTo(std::span<char16_t>(reinterpret_cast<char16_t*>(built.data()), size));
        return built;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace mainwindow
