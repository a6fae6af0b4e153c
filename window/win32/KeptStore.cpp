/*
 * Carries the recent colours and the palette between memory, the store on disk and palette files
 * the user picks. The constructor loads the store; a later change edits store_.kept first and then
 * goes through save(), which writes the store and notes what problemLine() has to show. Export
 * turns the palette into bytes and puts them in place by way of a temporary file. Import reads a
 * bounded number of bytes, parses them and checks that the new colours fit before it adds any.
 * Trouble with the store goes to standard error, trouble with a palette file to a message box.
 */
#include "KeptStore.h"

#include "Design.h"
#include "Launch.h"
#include "PaletteFile.h"
#include "Texts.h"
#include "Win32Design.h"

#include <commdlg.h>

#include <array>
#include <optional>
#include <unordered_set>
#include <utility>

namespace varnel::win32 {

namespace {

namespace design = varnel::design;

// Entry i here, in kFormats and in design::kPaletteFileKinds must stand for the same format, since
// fileFilter() pairs them by position. The asserts compare lengths only, so the order has to be
// kept by hand.
constexpr std::array kFileKindIds{
    textIdOrNone(design::kPaletteFileKinds[0]), textIdOrNone(design::kPaletteFileKinds[1]),
    textIdOrNone(design::kPaletteFileKinds[2]), textIdOrNone(design::kPaletteFileKinds[3])};
static_assert(kFileKindIds.size() == design::kPaletteFileKinds.size());
constexpr std::array kFormats{PaletteFormat::Gpl, PaletteFormat::Ase, PaletteFormat::Css, PaletteFormat::Txt};
static_assert(kFormats.size() == design::kPaletteFileKinds.size(), "a file kind for each format");

// In one pass, by number: a file named "50%2.txt" stays as it is.
std::wstring filled(std::wstring_view pattern, std::wstring_view first, std::wstring_view second = {})
{
    std::wstring text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The bound on i + 1 lets a lone percent sign at the end through as itself. Inserted text
        // is not scanned again: "%1: %2" filled with "a%2" and "x" gives "a%2: x".
        if (pattern[i] == L'%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == L'1' || pattern[i + 1] == L'2')) {
            text += pattern[++i] == L'1' ? first : second;
            continue;
        }
        text += pattern[i];
    }
    return text;
}

#define VARNEL_TEXT(english) textOr(textIdOrNone(english), english)

// What the dialogs offer, in PaletteFormat's order: "GIMP palette (*.gpl)"
// and its pattern, each ended by a zero, and a zero after the last.
std::wstring fileFilter()
{
    std::wstring filter;
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        const std::wstring pattern = L"*" + toWide(std::string(PaletteExtension(kFormats[i])));
        filter += textOr(kFileKindIds[i], design::kPaletteFileKinds[i]) + L" (" + pattern + L")";
        // Added as a single character: the literal L"\0" would count as an empty string and add
        // nothing.
        filter += L'\0';
        filter += pattern;
        filter += L'\0';
    }
    filter += L'\0';
    return filter;
}

std::string systemReason(DWORD error)
{
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the call wants the address of the pointer, cast to a
    // string, and the buffer it returns is released with LocalFree. Inserts are ignored because no
    // arguments are passed for them.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring wide = length > 0 ? std::wstring(text, length) : std::wstring();
    if (text)
        LocalFree(text);
    // System messages end in a line break, which would split the sentence the reason is put into.
    // If nothing is left, the number stands in, as in "error 5".
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' '))
        wide.pop_back();
    return wide.empty() ? "error " + std::to_string(error) : toUtf8(wide);
}

void tell(HWND owner, const std::wstring& text)
{
    MessageBoxW(owner, text.c_str(), wide(design::kTitle), MB_OK | MB_ICONWARNING);
}

std::optional<PaletteFormat> formatOf(const std::wstring& path)
{
    return PaletteFormatFor(toUtf8(path));
}

