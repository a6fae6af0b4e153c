// Varnel's one window on the plain Win32 API: a STATIC label (the CodeLabel)
// and three single-line EDIT controls, with the display operations the
// channel rules act through.
#pragma once

#include "Channel.h"
#include "ChannelBox.h"
#include "CodeLabel.h"
#include "KeptStore.h"

#include <windows.h>

#include <array>

namespace varnel::win32 {

class Form1 : public Display {
  public:
    // Creates the window and its controls, hidden, and runs StartUp.
    explicit Form1(HINSTANCE instance);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    HWND hwnd() const { return form_; }
    // Shows the window centred on the screen with the focus in Text1.
    void show(int showCommand);
    // A colour that came in, pasted or from elsewhere: typed into the boxes
    // as the user would.
    void takeColour(Colour colour);
    // The colour the command line opens the window with: taken, and kept
    // among the recent colours as every colour that comes in is.
    void openWith(Colour colour);

    Text boxText(Channel channel) const override;
    void assignBoxText(Channel channel, const Text& text) override;
    void setBoxColour(Channel channel, Colour colour) override;
    void setWindowColour(Colour colour) override;
    void setLabelCaption(const std::string& caption) override;
    void refreshBox(Channel channel) override;
    void refreshLabel() override;
    void refreshWindow() override;

  private:
    static LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onFormMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    void StartUp();
    void createControls();
    void applyDpi(UINT dpi);
    SIZE outerSize() const;
    void change(Channel channel);
    ChannelBox& box(Channel channel) { return boxes_[static_cast<std::size_t>(channel)]; }
    const ChannelBox& box(Channel channel) const { return boxes_[static_cast<std::size_t>(channel)]; }

    HINSTANCE instance_;
    HWND form_ = nullptr;
    // Read before the label that keeps colours in it is made.
    KeptStore kept_;
    CodeLabel label_;
    std::array<ChannelBox, 3> boxes_;
    HWND lastFocus_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;

    MixState mixState_;

    COLORREF windowColour_;
    std::array<COLORREF, 3> boxColours_;
    HBRUSH windowBrush_ = nullptr;
    std::array<HBRUSH, 3> boxBrushes_{};
    HBRUSH labelBrush_ = nullptr;
    HFONT labelFont_ = nullptr;
    HFONT boxFont_ = nullptr;
};

} // namespace varnel::win32
