// A seeded random walk through the real messages a user, the clipboard and
// other programs send to Varnel's boxes, checked from outside after every
// step: each box holds a text the rules leave as it is, the label shows the
// code the three texts make, a key's effect is the one the rules give, and
// now and then the screen shows the window's and the boxes' colours.
//
//   varnel_probe walk PROGRAM SEED STEPS [GRAB_EVERY]
//
// Starts PROGRAM for each run. A failure prints the seed and the shortest
// list of steps that still fails on a fresh window, and exits with 1.
#include "Channel.h"
#include "ControlIds.h"
#include "Design.h"
#include "LongText.h"
#include "ReadDecimal.h"
#include "Shrink.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using varnel::Channel;
using varnel::Text;
using namespace varnel::win32;

enum class Kind { Key, Char, Paste, Cut, Undo, ReplaceSel, SetText, SetSel, Click };

struct Step {
    Kind kind = Kind::Key;
    WORD vk = 0;
    WORD modifier = 0; // VK_CONTROL or VK_SHIFT held around the key, or 0
    int box = 0;       // the box a message goes to
    std::wstring text; // WM_CHAR's character, pasted, replaced or set text
    int from = 0;      // EM_SETSEL, and click points
    int to = 0;
};

std::string narrow(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text) {
        if (c >= 0x21 && c < 0x7f && c != L'\\')
            out += static_cast<char>(c);
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(c));
            out += hex;
        }
    }
    return out;
}

std::string describe(const Step& s)
{
    static const char* const kinds[] = {"key",           "WM_CHAR",    "WM_PASTE",  "WM_CUT", "WM_UNDO",
                                        "EM_REPLACESEL", "WM_SETTEXT", "EM_SETSEL", "click"};
    char line[160];
    std::snprintf(line, sizeof line, "%s vk=0x%02X modifier=0x%02X box=Text%d from=%d to=%d text=\"%s\"",
                  kinds[static_cast<int>(s.kind)], s.vk, s.modifier, s.box + 1, s.from, s.to,
                  narrow(s.text).c_str());
    return line;
}

class Walker {
  public:
    explicit Walker(std::uint64_t seed) : rng_(seed) {}

    Step next()
    {
        Step s;
        s.box = pick(3);
        const int roll = pick(100);
        if (roll < 45) {
            s.kind = Kind::Key;
            static const WORD keys[] = {'0',     '1',       '2',     '5',        '7',
                                        '9',     'A',       'X',     VK_NUMPAD5, VK_NUMPAD1,
                                        VK_BACK, VK_DELETE, VK_LEFT, VK_RIGHT,   VK_HOME,
                                        VK_END,  VK_RETURN, VK_TAB,  VK_SHIFT,   VK_CONTROL};
            s.vk = keys[pick(sizeof keys / sizeof *keys)];
            if (s.vk >= '0' && s.vk <= '9' && chance(40))
                s.vk = static_cast<WORD>('0' + pick(10));
            if (chance(12)) {
                static const WORD withCtrl[] = {'V', 'X', 'A', 'Z'};
                s.vk = withCtrl[pick(4)];
                s.modifier = VK_CONTROL;
            } else if (s.vk == VK_TAB && chance(40)) {
                s.modifier = VK_SHIFT;
            }
        } else if (roll < 55) {
            s.kind = Kind::Char;
            static const wchar_t chars[] = {L'0', L'3', L'8', L'a', L' ', L'.', L'-', 0xFF15};
            s.text = std::wstring(1, chars[pick(sizeof chars / sizeof *chars)]);
        } else if (roll < 65) {
            s.kind = Kind::Paste;
            s.text = anyText();
        } else if (roll < 68) {
            s.kind = Kind::Cut;
        } else if (roll < 71) {
            s.kind = Kind::Undo;
        } else if (roll < 78) {
            s.kind = Kind::ReplaceSel;
            s.text = anyText();
        } else if (roll < 85) {
            s.kind = Kind::SetText;
            s.text = anyText();
        } else if (roll < 92) {
            s.kind = Kind::SetSel;
            s.from = pick(5) - 1;
            s.to = pick(6) - 1;
        } else {
            s.kind = Kind::Click;
            s.from = pick(35);
            s.to = pick(24);
        }
        return s;
    }

