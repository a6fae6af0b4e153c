/*
 * Runs the main window: one label and three colour boxes whose colours, caption and background
 * follow a mix state. Input arrives through formProc as window messages and goes on to the shared
 * mixing functions, which are handed the form itself and act on the screen through its assign, set
 * and refresh methods. Colours are stored with a matching brush, and the controls pick both up
 * when they ask for them while painting. Construction already creates the window, its controls and
 * its fonts, so show only has to place and reveal it. Layout is kept in design pixels and scaled
 * by dpi_.
 */
#include "Form1.h"

#include "Accessible.h"
#include "ControlIds.h"
#include "Design.h"
#include "FitFont.h"
#include "Win32Design.h"

#include <array>

namespace varnel::win32 {

namespace {

namespace design = varnel::design;

constexpr wchar_t kClassName[] = L"Form1";
// No sizing border and no minimise or maximise box, so the window keeps the size the code gives
// it. WS_CLIPCHILDREN keeps the background fill off the controls. WS_VISIBLE is absent: the window
// stays hidden until show. outerSize computes the frame from this same constant, so a change here
// carries over to the size.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = 0;
constexpr int kIconId = 1;

// Frees the old brush before making the new one, so repeated colour changes do not use up GDI
// handles. The reference must hold null or a brush the form owns; null is skipped, which covers
// the first call.
void replaceBrush(HBRUSH& brush, COLORREF colour)
{
    if (brush)
        DeleteObject(brush);
    brush = CreateSolidBrush(colour);
}

// RDW_UPDATENOW paints before the call returns rather than when the message queue runs dry.
void repaintNow(HWND hwnd)
{
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

} // namespace

// The colours are set in the initialiser list because CreateWindowExW runs WM_CREATE before it
// returns, and createControls makes the brushes from them. The window and the label's and boxes'
// callbacks hold this object's address, so it must stay where it was constructed.
Form1::Form1(HINSTANCE instance)
    : instance_(instance), kept_(StoreFolder()),
      windowColour_(toColorRef(design::kWindowBackground)), boxColours_{toColorRef(design::kBoxBackground),
                                                                        toColorRef(design::kBoxBackground),
                                                                        toColorRef(design::kBoxBackground)}
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = formProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(kIconId));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kIconId), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);

    // The returned handle is not needed: formProc has stored it in form_ during WM_NCCREATE. The
    // size is provisional, and show replaces it with one that includes the frame and the dpi.
    CreateWindowExW(kFormExStyle, kClassName, wide(design::kTitle), kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    design::kClientSize.width, design::kClientSize.height, nullptr, nullptr, instance_, this);
}

Form1::~Form1()
{
    // form_ is null if the user has closed the window already, since WM_NCDESTROY clears it. The
    // window goes before the brushes and fonts, which its controls use until then.
    if (form_)
        DestroyWindow(form_);
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(windowBrush_), static_cast<HGDIOBJ>(labelBrush_),
                           static_cast<HGDIOBJ>(labelFont_), static_cast<HGDIOBJ>(boxFont_)})
        if (object)
            DeleteObject(object);
    for (HBRUSH brush : boxBrushes_)
        if (brush)
            DeleteObject(brush);
}

