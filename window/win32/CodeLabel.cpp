#include "CodeLabel.h"

#include "Accessible.h"
#include "Clipboard.h"
#include "ColourCode.h"
#include "Design.h"
#include "LabelFacts.h"
#include "Texts.h"
#include "Win32Design.h"
#include "WindowText.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varnel::win32 {

namespace {

using design::MenuAction;

// The label window's property that finds its CodeLabel.
constexpr const wchar_t* kSelfProperty = L"varnel.CodeLabel";

// A menu entry's command is its place in the design's menu, from 1: 0 is
// what TrackPopupMenu gives when nothing was chosen.
UINT command(std::size_t entry)
{
    return static_cast<UINT>(entry + 1);
}

// The kept colours' part of the menu, past every command above: its entries
// by their place in kKeptColoursMenu, the submenus' last entries, then each
// submenu's colours by their place in the list.
constexpr UINT kKeptCommand = 50;
constexpr UINT kClearRecentCommand = 60;
constexpr UINT kRemoveFromPaletteCommand = 61;
constexpr UINT kRecentCommand = 100;
constexpr UINT kPaletteCommand = 1000;
static_assert(design::kLabelMenu.size() < kKeptCommand &&
              kKeptCommand + design::kKeptColoursMenu.size() <= kClearRecentCommand &&
              kRecentCommand + kMostRecentColours <= kPaletteCommand);

// What each action of the design's menu does here, with the command of the
// same action in the system's own edit menu, whose wording the entry
// borrows (0 where it has none).
struct Win32Action {
    MenuAction action;
    UINT systemCommand;
    void (*run)(CodeLabel&, const design::MenuEntry&);
};

constexpr Win32Action kActions[] = {
    {MenuAction::Copy, WM_COPY, [](CodeLabel& l, const design::MenuEntry&) { l.copy(); }},
    {MenuAction::CopyAs, 0, [](CodeLabel& l, const design::MenuEntry& entry) { l.copyAs(entry.form); }},
    {MenuAction::PasteColour, 0, [](CodeLabel& l, const design::MenuEntry&) { l.pasteColour(); }},
    // The menu's own capture of the mouse is over once it has returned.
    {MenuAction::PickFromScreen, 0, [](CodeLabel& l, const design::MenuEntry&) { l.pickFromScreen(); }},
    {MenuAction::SelectAll, EM_SETSEL, [](CodeLabel& l, const design::MenuEntry&) { l.selectAll(); }},
    {MenuAction::SetReference, 0, [](CodeLabel& l, const design::MenuEntry&) { l.setReference(true); }},
    {MenuAction::ClearReference, 0, [](CodeLabel& l, const design::MenuEntry&) { l.setReference(false); }},
};

constexpr const Win32Action& win32Action(MenuAction action)
{
    for (const Win32Action& a : kActions)
        if (a.action == action)
            return a;
    missingFromTheTables("an action of the design's menu has no row in kActions");
}

// Each entry's own wording, used where the system's menu cannot be read or
// has no such item; 0 for a separator. Every entry's action is in the table
// above, or this does not compile.
consteval std::array<UINT, design::kLabelMenu.size()> menuTextIds()
{
    std::array<UINT, design::kLabelMenu.size()> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (design::kLabelMenu[i].action != MenuAction::Separator) {
            (void)win32Action(design::kLabelMenu[i].action);
            ids[i] = textId(design::kLabelMenu[i].text);
        }
    return ids;
}
constexpr auto kMenuTextIds = menuTextIds();

std::optional<Colour> colourIn(const std::wstring& text)
{
    return ReadColour(Text(text.begin(), text.end()));
}

std::optional<Colour> clipboardColour(HWND owner)
{
    const std::optional<std::wstring> text = clipboardText(owner);
    return text ? colourIn(*text) : std::nullopt;
}

// The edit controls' own context menu, from user32's resources: menu 1 on
// Windows, "EDITMENU" on Wine. Its items carry the message each one sends
// as their command, which is how an item is found in it.
HMENU loadSystemEditMenu()
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32)
        return nullptr;
    HMENU menu = LoadMenuW(user32, MAKEINTRESOURCEW(1));
    if (!menu)
        menu = LoadMenuW(user32, L"EDITMENU");
    return menu;
}

consteval std::array<UINT, design::kKeptColoursMenu.size()> keptTextIds()
{
    std::array<UINT, design::kKeptColoursMenu.size()> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = textIdOrNone(design::kKeptColoursMenu[i].text);
    return ids;
}
constexpr auto kKeptTextIds = keptTextIds();

