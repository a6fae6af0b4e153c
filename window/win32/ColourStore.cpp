#include "ColourStore.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace varnel::win32 {

namespace {

constexpr const wchar_t* kStoreName = L"colours.txt";
// Only the lock's holder writes it, so one name serves every window, and a
// write cut short by a crash is written over by the next one.
constexpr const wchar_t* kTemporaryName = L"colours.txt.new";
constexpr const wchar_t* kLockName = L"colours.lock";
// Long enough for another window's write on a busy disk, short enough that
// the window never seems stuck; the colours stay in memory when it passes.
// In milliseconds, by Windows' own clock: std::chrono's and std::thread's
// would bring libstdc++'s exception support along (14 KB).
constexpr ULONGLONG kLockPatience = 2000;

class Handle {
  public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { close(); }
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void reset(HANDLE handle)
    {
        close();
        handle_ = handle;
    }
    bool close()
    {
        HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        return handle == INVALID_HANDLE_VALUE || CloseHandle(handle);
    }

  private:
    HANDLE handle_;
};

std::string ErrorText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring wide = length > 0 ? std::wstring(text, length) : std::wstring();
    if (text)
        LocalFree(text);
    // One line: the system ends its texts with a line break and a full stop.
    while (!wide.empty() &&
           (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.' || wide.back() == L' '))
        wide.pop_back();
    return wide.empty() ? "error " + std::to_string(error) : toUtf8(wide);
}

bool MakeFolders(const std::wstring& folder, DWORD& error)
{
    // From the first separator after the drive or the share's name.
    std::size_t from = folder.starts_with(L"\\\\") ? folder.find(L'\\', folder.find(L'\\', 2) + 1) : 2;
    for (std::size_t slash = folder.find(L'\\', from + 1);; slash = folder.find(L'\\', slash + 1)) {
        const std::wstring part = folder.substr(0, slash);
        if (!CreateDirectoryW(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            error = GetLastError();
            return false;
        }
        if (slash == std::wstring::npos)
            return true;
    }
}

// Nothing of the store when it does not exist; a store over kLargestStore is
// refused before its bytes are read.
struct StoreBytes {
    bool exists = false;
    bool tooLarge = false;
    DWORD error = 0;
    std::string bytes;
};

StoreBytes ReadStoreBytes(const std::wstring& path)
{
    StoreBytes result;
    // Others may replace it meanwhile: a write renames over it.
    Handle file(CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            result.error = error;
        return result;
    }
    result.exists = true;
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        result.error = ERROR_INVALID_DATA;
        return result;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) {
        result.error = GetLastError();
        return result;
    }
    if (static_cast<unsigned long long>(size.QuadPart) > kLargestStore) {
        result.tooLarge = true;
        return result;
    }
    // One byte past the bound, so a file that grew since is still caught by
    // the reader's own bound.
    result.bytes.resize(kLargestStore + 1);
    std::size_t length = 0;
    while (length < result.bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(file.get(), result.bytes.data() + length,
                      static_cast<DWORD>(result.bytes.size() - length), &got, nullptr)) {
            result.error = GetLastError();
            return result;
        }
        if (got == 0)
            break;
        length += got;
    }
    result.bytes.resize(length);
    return result;
}

// A name no earlier kept-aside file has: a move without
// MOVEFILE_REPLACE_EXISTING fails rather than replace one.
std::optional<std::wstring> SetAside(const std::wstring& folder, DWORD& error)
{
    const std::wstring store = folder + L"\\" + kStoreName;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // YYYYMMDD-hhmmss, by hand: a printf would bring mingw's own (20 KB).
    std::wstring stamp;
    const auto put = [&stamp](unsigned value, std::size_t width) {
        const std::string digits = std::to_string(value);
        stamp.append(width - std::min(width, digits.size()), L'0').append(digits.begin(), digits.end());
    };
    put(now.wYear, 4);
    put(now.wMonth, 2);
    put(now.wDay, 2);
    stamp += L'-';
    put(now.wHour, 2);
    put(now.wMinute, 2);
    put(now.wSecond, 2);
    for (int counter = 1; counter < 1000; ++counter) {
        std::wstring aside = store + L".unreadable-" + stamp;
        if (counter > 1) {
            const std::string digits = std::to_string(counter);
            aside.append(1, L'-').append(digits.begin(), digits.end());
        }
        if (MoveFileExW(store.c_str(), aside.c_str(), MOVEFILE_WRITE_THROUGH))
            return aside;
        error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS)
            return std::nullopt;
    }
    return std::nullopt;
}