// Centres on the whole monitor, taskbar area included. An outer width of 120 on a monitor spanning
// 1920 to 3840 gives a left edge of 1920 + (1920 - 120) / 2 = 2820.
void Form1::show(int showCommand)
{
    const SIZE outer = outerSize();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    SetWindowPos(form_, nullptr, screen.left + (screen.right - screen.left - outer.cx) / 2,
                 screen.top + (screen.bottom - screen.top - outer.cy) / 2, outer.cx, outer.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(form_, showCommand);
    SetFocus(box(Channel::Red).hwnd());
    // A created edit already has the caret at the start; keep it there.
    SendMessageW(box(Channel::Red).hwnd(), EM_SETSEL, 0, 0);
}

void Form1::takeColour(Colour colour)
{
    SetMixColour(mixState_, *this, colour);
}

void Form1::openWith(Colour colour)
{
    takeColour(colour);
    // This colour does not pass through the label, which keeps its own, so it is added to the
    // recent colours here.
    kept_.keep(colour);
}

// Runs once the controls exist and before the window is first shown. The
// outer size follows from the client area and the frame (outerSize), and the
// controls already show the all-zero state: only the state is reset.
void Form1::StartUp()
{
    ResetMixState(mixState_);
}

void Form1::createControls()
{
    // Created with no size; applyDpi places the label and the boxes right afterwards.
    HWND label = CreateWindowExW(0, L"STATIC", wide(design::kInitialCode),
                                 WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX, 0, 0, 0, 0, form_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(Label1Id)), instance_, nullptr);
    // A colour that comes in through the label is typed into the boxes, as
    // the user would: the rules alone set the mix.
    label_.attach(
        label, [this](Colour colour) { takeColour(colour); }, [this] { return SwatchColour(mixState_); },
        kept_);
    // Created in tab order: IsDialogMessage walks the WS_TABSTOP children in
    // creation order.
    for (Channel channel : AllChannels) {
        const auto index = static_cast<std::size_t>(channel);
        HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", wide(design::kInitialBoxText),
                                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, 0, 0, 0,
                                    0, form_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Text1Id + index)),
                                    instance_, nullptr);
        // channel is captured by value because the handler outlives this turn of the loop.
        boxes_[index].attach(
            edit, channel, [this, channel](std::int16_t key) { FilterKey(mixState_, *this, channel, key); });
    }
    replaceBrush(labelBrush_, toColorRef(design::kLabelBackground));
    replaceBrush(windowBrush_, windowColour_);
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        replaceBrush(boxBrushes_[i], boxColours_[i]);
    // Gives the first activation a box to focus, before any focus has been remembered.
    lastFocus_ = box(Channel::Red).hwnd();
}

