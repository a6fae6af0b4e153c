// A channel's entry box: a single-line EDIT control, subclassed so that it
// behaves the way the channel rules rely on. Every EDIT quirk the rules care
// about is handled here.
#pragma once

#include "Channel.h"

#include <windows.h>

#include <cstdint>
#include <functional>

namespace varnel::win32 {

class ChannelBox {
  public:
    ChannelBox() = default;
    ChannelBox(const ChannelBox&) = delete;
    ChannelBox& operator=(const ChannelBox&) = delete;

    // Takes over an EDIT child window for its whole life. keyDown hears
    // every key that goes down in it, before the box acts on the key.
    void attach(HWND edit, Channel channel, std::function<void(std::int16_t)> keyDown);
    HWND hwnd() const { return edit_; }

    Text text() const;
    // Replaces the whole text without it counting as an edit of the user's,
    // and leaves the insertion point at the start with nothing selected.
    void assign(const Text& text);
    // Whether the change the control reports now is assign()'s own.
    bool assigning() const { return assigning_; }

  private:
    static LRESULT CALLBACK boxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Puts text from outside in place of the selection as IncomingEdit says,
    // as typing it would.
    void replaceSelection(const Text& incoming, bool undoable);

    HWND edit_ = nullptr;
    Channel channel_ = Channel::Red;
    std::function<void(std::int16_t)> keyDown_;
    bool assigning_ = false;
};

} // namespace varnel::win32