// Where the text marks a letter with "&", the place of that "&".
std::optional<std::size_t> mnemonicAt(std::wstring_view text)
{
    for (std::size_t at = text.find(L'&'); at != std::wstring_view::npos && at + 1 < text.size();
         at = text.find(L'&', at + 2))
        if (text[at + 1] != L'&')
            return at;
    return std::nullopt;
}

bool sameLetter(wchar_t a, wchar_t b)
{
    return CompareStringOrdinal(&a, 1, &b, 1, TRUE) == CSTR_EQUAL;
}

// A letter that chose two entries would only move between them: the
// system's "Select &All" meets "&Add to Palette", and in another language
// its letter may be one of the menu's own entries'. The borrowed wording
// gives its letter up.
void giveUpSharedLetter(std::wstring& wording)
{
    const std::optional<std::size_t> at = mnemonicAt(wording);
    if (!at)
        return;
    const auto shares = [&](const std::wstring& own) {
        const std::optional<std::size_t> other = mnemonicAt(own);
        return other && sameLetter(own[*other + 1], wording[*at + 1]);
    };
    bool shared = false;
    for (std::size_t k = 0; k < design::kKeptColoursMenu.size(); ++k)
        shared = shared || shares(textOr(kKeptTextIds[k], design::kKeptColoursMenu[k].text));
    for (std::size_t i = 0; i < design::kLabelMenu.size(); ++i)
        if (kMenuTextIds[i] != 0 && win32Action(design::kLabelMenu[i].action).systemCommand == 0)
            shared = shared || shares(std::wstring(localText(kMenuTextIds[i])));
    if (shared)
        wording.erase(*at, 1);
}

// The design's menu for the label.
HMENU buildLabelMenu(bool clipboardHoldsColour, bool referenceKept)
{
    HMENU systemMenu = loadSystemEditMenu();
    HMENU systemItems = systemMenu ? GetSubMenu(systemMenu, 0) : nullptr;
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < design::kLabelMenu.size(); ++i) {
        const MenuAction action = design::kLabelMenu[i].action;
        if (action == MenuAction::Separator) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // Whole, however long a language words it.
        std::wstring wording;
        const UINT system = win32Action(action).systemCommand;
        const int systemLength =
            systemItems && system != 0 ? GetMenuStringW(systemItems, system, nullptr, 0, MF_BYCOMMAND) : 0;
        if (systemLength > 0) {
            wording.resize(static_cast<std::size_t>(systemLength) + 1);
            GetMenuStringW(systemItems, system, wording.data(), systemLength + 1, MF_BYCOMMAND);
            wording.resize(static_cast<std::size_t>(systemLength));
            giveUpSharedLetter(wording);
        } else {
            wording = localText(kMenuTextIds[i]);
        }
        const bool enabled = design::enabled(action, clipboardHoldsColour, referenceKept);
        AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), command(i), wording.c_str());
    }
    if (systemMenu)
        DestroyMenu(systemMenu);
    return menu;
}

// A menu entry's text as the menu shows it: "&" would underline the letter
// after it in a path, so it is doubled.
std::wstring menuText(std::wstring text)
{
    for (std::size_t at = text.find(L'&'); at != std::wstring::npos; at = text.find(L'&', at + 2))
        text.insert(at, 1, L'&');
    return text;
}

// A swatch is drawn by the label when the menu asks (HBMMENU_CALLBACK)
// rather than held as a bitmap: a palette of 10,000 colours would take the
// whole of a process's GDI objects. Its entry carries the colour, marked so
// that no other entry's data reads as one.
constexpr ULONG_PTR kSwatchMark = ULONG_PTR{1} << 24;

ULONG_PTR swatchData(Colour colour)
{
    return kSwatchMark | static_cast<ULONG_PTR>(colour.r) << 16 | static_cast<ULONG_PTR>(colour.g) << 8 |
           static_cast<ULONG_PTR>(colour.b);
}

std::optional<Colour> swatchColour(ULONG_PTR data)
{
    if ((data & ~ULONG_PTR{0xFFFFFF}) != kSwatchMark)
        return std::nullopt;
    return Colour{static_cast<int>(data >> 16 & 255), static_cast<int>(data >> 8 & 255),
                  static_cast<int>(data & 255)};
}

