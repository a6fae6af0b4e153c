// Reads Varnel's window from outside, as the Wine test sees it.
//
//   varnel_probe         prints the window and its controls, one a line:
//                        "window <title> <left> <top> <width> <height>" with
//                        the client area in screen pixels, then
//                        "<control> <text> <left> <top> <width> <height>" in
//                        client pixels (boxes add the selection's start and
//                        end), then
//                        "focus <control>", then "capture <control>" (the
//                        control that holds the mouse, or "none"), then
//                        "menu open <left> <top> <width> <height>" with the
//                        popup menu's place on the screen, or "menu none";
//                        then "tooltip shown <left> <top> <width> <height>
//                        <text>" for the window's tooltip, its line
//                        breaks written as "\n", or "tooltip hidden", or
//                        "tooltip none"; tab-separated.
//   varnel_probe close   asks the window to close.
//   varnel_probe accessible
//                        prints what a screen reader reads of each control
//                        through AccessibleObjectFromWindow, one a line:
//                        "<control> <name> <role> <value> <description>
//                        <left> <top> <width> <height>", the role as a
//                        number, the place in screen pixels, "(none)" for
//                        what the object does not give; tab-separated. A
//                        control without an object: "<control> failed
//                        <HRESULT>".
//
//   varnel_probe events MILLISECONDS
//                        follows the window's WinEvents for that long:
//                        prints "ready" once it listens, then one line per
//                        value, name or description change of a control's
//                        client object, "<valuechange|namechange|
//                        descriptionchange> <control>", tab-separated;
//                        the magnifier's as "namechange Magnifier <name>".
//   varnel_probe swatch R G B LEFT TOP SIZE MILLISECONDS
//                        shows a square of that colour, SIZE pixels wide, at
//                        that place of the screen, above the others and
//                        without taking the activation from the window;
//                        prints "ready" once it is drawn and closes after
//                        that long. Needs no Varnel window.
//   varnel_probe pattern MILLISECONDS
//                        covers the whole desktop, below every other window,
//                        with a pattern in which each pixel has a colour of
//                        its own: red x mod 256, green y mod 256, blue x / 256
//                        times 16 plus y / 256; prints "ready" once it is
//                        drawn and closes after that long.
//   varnel_probe magnifier
//                        the picker's magnifier, when shown: "magnifier",
//                        its accessible name and its place on the screen
//                        (left top width height), tab-separated; "magnifier
//                        none" otherwise.
//   varnel_probe clip HEX
//                        puts the text on the clipboard.
//   varnel_probe monitors
//                        the monitors Windows reports, one a line: "monitor
//                        <left> <top> <width> <height>" in screen pixels,
//                        tab-separated. Needs no Varnel window.
//   varnel_probe served
//                        "served <process id>" while varnel.exe --pick --copy
//                        serves the clipboard (its message-only window is
//                        there), "served none" otherwise. Needs no Varnel
//                        window.
//   varnel_probe hold MILLISECONDS
//                        opens the clipboard and keeps it open that long, as
//                        a program busy with it would; prints "ready" once it
//                        holds it. Needs no Varnel window.
//   varnel_probe paste CONTROL
//                        sends the box WM_PASTE, as its own menu's Paste does.
//   varnel_probe select CONTROL START END
//                        sends the box EM_SETSEL.
//   varnel_probe write CONTROL HEX [TIMES]
//                        sends the box WM_SETTEXT, as any outside program
//                        that sets its text does.
//   varnel_probe replace CONTROL HEX [TIMES]
//                        sends the box EM_REPLACESEL (undoable), as an
//                        outside program that types into it does.
//   varnel_probe dialogs prints each shown dialog of the window (a message
//                        box, a file dialog), one a line: "dialog <title>
//                        <texts>", the texts of its STATIC children joined
//                        by " | "; tab-separated. Nothing where none is.
// HEX is the text as UTF-16 code units, four hex digits each, so that any
// text crosses the command line unchanged; "-" is the empty text. With
// TIMES, the text sent is HEX's text that many times over: megabytes that
// no command line would carry.
//
//   varnel_probe walk PROGRAM SEED STEPS [GRAB_EVERY]
//                        a random walk through real messages (Walk.cpp).
//
// Exits with 1 when there is no window, or none shown yet.
#include "ControlIds.h"
#include "Design.h"