// Whole or not at all, as the store is written: an old file of that name
// stays until the new one is on the disk. 0 when written.
DWORD writeWhole(const std::wstring& path, const std::string& bytes)
{
    // The temporary file goes into the target's own folder, because the move at the end has no
    // leave to copy and so fails between volumes. A bare "a.gpl" gives the folder ".".
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
    wchar_t temporary[MAX_PATH + 16];
    // GetTempFileNameW takes a folder of at most MAX_PATH - 14 characters, which is 246. Called
    // with 0 it also creates the file, so the failures after this point have to delete it.
    if (folder.size() > MAX_PATH - 14 || !GetTempFileNameW(folder.c_str(), L"vnl", 0, temporary))
        return GetLastError() != 0 ? GetLastError() : ERROR_FILENAME_EXCED_RANGE;
    HANDLE file =
        CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary);
        return error;
    }
    DWORD wrote = 0;
    // Flushed before the move, so that the target's name does not pass to bytes still waiting in
    // the cache.
    bool written = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) &&
                   wrote == bytes.size() && FlushFileBuffers(file);
    // A short write can succeed without setting an error; ERROR_DISK_FULL then keeps the result
    // from being 0, which callers take as written.
    DWORD error = written ? 0 : (GetLastError() != 0 ? GetLastError() : ERROR_DISK_FULL);
    // The handle is closed whatever happened before, since the call comes first in the condition,
    // and an earlier error is kept. It has to be closed before the move because the file was
    // opened without sharing.
    if (!CloseHandle(file) && error == 0)
        error = GetLastError();
    if (error == 0 &&
        !MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != 0)
        DeleteFileW(temporary);
    return error;
}

// The file's bytes, at most one past the palette reader's bound so that it
// refuses a larger file without all of it in memory; or why not.
std::optional<std::string> readBounded(const std::wstring& path, std::string& why)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        why = systemReason(GetLastError());
        return std::nullopt;
    }
    std::string bytes(kLargestPaletteFile + 1, '\0');
    std::size_t length = 0;
    bool ok = true;
    // One read may bring less than was asked, so reading goes on until the buffer is full or a
    // read brings nothing, which is the end of the file.
    while (length < bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + length, static_cast<DWORD>(bytes.size() - length), &got,
                      nullptr)) {
            why = systemReason(GetLastError());
            ok = false;
            break;
        }
        if (got == 0)
            break;
        length += got;
    }
    CloseHandle(file);
    if (!ok)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace

KeptStore::KeptStore(std::wstring folder) : store_(std::move(folder))
{
    const StoreOutcome loaded = store_.load();
    if (!loaded.keptAside.empty())
        unreadable_ = loaded.keptAside;
    else if (!loaded.saved)
        unreadable_ = store_.storePath();
    if (!loaded.message.empty()) {
        // Remembered so that a first save failing with the same message does not repeat it.
        lastTold_ = loaded.message;
        tellOnStandardError(loaded.message);
    }
}

std::wstring KeptStore::problemLine() const
{
    // An unreadable store outranks a failed save, and its line stays because nothing here clears
    // unreadable_. The other line goes away with the next save that succeeds.
    if (!unreadable_.empty())
        return filled(VARNEL_TEXT(design::kStoreUnreadable), unreadable_);
    if (notSaved_)
        return filled(VARNEL_TEXT(design::kStoreNotSaved),
                      store_.folder().empty() ? std::wstring(L"%APPDATA%\\Varnel") : store_.folder());
    return {};
}

void KeptStore::save()
{
    const StoreOutcome saved = store_.save();
    notSaved_ = !saved.saved;
    if (!saved.keptAside.empty())
        unreadable_ = saved.keptAside;
    // A folder that stays read-only would say the same after every colour.
    if (!saved.message.empty() && saved.message != lastTold_) {
        lastTold_ = saved.message;
        tellOnStandardError(saved.message);
    }
}

void KeptStore::keep(Colour colour)
{
    KeepRecent(store_.kept, colour);
    save();
}

void KeptStore::clearRecent()
{
    ClearRecent(store_.kept);
    save();
}

bool KeptStore::addToPalette(Colour colour)
{
    // Only a colour really added costs a write; one already there counts as success without
    // touching the disk.
    switch (AddToPalette(store_.kept, colour)) {
    case PaletteAdding::Added:
        save();
        return true;
    case PaletteAdding::AlreadyThere:
        return true;
    case PaletteAdding::Full:
        break;
    }
    return false;
}

