// The boundary between Qt's event loop and a handler of this system: a failure raised inside a
// handler ends that handler and goes no further, so it never unwinds through Qt and the program
// goes on with everything it holds.
#pragma once

#include <exception>
#include <utility>

namespace tk {

template <typename Handler>
void runHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        // The event that raised it is over; every control keeps what it held.
    }
}

// Wraps a callable so that each call runs through runHandler; for connecting to Qt signals.
template <typename Handler>
auto guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&... args) mutable noexcept {
        runHandler([&] { handler(std::forward<decltype(args)>(args)...); });
    };
}

}  // namespace tk