  private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    std::wstring anyText()
    {
        static const wchar_t* const texts[] = {
            L"5",  L"12", L"007", L"255",      L"256",           L"300", L"100.5", L"101.5", L"abc",
            L"1a", L"",   L" 12", L"12\r\n34", L"0000000000042", L"９",  L"-5",    L"123x",  L"99999999999"};
        return texts[pick(sizeof texts / sizeof *texts)];
    }

    std::mt19937_64 rng_;
};

// ---- The rules, asked about a text on their own ----

Text afterRules(const Text& text, bool* rewritten = nullptr)
{
    varnel::EditOutcome outcome = varnel::EditAlone(text);
    if (rewritten)
        *rewritten = outcome.rewritten;
    return std::move(outcome.text);
}

Text toText(const std::wstring& w)
{
    return Text(w.begin(), w.end());
}

std::wstring textOf(HWND hwnd)
{
    const auto length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

void setClipboard(const std::wstring& text)
{
    for (int tries = 0; tries < 50 && !OpenClipboard(nullptr); ++tries)
        Sleep(10);
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* data = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), data);
    data[text.size()] = L'\0';
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

std::wstring clipboardText()
{
    std::wstring text;
    if (IsClipboardFormatAvailable(CF_UNICODETEXT) && OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    return text;
}

struct Failure {
    int step = -1;
    std::string what;
    explicit operator bool() const { return step >= 0; }
};

// One run of the program and a list of steps on it.
class Run {
  public:
    explicit Run(const std::wstring& program)
    {
        // Every run starts as the user would find it: nothing to paste.
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + program + L"\"";
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process_))
            return;
        WaitForInputIdle(process_.hProcess, 20000);
        for (int i = 0; i < 400 && !(form_ = FindWindowW(L"Form1", L"Varnel")); ++i)
            Sleep(50);
        if (form_)
            SetForegroundWindow(form_);
    }

    ~Run()
    {
        if (form_)
            PostMessageW(form_, WM_CLOSE, 0, 0);
        if (process_.hProcess) {
            if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
                TerminateProcess(process_.hProcess, 1);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        // The next window must open where this one was, not beside it.
        for (int i = 0; i < 100 && FindWindowW(L"Form1", L"Varnel"); ++i)
            Sleep(20);
    }

    bool ok() const { return form_ != nullptr; }

    // With progress, every fiftieth step is told as it is reached: a walk
    // that a loaded machine slows shows how far it got before any limit.
    Failure run(const std::vector<Step>& steps, int grabEvery, bool progress = false)
    {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (progress && i % 50 == 0) {
                std::printf("walk: step %zu of %zu\n", i + 1, steps.size());
                std::fflush(stdout);
            }
            const std::string problem = apply(steps[i]);
            if (!problem.empty())
                return {static_cast<int>(i), problem};
            const bool grab =
                grabEvery <= 1 || (i + 1) % static_cast<std::size_t>(grabEvery) == 0 || i + 1 == steps.size();
            const std::string wrong = check(grab);
            if (!wrong.empty())
                return {static_cast<int>(i), wrong};
        }
        return {};
    }

  private:
    HWND box(int i) const { return GetDlgItem(form_, Text1Id + i); }

    int focusedBox() const
    {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(GetWindowThreadProcessId(form_, nullptr), &thread);
        for (int i = 0; i < 3; ++i)
            if (thread.hwndFocus == box(i))
                return i;
        return -1;
    }

    void key(WORD vk, bool down)
    {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        SendInput(1, &input, sizeof input);
    }

    // Input goes through the program's queue: wait until its texts stand
    // still, and a message sent after the input has come back.
    void settle()
    {
        std::wstring last;
        for (int i = 0; i < 100; ++i) {
            Sleep(i == 0 ? 30 : 10);
            DWORD_PTR unused = 0;
            SendMessageTimeoutW(form_, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &unused);
            std::wstring now;
            for (int b = 0; b < 3; ++b)
                now += textOf(box(b)) + L'\n';
            if (i > 0 && now == last)
                return;
            last = now;
        }
    }

    // What a key must leave in the focused box, and where the insertion
    // point then stands: a main-keyboard digit acts on the box as it is;
    // any other key first resets the box to "0" with the insertion point at
    // the start and acts on that. Where the rules rewrite the result, their
    // assignment puts the insertion point at the start.
    struct Foretold {
        std::wstring text;
        std::optional<int> caret;
    };

    std::optional<Foretold> foretell(const Step& s, const std::wstring& before, DWORD selection)
    {
        const std::size_t start = LOWORD(selection);
        const std::size_t end = HIWORD(selection);
        std::wstring made;
        std::optional<int> caret;
        if (s.modifier == 0 && s.vk >= '0' && s.vk <= '9') {
            made = before.substr(0, start) + static_cast<wchar_t>(s.vk) + before.substr(end);
            caret = static_cast<int>(start) + 1;
        } else if (s.modifier == VK_CONTROL) {
            if (s.vk != 'V')
                return std::nullopt; // undo may bring back what came before; cut and select leave "0"
            // A single-line box takes a pasted text up to its first line break.
            const std::wstring clip = clipboardText();
            const std::wstring pasted = clip.substr(0, clip.find_first_of(L"\r\n"));
            made = pasted + L"0";
            caret = static_cast<int>(pasted.size());
        } else if (s.vk >= VK_NUMPAD0 && s.vk <= VK_NUMPAD9) {
            // The keypad makes its digit only with Num Lock on.
            const bool digit = GetKeyState(VK_NUMLOCK) & 1;
            made = digit ? std::wstring(1, static_cast<wchar_t>(L'0' + (s.vk - VK_NUMPAD0))) + L"0" : L"0";
            caret = digit ? 1 : 0;
        } else if (s.vk == VK_TAB) {
            return std::nullopt; // the focus moves
        } else if (s.vk == VK_DELETE) {
            made = L"";
        } else if (s.vk >= 'A' && s.vk <= 'Z') {
            made = std::wstring(1, static_cast<wchar_t>(s.vk + 32)) + L"0";
        } else {
            made = L"0";
            if (s.vk == VK_RIGHT || s.vk == VK_END)
                caret = 1;
            else if (s.vk != VK_UP && s.vk != VK_DOWN)
                caret = 0;
        }
        bool rewritten = false;
        const Text after = afterRules(toText(made), &rewritten);
        return Foretold{std::wstring(after.begin(), after.end()), rewritten ? std::optional<int>(0) : caret};
    }

    std::string apply(const Step& s)
    {
        HWND target = box(s.box);
        switch (s.kind) {
        case Kind::Key: {
            const int focused = focusedBox();
            const std::wstring before = focused >= 0 ? textOf(box(focused)) : L"";
            const DWORD selection =
                focused >= 0 ? static_cast<DWORD>(SendMessageW(box(focused), EM_GETSEL, 0, 0)) : 0;
            if (s.modifier)
                key(s.modifier, true);
            key(s.vk, true);
            key(s.vk, false);
            if (s.modifier)
                key(s.modifier, false);
            settle();
            if (focused < 0 || s.modifier == VK_SHIFT)
                break;
            const std::optional<Foretold> expected = foretell(s, before, selection);
            if (!expected)
                break;
            ++foretold_;
            const std::wstring now = textOf(box(focused));
            const auto sel = static_cast<DWORD>(SendMessageW(box(focused), EM_GETSEL, 0, 0));
            const std::string where = " of \"" + narrow(before) + "\" in Text" + std::to_string(focused + 1);
            if (now != expected->text)
                return "the key made \"" + narrow(now) + "\"" + where + "; the rules give \"" +
                       narrow(expected->text) + "\"";
            if (expected->caret && (LOWORD(sel) != *expected->caret || HIWORD(sel) != *expected->caret))
                return "the key left the selection at " + std::to_string(LOWORD(sel)) + "-" +
                       std::to_string(HIWORD(sel)) + where + "; it belongs at " +
                       std::to_string(*expected->caret);
            break;
        }
        case Kind::Char:
            SendMessageW(target, WM_CHAR, s.text[0], 1);
            break;
        case Kind::Paste:
            setClipboard(s.text);
            SendMessageW(target, WM_PASTE, 0, 0);
            break;
        case Kind::Cut:
            SendMessageW(target, WM_CUT, 0, 0);
            break;
        case Kind::Undo:
            SendMessageW(target, WM_UNDO, 0, 0);
            break;
        case Kind::ReplaceSel:
            SendMessageW(target, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(s.text.c_str()));
            break;
        case Kind::SetText:
            SendMessageW(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.text.c_str()));
            break;
        case Kind::SetSel:
            SendMessageW(target, EM_SETSEL, static_cast<WPARAM>(s.from), static_cast<LPARAM>(s.to));
            break;
        case Kind::Click: {
            RECT r;
            GetWindowRect(target, &r);
            const int x = r.left + 2 + s.from % 31;
            const int y = r.top + 2 + s.to % 20;
            const int w = GetSystemMetrics(SM_CXSCREEN);
            const int h = GetSystemMetrics(SM_CYSCREEN);
            INPUT input[3]{};
            for (INPUT& in : input)
                in.type = INPUT_MOUSE;
            input[0].mi.dx = x * 65535 / (w - 1);
            input[0].mi.dy = y * 65535 / (h - 1);
            input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
            input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
            input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
            SendInput(3, input, sizeof *input);
            settle();
            break;
        }
        }
        return {};
    }

    std::string check(bool grab) const
    {
        varnel::MixState expected;
        for (int b = 0; b < 3; ++b) {
            const std::wstring text = textOf(box(b));
            bool rewritten = false;
            afterRules(toText(text), &rewritten);
            if (rewritten)
                return "Text" + std::to_string(b + 1) + " holds \"" + narrow(text) +
                       "\", which the rules rewrite";
            const int value =
                static_cast<int>(varnel::RoundHalfEven(varnel::ReadDecimal(toText(text)).value_or(-1)));
            expected[static_cast<Channel>(b)].Value = static_cast<std::int16_t>(value);
            expected[static_cast<Channel>(b)].Code = varnel::FormatCode(value);
        }
        const std::string code = varnel::ComposeCode(expected);
        const std::wstring label = textOf(GetDlgItem(form_, Label1Id));
        if (label != std::wstring(code.begin(), code.end()))
            return "the label shows " + narrow(label) + ", the texts make " + code;
        if (!grab)
            return {};
        POINT origin{0, 0};
        ClientToScreen(form_, &origin);
        // The program paints before its handler returns, but Wine copies
        // the window's pixels to the X screen on its own schedule, later
        // still on a loaded machine: the screen is read again for a while
        // before it counts as wrong. A window that was never repainted
        // stays wrong through all of it, since no step comes meanwhile.
        std::string wrong;
        const ULONGLONG giveUpAt = GetTickCount64() + 3000;
        do {
            if (!wrong.empty())
                Sleep(50);
            wrong = screenDiffers(origin, expected);
        } while (!wrong.empty() && GetTickCount64() < giveUpAt);
        ++grabs_;
        return wrong;
    }

    static std::string screenDiffers(POINT origin, const varnel::MixState& expected)
    {
        HDC screen = GetDC(nullptr);
        std::string wrong;
        const auto sample = [&](int x, int y, varnel::Colour c, const char* what) {
            const COLORREF seen = GetPixel(screen, origin.x + x, origin.y + y);
            if (wrong.empty() && seen != RGB(c.r, c.g, c.b)) {
                char line[120];
                std::snprintf(line, sizeof line, "%s shows %lu,%lu,%lu, the texts make %d,%d,%d", what,
                              GetRValue(seen) + 0ul, GetGValue(seen) + 0ul, GetBValue(seen) + 0ul, c.r, c.g,
                              c.b);
                wrong = line;
            }
        };
        sample(50, 35, varnel::SwatchColour(expected), "the window");
        for (int b = 0; b < 3; ++b) {
            const varnel::design::Rect& r = varnel::design::kBoxRects[static_cast<std::size_t>(b)];
            const Channel c = static_cast<Channel>(b);
            sample(r.x + 4, r.y + 20, varnel::TintColour(c, expected[c].Value),
                   b == 0   ? "Text1"
                   : b == 1 ? "Text2"
                            : "Text3");
        }
        ReleaseDC(nullptr, screen);
        return wrong;
    }

  public:
    int foretold_ = 0;
    mutable int grabs_ = 0;

  private:
    PROCESS_INFORMATION process_{};
    HWND form_ = nullptr;
};

} // namespace