void KeptStore::removeFromPalette(Colour colour)
{
    if (RemoveFromPalette(store_.kept, colour))
        save();
}

void KeptStore::exportPalette(HWND owner)
{
    // The dialog structure holds bare pointers into filter, title and name, so all three must live
    // until the call returns.
    const std::wstring filter = fileFilter();
    const std::wstring title = VARNEL_TEXT(design::kExportTitle);
    // The dialog writes the chosen path here. The leading zero means that no name is proposed.
    std::wstring name(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                   OFN_HIDEREADONLY | OFN_DONTADDTORECENT;
    if (!GetSaveFileNameW(&dialog))
        return;
    // Cuts the buffer at the first zero; otherwise the extension added below would land after
    // thousands of zeros.
    name.resize(wcslen(name.c_str()));
    // A name that asks for no format of ours gets the one chosen in the
    // dialog, and its extension.
    std::optional<PaletteFormat> format = formatOf(name);
    if (!format) {
        // The dialog counts its filters from 1. With the first one chosen, "colours" becomes
        // "colours.gpl"; an index outside 1 to 4 is taken as the first.
        const std::size_t kind =
            dialog.nFilterIndex >= 1 && dialog.nFilterIndex <= kFormats.size() ? dialog.nFilterIndex - 1 : 0;
        format = kFormats[kind];
        name += toWide(std::string(PaletteExtension(*format)));
    }
    const std::string bytes = WritePalette(*format, kept().Palette, design::kPaletteName);
    if (const DWORD error = writeWhole(name, bytes); error != 0)
        tell(owner, filled(VARNEL_TEXT(design::kExportFailed), name, fromUtf8(systemReason(error))));
}

void KeptStore::importPalette(HWND owner)
{
    const std::wstring filter = fileFilter();
    const std::wstring title = VARNEL_TEXT(design::kImportTitle);
    std::wstring name(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                   OFN_DONTADDTORECENT;
    if (!GetOpenFileNameW(&dialog))
        return;
    name.resize(wcslen(name.c_str()));
    const auto failed = [&](const std::wstring& why) {
        tell(owner, filled(VARNEL_TEXT(design::kImportFailed), name, why));
    };
    // Unlike export, import goes by the file's name alone and does not fall back on the chosen
    // filter.
    const std::optional<PaletteFormat> format = formatOf(name);
    if (!format)
        return failed(VARNEL_TEXT(design::kImportUnknownKind));
    std::string why;
    const std::optional<std::string> bytes = readBounded(name, why);
    if (!bytes)
        return failed(fromUtf8(why));
    const PaletteRead read = ReadPalette(*format, *bytes);
    if (!read.error.empty()) {
        // The reader's reasons in the user's language.
        constexpr auto ids = textIds(design::kPaletteProblemTexts);
        std::array<Text, kPaletteProblems> patterns;
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            const std::wstring_view pattern = localText(ids[i]);
            patterns[i] = Text(pattern.begin(), pattern.end());
        }
        // A problem with no entry of its own is told in the reader's words, read.error.
        const Text text = read.problem != PaletteProblem::None ? PaletteProblemText(read, patterns) : Text();
        return failed(read.problem != PaletteProblem::None ? std::wstring(text.begin(), text.end())
                                                           : fromUtf8(read.error));
    }
    // All of the file or none of it: count what is new before adding.
    std::size_t added = 0;
    std::unordered_set<unsigned> seen;
    // The set catches repeats inside the file, keyed by the packed colour: 18, 52, 86 gives
    // 0x123456. With red in the palette and red, blue, blue in the file, added is 1.
    for (const Colour& colour : read.colours)
        if (!PaletteHas(kept(), colour) &&
            seen.insert(static_cast<unsigned>(colour.r << 16 | colour.g << 8 | colour.b)).second)
            ++added;
    // The same message, in the user's language, as Add to Palette gives.
    if (kept().Palette.size() + added > kMostPaletteColours)
        return tell(owner, std::wstring(VARNEL_TEXT(design::kPaletteFull)));
    for (const Colour& colour : read.colours)
        AddToPalette(store_.kept, colour);
    // One write for the whole file, and none where it brought nothing new.
    if (added > 0)
        save();
}

} // namespace varnel::win32