// What the store holds now. Where it cannot be read whole it is set aside,
// and ok is false only where that failed: then nothing may be written over
// it.
struct Current {
    bool ok = true;
    KeptColours kept;
    std::string message;
    std::wstring aside;
};

Current ReadCurrent(const std::wstring& folder, bool mayMoveAside)
{
    Current current;
    const std::wstring path = folder + L"\\" + kStoreName;
    StoreBytes bytes = ReadStoreBytes(path);
    if (!bytes.exists)
        return current;
    std::string why;
    if (bytes.error != 0) {
        why = ErrorText(bytes.error);
    } else if (bytes.tooLarge) {
        why = StoreProblemText(StoreProblem::TooLarge);
    } else {
        ReadStore read = ReadStoreText(bytes.bytes);
        current.kept = std::move(read.Kept);
        if (read.Problem == StoreProblem::None)
            return current;
        why = StoreProblemText(read.Problem);
        if (read.Line > 0)
            why += " (line " + std::to_string(read.Line) + ")";
    }
    DWORD error = 0;
    std::optional<std::wstring> aside;
    if (mayMoveAside)
        aside = SetAside(folder, error);
    const std::string start = "Varnel: the kept colours in " + toUtf8(path) + " could not be read: " + why;
    if (!mayMoveAside) {
        // Another window holds the store: the next save, under the lock,
        // moves it aside.
        current.message = start + "; the file is kept aside with the next save.";
    } else if (aside) {
        current.message = start + "; the file is kept as " + toUtf8(*aside) + ".";
        current.aside = *aside;
    } else {
        current.ok = false;
        current.message = start + "; the file is left as it is" +
                          (error != 0 ? " (it could not be moved aside: " + ErrorText(error) + ")" : "") +
                          ", and colours are not saved until it is moved.";
    }
    return current;
}

struct Lock {
    Handle file;
    DWORD error = 0;
    bool timedOut = false;
};

// Bounded: another window holds the lock only for one write. Windows lets
// go of it when the handle closes, or when its process ends however it ends.
void TakeLock(Lock& lock, const std::wstring& folder)
{
    const std::wstring path = folder + L"\\" + kLockName;
    lock.file.reset(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!lock.file.valid()) {
        lock.error = GetLastError();
        return;
    }
    const ULONGLONG giveUp = GetTickCount64() + kLockPatience;
    for (;;) {
        OVERLAPPED whole{};
        if (LockFileEx(lock.file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole))
            return;
        const DWORD error = GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
            lock.error = error;
            return;
        }
        if (GetTickCount64() >= giveUp) {
            lock.timedOut = true;
            lock.error = error;
            return;
        }
        Sleep(5);
    }
}

// Whole or not at all: the old store stays until the new one is on the disk.
DWORD ReplaceStore(const std::wstring& folder, const std::string& bytes)
{
    const std::wstring temporary = folder + L"\\" + kTemporaryName;
    const std::wstring store = folder + L"\\" + kStoreName;
    Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return GetLastError();
    DWORD wrote = 0;
    const bool written =
        WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) &&
        wrote == bytes.size() && FlushFileBuffers(file.get());
    DWORD error = written ? 0 : GetLastError();
    if (!file.close() && error == 0)
        error = GetLastError();
    if (written && error == 0 &&
        MoveFileExW(temporary.c_str(), store.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    if (error == 0)
        error = GetLastError();
    DeleteFileW(temporary.c_str());
    // A short write with no error of its own: the disk is full.
    return error != 0 ? error : ERROR_DISK_FULL;
}

std::string NotSaved(const std::wstring& folder, const std::string& why)
{
    return "Varnel: the kept colours are not saved in " + toUtf8(folder) + ": " + why +
           "; they are kept until Varnel closes.";
}

bool IsAbsolute(const std::wstring& path)
{
    return (path.size() >= 3 && path[1] == L':' && path[2] == L'\\') || path.starts_with(L"\\\\");
}

} // namespace