// The time shrinking a failed walk may take, well under what the runner
// leaves after a full walk on a loaded machine.
constexpr ULONGLONG kShrinkMs = 120000;

int walk(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: varnel_probe walk PROGRAM SEED STEPS [GRAB_EVERY]\n");
        return 2;
    }
    const std::wstring program = argv[0];
    const std::uint64_t seed = std::wcstoull(argv[1], nullptr, 10);
    const int count = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
    const int grabEvery = argc > 3 ? static_cast<int>(std::wcstol(argv[3], nullptr, 10)) : 10;

    Walker walker(seed);
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i)
        steps.push_back(walker.next());

    Failure failure;
    int foretold = 0;
    int grabs = 0;
    {
        Run run(program);
        if (!run.ok()) {
            std::printf("walk: the program opened no window\n");
            return 1;
        }
        failure = run.run(steps, grabEvery, true);
        foretold = run.foretold_;
        grabs = run.grabs_;
    }
    if (!failure) {
        std::printf("walk: %d steps, seed %llu, no failure (%d keys foretold, %d looks at the screen)\n",
                    count, static_cast<unsigned long long>(seed), foretold, grabs);
        return 0;
    }
    std::printf("walk: FAILED at step %d of seed %llu: %s\n", failure.step + 1,
                static_cast<unsigned long long>(seed), failure.what.c_str());
    std::fflush(stdout);
    steps.resize(static_cast<std::size_t>(failure.step) + 1);
    // Shrinking replays the walk many times; it has its own time so that
    // what it found is printed well inside the runner's budget. Past it,
    // every replay counts as passing, which ends the search at once.
    const ULONGLONG stopShrinkingAt = GetTickCount64() + kShrinkMs;
    bool cut = false;
    const auto stillFails = [&](const std::vector<Step>& list) {
        if (GetTickCount64() >= stopShrinkingAt) {
            cut = true;
            return false;
        }
        Run run(program);
        return run.ok() && static_cast<bool>(run.run(list, 1));
    };
    if (!stillFails(steps)) {
        std::printf("walk: the same %zu steps from a fresh window %s\n", steps.size(),
                    cut ? "were not replayed in time" : "did not fail again");
        return 1;
    }
    const std::vector<Step> shortest = varnel::testing::shrinkFailure(steps, stillFails);
    std::printf("shortest failing walk%s, %zu steps from a fresh window:\n",
                cut ? " found before the time for shrinking ran out" : "", shortest.size());
    for (std::size_t i = 0; i < shortest.size(); ++i)
        std::printf("  %zu. %s\n", i + 1, describe(shortest[i]).c_str());
    return 1;
}
