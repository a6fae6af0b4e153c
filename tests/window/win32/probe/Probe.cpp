// Reads Varnel's window from outside, as the Wine test sees it.
//
//   varnel_probe         prints the window and its controls, one a line:
//                        "window <title> <left> <top> <width> <height>" with
//                        the client area in screen pixels, then
//                        "<control> <text> <left> <top> <width> <height>" in
//                        client pixels (boxes add the selection's start and
//                        end), then
//                        "focus <control>"; tab-separated.
//   varnel_probe close   asks the window to close.
//   varnel_probe walk PROGRAM SEED STEPS [GRAB_EVERY]
//                        a random walk through real messages (Walk.cpp).
//
// Exits with 1 when there is no window.
#include "ControlIds.h"
#include "Design.h"

#include <windows.h>

#include <cstdio>
#include <string>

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

} // namespace

int walk(int argc, wchar_t** argv);

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1 && std::wstring(argv[1]) == L"walk")
        return walk(argc - 2, argv + 2);
    HWND form = FindWindowW(L"Form1", L"Varnel");
    if (!form)
        return 1;
    if (argc > 1 && std::wstring(argv[1]) == L"close") {
        PostMessageW(form, WM_CLOSE, 0, 0);
        return 0;
    }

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
    return 0;
}
