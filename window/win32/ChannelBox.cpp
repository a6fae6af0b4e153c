#include "ChannelBox.h"

#include "Accessible.h"
#include "Clipboard.h"
#include "Design.h"
#include "Incoming.h"
#include "Texts.h"
#include "WindowText.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>
#include <utility>

namespace varnel::win32 {

namespace {

constexpr std::array<UINT, 3> kBoxNameIds = textIds(design::kBoxAccessibleNames);

AccessibleTexts boxTexts(Channel channel)
{
    return {localText(kBoxNameIds[static_cast<std::size_t>(channel)]),
            localText(textId(design::kBoxAccessibleDescription)), ROLE_SYSTEM_TEXT, true};
}

} // namespace

void ChannelBox::attach(HWND edit, Channel channel, std::function<void(std::int16_t)> keyDown)
{
    edit_ = edit;
    channel_ = channel;
    keyDown_ = std::move(keyDown);
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0); // no limit but memory
    SetWindowSubclass(edit_, boxProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK ChannelBox::boxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, boxProc, id);
    return reinterpret_cast<ChannelBox*>(self)->onMessage(message, wParam, lParam);
}

LRESULT ChannelBox::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Every key but Tab belongs to the box, so that IsDialogMessage turns
    // neither Enter nor Escape into a button command and the rules see both.
    case WM_GETDLGCODE: {
        LRESULT code = DefSubclassProc(edit_, message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key && (key->message == WM_KEYDOWN || key->message == WM_CHAR) && key->wParam != VK_TAB)
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // The virtual-key code is the key code the rules expect; they run
        // before the box acts on the key.
        keyDown_(static_cast<std::int16_t>(wParam));
        break;
    // The menu key has reset the box as any other key; its menu would then
    // take the keys that follow. The box's menu opens by the mouse.
    case WM_CONTEXTMENU:
        if (lParam == -1)
            return 0;
        break;
    case WM_GETOBJECT:
        if (const LRESULT object = answerGetObject(edit_, wParam, lParam, boxTexts(channel_)))
            return object;
        break;
    // Text from outside goes in as IncomingEdit says, whoever sends it: the
    // control's own insertion of a megabyte takes minutes, and of a line
    // break leaves a text no rule would keep.
    case WM_PASTE:
        // With no text on the clipboard a paste does nothing, as in the
        // control itself.
        if (const std::optional<std::wstring> pasted = clipboardText(edit_))
            replaceSelection(Text(pasted->begin(), pasted->end()), true);
        return 0;
    case EM_REPLACESEL:
        if (lParam) {
            replaceSelection(reinterpret_cast<const char16_t*>(lParam), wParam != 0);
            return 0;
        }
        break;
    // The rules' own assignments come this way too, and go in as they are.
    case WM_SETTEXT:
        if (lParam) {
            const Text current = text();
            const Replacement edit =
                IncomingEdit(current, {0, current.size()}, reinterpret_cast<const char16_t*>(lParam));
            if (!edit.asIs)
                return DefSubclassProc(edit_, message, wParam, reinterpret_cast<LPARAM>(edit.text.c_str()));
        }
        break;
    case WM_CHAR:
        // A single-line box inserts nothing for these but would beep.
        if (wParam == L'\r' || wParam == L'\n' || wParam == 0x1B)
            return 0;
        break;
    }
    return DefSubclassProc(edit_, message, wParam, lParam);
}

void ChannelBox::replaceSelection(const Text& incoming, bool undoable)
{
    DWORD start = 0;
    DWORD end = 0;
    DefSubclassProc(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const Selection selection{start, end};
    const Replacement edit = IncomingEdit(text(), selection, incoming);
    if (edit.replaced != selection)
        DefSubclassProc(edit_, EM_SETSEL, edit.replaced.start, static_cast<LPARAM>(edit.replaced.end));
    // The control's own insertion, whatever the text: it keeps the undo.
    DefSubclassProc(edit_, EM_REPLACESEL, undoable ? TRUE : FALSE,
                    reinterpret_cast<LPARAM>(edit.text.c_str()));
}

Text ChannelBox::text() const
{
    const std::wstring text = windowText(edit_);
    return Text(text.begin(), text.end());
}

void ChannelBox::assign(const Text& text)
{
    const std::wstring wideText(text.begin(), text.end());
    // EN_CHANGE arrives inside SetWindowTextW, also for the text the box
    // already holds; this is no edit of the user's.
    assigning_ = true;
    SetWindowTextW(edit_, wideText.c_str());
    assigning_ = false;
    SendMessageW(edit_, EM_SETSEL, 0, 0);
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

} // namespace varnel::win32
