#include "Form1.h"

#include "Accessible.h"
#include "Clipboard.h"
#include "ControlIds.h"
#include "Design.h"
#include "FitFont.h"
#include "LongText.h"
#include "Texts.h"

#include <commctrl.h>
#include <oleacc.h>

#include <cwchar>
#include <string_view>

namespace varnel::win32 {

namespace {

namespace design = varnel::design;

constexpr wchar_t kClassName[] = L"Form1";
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = 0;
constexpr int kIconId = 1;

COLORREF toColorRef(Colour c)
{
    return RGB(c.r, c.g, c.b);
}

// wchar_t is UTF-16 on Windows, as the design's texts are.
const wchar_t* wide(std::u16string_view text)
{
    return reinterpret_cast<const wchar_t*>(text.data());
}

constexpr std::array<UINT, 3> kBoxNameIds = textIds(design::kBoxAccessibleNames);

AccessibleTexts boxTexts(Channel channel)
{
    return {localText(kBoxNameIds[static_cast<std::size_t>(channel)]),
            localText(textId(design::kBoxAccessibleDescription)), ROLE_SYSTEM_TEXT, true};
}

bool fontInstalled(const wchar_t* face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool*>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The first of the design's faces that is installed; failing all, the first
// name, which lets GDI pick by the character set.
HFONT createFont(const design::Font& font, UINT dpi)
{
    const wchar_t* face = wide(font.faces.front());
    for (std::u16string_view candidate : font.faces) {
        if (fontInstalled(wide(candidate))) {
            face = wide(candidate);
            break;
        }
    }
    return CreateFontW(-MulDiv(font.points, static_cast<int>(dpi), 72), 0, 0, 0,
                       font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       face);
}

void replaceBrush(HBRUSH& brush, COLORREF colour)
{
    if (brush)
        DeleteObject(brush);
    brush = CreateSolidBrush(colour);
}

void repaintNow(HWND hwnd)
{
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

std::wstring toWide(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

} // namespace

Form1::Form1(HINSTANCE instance)
    : instance_(instance),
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

    CreateWindowExW(kFormExStyle, kClassName, wide(design::kTitle), kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    design::kClientSize.width, design::kClientSize.height, nullptr, nullptr, instance_, this);
}

Form1::~Form1()
{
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
    SetFocus(box(Channel::Red));
    // A created edit already has the caret at the start; keep it there.
    SendMessageW(box(Channel::Red), EM_SETSEL, 0, 0);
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
    label_ = CreateWindowExW(0, L"STATIC", wide(design::kInitialCode),
                             WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX, 0, 0, 0, 0, form_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(Label1Id)), instance_, nullptr);
    // A colour that comes in through the label is typed into the boxes, as
    // the user would: the rules alone set the mix.
    codeLabel_.attach(label_, [this](Colour colour) { SetMixColour(mixState_, *this, colour); });
    // Created in tab order: IsDialogMessage walks the WS_TABSTOP children in
    // creation order.
    for (Channel channel : AllChannels) {
        const auto index = static_cast<std::size_t>(channel);
        HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", wide(design::kInitialBoxText),
                                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, 0, 0, 0,
                                    0, form_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Text1Id + index)),
                                    instance_, nullptr);
        SendMessageW(edit, EM_SETLIMITTEXT, 0, 0); // no limit but memory
        SetWindowSubclass(edit, boxProc, index, reinterpret_cast<DWORD_PTR>(this));
        boxes_[index] = edit;
    }
    replaceBrush(labelBrush_, toColorRef(design::kLabelBackground));
    replaceBrush(windowBrush_, windowColour_);
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        replaceBrush(boxBrushes_[i], boxColours_[i]);
    lastFocus_ = box(Channel::Red);
}

// Lays the pixel design out for a monitor of the given dpi.
void Form1::applyDpi(UINT dpi)
{
    dpi_ = dpi;
    const auto scale = [dpi](int pixels) { return MulDiv(pixels, static_cast<int>(dpi), design::kDpi); };
    HFONT oldLabelFont = labelFont_;
    HFONT oldBoxFont = boxFont_;
    labelFont_ = createFont(design::kLabelFont, dpi);

    SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(labelFont_), FALSE);
    const design::Rect& l = design::kLabelRect;
    MoveWindow(label_, scale(l.x), scale(l.y), scale(l.width), scale(l.height), TRUE);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const design::Rect& p = design::kBoxRects[i];
        MoveWindow(boxes_[i], scale(p.x), scale(p.y), scale(p.width), scale(p.height), TRUE);
    }
    // Placed first: the room for text follows from the box's size.
    boxFont_ = fitValuesToBoxes(createFont(design::kBoxFont, dpi), boxes_);
    if (oldLabelFont)
        DeleteObject(oldLabelFont);
    if (oldBoxFont)
        DeleteObject(oldBoxFont);
}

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
    announceValueChange(box(channel));
    // The control reports the rules' own assignments too; they run the edit
    // themselves.
    if (assigning_)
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
            if (id >= Text1Id && id <= Text3Id)
                change(AllChannels[static_cast<std::size_t>(id - Text1Id)]);
            return 0;
        }
        break;
    case WM_CTLCOLOREDIT:
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            if (reinterpret_cast<HWND>(lParam) == boxes_[i]) {
                HDC dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, toColorRef(design::kBoxText));
                SetBkColor(dc, boxColours_[i]);
                return reinterpret_cast<LRESULT>(boxBrushes_[i]);
            }
        }
        break;
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lParam) == label_) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            if (HBRUSH selection = codeLabel_.selectionColours(dc))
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
        return 1;
    }
    // A plain window gives the focus to itself when activated; give it back
    // to the box that had it, as a dialog does.
    case WM_ACTIVATE:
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
        form_ = nullptr;
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK Form1::boxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                DWORD_PTR self)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, boxProc, id);
    return reinterpret_cast<Form1*>(self)->onBoxMessage(AllChannels[id], message, wParam, lParam);
}

