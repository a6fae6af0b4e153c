#include "ColourStore.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace varnel::qt {

namespace {

constexpr const char* kStoreName = "colours.txt";
// Only the lock's holder writes it, so one name serves every window, and a
// write cut short by a crash is written over by the next one.
constexpr const char* kTemporaryName = "colours.txt.new";
constexpr const char* kLockName = "colours.lock";
// Long enough for another window's write on a busy disk, short enough that
// the window never seems stuck; the colours stay in memory when it passes.
constexpr auto kLockPatience = std::chrono::seconds(2);

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    void reset(int fd)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // The close of a written file can report what its writes did not.
    bool close()
    {
        int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string ErrorText(int error)
{
    return std::strerror(error);
}

bool MakeFolders(const std::string& folder, int& error)
{
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = errno;
            return false;
        }
        if (slash == std::string::npos)
            return true;
    }
}

// Nothing of the store when it does not exist; a store over kLargestStore is
// refused before its bytes are read.
struct StoreBytes {
    bool exists = false;
    bool tooLarge = false;
    int error = 0;
    std::string bytes;
};

StoreBytes ReadStoreBytes(const std::string& path)
{
    StoreBytes result;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0) {
        if (errno != ENOENT)
            result.error = errno;
        return result;
    }
    result.exists = true;
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        result.error = errno;
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.error = EINVAL;
        return result;
    }
    if (static_cast<unsigned long long>(status.st_size) > kLargestStore) {
        result.tooLarge = true;
        return result;
    }
    // One byte past the bound, so a file that grew since fstat is still
    // caught by the reader's own bound.
    result.bytes.resize(kLargestStore + 1);
    std::size_t length = 0;
    while (length < result.bytes.size()) {
        ssize_t got = ::read(fd.get(), result.bytes.data() + length, result.bytes.size() - length);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result.error = errno;
            return result;
        }
        if (got == 0)
            break;
        length += static_cast<std::size_t>(got);
    }
    result.bytes.resize(length);
    return result;
}

// A name no earlier kept-aside file has: link fails rather than replace one.
std::optional<std::string> SetAside(const std::string& folder, int& error)
{
    std::string store = folder + "/" + kStoreName;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    for (int counter = 1; counter < 1000; ++counter) {
        std::string aside = store + ".unreadable-" + stamp;
        if (counter > 1)
            aside += "-" + std::to_string(counter);
        if (::link(store.c_str(), aside.c_str()) == 0) {
            if (::unlink(store.c_str()) != 0) {
                error = errno;
                ::unlink(aside.c_str());
                return std::nullopt;
            }
            return aside;
        }
        if (errno != EEXIST) {
            error = errno;
            return std::nullopt;
        }
    }
    error = EEXIST;
    return std::nullopt;
}

// What the store holds now. Where it cannot be read whole it is set aside,
// and ok is false only where that failed: then nothing may be written over
// it.
struct Current {
    bool ok = true;
    KeptColours kept;
    std::string message;
    // Where the unreadable store is now: its new name, or its own where it
    // stayed.
    std::string unreadable;
};

Current ReadCurrent(const std::string& folder, bool mayMoveAside)
{
    Current current;
    std::string path = folder + "/" + kStoreName;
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
    int error = 0;
    std::optional<std::string> aside;
    if (mayMoveAside)
        aside = SetAside(folder, error);
    current.unreadable = aside.value_or(path);
    if (!mayMoveAside) {
        // Another window holds the store: the next save, under the lock,
        // moves it aside.
        current.message = "Varnel: the kept colours in " + path + " could not be read: " + why +
                          "; the file is kept aside with the next save.";
    } else if (aside) {
        current.message = "Varnel: the kept colours in " + path + " could not be read: " + why +
                          "; the file is kept as " + *aside + ".";
    } else {
        current.ok = false;
        current.message = "Varnel: the kept colours in " + path + " could not be read: " + why +
                          "; the file is left as it is" +
                          (error != 0 ? " (it could not be moved aside: " + ErrorText(error) + ")" : "") +
                          ", and colours are not saved until it is moved.";
    }
    return current;
}

struct Lock {
    FileDescriptor fd;
    int error = 0;
};