#include <oleacc.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace varnel::win32;

std::string controlName(int id)
{
    if (id == Label1Id)
        return std::string(varnel::design::kLabelName);
    if (id >= Text1Id && id <= Text3Id)
        return std::string(varnel::design::kBoxNames[static_cast<std::size_t>(id - Text1Id)]);
    return "?";
}

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

// WM_GETTEXT rather than GetWindowText: the controls belong to another
// process, and only the message reads their text there.
std::wstring textOf(HWND hwnd)
{
    const auto length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

BOOL CALLBACK gatherStatic(HWND child, LPARAM texts)
{
    wchar_t kind[16] = {};
    GetClassNameW(child, kind, 16);
    if (_wcsicmp(kind, L"Static") == 0 && IsWindowVisible(child)) {
        if (const std::wstring text = textOf(child); !text.empty()) {
            auto& all = *reinterpret_cast<std::wstring*>(texts);
            all += (all.empty() ? L"" : L" | ") + text;
        }
    }
    return TRUE;
}

int printDialogs(HWND form)
{
    HWND dialog = nullptr;
    while ((dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr))) {
        if (!IsWindowVisible(dialog) || GetWindow(dialog, GW_OWNER) != form)
            continue;
        std::wstring texts;
        EnumChildWindows(dialog, gatherStatic, reinterpret_cast<LPARAM>(&texts));
        std::printf("dialog\t%s\t%s\n", utf8(textOf(dialog)).c_str(), utf8(texts).c_str());
    }
    return 0;
}

BOOL CALLBACK printControl(HWND child, LPARAM form)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(form), reinterpret_cast<POINT*>(&r), 2);
    std::printf("%s\t%s\t%ld %ld %ld %ld", controlName(GetDlgCtrlID(child)).c_str(),
                utf8(textOf(child)).c_str(), r.left, r.top, r.right - r.left, r.bottom - r.top);
    wchar_t className[16] = L"";
    GetClassNameW(child, className, 16);
    if (lstrcmpiW(className, L"Edit") == 0) {
        // The packed result, not the pointer form: pointers do not cross
        // into the window's process.
        const auto selection = static_cast<DWORD>(SendMessageW(child, EM_GETSEL, 0, 0));
        const unsigned start = LOWORD(selection), end = HIWORD(selection);
        std::printf("\t%u %u", start, end);
    }
    std::printf("\n");
    return TRUE;
}

std::string noneOr(const std::string& text, bool given)
{
    return given ? text : "(none)";
}

std::string fromBstr(HRESULT result, BSTR text)
{
    std::string out =
        noneOr(utf8(text ? std::wstring(text, SysStringLen(text)) : std::wstring()), result == S_OK && text);
    SysFreeString(text);
    return out;
}

BOOL CALLBACK printAccessible(HWND child, LPARAM)
{
    const std::string control = controlName(GetDlgCtrlID(child));
    IAccessible* object = nullptr;
    const HRESULT found = AccessibleObjectFromWindow(
        child, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&object));
    if (FAILED(found) || !object) {
        std::printf("%s\tfailed\t%08lx\n", control.c_str(), static_cast<unsigned long>(found));
        return TRUE;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    HRESULT result = object->get_accName(self, &text);
    const std::string name = fromBstr(result, text);
    text = nullptr;
    result = object->get_accValue(self, &text);
    const std::string value = fromBstr(result, text);
    text = nullptr;
    result = object->get_accDescription(self, &text);
    const std::string description = fromBstr(result, text);
    VARIANT role;
    VariantInit(&role);
    result = object->get_accRole(self, &role);
    const std::string roleText = noneOr(std::to_string(role.lVal), result == S_OK && role.vt == VT_I4);
    VariantClear(&role);
    LONG left = 0, top = 0, width = 0, height = 0;
    result = object->accLocation(&left, &top, &width, &height, self);
    const std::string place = noneOr(std::to_string(left) + " " + std::to_string(top) + " " +
                                         std::to_string(width) + " " + std::to_string(height),
                                     result == S_OK);
    object->Release();
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", control.c_str(), name.c_str(), roleText.c_str(), value.c_str(),
                description.c_str(), place.c_str());
    return TRUE;
}

