// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clipboard/x11_selection.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace kurvo {
namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
struct FreeDeleter {
    void operator()(T* pointer) const { std::free(pointer); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter<T>>;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

enum Atom { kSelection, kUtf8String, kIncr, kProperty, kAtomCount };

std::array<xcb_atom_t, kAtomCount> InternAtoms(xcb_connection_t* connection,
                                               const char* selection) {
    // The property the owner writes the text into is ours alone: a window of our own holds it.
    const std::array<const char*, kAtomCount> names = {selection, "UTF8_STRING", "INCR",
                                                       "KURVOGRAF_PASTE"};
    std::array<xcb_intern_atom_cookie_t, kAtomCount> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        cookies[i] =
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    }
    std::array<xcb_atom_t, kAtomCount> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const XcbReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

// The next event that `wanted` accepts; the others are dropped. Nothing once `patience` has
// passed without it or the connection broke.
template <typename Wanted>
XcbReply<xcb_generic_event_t> WaitForEvent(xcb_connection_t* connection,
                                           std::chrono::milliseconds patience, Wanted wanted) {
    const Clock::time_point deadline = Clock::now() + patience;
    xcb_flush(connection);
    for (;;) {
        while (XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            if (wanted(*event)) {
                return event;
            }
        }
        if (xcb_connection_has_error(connection) != 0) {
            return nullptr;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return nullptr;
        }
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&socket, 1, static_cast<int>(left.count()));
    }
}

int EventType(const xcb_generic_event_t& event) {
    return event.response_type & 0x7f;
}

// Reads the property, deleting it once read to its end; up to `bytes` bytes of it.
XcbReply<xcb_get_property_reply_t> TakeProperty(xcb_connection_t* connection, xcb_window_t window,
                                                xcb_atom_t property, std::size_t bytes) {
    const auto words = static_cast<uint32_t>((bytes + 3) / 4);
    return XcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
        nullptr));
}

void Append(std::string& text, const xcb_get_property_reply_t& reply) {
    const int length = xcb_get_property_value_length(&reply);
    text.append(static_cast<const char*>(xcb_get_property_value(&reply)),
                static_cast<std::size_t>(length));
}

class SelectionReader {
  public:
    SelectionReader(xcb_connection_t* connection, xcb_window_t window, const char* selection,
                    std::size_t limit, std::chrono::milliseconds patience)
        : connection_(connection),
          window_(window),
          limit_(limit),
          patience_(patience),
          atoms_(InternAtoms(connection, selection)) {}

    std::optional<std::string> Read() {
        const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            connection_, xcb_get_selection_owner(connection_, atoms_[kSelection]), nullptr));
        if (!owner) {
            return std::nullopt;
        }
        if (owner->owner == XCB_NONE) {
            return std::string();
        }
        xcb_convert_selection(connection_, window_, atoms_[kSelection], atoms_[kUtf8String],
                              atoms_[kProperty], XCB_CURRENT_TIME);
        const auto notified =
            WaitForEvent(connection_, patience_, [this](const xcb_generic_event_t& event) {
                return EventType(event) == XCB_SELECTION_NOTIFY &&
                       reinterpret_cast<const xcb_selection_notify_event_t&>(event).requestor ==
                           window_;
            });
        if (!notified ||
            reinterpret_cast<const xcb_selection_notify_event_t*>(notified.get())->property ==
                XCB_ATOM_NONE) {
            return std::nullopt;
        }
        const auto first = TakeProperty(connection_, window_, atoms_[kProperty], limit_ + 1);
        if (!first) {
            return std::nullopt;
        }
        if (first->type == atoms_[kIncr]) {
            return ReadInSteps();
        }
        if (first->type != atoms_[kUtf8String]) {
            return std::nullopt;
        }
        std::string text;
        Append(text, *first);
        if (first->bytes_after > 0) {
            // Left unread: the property is ours, and the window goes with the connection.
            text.resize(limit_ + 1);
        }
        return text;
    }

  private:
    // The owner's transfer in steps: each deletion of the property asks for the next piece, and
    // an empty piece ends the text. Reading stops as soon as the text is known to be too long.
    std::optional<std::string> ReadInSteps() {
        std::string text;
        for (;;) {
            const auto written =
                WaitForEvent(connection_, patience_, [this](const xcb_generic_event_t& event) {
                    if (EventType(event) != XCB_PROPERTY_NOTIFY) {
                        return false;
                    }
                    const auto& change =
                        reinterpret_cast<const xcb_property_notify_event_t&>(event);
                    return change.window == window_ && change.atom == atoms_[kProperty] &&
                           change.state == XCB_PROPERTY_NEW_VALUE;
                });
            if (!written) {
                return std::nullopt;
            }
            const auto piece =
                TakeProperty(connection_, window_, atoms_[kProperty], limit_ + 1 - text.size());
            if (!piece) {
                return std::nullopt;
            }
            if (xcb_get_property_value_length(piece.get()) == 0) {
                return text;
            }
            if (piece->type != atoms_[kUtf8String]) {
                return std::nullopt;
            }
            Append(text, *piece);
            if (text.size() > limit_ || piece->bytes_after > 0) {
                text.resize(limit_ + 1);
                return text;
            }
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t window_;
    std::size_t limit_;
    std::chrono::milliseconds patience_;
    std::array<xcb_atom_t, kAtomCount> atoms_;
};

}  // namespace

std::optional<std::string> ReadX11SelectionText(const std::string& display, X11Selection selection,
                                                std::size_t limit,
                                                std::chrono::milliseconds patience) {
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(
        xcb_connect(display.c_str(), &screenNumber));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return std::nullopt;
    }
    // An unmapped window to receive the text; it tells us of each piece the owner writes.
    const xcb_window_t window = xcb_generate_id(connection.get());
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection.get(), XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1,
                      1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const char* name = selection == X11Selection::Clipboard ? "CLIPBOARD" : "PRIMARY";
    return SelectionReader(connection.get(), window, name, limit, patience).Read();
}

}  // namespace kurvo
