// The boundary between Qt's event loop and a handler of this system: a failure raised inside a
// handler ends that handler and goes no further, so it never unwinds through Qt, the handlers
// connected after it on the same event still run, and the program goes on with everything it
// holds.
#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <type_traits>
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

// Wraps a callable so that each call runs through runHandler on its own. It takes exactly the
// arguments the callable takes, so Qt can tell how many of a signal's arguments to pass.
template <typename Handler>
auto guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&... args) mutable noexcept
           -> std::enable_if_t<std::is_invocable_v<Handler&, decltype(args)...>> {
        runHandler([&] { std::invoke(handler, std::forward<decltype(args)>(args)...); });
    };
}

// How a handler is attached to an event of a control: for as long as the context lives, each
// time the signal comes, through a guard of its own. Qt calls a signal's receivers one after
// another inside one emit, so a failure left to the emit would skip every later receiver; the
// guard around each emit only keeps a receiver connected some other way from unwinding through
// Qt. The handler is a callable or a member function of the context, and takes the signal's
// arguments, or leading ones of them, or none.
template <typename Sender, typename Signal, typename Context, typename Handler>
QMetaObject::Connection connectHandler(const Sender* sender, Signal signal, Context* context,
                                       Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return QObject::connect(sender, signal, context,
                                guarded(std::bind_front(handler, context)));
    } else {
        return QObject::connect(sender, signal, context, guarded(std::move(handler)));
    }
}

}  // namespace tk