void CALLBACK printEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD)
{
    if (object != OBJID_CLIENT || child != CHILDID_SELF || !hwnd)
        return;
    const char* what = event == EVENT_OBJECT_VALUECHANGE         ? "valuechange"
                       : event == EVENT_OBJECT_NAMECHANGE        ? "namechange"
                       : event == EVENT_OBJECT_DESCRIPTIONCHANGE ? "descriptionchange"
                                                                 : nullptr;
    wchar_t className[32] = L"";
    GetClassNameW(hwnd, className, 32);
    if (what && lstrcmpW(className, L"VarnelMagnifier") == 0) {
        // The magnifier's name is its text: the code under the pointer.
        std::printf("%s\tMagnifier\t%s\n", what, utf8(textOf(hwnd)).c_str());
        std::fflush(stdout);
    } else if (what) {
        std::printf("%s\t%s\n", what, controlName(GetDlgCtrlID(hwnd)).c_str());
        std::fflush(stdout);
    }
}

void pumpMessagesFor(DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
}

int showSwatch(wchar_t** args)
{
    long number[7];
    for (int i = 0; i < 7; ++i)
        number[i] = std::wcstol(args[i], nullptr, 10);
    WNDCLASSW swatchClass{};
    swatchClass.lpfnWndProc = DefWindowProcW;
    swatchClass.hInstance = GetModuleHandleW(nullptr);
    swatchClass.hbrBackground = CreateSolidBrush(RGB(number[0], number[1], number[2]));
    swatchClass.lpszClassName = L"VarnelProbeSwatch";
    RegisterClassW(&swatchClass);
    const int size = static_cast<int>(number[5]);
    HWND swatch =
        CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, swatchClass.lpszClassName, L"",
                        WS_POPUP, static_cast<int>(number[3]), static_cast<int>(number[4]), size, size,
                        nullptr, nullptr, swatchClass.hInstance, nullptr);
    if (!swatch)
        return 1;
    ShowWindow(swatch, SW_SHOWNOACTIVATE);
    UpdateWindow(swatch);
    std::printf("ready\n");
    std::fflush(stdout);
    pumpMessagesFor(static_cast<DWORD>(number[6]));
    DestroyWindow(swatch);
    return 0;
}

void paintPattern(HWND window, HDC dc)
{
    RECT r;
    GetClientRect(window, &r);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const int width = r.right, height = r.bottom;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int sx = origin.x + x, sy = origin.y + y;
            const std::uint32_t blue = static_cast<std::uint32_t>(((sx >> 8) << 4 | (sy >> 8)) & 0x7f);
            pixels[static_cast<std::size_t>(y * width + x)] =
                static_cast<std::uint32_t>(sx % 256) << 16 | static_cast<std::uint32_t>(sy % 256) << 8 | blue;
        }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
}

LRESULT CALLBACK patternProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        paintPattern(window, dc);
        EndPaint(window, &ps);
        return 0;
    }
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcW(window, message, wParam, lParam);
}

int showPattern(DWORD milliseconds)
{
    WNDCLASSW patternClass{};
    patternClass.lpfnWndProc = patternProc;
    patternClass.hInstance = GetModuleHandleW(nullptr);
    patternClass.lpszClassName = L"VarnelProbePattern";
    RegisterClassW(&patternClass);
    HWND pattern =
        CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, patternClass.lpszClassName, L"", WS_POPUP,
                        GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                        GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN), nullptr,
                        nullptr, patternClass.hInstance, nullptr);
    if (!pattern)
        return 1;
    SetWindowPos(pattern, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(pattern);
    std::printf("ready\n");
    std::fflush(stdout);
    pumpMessagesFor(milliseconds);
    DestroyWindow(pattern);
    return 0;
}