LRESULT Form1::onBoxMessage(Channel channel, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND edit = box(channel);
    switch (message) {
    // Every key but Tab belongs to the box, so that IsDialogMessage turns
    // neither Enter nor Escape into a button command and the rules see both.
    case WM_GETDLGCODE: {
        LRESULT code = DefSubclassProc(edit, message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key && (key->message == WM_KEYDOWN || key->message == WM_CHAR) && key->wParam != VK_TAB)
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // The virtual-key code is the key code the rules expect; they run
        // before the box acts on the key.
        FilterKey(mixState_, *this, channel, static_cast<std::int16_t>(wParam));
        break;
    // The menu key has reset the box as any other key; its menu would then
    // take the keys that follow. The box's menu opens by the mouse.
    case WM_CONTEXTMENU:
        if (lParam == -1)
            return 0;
        break;
    case WM_GETOBJECT:
        if (const LRESULT object = answerGetObject(edit, wParam, lParam, boxTexts(channel)))
            return object;
        break;
    // Text from outside goes in cut to its first line, and a text too long
    // to keep as its short form: the control's own insertion of a megabyte
    // takes minutes.
    case WM_PASTE:
        // With no text on the clipboard a paste does nothing, as in the
        // control itself.
        if (const std::optional<std::wstring> pasted = clipboardText(edit))
            replaceSelection(channel, FirstLine(Text(pasted->begin(), pasted->end())));
        return 0;
    case EM_REPLACESEL:
        if (lParam) {
            replaceSelection(channel, reinterpret_cast<const char16_t*>(lParam), wParam != 0);
            return 0;
        }
        break;
    case WM_SETTEXT:
        if (lParam && std::char_traits<char16_t>::length(reinterpret_cast<const char16_t*>(lParam)) >
                          kLongestKeptText) {
            const Text shortForm = ShortForm(reinterpret_cast<const char16_t*>(lParam));
            return DefSubclassProc(edit, message, wParam, reinterpret_cast<LPARAM>(shortForm.c_str()));
        }
        break;
    case WM_CHAR:
        // A single-line box inserts nothing for these but would beep.
        if (wParam == L'\r' || wParam == L'\n' || wParam == 0x1B)
            return 0;
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

void Form1::replaceSelection(Channel channel, const Text& incoming, bool undoable)
{
    HWND edit = box(channel);
    DWORD start = 0;
    DWORD end = 0;
    DefSubclassProc(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    Text text = incoming;
    const std::size_t length = static_cast<std::size_t>(GetWindowTextLengthW(edit));
    if (length - (end - start) + text.size() > kLongestKeptText) {
        // The whole text the insertion would make, built here and never in
        // the control; the control gets what the rules would leave of it.
        Text whole = boxText(channel);
        whole.replace(start, end - start, incoming);
        text = ShortForm(whole);
        DefSubclassProc(edit, EM_SETSEL, 0, -1);
    }
    DefSubclassProc(edit, EM_REPLACESEL, undoable ? TRUE : FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

Text Form1::boxText(Channel channel) const
{
    HWND edit = box(channel);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return Text(text.begin(), text.end());
}

void Form1::assignBoxText(Channel channel, const Text& text)
{
    const std::wstring wideText(text.begin(), text.end());
    // EN_CHANGE arrives inside SetWindowTextW, also for the text the box
    // already holds; this is no edit of the user's.
    assigning_ = true;
    SetWindowTextW(box(channel), wideText.c_str());
    assigning_ = false;
    SendMessageW(box(channel), EM_SETSEL, 0, 0);
    SendMessageW(box(channel), EM_SCROLLCARET, 0, 0);
}

void Form1::setBoxColour(Channel channel, Colour colour)
{
    const auto index = static_cast<std::size_t>(channel);
    boxColours_[index] = toColorRef(colour);
    replaceBrush(boxBrushes_[index], boxColours_[index]);
}

void Form1::setWindowColour(Colour colour)
{
    windowColour_ = toColorRef(colour);
    replaceBrush(windowBrush_, windowColour_);
}

void Form1::setLabelCaption(const std::string& caption)
{
    SetWindowTextW(label_, toWide(caption).c_str());
}

void Form1::refreshBox(Channel channel)
{
    repaintNow(box(channel));
}

void Form1::refreshLabel()
{
    repaintNow(label_);
}

void Form1::refreshWindow()
{
    repaintNow(form_);
}

} // namespace varnel::win32