// Bounded: another window holds the lock only for one write.
void TakeLock(Lock& lock, const std::string& folder)
{
    std::string path = folder + "/" + kLockName;
    lock.fd.reset(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (lock.fd.get() < 0) {
        lock.error = errno;
        return;
    }
    auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
    while (::flock(lock.fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            lock.error = errno;
            return;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            lock.error = EWOULDBLOCK;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Whole or not at all: the old store stays until the new one is on the disk.
int ReplaceStore(const std::string& folder, const std::string& bytes)
{
    std::string temporary = folder + "/" + kTemporaryName;
    std::string store = folder + "/" + kStoreName;
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (fd.get() < 0)
        return errno;
    if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close()) {
        int error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), store.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself is on the disk only once the folder is.
    FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() < 0 || ::fsync(folderFd.get()) != 0)
        return errno;
    return 0;
}

std::string NotSaved(const std::string& folder, const std::string& why)
{
    return "Varnel: the kept colours are not saved in " + folder + ": " + why +
           "; they are kept until Varnel closes.";
}

} // namespace

std::string StoreFolder(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
        return std::string(xdgDataHome) + "/varnel";
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.local/share/varnel";
    return {};
}

StoreReading ReadStoreOnly(const std::string& folder)
{
    StoreReading reading;
    if (folder.empty())
        return reading;
    StoreBytes bytes = ReadStoreBytes(folder + "/" + kStoreName);
    if (!bytes.exists)
        return reading;
    if (bytes.error != 0 || bytes.tooLarge) {
        reading.readable = false;
        reading.problem = bytes.tooLarge ? StoreProblem::TooLarge : StoreProblem::None;
        return reading;
    }
    ReadStore read = ReadStoreText(bytes.bytes);
    reading.kept = std::move(read.Kept);
    reading.problem = read.Problem;
    reading.readable = read.Problem == StoreProblem::None;
    return reading;
}

ColourStore::ColourStore(std::string folder) : folder_(std::move(folder)) {}

std::string ColourStore::storePath() const
{
    return folder_ + "/" + kStoreName;
}

StoreOutcome ColourStore::load()
{
    StoreOutcome outcome;
    if (folder_.empty())
        return outcome;
    // Moving a store aside is done under the lock, so that another window's
    // good write is never the file moved; without the lock it is left alone.
    Lock lock;
    struct stat status {};
    bool folderExists = ::stat(folder_.c_str(), &status) == 0;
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
    outcome.unreadable = std::move(current.unreadable);
    return outcome;
}

StoreOutcome ColourStore::save()
{
    if (folder_.empty())
        return {false,
                "Varnel: the kept colours are not saved: neither XDG_DATA_HOME nor HOME names a folder; "
                "they are kept until Varnel closes.",
                {}};
    int error = 0;
    if (!MakeFolders(folder_, error))
        return {false, NotSaved(folder_, ErrorText(error)), {}};
    Lock lock;
    TakeLock(lock, folder_);
    if (lock.error == EWOULDBLOCK)
        return {false, NotSaved(folder_, "another Varnel held the store too long"), {}};
    if (lock.error != 0)
        return {false, NotSaved(folder_, ErrorText(lock.error)), {}};
    Current current = ReadCurrent(folder_, true);
    if (!current.ok)
        return {false, current.message, current.unreadable};
    MergedColours merged = MergeKeptColours(kept, current.kept);
    if (int writeError = ReplaceStore(folder_, WriteStore(merged.Kept)); writeError != 0) {
        std::string message = NotSaved(folder_, ErrorText(writeError));
        if (!current.message.empty())
            message = current.message + "\n" + message;
        return {false, message, current.unreadable};
    }
    kept = std::move(merged.Kept);
    StoreOutcome outcome{true, std::move(current.message), std::move(current.unreadable)};
    if (merged.LeftOut > 0) {
        if (!outcome.message.empty())
            outcome.message += "\n";
        outcome.message += "Varnel: " + std::to_string(merged.LeftOut) +
                           " palette colours were left out: the palette holds at most 10,000.";
    }
    return outcome;
}

} // namespace varnel::qt