int printMagnifier()
{
    HWND magnifier = FindWindowW(L"VarnelMagnifier", nullptr);
    if (!magnifier || !IsWindowVisible(magnifier)) {
        std::printf("magnifier\tnone\n");
        return 0;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::string name = "none";
    IAccessible* object = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(magnifier, static_cast<DWORD>(OBJID_CLIENT),
                                             __uuidof(IAccessible), reinterpret_cast<void**>(&object))) &&
        object) {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        const HRESULT result = object->get_accName(self, &text);
        name = fromBstr(result, text);
        object->Release();
    }
    CoUninitialize();
    RECT r;
    GetWindowRect(magnifier, &r);
    std::printf("magnifier\t%s\t%ld %ld %ld %ld\n", name.c_str(), r.left, r.top, r.right - r.left,
                r.bottom - r.top);
    return 0;
}

// Out of context: the events come to this thread's message queue.
int followEvents(HWND form, DWORD milliseconds)
{
    DWORD process = 0;
    GetWindowThreadProcessId(form, &process);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                                         printEvent, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    pumpMessagesFor(milliseconds);
    UnhookWinEvent(hook);
    return 0;
}

std::optional<std::wstring> fromHex(const std::wstring& hex)
{
    if (hex == L"-")
        return std::wstring();
    if (hex.size() % 4 != 0)
        return std::nullopt;
    std::wstring text;
    for (std::size_t i = 0; i < hex.size(); i += 4) {
        wchar_t* end = nullptr;
        const std::wstring unit = hex.substr(i, 4);
        const unsigned long value = std::wcstoul(unit.c_str(), &end, 16);
        if (end != unit.c_str() + 4)
            return std::nullopt;
        text.push_back(static_cast<wchar_t>(value));
    }
    return text;
}

std::optional<std::wstring> repeated(const std::wstring& hex, const wchar_t* times)
{
    const auto unit = fromHex(hex);
    wchar_t* end = nullptr;
    const unsigned long long count = std::wcstoull(times, &end, 10);
    if (!unit || end == times || *end)
        return std::nullopt;
    std::wstring text;
    text.reserve(unit->size() * count);
    for (unsigned long long i = 0; i < count; ++i)
        text += *unit;
    return text;
}

HWND childNamed(HWND form, const std::wstring& name)
{
    for (int id : {Text1Id, Text2Id, Text3Id, Label1Id}) {
        const std::string control = controlName(id);
        if (name == std::wstring(control.begin(), control.end()))
            return GetDlgItem(form, id);
    }
    return nullptr;
}

bool setClipboard(const std::wstring& text)
{
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return false;
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set)
        GlobalFree(memory);
    return set;
}

// The subcommands that act on the window; 2 for a command that does not
// read.
int act(HWND form, int argc, wchar_t** argv)
{
    const std::wstring command = argv[1];
    // clip TEXT, or clip HEAD UNIT TIMES TAIL for a text no command line
    // could carry.
    if (command == L"clip" && (argc == 3 || argc == 6)) {
        std::optional<std::wstring> text = fromHex(argv[2]);
        if (argc == 6) {
            const auto middle = repeated(argv[3], argv[4]);
            const auto tail = fromHex(argv[5]);
            text = text && middle && tail ? std::optional(*text + *middle + *tail) : std::nullopt;
        }
        return text && setClipboard(*text) ? 0 : 2;
    }
    HWND box = argc >= 3 ? childNamed(form, argv[2]) : nullptr;
    if (command == L"paste" && argc == 3 && box) {
        SendMessageW(box, WM_PASTE, 0, 0);
        return 0;
    }
    if (command == L"select" && argc == 5 && box) {
        SendMessageW(box, EM_SETSEL, std::wcstoul(argv[3], nullptr, 10), std::wcstol(argv[4], nullptr, 10));
        return 0;
    }
    if ((command == L"write" || command == L"replace") && (argc == 4 || argc == 5) && box) {
        const auto text = argc == 5 ? repeated(argv[3], argv[4]) : fromHex(argv[3]);
        if (!text)
            return 2;
        // The string is carried into the window's process with the message.
        if (command == L"write")
            SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text->c_str()));
        else
            SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text->c_str()));
        return 0;
    }
    return 2;
}

} // namespace

int walk(int argc, wchar_t** argv);