// A submenu of kept colours: each as KeptEntryText says it, which is also
// what a screen reader hears, with its swatch; the store's problem, if any;
// then the entry that ends it.
HMENU keptSubmenu(const std::vector<Colour>& colours, UINT firstCommand, const std::wstring& problem,
                  UINT lastCommand, const std::wstring& lastText, bool lastEnabled)
{
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::wstring text = toWide(KeptEntryText(colours[i]));
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_STRING | MIIM_BITMAP | MIIM_FTYPE | MIIM_DATA;
        item.fType = MFT_STRING;
        item.wID = firstCommand + static_cast<UINT>(i);
        item.dwTypeData = const_cast<wchar_t*>(text.c_str());
        item.hbmpItem = HBMMENU_CALLBACK;
        item.dwItemData = swatchData(colours[i]);
        InsertMenuItemW(menu, static_cast<UINT>(i), TRUE, &item);
    }
    if (!problem.empty())
        AppendMenuW(menu, MF_STRING | MF_GRAYED, 0, menuText(problem).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING | (lastEnabled ? MF_ENABLED : MF_GRAYED), lastCommand, lastText.c_str());
    return menu;
}

// Below the design's menu, after a separator: Recent Colours and Palette
// with their colours, Add to Palette, Export Palette... and Import
// Palette....
void appendKeptMenu(HMENU menu, const KeptStore& store, Colour mix)
{
    const KeptColours& kept = store.kept();
    const std::wstring problem = store.problemLine();
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (std::size_t i = 0; i < design::kKeptColoursMenu.size(); ++i) {
        const design::KeptEntry& entry = design::kKeptColoursMenu[i];
        const std::wstring text = textOr(kKeptTextIds[i], entry.text);
        switch (entry.action) {
        case design::KeptAction::RecentColours: {
            HMENU submenu = keptSubmenu(kept.Recent, kRecentCommand, problem, kClearRecentCommand,
                                        textOr(textIdOrNone(design::kClearRecent), design::kClearRecent),
                                        !kept.Recent.empty());
            const bool enabled = !kept.Recent.empty() || !problem.empty();
            AppendMenuW(menu, MF_POPUP | (enabled ? MF_ENABLED : MF_GRAYED),
                        reinterpret_cast<UINT_PTR>(submenu), text.c_str());
            break;
        }
        case design::KeptAction::Palette: {
            HMENU submenu =
                keptSubmenu(kept.Palette, kPaletteCommand, problem, kRemoveFromPaletteCommand,
                            textOr(textIdOrNone(design::kRemoveFromPalette), design::kRemoveFromPalette),
                            PaletteHas(kept, mix));
            const bool enabled = !kept.Palette.empty() || !problem.empty();
            AppendMenuW(menu, MF_POPUP | (enabled ? MF_ENABLED : MF_GRAYED),
                        reinterpret_cast<UINT_PTR>(submenu), text.c_str());
            break;
        }
        case design::KeptAction::ExportPalette:
            AppendMenuW(menu, MF_STRING | (kept.Palette.empty() ? MF_GRAYED : MF_ENABLED),
                        kKeptCommand + static_cast<UINT>(i), text.c_str());
            break;
        case design::KeptAction::AddToPalette:
        case design::KeptAction::ImportPalette:
            AppendMenuW(menu, MF_STRING, kKeptCommand + static_cast<UINT>(i), text.c_str());
            break;
        }
    }
}

constexpr auto kVerdictIds = textIds(design::kContrastVerdicts);

// The contrast of the colour with white and with black, its CSS name where
// it has one, and the contrast with the reference where one is kept, in the
// user's language; as the tooltip shows it where asTip.
std::wstring describeColour(Colour colour, const std::optional<Colour>& reference, bool asTip)
{
    const auto text = [](std::wstring_view translated) { return Text(translated.begin(), translated.end()); };
    const Text pattern = text(localText(textId(design::kLabelDescription)));
    const Text namedPattern = text(localText(textId(design::kNamedLabelDescription)));
    Text description;
    if (!reference) {
        description = LabelDescription(colour, pattern, namedPattern);
    } else {
        ReferenceTexts texts{text(localText(textId(design::kReferenceDescription))), {}};
        for (std::size_t i = 0; i < texts.verdicts.size(); ++i)
            texts.verdicts[i] = text(localText(kVerdictIds[i]));
        description = asTip ? LabelToolTip(colour, pattern, namedPattern, *reference, texts)
                            : LabelDescription(colour, pattern, namedPattern, *reference, texts);
    }
    return std::wstring(description.begin(), description.end());
}

// No name of its own: the code is the name, so a screen reader speaks the
// code itself and hears each new one.
AccessibleTexts labelTexts()
{
    return {{}, {}, ROLE_SYSTEM_STATICTEXT, false, CodeLabel::descriptionOf};
}

} // namespace

