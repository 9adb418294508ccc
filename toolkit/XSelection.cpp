/*
 * Fetches the text of an X selection through xcb, over a connection opened for each call. The
 * selection's owner is asked to convert it to UTF-8 into a property of a hidden window, and its
 * notify event says when that property can be read. A large text is instead announced by a marker
 * type and then arrives piece by piece. The steps share only the connection, and closing it also
 * removes the window. Failure comes back as an empty optional, distinct from an empty text.
 */
#include "toolkit/XSelection.h"

#include <QByteArray>
#include <QStringDecoder>

#include <poll.h>
#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace tk {
namespace {

using Clock = std::chrono::steady_clock;

// xcb hands over replies and events as malloc'd blocks, so free must release them, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// xcb_connect returns an object even when connecting failed, and that one has to be released this
// way too.
struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// A property is read in pieces of this many 32-bit units, so no reply grows without bound.
constexpr std::uint32_t kPieceUnits = 64 * 1024;

struct Atoms {
    xcb_atom_t selection = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
    xcb_atom_t incremental = XCB_ATOM_NONE;
    xcb_atom_t property = XCB_ATOM_NONE;
};

std::optional<Atoms> internAtoms(xcb_connection_t* connection, XSelectionName name) {
    const std::array<std::string_view, 4> names = {
        name == XSelectionName::Primary ? "PRIMARY" : "CLIPBOARD", "UTF8_STRING", "INCR",
        "TINTWRIGHT_PASTE"};
    // All four requests go out before the first reply is awaited, so the names cost one round
    // trip, not four.
    std::array<xcb_intern_atom_cookie_t, 4> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(names[i].size()),
                                     names[i].data());
    }
    std::array<xcb_atom_t, 4> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        if (!reply) {
            return std::nullopt;
        }
        atoms[i] = reply->atom;
    }
    // Filled by position, so the names above and the fields of Atoms must keep the same order.
    return Atoms{atoms[0], atoms[1], atoms[2], atoms[3]};
}

// The next event of the connection; nothing once the deadline has passed or the connection broke.
Reply<xcb_generic_event_t> nextEvent(xcb_connection_t* connection, Clock::time_point deadline) {
    for (;;) {
        // Checked ahead of the deadline, so an event that has already arrived is returned even
        // when time is up.
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            return Reply<xcb_generic_event_t>(event);
        }
        if (xcb_connection_has_error(connection) != 0) {
            return nullptr;
        }
        // Rounded up: 0.4 ms left polls for 1 ms, where rounding down would give 0 and end the
        // wait early.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return nullptr;
        }
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&socket, 1, static_cast<int>(left));
    }
}

int eventType(const xcb_generic_event_t& event) {
    // The top bit marks an event sent by another client, as a selection's owner sends its notify:
    // 159 is masked back to 31.
    return event.response_type & 0x7f;
}

struct Property {
    xcb_atom_t type = XCB_ATOM_NONE;
    std::uint8_t format = 0;
    QByteArray bytes;
};

// The whole value of a property of 8-bit items (or the type alone of one of another format).
std::optional<Property> readProperty(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property) {
    Property read;
    std::uint32_t offset = 0;
    for (;;) {
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, offset, kPieceUnits),
                                   nullptr));
        if (!reply) {
            return std::nullopt;
        }
        read.type = reply->type;
        read.format = reply->format;
        if (reply->format != 8) {
            return read;
        }
        const int length = xcb_get_property_value_length(reply.get());
        read.bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
        if (reply->bytes_after == 0 || length == 0) {
            return read;
        }
        // Offsets count 32-bit units, so a full piece of 262144 bytes advances this by 65536.
        offset += static_cast<std::uint32_t>(length) / 4;
    }
}

// A large text comes in pieces: each is a new value of the property, taken by deleting it, and
// an empty one ends the text.
std::optional<QByteArray> readIncrementally(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_atom_t property, int timeoutMilliseconds) {
    QByteArray text;
    // Deleting the marker property tells the owner to start sending, so the window must already be
    // listening for property changes.
    xcb_delete_property(connection, window, property);
    xcb_flush(connection);
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    for (;;) {
        const Reply<xcb_generic_event_t> event = nextEvent(connection, deadline);
        if (!event) {
            return std::nullopt;
        }
        if (eventType(*event) != XCB_PROPERTY_NOTIFY) {
            continue;
        }
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        // The deletions made here raise this event too, with a different state, and must not pass
        // for a new piece.
        if (change->atom != property || change->state != XCB_PROPERTY_NEW_VALUE) {
            continue;
        }
        const std::optional<Property> piece = readProperty(connection, window, property);
        // The owner waits for this deletion before it writes the next piece.
        xcb_delete_property(connection, window, property);
        xcb_flush(connection);
        if (!piece || (piece->format != 8 && piece->type != XCB_ATOM_NONE)) {
            return std::nullopt;
        }
        if (piece->bytes.isEmpty()) {
            return text;
        }
        text.append(piece->bytes);
        // Each piece restarts the clock, so the timeout limits the silence between pieces, not the
        // whole transfer.
        deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    }
}

std::optional<QByteArray> readUtf8(xcb_connection_t* connection, XSelectionName name,
                                   int timeoutMilliseconds) {
    const std::optional<Atoms> atoms = internAtoms(connection, name);
    if (!atoms) {
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (screens.rem == 0) {
        return std::nullopt;
    }
    // A window that is never shown, to receive the text in one of its properties.
    const xcb_window_t window = xcb_generate_id(connection);
    // Set as the window is created, so no property change can come before it listens.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    xcb_convert_selection(connection, window, atoms->selection, atoms->utf8, atoms->property,
                          XCB_CURRENT_TIME);
    // xcb buffers requests and nextEvent only reads, so without the flush the wait could be for an
    // answer to a request never sent.
    xcb_flush(connection);

    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    for (;;) {
        const Reply<xcb_generic_event_t> event = nextEvent(connection, deadline);
        if (!event) {
            return std::nullopt;
        }
        // The property change raised as the owner writes its answer is dropped here, ahead of the
        // notify.
        if (eventType(*event) != XCB_SELECTION_NOTIFY) {
            continue;
        }
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
        if (notify->requestor != window || notify->selection != atoms->selection) {
            continue;
        }
        // No owner, or one that cannot give the text as UTF-8.
        if (notify->property == XCB_ATOM_NONE) {
            return std::nullopt;
        }
        const std::optional<Property> answer = readProperty(connection, window, atoms->property);
        if (!answer) {
            return std::nullopt;
        }
        // This has to precede the format check: the marker is a 32-bit property holding a size,
        // not text, and would be refused there.
        if (answer->type == atoms->incremental) {
            return readIncrementally(connection, window, atoms->property, timeoutMilliseconds);
        }
        if (answer->format != 8) {
            return std::nullopt;
        }
        return answer->bytes;
    }
}

}  // namespace

std::optional<QString> readXSelectionText(XSelectionName name, int timeoutMilliseconds) {
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = readUtf8(connection.get(), name, timeoutMilliseconds);
    if (!bytes) {
        return std::nullopt;
    }
    // A U+FEFF at the start is a character of the text like any other, not a mark to drop.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    // Empty bytes still give a present, empty string; malformed UTF-8 decodes to replacement
    // characters instead of failing.
    return QString(decoder.decode(*bytes));
}

}  // namespace tk
