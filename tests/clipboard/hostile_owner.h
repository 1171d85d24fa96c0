// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Another X client that takes the clipboard and answers requests for it as it likes, on a thread
// of its own: slowly, never, in units that are no text, or only in Latin-1.

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kurvo::testing {

// Takes the clipboard in the constructor, then serves requests from a background thread until
// destruction. Serve() polls the X connection, hands selection requests to Respond() and, for
// ByteByByte, sends the next piece once the requestor has deleted the previous one. Respond()
// notes the requested target, writes the property that answer_ calls for and notifies the
// requestor, except that Never stays silent. Once the thread runs, it alone uses the connection
// and the transfer fields; the list of targets is shared with callers under a mutex, and the stop
// flag is atomic.
class HostileOwner {
  public:
    enum class Answer {
        // Takes the requests and never answers.
        Never,
        // Gives UTF-8 in steps of one byte every 100 ms, for ten seconds.
        ByteByByte,
        // Gives UTF-8 as 16-bit units.
        In16BitUnits,
        // Refuses UTF-8 and gives Latin-1.
        OnlyLatin1,
    };

    // Owns the clipboard of `display` once constructed; gives it up when destroyed.
    HostileOwner(const std::string& display, Answer answer)
        : answer_(answer), connection_(xcb_connect(display.c_str(), nullptr)) {
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data;
        window_ = xcb_generate_id(connection_.get());
        // The window serves only as the selection's owner and is never mapped. An input-only
        // window must have depth and border width 0.
        xcb_create_window(connection_.get(), XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1,
                          1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        clipboard_ = Intern("CLIPBOARD");
        utf8_ = Intern("UTF8_STRING");
        incr_ = Intern("INCR");
        xcb_set_selection_owner(connection_.get(), window_, clipboard_, XCB_CURRENT_TIME);
        // Setting the owner returns no result of its own, so the server is asked who owns the
        // selection now. Waiting for the reply also ensures that the requests above have been
        // processed.
        const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            connection_.get(), xcb_get_selection_owner(connection_.get(), clipboard_), nullptr),
            &std::free);
        owns_ = owner && owner->owner == window_;
        // Started last, because Serve() and Respond() read the window and the atoms set above.
        thread_ = std::thread([this] { Serve(); });
    }
    // The thread holds this, so the object must not be copied.
    HostileOwner(const HostileOwner&) = delete;
    HostileOwner& operator=(const HostileOwner&) = delete;
    ~HostileOwner() {
        // The flag must be set before the join, or Serve() would never leave its loop. The
        // connection closes only afterwards, when the members are destroyed, and the server then
        // drops the window and its ownership.
        stop_ = true;
        thread_.join();
    }

    // Tells what the server answered during construction; a later change of owner does not alter
    // it.
    bool Owns() const { return owns_; }
    xcb_atom_t Utf8() const { return utf8_; }

    // The forms of text asked for so far, in order.
    std::vector<xcb_atom_t> AskedFor() const {
        const std::lock_guard lock(mutex_);
        return asked_;
    }

  private:
    using Clock = std::chrono::steady_clock;
    // xcb allocates replies and events with malloc and leaves freeing them to the caller.
    template <typename T>
    using Reply = std::unique_ptr<T, decltype(&std::free)>;
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
    };

    xcb_atom_t Intern(const char* name) {
        // The 0 lets the server create the atom if it does not exist yet. The name is sent by
        // length, without its terminator.
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection_.get(),
                                  xcb_intern_atom(connection_.get(), 0,
                                                  static_cast<uint16_t>(std::strlen(name)), name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    void Serve() {
        while (!stop_) {
            while (const Reply<xcb_generic_event_t> event{
                       xcb_poll_for_event(connection_.get()), &std::free}) {
                // The top bit marks events sent by another client through SendEvent; clearing it
                // leaves the plain type.
                const int type = event->response_type & 0x7f;
                if (type == XCB_SELECTION_REQUEST) {
                    Respond(*reinterpret_cast<const xcb_selection_request_event_t*>(event.get()));
                } else if (type == XCB_PROPERTY_NOTIFY) {
                    const auto& change =
                        *reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
                    // Deleting the property is how the requestor says it has read a piece. The
                    // state check matters because our own writes to the property raise the same
                    // event with another state.
                    if (change.window == requestor_ && change.atom == property_ &&
                        change.state == XCB_PROPERTY_DELETE) {
                        nextPiece_ = Clock::now() + std::chrono::milliseconds(100);
                        pieceDue_ = true;
                    }
                }
            }
            if (pieceDue_ && Clock::now() >= nextPiece_) {
                pieceDue_ = false;
                // An empty piece ends the text.
                const bool last = Clock::now() - started_ >= std::chrono::seconds(10);
                xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, requestor_,
                                    property_, utf8_, 8, last ? 0 : 1, "7");
                xcb_flush(connection_.get());
            }
            // Keeps the polling from taking a whole core, while a due piece or a stop is noticed
            // within a few milliseconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void Respond(const xcb_selection_request_event_t& request) {
        {
            const std::lock_guard lock(mutex_);
            // Recorded before any answer, so that requests left unanswered or refused are listed
            // too.
            asked_.push_back(request.target);
        }
        // Naming the requested property in the reply means success; XCB_ATOM_NONE means the target
        // was refused.
        xcb_atom_t given = request.property;
        switch (answer_) {
            case Answer::Never:
                return;
            case Answer::ByteByByte:
                if (request.target != utf8_) {
                    given = XCB_ATOM_NONE;
                    break;
                }
                requestor_ = request.requestor;
                property_ = request.property;
                started_ = Clock::now();
                {
                    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                    // Property events of the requestor's window must be selected before INCR is
                    // written, or a quick deletion could go unseen and the first piece would never
                    // be sent. The mask belongs to this client alone and leaves the requestor's
                    // own unchanged.
                    xcb_change_window_attributes(connection_.get(), requestor_,
                                                 XCB_CW_EVENT_MASK, &events);
                    // With the type INCR, the value is a lower bound on the size of the text, not
                    // the text itself.
                    const uint32_t size = 100;
                    xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, requestor_,
                                        property_, incr_, 32, 1, &size);
                }
                break;
            case Answer::In16BitUnits:
                if (request.target != utf8_) {
                    given = XCB_ATOM_NONE;
                    break;
                }
                {
                    const uint16_t units[] = {'2', '4'};
                    // The type says UTF-8 but the format is 16, so the two units take 4 bytes, and
                    // a reader that assumes format 8 would misjudge the length.
                    xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE,
                                        request.requestor, request.property, utf8_, 16, 2, units);
                }
                break;
            case Answer::OnlyLatin1:
                // The text is 8 bytes long because µ is the single byte b5 in Latin-1; UTF-8 would
                // need two.
                if (request.target != XCB_ATOM_STRING) {
                    given = XCB_ATOM_NONE;
                    break;
                }
                // "24,86 µm" in Latin-1.
                xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, request.requestor,
                                    request.property, XCB_ATOM_STRING, 8, 8, "24,86 \xb5m");
                break;
        }
        // Sent after the property is written, since the requestor reads it on this event. The
        // fields copied from the request let it match the answer to its question.
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = given;
        xcb_send_event(connection_.get(), 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        // xcb buffers requests, so without a flush the answer could stay in this process.
        xcb_flush(connection_.get());
    }

    const Answer answer_;
    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t clipboard_ = XCB_ATOM_NONE;
    xcb_atom_t utf8_ = XCB_ATOM_NONE;
    xcb_atom_t incr_ = XCB_ATOM_NONE;
    bool owns_ = false;
    // The transfer in steps: to whom, into which property, since when, and the next piece.
    xcb_window_t requestor_ = XCB_NONE;
    // This and the other transfer fields hold one transfer; a new ByteByByte request for UTF-8
    // replaces it.
    xcb_atom_t property_ = XCB_ATOM_NONE;
    Clock::time_point started_;
    Clock::time_point nextPiece_;
    bool pieceDue_ = false;
    mutable std::mutex mutex_;
    std::vector<xcb_atom_t> asked_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace kurvo::testing