void CodeLabel::attach(HWND label, std::function<void(Colour)> chosen, std::function<Colour()> current,
                       KeptStore& kept)
{
    kept_ = &kept;
    label_ = label;
    chosen_ = std::move(chosen);
    current_ = std::move(current);
    SetWindowSubclass(label_, labelProc, 0, reinterpret_cast<DWORD_PTR>(this));
    SetPropW(label_, kSelfProperty, this);

    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, GetParent(label_), nullptr, nullptr, nullptr);
    description_ = describeColour(current_(), reference_, false);
    tip_ = description_;
    TTTOOLINFOW tool = toolInfo();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Wrapped into lines rather than one line many times the window's width.
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, MulDiv(240, static_cast<int>(GetDpiForWindow(label_)), 96));
}

std::wstring CodeLabel::descriptionOf(HWND label)
{
    // Asked by an object a screen reader may hold after the label is gone:
    // the property, like the CodeLabel, ends with the window.
    const auto* self = static_cast<const CodeLabel*>(GetPropW(label, kSelfProperty));
    return self ? self->description_ : std::wstring();
}

TTTOOLINFOW CodeLabel::toolInfo()
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The tooltip watches the label's own mouse messages.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(label_);
    tool.uId = reinterpret_cast<UINT_PTR>(label_);
    tool.lpszText = tip_.data();
    return tool;
}

void CodeLabel::describe()
{
    std::wstring description = describeColour(current_(), reference_, false);
    if (description == description_)
        return;
    description_ = std::move(description);
    tip_ = describeColour(current_(), reference_, true);
    TTTOOLINFOW tool = toolInfo();
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    announceDescriptionChange(label_);
}

void CodeLabel::copy() const
{
    putOnClipboard(label_, windowText(label_));
    kept_->keep(current_());
}

void CodeLabel::copyAs(ColourForm form) const
{
    putOnClipboard(label_, toWide(FormatColour(current_(), form)));
    kept_->keep(current_());
}

void CodeLabel::pasteColour()
{
    if (const std::optional<Colour> colour = clipboardColour(label_)) {
        chosen_(*colour);
        kept_->keep(*colour);
    }
}

void CodeLabel::chooseKept(Colour colour)
{
    chosen_(colour);
    kept_->keep(colour);
}

void CodeLabel::addToPalette()
{
    if (!kept_->addToPalette(current_()))
        MessageBoxW(GetParent(label_),
                    textOr(textIdOrNone(design::kPaletteFull), design::kPaletteFull).c_str(),
                    wide(design::kTitle), MB_OK | MB_ICONWARNING);
}

void CodeLabel::setReference(bool kept)
{
    reference_ = kept ? std::optional<Colour>(current_()) : std::nullopt;
    describe();
}

void CodeLabel::pickFromScreen()
{
    // Escape comes to the focus, not to the capture.
    SetFocus(label_);
    setSelected(false);
    // The tooltip would stand over the pixels being pointed at, and be
    // picked itself.
    SendMessageW(tooltip_, TTM_ACTIVATE, FALSE, 0);
    const auto over = [this] { SendMessageW(tooltip_, TTM_ACTIVATE, TRUE, 0); };
    picker_.start(
        label_,
        [this, over](Colour colour) {
            over();
            chosen_(colour);
            kept_->keep(colour);
        },
        over);
}

void CodeLabel::selectAll()
{
    setSelected(true);
}

HBRUSH CodeLabel::selectionColours(HDC dc) const
{
    if (!selected_)
        return nullptr;
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    return GetSysColorBrush(COLOR_HIGHLIGHT);
}

void CodeLabel::setSelected(bool selected)
{
    if (selected == selected_)
        return;
    selected_ = selected;
    InvalidateRect(label_, nullptr, TRUE);
}

void CodeLabel::showMenu(POINT screen)
{
    HMENU menu = buildLabelMenu(clipboardColour(label_).has_value(), reference_.has_value());
    const Colour mix = current_();
    // The lists as the menu shows them: a command names a place in them.
    const KeptColours shown = kept_->kept();
    appendKeptMenu(menu, *kept_, mix);
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                         screen.x, screen.y, 0, label_, nullptr));
    DestroyMenu(menu);
    if (chosen >= command(0) && chosen < command(design::kLabelMenu.size())) {
        const design::MenuEntry& entry = design::kLabelMenu[chosen - command(0)];
        if (entry.action != MenuAction::Separator)
            win32Action(entry.action).run(*this, entry);
    } else if (chosen >= kRecentCommand && chosen < kRecentCommand + shown.Recent.size()) {
        chooseKept(shown.Recent[chosen - kRecentCommand]);
    } else if (chosen >= kPaletteCommand && chosen < kPaletteCommand + shown.Palette.size()) {
        chooseKept(shown.Palette[chosen - kPaletteCommand]);
    } else if (chosen == kClearRecentCommand) {
        kept_->clearRecent();
    } else if (chosen == kRemoveFromPaletteCommand) {
        kept_->removeFromPalette(mix);
    } else if (chosen >= kKeptCommand && chosen < kKeptCommand + design::kKeptColoursMenu.size()) {
        switch (design::kKeptColoursMenu[chosen - kKeptCommand].action) {
        case design::KeptAction::AddToPalette:
            addToPalette();
            break;
        case design::KeptAction::ExportPalette:
            kept_->exportPalette(GetParent(label_));
            break;
        case design::KeptAction::ImportPalette:
            kept_->importPalette(GetParent(label_));
            break;
        case design::KeptAction::RecentColours:
        case design::KeptAction::Palette:
            break;
        }
    }
}