std::string toUtf8(std::wstring_view text)
{
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring fromUtf8(std::string_view text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

std::wstring StoreFolder()
{
    std::wstring appData(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetEnvironmentVariableW(L"APPDATA", appData.data(), DWORD(appData.size()));
        if (length < appData.size()) {
            appData.resize(length);
            break;
        }
        appData.resize(length);
    }
    if (!IsAbsolute(appData)) {
        appData.clear();
        wchar_t* known = nullptr;
        if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known)) && known)
            appData = known;
        CoTaskMemFree(known);
    }
    if (!IsAbsolute(appData))
        return {};
    while (appData.size() > 3 && appData.back() == L'\\')
        appData.pop_back();
    return appData + L"\\Varnel";
}

ColourStore::ColourStore(std::wstring folder) : folder_(std::move(folder)) {}

std::wstring ColourStore::storePath() const
{
    return folder_ + L"\\" + kStoreName;
}

StoreOutcome ColourStore::load()
{
    StoreOutcome outcome;
    if (folder_.empty())
        return outcome;
    // Moving a store aside is done under the lock, so that another window's
    // good write is never the file moved; without the lock it is left alone.
    Lock lock;
    const DWORD attributes = GetFileAttributesW(folder_.c_str());
    const bool folderExists =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    if (folderExists)
        TakeLock(lock, folder_);
    Current current = ReadCurrent(folder_, folderExists && lock.error == 0);
    kept = std::move(current.kept);
    // The file they came from is no longer the store, so what could be read
    // goes with the next save as this window's own changes.
    if (!current.message.empty()) {
        kept.Unsaved.RecentAdded = kept.Recent;
        kept.Unsaved.PaletteAdded = kept.Palette;
    }
    outcome.saved = current.ok;
    outcome.message = std::move(current.message);
    outcome.keptAside = std::move(current.aside);
    return outcome;
}

StoreOutcome ColourStore::save()
{
    if (folder_.empty())
        return {false,
                "Varnel: the kept colours are not saved: neither APPDATA nor the shell names a folder; they "
                "are kept until Varnel closes.",
                {}};
    DWORD error = 0;
    if (!MakeFolders(folder_, error))
        return {false, NotSaved(folder_, ErrorText(error)), {}};
    Lock lock;
    TakeLock(lock, folder_);
    if (lock.timedOut)
        return {false, NotSaved(folder_, "another Varnel held the store too long"), {}};
    if (lock.error != 0)
        return {false, NotSaved(folder_, ErrorText(lock.error)), {}};
    Current current = ReadCurrent(folder_, true);
    if (!current.ok)
        return {false, current.message, {}};
    MergedColours merged = MergeKeptColours(kept, current.kept);
    if (const DWORD writeError = ReplaceStore(folder_, WriteStore(merged.Kept)); writeError != 0) {
        std::string message = NotSaved(folder_, ErrorText(writeError));
        if (!current.message.empty())
            message = current.message + "\n" + message;
        return {false, message, std::move(current.aside)};
    }
    kept = std::move(merged.Kept);
    StoreOutcome outcome{true, std::move(current.message), std::move(current.aside)};
    if (merged.LeftOut > 0) {
        if (!outcome.message.empty())
            outcome.message += "\n";
        outcome.message += "Varnel: " + std::to_string(merged.LeftOut) +
                           " palette colours were left out: the palette holds at most 10,000.";
    }
    return outcome;
}

StoreListing ReadStoreAsItIs(const std::wstring& path)
{
    StoreListing listing;
    StoreBytes bytes = ReadStoreBytes(path);
    if (!bytes.exists)
        return listing;
    if (bytes.error != 0) {
        listing.readable = false;
        return listing;
    }
    if (bytes.tooLarge) {
        listing.readable = false;
        listing.problem = StoreProblem::TooLarge;
        return listing;
    }
    ReadStore read = ReadStoreText(bytes.bytes);
    listing.readable = read.Problem == StoreProblem::None;
    listing.problem = read.Problem;
    listing.kept = std::move(read.Kept);
    return listing;
}

} // namespace varnel::win32
