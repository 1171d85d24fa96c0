// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clipboard/x11_selection.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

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

enum Atom { kSelection, kUtf8String, kIncr, kTargets, kProperty, kAtomCount };

// More forms than any owner lists; a longer list is read no further.
constexpr std::size_t kMostTargets = 1024;

std::array<xcb_atom_t, kAtomCount> InternAtoms(xcb_connection_t* connection,
                                               const char* selection) {
    // The property the owner writes the text into is ours alone: a window of our own holds it.
    const std::array<const char*, kAtomCount> names = {selection, "UTF8_STRING", "INCR",
                                                       "TARGETS", "KURVOGRAF_PASTE"};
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

// The next event that `wanted` accepts; the others are dropped. Nothing once `deadline` has
// passed without it or the connection broke.
template <typename Wanted>
XcbReply<xcb_generic_event_t> WaitForEvent(xcb_connection_t* connection,
                                           Clock::time_point deadline, Wanted wanted) {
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

std::string Utf8FromLatin1(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            text += byte;
        } else {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

// A piece of text: 8-bit units of UTF-8 or of Latin-1, whichever form was asked for (an older
// owner gives Latin-1 to either). Anything else, 16- or 32-bit units or another type, is not
// taken for text, whatever its bytes.
bool IsText(const xcb_get_property_reply_t& reply, xcb_atom_t utf8) {
    return reply.format == 8 && (reply.type == utf8 || reply.type == XCB_ATOM_STRING);
}

// Adds the piece to the text as UTF-8.
void Append(std::string& text, const xcb_get_property_reply_t& reply) {
    const std::string_view bytes(static_cast<const char*>(xcb_get_property_value(&reply)),
                                 static_cast<std::size_t>(xcb_get_property_value_length(&reply)));
    text += reply.type == XCB_ATOM_STRING ? Utf8FromLatin1(bytes) : std::string(bytes);
}

SelectionText Answered(std::string text) {
    return {SelectionText::Outcome::Read, std::move(text)};
}

SelectionText NotAnswering() {
    return {SelectionText::Outcome::NotAnswering, {}};
}

class SelectionReader {
  public:
    SelectionReader(xcb_connection_t* connection, xcb_window_t window, const char* selection,
                    std::size_t limit, Clock::time_point deadline)
        : connection_(connection),
          window_(window),
          limit_(limit),
          deadline_(deadline),
          atoms_(InternAtoms(connection, selection)) {}

    SelectionText Read() {
        const std::optional<xcb_window_t> owner = Owner();
        if (!owner) {
            return {SelectionText::Outcome::Unreachable, {}};
        }
        if (*owner == XCB_NONE) {
            return Answered({});
        }
        // UTF-8 first; Latin-1 from owners older than it.
        for (const xcb_atom_t form : {atoms_[kUtf8String], xcb_atom_t{XCB_ATOM_STRING}}) {
            if (std::optional<SelectionText> read = Convert(form)) {
                return std::move(*read);
            }
        }
        return Answered({});
    }

    SelectionOffer Offer() {
        const std::optional<xcb_window_t> owner = Owner();
        if (!owner) {
            return SelectionOffer::Unreachable;
        }
        if (*owner == XCB_NONE) {
            return SelectionOffer::NoText;
        }
        const std::optional<bool> given = Request(atoms_[kTargets]);
        if (!given || !*given) {
            return SelectionOffer::Unknown;
        }
        const auto list =
            TakeProperty(connection_, window_, atoms_[kProperty], kMostTargets * sizeof(xcb_atom_t));
        if (!list || list->format != 32 || list->type == atoms_[kIncr]) {
            return SelectionOffer::Unknown;
        }
        const auto* forms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
        const auto count = static_cast<std::size_t>(xcb_get_property_value_length(list.get())) /
                           sizeof(xcb_atom_t);
        for (std::size_t i = 0; i < count; ++i) {
            if (forms[i] == atoms_[kUtf8String] || forms[i] == XCB_ATOM_STRING) {
                return SelectionOffer::Text;
            }
        }
        return SelectionOffer::NoText;
    }

  private:
    // The selection's owner, XCB_NONE when it has none; nothing when the display broke.
    std::optional<xcb_window_t> Owner() {
        const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            connection_, xcb_get_selection_owner(connection_, atoms_[kSelection]), nullptr));
        if (!owner) {
            return std::nullopt;
        }
        return owner->owner;
    }

    // Asks the owner for the selection in the form `form`: whether it wrote it into our
    // property; nothing when it did not answer before the deadline.
    std::optional<bool> Request(xcb_atom_t form) {
        xcb_convert_selection(connection_, window_, atoms_[kSelection], form, atoms_[kProperty],
                              XCB_CURRENT_TIME);
        const auto notified =
            WaitForEvent(connection_, deadline_, [this](const xcb_generic_event_t& event) {
                return EventType(event) == XCB_SELECTION_NOTIFY &&
                       reinterpret_cast<const xcb_selection_notify_event_t&>(event).requestor ==
                           window_;
            });
        if (!notified) {
            return std::nullopt;
        }
        return reinterpret_cast<const xcb_selection_notify_event_t*>(notified.get())->property !=
               XCB_ATOM_NONE;
    }

    // What the owner gave in the form `form`; nothing when it does not give that form.
    std::optional<SelectionText> Convert(xcb_atom_t form) {
        const std::optional<bool> given = Request(form);
        if (!given) {
            return NotAnswering();
        }
        if (!*given) {
            return std::nullopt;
        }
        const auto first = TakeProperty(connection_, window_, atoms_[kProperty], limit_ + 1);
        if (!first) {
            return Answered({});
        }
        if (first->type == atoms_[kIncr]) {
            return ReadInSteps();
        }
        if (!IsText(*first, atoms_[kUtf8String])) {
            return Answered({});
        }
        std::string text;
        Append(text, *first);
        if (text.size() > limit_ || first->bytes_after > 0) {
            // Left unread: the property is ours, and the window goes with the connection.
            text.resize(limit_ + 1);
        }
        return Answered(std::move(text));
    }

    // The owner's transfer in steps: each deletion of the property asks for the next piece, and
    // an empty piece ends the text. Reading stops as soon as the text is known to be too long.
    SelectionText ReadInSteps() {
        std::string text;
        for (;;) {
            const auto written =
                WaitForEvent(connection_, deadline_, [this](const xcb_generic_event_t& event) {
                    if (EventType(event) != XCB_PROPERTY_NOTIFY) {
                        return false;
                    }
                    const auto& change =
                        reinterpret_cast<const xcb_property_notify_event_t&>(event);
                    return change.window == window_ && change.atom == atoms_[kProperty] &&
                           change.state == XCB_PROPERTY_NEW_VALUE;
                });
            if (!written) {
                return NotAnswering();
            }
            const auto piece =
                TakeProperty(connection_, window_, atoms_[kProperty], limit_ + 1 - text.size());
            if (!piece) {
                return Answered({});
            }
            if (xcb_get_property_value_length(piece.get()) == 0) {
                return Answered(std::move(text));
            }
            if (!IsText(*piece, atoms_[kUtf8String])) {
                return Answered({});
            }
            Append(text, *piece);
            if (text.size() > limit_ || piece->bytes_after > 0) {
                text.resize(limit_ + 1);
                return Answered(std::move(text));
            }
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t window_;
    std::size_t limit_;
    Clock::time_point deadline_;
    std::array<xcb_atom_t, kAtomCount> atoms_;
};

using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// Asks the owner of `selection` on `display` through `ask`, a SelectionReader's question, over a
// connection of our own; `unreachable` when the display cannot be reached.
template <typename Answer>
Answer AskOwner(const std::string& display, X11Selection selection, std::size_t limit,
                std::chrono::milliseconds patience, Answer unreachable,
                Answer (SelectionReader::*ask)()) {
    const Clock::time_point deadline = Clock::now() + patience;
    int screenNumber = 0;
    const Connection connection(xcb_connect(display.c_str(), &screenNumber));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return unreachable;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return unreachable;
    }
    // An unmapped window to receive the answers; it tells us of each piece the owner writes.
    const xcb_window_t window = xcb_generate_id(connection.get());
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection.get(), XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1,
                      1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const char* name = selection == X11Selection::Clipboard ? "CLIPBOARD" : "PRIMARY";
    SelectionReader reader(connection.get(), window, name, limit, deadline);
    return (reader.*ask)();
}

}  // namespace

SelectionText ReadX11SelectionText(const std::string& display, X11Selection selection,
                                   std::size_t limit, std::chrono::milliseconds patience) {
    return AskOwner(display, selection, limit, patience,
                    SelectionText{SelectionText::Outcome::Unreachable, {}},
                    &SelectionReader::Read);
}

SelectionOffer X11SelectionOffer(const std::string& display, X11Selection selection,
                                 std::chrono::milliseconds patience) {
    return AskOwner(display, selection, 0, patience, SelectionOffer::Unreachable,
                    &SelectionReader::Offer);
}

}  // namespace kurvo