namespace {

BOOL CALLBACK printMonitor(HMONITOR, HDC, LPRECT place, LPARAM)
{
    std::printf("monitor\t%ld %ld %ld %ld\n", place->left, place->top, place->right - place->left,
                place->bottom - place->top);
    return TRUE;
}

int holdClipboard(DWORD milliseconds)
{
    if (!OpenClipboard(nullptr))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    Sleep(milliseconds);
    CloseClipboard();
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // Every place it reads or shows is in the screen's own pixels, as the
    // program's, whatever the dpi.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (argc > 2 && std::wstring(argv[1]) == L"pattern")
        return showPattern(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    if (argc > 1 && std::wstring(argv[1]) == L"magnifier")
        return printMagnifier();
    if (argc > 8 && std::wstring(argv[1]) == L"swatch")
        return showSwatch(argv + 2);
    if (argc > 1 && std::wstring(argv[1]) == L"walk")
        return walk(argc - 2, argv + 2);
    if (argc > 1 && std::wstring(argv[1]) == L"monitors")
        return EnumDisplayMonitors(nullptr, nullptr, printMonitor, 0) ? 0 : 1;
    if (argc > 1 && std::wstring(argv[1]) == L"served") {
        DWORD process = 0;
        if (HWND serving = FindWindowExW(HWND_MESSAGE, nullptr, L"VarnelClipboard", nullptr))
            GetWindowThreadProcessId(serving, &process);
        std::printf(process ? "served\t%lu\n" : "served\tnone\n", process);
        return 0;
    }
    if (argc > 2 && std::wstring(argv[1]) == L"hold")
        return holdClipboard(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    HWND form = FindWindowW(L"Form1", L"Varnel");
    if (!form)
        return 1;
    if (argc > 1 && std::wstring(argv[1]) == L"close") {
        PostMessageW(form, WM_CLOSE, 0, 0);
        return 0;
    }

    if (argc > 2 && std::wstring(argv[1]) == L"events")
        return followEvents(form, static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    if (argc > 1 && std::wstring(argv[1]) == L"dialogs")
        return printDialogs(form);
    if (argc > 1 && std::wstring(argv[1]) == L"accessible") {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        EnumChildWindows(form, printAccessible, 0);
        CoUninitialize();
        return 0;
    }
    if (argc > 1)
        return act(form, argc, argv);
    // The window is created hidden and placed before it is shown: until
    // then its size and focus are not the ones it opens with.
    if (!IsWindowVisible(form))
        return 1;

    RECT client;
    GetClientRect(form, &client);
    POINT origin{0, 0};
    ClientToScreen(form, &origin);
    std::printf("window\t%s\t%ld %ld %ld %ld\n", utf8(textOf(form)).c_str(), origin.x, origin.y, client.right,
                client.bottom);
    EnumChildWindows(form, printControl, reinterpret_cast<LPARAM>(form));

    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread);
    std::printf("focus\t%s\n",
                thread.hwndFocus ? controlName(GetDlgCtrlID(thread.hwndFocus)).c_str() : "none");
    std::printf("capture\t%s\n",
                thread.hwndCapture ? controlName(GetDlgCtrlID(thread.hwndCapture)).c_str() : "none");
    HWND menu = FindWindowW(L"#32768", nullptr);
    RECT place{};
    if (menu && IsWindowVisible(menu) && GetWindowRect(menu, &place))
        std::printf("menu\topen\t%ld %ld %ld %ld\n", place.left, place.top, place.right - place.left,
                    place.bottom - place.top);
    else
        std::printf("menu\tnone\n");
    // The label's tooltip, a window of the form's own.
    HWND tooltip = nullptr;
    while ((tooltip = FindWindowExW(nullptr, tooltip, L"tooltips_class32", nullptr)) &&
           GetWindow(tooltip, GW_OWNER) != form) {
    }
    if (tooltip && IsWindowVisible(tooltip) && GetWindowRect(tooltip, &place)) {
        std::wstring tip;
        for (const wchar_t c : textOf(tooltip))
            tip += c == L'\n' ? std::wstring(L"\\n") : std::wstring(1, c);
        std::printf("tooltip\tshown\t%ld %ld %ld %ld\t%s\n", place.left, place.top, place.right - place.left,
                    place.bottom - place.top, utf8(tip).c_str());
    } else
        std::printf("tooltip\t%s\n", tooltip ? "hidden" : "none");
    return 0;
}