// Lays the pixel design out for a monitor of the given dpi.
void Form1::applyDpi(UINT dpi)
{
    dpi_ = dpi;
    // The controls still use the old fonts here, so these are deleted only after the new ones have
    // been set.
    HFONT oldLabelFont = labelFont_;
    HFONT oldBoxFont = boxFont_;
    labelFont_ = toFont(design::kLabelFont, dpi);

    SendMessageW(label_.hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(labelFont_), FALSE);
    const auto place = [dpi](HWND control, const design::Rect& rect) {
        const RECT r = toRect(rect, dpi);
        MoveWindow(control, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    };
    place(label_.hwnd(), design::kLabelRect);
    std::array<HWND, 3> boxWindows{};
    for (Channel channel : AllChannels) {
        place(box(channel).hwnd(), design::boxRect(channel));
        boxWindows[static_cast<std::size_t>(channel)] = box(channel).hwnd();
    }
    // Placed first: the room for text follows from the box's size.
    boxFont_ = fitValuesToBoxes(toFont(design::kBoxFont, dpi), boxWindows);
    if (oldLabelFont)
        DeleteObject(oldLabelFont);
    if (oldBoxFont)
        DeleteObject(oldBoxFont);
}

// The client area scales from the design's dpi: at one and a half times kDpi, 104 px become 156.
// The frame is then added around it, which makes left and top negative, hence the differences.
SIZE Form1::outerSize() const
{
    RECT frame{0, 0, MulDiv(design::kClientSize.width, static_cast<int>(dpi_), design::kDpi),
               MulDiv(design::kClientSize.height, static_cast<int>(dpi_), design::kDpi)};
    AdjustWindowRectExForDpi(&frame, kFormStyle, FALSE, kFormExStyle, dpi_);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void Form1::change(Channel channel)
{
    // Every change of the text, the rules' own assignments too.
    announceValueChange(box(channel).hwnd());
    // The control reports the rules' own assignments too; they run the edit
    // themselves.
    if (box(channel).assigning())
        return;
    EditChannel(mixState_, *this, channel);
}

LRESULT CALLBACK Form1::formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Form1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->form_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Null before WM_NCCREATE, as for the WM_GETMINMAXINFO that Windows sends first, and again
    // after WM_NCDESTROY; the default procedure handles those messages.
    auto* self = reinterpret_cast<Form1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return self ? self->onFormMessage(hwnd, message, wParam, lParam)
                : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT Form1::onFormMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        createControls();
        applyDpi(GetDpiForWindow(form_));
        StartUp();
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_CHANGE) {
            const int id = LOWORD(wParam);
            // The boxes were numbered from Text1Id in channel order, so the offset gives the
            // channel back: 102 - 101 = 1, the second one.
            if (id >= Text1Id && id <= Text3Id)
                change(AllChannels[static_cast<std::size_t>(id - Text1Id)]);
            return 0;
        }
        break;
    case WM_CTLCOLOREDIT:
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            if (reinterpret_cast<HWND>(lParam) == boxes_[i].hwnd()) {
                HDC dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, toColorRef(design::kBoxText));
                // The background colour is painted behind the characters and the brush fills the
                // rest of the box, so both must be the same colour. The brush stays the form's
                // own.
                SetBkColor(dc, boxColours_[i]);
                return reinterpret_cast<LRESULT>(boxBrushes_[i]);
            }
        }
        break;
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lParam) == label_.hwnd()) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            // Asked first, because a selected label takes the system's colours in place of the
            // design's.
            if (HBRUSH selection = label_.selectionColours(dc))
                return reinterpret_cast<LRESULT>(selection);
            SetTextColor(dc, toColorRef(design::kLabelText));
            SetBkColor(dc, toColorRef(design::kLabelBackground));
            return reinterpret_cast<LRESULT>(labelBrush_);
        }
        break;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(form_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, windowBrush_);
        // Tells Windows the background is done; the window class has no brush of its own.
        return 1;
    }
    // A plain window gives the focus to itself when activated; give it back
    // to the box that had it, as a dialog does.
    case WM_ACTIVATE:
        // The high word is nonzero while the window is minimised, and then the focus is left
        // alone.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); focus && IsChild(form_, focus))
                lastFocus_ = focus;
        } else if (!HIWORD(wParam) && lastFocus_) {
            SetFocus(lastFocus_);
        }
        return 0;
    case WM_SETFOCUS:
        if (lastFocus_)
            SetFocus(lastFocus_);
        return 0;
    // The design is smaller than the least size a captioned window gets by
    // default; without this the client area comes out wider than 104 px.
    case WM_GETMINMAXINFO: {
        const SIZE outer = outerSize();
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {outer.cx, outer.cy};
        return 0;
    }
    case WM_DPICHANGED: {
        // Must come before outerSize, which reads the dpi_ set here. Only the position is taken
        // from the suggested rectangle; the size is worked out afresh from the design.
        applyDpi(HIWORD(wParam));
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        const SIZE outer = outerSize();
        SetWindowPos(form_, nullptr, suggested->left, suggested->top, outer.cx, outer.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        // The handle is dead after this message, and clearing it keeps the destructor from
        // destroying the window twice.
        form_ = nullptr;
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

Text Form1::boxText(Channel channel) const
{
    return box(channel).text();
}

void Form1::assignBoxText(Channel channel, const Text& text)
{
    box(channel).assign(text);
}

// Changes only the stored colour and brush. The box shows them at its next painting, when
// WM_CTLCOLOREDIT asks for them; refreshBox forces that.
void Form1::setBoxColour(Channel channel, Colour colour)
{
    const auto index = static_cast<std::size_t>(channel);
    boxColours_[index] = toColorRef(colour);
    replaceBrush(boxBrushes_[index], boxColours_[index]);
}

// Like setBoxColour, this does not repaint: WM_ERASEBKGND uses the new brush once refreshWindow or
// Windows has the background erased.
void Form1::setWindowColour(Colour colour)
{
    windowColour_ = toColorRef(colour);
    replaceBrush(windowBrush_, windowColour_);
}

void Form1::setLabelCaption(const std::string& caption)
{
    SetWindowTextW(label_.hwnd(), toWide(caption).c_str());
}

void Form1::refreshBox(Channel channel)
{
    repaintNow(box(channel).hwnd());
}

void Form1::refreshLabel()
{
    repaintNow(label_.hwnd());
}

// Repaints the form's own surface; the label and the boxes have their own refresh calls.
void Form1::refreshWindow()
{
    repaintNow(form_);
}

} // namespace varnel::win32
