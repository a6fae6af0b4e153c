// Reads the colour of the screen that the user points at: one pixel, or the
// mean of a square of them around the hotspot. The owner's window takes the
// mouse with a crosshair over the whole screen and a magnifier beside the
// pointer: a left click, Return or Space takes what is under the hotspot,
// the arrow keys move the pointer by a screen pixel (ten with Shift), `]`
// and `[` or Shift with the wheel make the sample larger and smaller, `+`
// and `-` or the wheel zoom the lens in and out, Escape or a right click
// gives up, and so does another window taking the mouse or the focus.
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
    // With takeKeys, every key of the system is the pick's while it lasts,
    // wherever the focus is: for a picker with no window of the user's.
    void start(HWND owner, std::function<void(Colour)> picked, std::function<void()> cancelled = {},
               bool takeKeys = false);
    void stop();
    bool picking() const { return pick_ != Pick::None; }

    // Every message of the owner's while picking: true when the pick took it
    // (result is then the answer), false when the owner handles it as ever.
    bool onOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  private:
    // A key that changes the sample or the zoom, by the character it types;
    // false for any other.
    bool lensKey(wchar_t typed);
    // A key that moves the pointer or ends the pick, by its virtual key.
    void keyDown(WPARAM key, bool shift);
    void turnWheel(int delta, bool shift);
    // A button going down or up while picking, at a point of the screen.
    void pickMouse(UINT message, POINT screen);
    // The pointer moved (by the user, or by a key: then a screen reader hears
    // the new code at once).
    void follow(bool atOnce);
    void nudge(int dx, int dy);
    // What the sample takes around a point, read where the magnifier is not; the words
    // the end of the pick leaves for screen readers.
    std::optional<Colour> take(POINT at);
    void sayEnd(std::optional<Colour> taken);
    static LRESULT CALLBACK mouseHook(int code, WPARAM message, LPARAM info);
    static LRESULT CALLBACK keyboardHook(int code, WPARAM message, LPARAM info);

    // The hook's word of a click to the owner: the mouse message, and the
    // point packed as in a mouse message's lParam, in screen pixels.
    static constexpr UINT kPickMouseMessage = WM_APP + 1;
    // Its word of the wheel: the turn, and whether Shift was down.
    static constexpr UINT kPickWheelMessage = WM_APP + 2;
    // The keyboard hook's word of a key going down: its virtual key, and
    // whether Shift was down.
    static constexpr UINT kPickKeyMessage = WM_APP + 3;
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
    HHOOK keyboardHook_ = nullptr;
    // A move is on its way to the owner: the hook sends no other meanwhile.
    bool movePosted_ = false;
    Magnifier magnifier_;
    // The user's choice, kept from one pick to the next.
    SampleSize sample_ = kDefaultSampleSize;
    LensZoom zoom_ = kDefaultLensZoom;
    // A turn of the wheel less than a notch, kept for the next.
    int wheel_ = 0;
};

// `varnel.exe --pick`: the picker with a small window of its own, which
// takes the focus so that the keys come to it, and no main window; returns
// once the pick is over.
struct LonePick {
    enum class Outcome { Taken, Cancelled, Refused };
    Outcome outcome = Outcome::Refused;
    Colour colour{};
};
LonePick PickWithoutWindow();

} // namespace varnel::win32