LRESULT CALLBACK CodeLabel::labelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self)
{
    if (message == WM_NCDESTROY) {
        auto* label = reinterpret_cast<CodeLabel*>(self);
        label->picker_.stop();
        if (label->tooltip_)
            DestroyWindow(std::exchange(label->tooltip_, nullptr));
        RemovePropW(hwnd, kSelfProperty);
        RemoveWindowSubclass(hwnd, labelProc, id);
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    return reinterpret_cast<CodeLabel*>(self)->onMessage(message, wParam, lParam);
}

LRESULT CodeLabel::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (LRESULT result = 0; picker_.onOwnerMessage(message, wParam, lParam, result))
        return result;
    switch (message) {
    // A STATIC lets clicks through to the window below it.
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        setSelected(false);
        SetFocus(label_);
        return 0;
    case WM_KILLFOCUS:
        setSelected(false);
        break;
    // Arrows and characters stay here rather than walk the dialog's group;
    // Tab still goes to the boxes.
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_STATIC;
    case WM_KEYDOWN: {
        const bool control = GetKeyState(VK_CONTROL) < 0;
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        if (control && (wParam == 'C' || wParam == VK_INSERT)) {
            copy();
            return 0;
        }
        if ((control && wParam == 'V') || (shift && !control && wParam == VK_INSERT)) {
            pasteColour();
            return 0;
        }
        if (control && wParam == 'A') {
            selectAll();
            return 0;
        }
        break;
    }
    // The kept colours' swatches, for the menu the label owns.
    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item->CtlType != ODT_MENU || !swatchColour(item->itemData))
            break;
        const UINT dpi = GetDpiForWindow(label_);
        item->itemWidth = static_cast<UINT>(GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi));
        item->itemHeight = static_cast<UINT>(GetSystemMetricsForDpi(SM_CYMENUCHECK, dpi));
        return TRUE;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const std::optional<Colour> colour =
            item->CtlType == ODT_MENU ? swatchColour(item->itemData) : std::nullopt;
        if (!colour)
            break;
        // The colour in a grey frame, so that one as pale as the menu shows
        // too; square, in the middle of the room the entry gives.
        const RECT& room = item->rcItem;
        const int side = std::min<int>(room.right - room.left, room.bottom - room.top);
        const int left = room.left + (room.right - room.left - side) / 2;
        const int top = room.top + (room.bottom - room.top - side) / 2;
        RECT whole{left, top, left + side, top + side};
        HBRUSH frame = CreateSolidBrush(RGB(128, 128, 128));
        FillRect(item->hDC, &whole, frame);
        DeleteObject(frame);
        RECT inside{left + 1, top + 1, left + side - 1, top + side - 1};
        HBRUSH fill = CreateSolidBrush(toColorRef(*colour));
        FillRect(item->hDC, &inside, fill);
        DeleteObject(fill);
        return TRUE;
    }
    case WM_CONTEXTMENU: {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (lParam == -1) { // from the keyboard: under the label's middle
            RECT r;
            GetWindowRect(label_, &r);
            at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        }
        showMenu(at);
        return 0;
    }
    // The code is the label's accessible name.
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const wchar_t*>(lParam);
        const bool changed = windowText(label_) != (text ? text : L"");
        const LRESULT result = DefSubclassProc(label_, message, wParam, lParam);
        if (changed) {
            setSelected(false);
            announceNameChange(label_);
            describe();
        }
        return result;
    }
    case WM_GETOBJECT:
        if (const LRESULT object = answerGetObject(label_, wParam, lParam, labelTexts()))
            return object;
        break;
    }
    return DefSubclassProc(label_, message, wParam, lParam);
}

} // namespace varnel::win32
