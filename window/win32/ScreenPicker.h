// Reads the colour of one pixel of the screen that the user points at. The
// owner's window takes the mouse with a crosshair over the whole screen and
// a magnifier beside the pointer: a left click, Return or Space takes the
// pixel under the hotspot, the arrow keys move the pointer by a screen pixel
// (ten with Shift), Escape or a right click gives up, and so does another
// window taking the mouse or the focus.
#pragma once

#include "Channel.h"
#include "Magnifier.h"

#include <windows.h>

#include <functional>
#include <optional>

namespace varnel::win32 {

class ScreenPicker {
  public:
    ScreenPicker() = default;
    ScreenPicker(const ScreenPicker&) = delete;
    ScreenPicker& operator=(const ScreenPicker&) = delete;
    ~ScreenPicker() { stop(); }

    // Lets the user point; picked hears the colour once they have,
    // cancelled (if given) that they gave up. The owner must have the focus,
    // which the keys go to.
    void start(HWND owner, std::function<void(Colour)> picked, std::function<void()> cancelled = {});
    void stop();
    bool picking() const { return pick_ != Pick::None; }

    // Every message of the owner's while picking: true when the pick took it
    // (result is then the answer), false when the owner handles it as ever.
    bool onOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  private:
    // A button going down or up while picking, at a point of the screen.
    void pickMouse(UINT message, POINT screen);
    // The pointer moved (by the user, or by a key: then a screen reader hears
    // the new code at once).
    void follow(bool atOnce);
    void nudge(int dx, int dy);
    // The pixel under a point, read where the magnifier is not; the words
    // the end of the pick leaves for screen readers.
    std::optional<Colour> take(POINT at);
    void sayEnd(std::optional<Colour> taken);
    static LRESULT CALLBACK mouseHook(int code, WPARAM message, LPARAM info);

    // The hook's word of a click to the owner: the mouse message, and the
    // point packed as in a mouse message's lParam, in screen pixels.
    static constexpr UINT kPickMouseMessage = WM_APP + 1;
    // The picker that is picking, for the mouse hook, which has no context
    // of its own. One window, one pick at a time.
    static ScreenPicker* picking_;

    // While picking: the mouse is the owner's, and the press that ends the
    // pick has its release swallowed with it.
    enum class Pick { None, Picking, Releasing };

    HWND owner_ = nullptr;
    std::function<void(Colour)> picked_;
    std::function<void()> cancelled_;
    Pick pick_ = Pick::None;
    HHOOK mouseHook_ = nullptr;
    // A move is on its way to the owner: the hook sends no other meanwhile.
    bool movePosted_ = false;
    Magnifier magnifier_;
};

} // namespace varnel::win32
