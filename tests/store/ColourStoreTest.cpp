/*
 * Checks the colour store against real files and real processes, judging it by the bytes left on
 * disk. Each ColourStore test works in a TemporaryDataHome, either through a ColourStore of its
 * own or through driver processes that StartDriver points at that folder. A started driver has to
 * go through EndDriver, which drains its pipe, reaps it and closes the descriptor. A code the
 * driver printed stands for a save that had returned, so the printed codes are compared with the
 * palette ReadStoreText finds in the file.
 */
#include "ColourStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <random>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program; StartDriver walks the list to build the driver's
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using varnel::Colour;
using varnel::qt::ColourStore;

// A data home of the test's own, removed with all it holds.
class TemporaryDataHome {
  public:
    // In memory where the machine has it: the promises are about a process
    // killed, not a machine losing power, and thousands of fsyncs on the
    // disk stalled the other tests of a busy run (a Wine window took over a
    // minute to open beside them).
    static fs::path base()
    {
        // With an error code, a missing /dev/shm comes out as false instead of an exception, and
        // the fallback is taken.
        std::error_code ignored;
        if (fs::is_directory("/dev/shm", ignored) && ::access("/dev/shm", W_OK) == 0)
            return "/dev/shm";
        return fs::temp_directory_path();
    }

    TemporaryDataHome()
    {
        // mkdtemp writes the chosen name over the X's in place, so the pattern has to be a
        // writable string.
        std::string pattern = (base() / "varnel-store-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp: " + std::string(std::strerror(errno)));
        path_ = pattern;
    }
    ~TemporaryDataHome()
    {
        std::error_code ignored;
        // remove_all cannot delete entries from a folder without its write bit, such as the one
        // left at 0500 when the read-only check returns early, so every folder gets its owner bits
        // back first.
        for (auto& entry : fs::recursive_directory_iterator(path_, ignored))
            if (entry.is_directory(ignored))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    fs::path folder() const { return path_ / "varnel"; }
    fs::path store() const { return folder() / "colours.txt"; }

  private:
    fs::path path_;
};

// A file that cannot be opened gives an empty string, just as an empty file does; the kill storm
// therefore asks whether the store exists before it reads.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before the caller goes on. Any earlier content is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives an empty list when the folder does not exist, where the iterator would throw. The names
// are sorted because a directory is listed in no fixed order.
std::vector<fs::path> SetAsideFiles(const fs::path& folder)
{
    std::vector<fs::path> found;
    if (!fs::is_directory(folder))
        return found;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("colours.txt.unreadable-"))
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// The shift binds tighter than the mask: 0x336699 gives 0x33, 0x66 and 0x99, that is 51, 102 and
// 153.
Colour Hex(unsigned code)
{
    return {static_cast<int>(code >> 16 & 255), static_cast<int>(code >> 8 & 255),
            static_cast<int>(code & 255)};
}

// Null stands for an unset variable. An unset, empty or relative XDG_DATA_HOME falls back to HOME,
// and when HOME is unset or relative as well the expected folder is the empty string.
TEST(StoreFolder, FollowsTheXdgBaseDirectoryRules)
{
    struct Row {
        const char* name;
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    };
    const Row rows[] = {
        {"XDG_DATA_HOME set", "/data/me", "/home/me", "/data/me/varnel"},
        {"XDG_DATA_HOME unset", nullptr, "/home/me", "/home/me/.local/share/varnel"},
        {"XDG_DATA_HOME empty", "", "/home/me", "/home/me/.local/share/varnel"},
        {"XDG_DATA_HOME relative", "data", "/home/me", "/home/me/.local/share/varnel"},
        {"neither", nullptr, nullptr, ""},
        {"relative HOME", nullptr, "me", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(varnel::qt::StoreFolder(row.xdgDataHome, row.home), row.expected) << row.name;
}

// The driver, with this test's data home, its output on a pipe.
struct Driver {
    // Holds -1 until the driver is started and again once EndDriver has reaped it.
    pid_t pid = -1;
    int output = -1;
    // What was read after the last newline. A line split between two reads waits here for its
    // rest, and one cut off by a kill is never handed out as finished.
    std::string pending;
};

// first and count become the driver's two arguments: 500 and 500 add the colours 500 to 999.
// Throws when the pipe or the process cannot be made.
Driver StartDriver(const fs::path& dataHome, long first, long count)
{
    int pipeFds[2];
    // Both ends close on exec, while the copy made by dup2 stays open. The driver so holds the
    // pipe only as its standard output, and a second driver does not inherit the first one's read
    // end.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    std::vector<std::string> environment;
    // An inherited XDG_DATA_HOME is left out before the test's own is added. With two entries
    // getenv could find the inherited one, and the driver would write into the user's own data
    // folder.
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!std::string_view(*entry).starts_with("XDG_DATA_HOME="))
            environment.emplace_back(*entry);
    environment.push_back("XDG_DATA_HOME=" + dataHome.string());
    std::vector<char*> envp;
    // The pointers are taken only once the list is complete, as a later push_back could move the
    // strings they point into.
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string firstText = std::to_string(first), countText = std::to_string(count);
    char driverPath[] = VARNEL_STORE_DRIVER;
    char* argv[] = {driverPath, firstText.data(), countText.data(), nullptr};
    Driver driver;
    // posix_spawn returns the error number itself and need not set errno.
    int error = ::posix_spawn(&driver.pid, driverPath, &actions, nullptr, argv, envp.data());
    // The parent's write end is closed next, whether or not the start worked. While it stayed
    // open, read would never report the end of the output after the driver had gone.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (error != 0) {
        ::close(pipeFds[0]);
        throw std::runtime_error("cannot start the driver: " + std::string(std::strerror(error)));
    }
    driver.output = pipeFds[0];
    return driver;
}

// Reads what is there within the wait; false at the end of the output.
bool ReadDriver(Driver& driver, std::vector<std::string>& lines, int waitMs)
{
    pollfd ready{driver.output, POLLIN, 0};
    // A timeout and a failed poll both count as "not at the end yet", so the caller has to bound
    // its own loop.
    if (::poll(&ready, 1, waitMs) <= 0)
        return true;
    char buffer[4096];
    ssize_t got = ::read(driver.output, buffer, sizeof buffer);
    if (got <= 0)
        return false;
    driver.pending.append(buffer, static_cast<std::size_t>(got));
    // One read may bring several lines or part of one. With "0001" pending and "F3\n0001" read,
    // "0001F3" is handed out and "0001" stays.
    for (std::size_t end; (end = driver.pending.find('\n')) != std::string::npos;) {
        lines.push_back(driver.pending.substr(0, end));
        driver.pending.erase(0, end + 1);
    }
    return true;
}

// Waits for the driver's end, killing it first where asked, reads what it
// printed before it ended, and closes its pipe. Bounded: a driver that does
// not end on its own within the wait is killed and reported.
struct Ended {
    // The raw value from waitpid, to be taken apart with WIFEXITED and WEXITSTATUS.
    int status = 0;
    bool timedOut = false;
};

Ended EndDriver(Driver& driver, std::vector<std::string>& lines, bool kill, std::chrono::seconds wait)
{
    Ended ended;
    if (kill)
        ::kill(driver.pid, SIGKILL);
    auto giveUp = std::chrono::steady_clock::now() + wait;
    // The output is drained before waitpid, since a driver facing a full pipe would block in write
    // and never end. Lines written before a kill stay in the pipe and are still read here.
    while (ReadDriver(driver, lines, 100)) {
        // Checked between reads, so the limit can be overrun by about one wait of 100 ms. The kill
        // keeps the waitpid below from blocking, and timedOut tells it apart from a kill the
        // caller asked for.
        if (std::chrono::steady_clock::now() >= giveUp) {
            ended.timedOut = true;
            ::kill(driver.pid, SIGKILL);
            break;
        }
    }
    ::waitpid(driver.pid, &ended.status, 0);
    ::close(driver.output);
    driver.pid = -1;
    return ended;
}

// Must give the same form as the driver's printed lines, six capital hex digits, because the two
// are compared as text. Channels of 0 to 255 fill six characters and the closing zero.
std::string HexCode(Colour colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", colour.r, colour.g, colour.b);
    return text;
}

std::set<std::string> PaletteCodes(const varnel::KeptColours& kept)
{
    std::set<std::string> codes;
    for (Colour colour : kept.Palette)
        codes.insert(HexCode(colour));
    return codes;
}

// Every finished add survives a kill at any moment: the store always reads,
// and holds each colour the driver printed.
TEST(ColourStore, KillStormLosesNoFinishedAdd)
{
    TemporaryDataHome home;
    constexpr int kKills = 1000;
    // Below the palette's bound, however many adds the storm lets through.
    constexpr long kColours = 8000;
    // The kills fall anywhere from the driver's start to its twentieth add,
    // however long those take here: a sanitized build starts far slower.
    constexpr long kTimed = 20;
    // Never cleared, so a colour lost by a much later kill is noticed too.
    std::set<std::string> printed;
    long next = 0;
    const auto timedStart = std::chrono::steady_clock::now();
    {
        // This run is left to finish. It measures how long twenty adds take here and leaves a
        // store for the storm to work on.
        Driver timed = StartDriver(home.path(), next, kTimed);
        std::vector<std::string> lines;
        ASSERT_FALSE(EndDriver(timed, lines, false, std::chrono::seconds(60)).timedOut)
            << "the driver did not add " << kTimed << " colours in 60 s";
        printed.insert(lines.begin(), lines.end());
        next = kTimed;
    }
    const auto span =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - timedStart);
    std::mt19937 random(std::random_device{}());
    // The upper end is the measured span but at least 12 ms: a span of 5 ms gives delays of 0 to
    // 12 ms, one of 300 ms gives 0 to 300 ms.
    std::uniform_int_distribution<long> delayUs(0, std::max<long>(12000, span.count()));
    int killsAfterAnAdd = 0;
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(8);
    for (int kill = 0; kill < kKills; ++kill) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp)
            << "the kill storm did not finish in time; " << kill << " kills done";
        Driver driver = StartDriver(home.path(), next, kColours - next);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        std::vector<std::string> lines;
        Ended ended = EndDriver(driver, lines, true, std::chrono::seconds(30));
        ASSERT_FALSE(ended.timedOut) << "the driver's output did not end after kill " << kill;
        if (!lines.empty())
            ++killsAfterAnAdd;
        printed.insert(lines.begin(), lines.end());
        // A colour's code is its index, so the last line tells where to go on: "0001F3" is 499 and
        // the next driver starts at 500. Without a line the same start is tried again.
        next = lines.empty() ? next : std::strtol(lines.back().c_str(), nullptr, 16) + 1;
        // Starting over sends colours already sent, so the storm never uses more than 8000
        // different ones.
        if (next >= kColours)
            next = 0;
        if (!fs::exists(home.store())) {
            ASSERT_TRUE(printed.empty()) << "the store is gone after kill " << kill;
            continue;
        }
        varnel::ReadStore read = varnel::ReadStoreText(ReadBytes(home.store()));
        ASSERT_EQ(read.Problem, varnel::StoreProblem::None)
            << "after kill " << kill << " the store does not read, line " << read.Line;
        std::set<std::string> kept = PaletteCodes(read.Kept);
        // Checked one way only: a kill between a save's return and the driver's write leaves a
        // colour in the store that was never printed, and that is no fault.
        for (const std::string& code : printed)
            ASSERT_TRUE(kept.count(code)) << code << " was added before kill " << kill << " but is not kept";
    }
    ASSERT_TRUE(SetAsideFiles(home.folder()).empty()) << "a good store was set aside";
    // A storm whose kills all came before the first add tests nothing.
    EXPECT_GT(killsAfterAnAdd, kKills / 4) << "too few kills came after an add";
}

// Two windows at once, each adding its own colours: the store ends with both.
TEST(ColourStore, TwoWritersLoseNothing)
{
    TemporaryDataHome home;
    Driver first = StartDriver(home.path(), 0, 500);
    Driver second = StartDriver(home.path(), 500, 500);
    std::vector<std::string> firstLines, secondLines;
    // The second driver is not read meanwhile, but its 500 lines of 7 bytes make 3500, which a
    // Linux pipe normally holds, so it can go on adding.
    Ended firstEnded = EndDriver(first, firstLines, false, std::chrono::seconds(240));
    Ended secondEnded = EndDriver(second, secondLines, false, std::chrono::seconds(60));
    ASSERT_FALSE(firstEnded.timedOut || secondEnded.timedOut) << "a driver did not finish in time";
    ASSERT_TRUE(WIFEXITED(firstEnded.status) && WEXITSTATUS(firstEnded.status) == 0);
    ASSERT_TRUE(WIFEXITED(secondEnded.status) && WEXITSTATUS(secondEnded.status) == 0);
    EXPECT_EQ(firstLines.size(), 500u);
    EXPECT_EQ(secondLines.size(), 500u);
    varnel::ReadStore read = varnel::ReadStoreText(ReadBytes(home.store()));
    ASSERT_EQ(read.Problem, varnel::StoreProblem::None);
    std::set<std::string> kept = PaletteCodes(read.Kept);
    EXPECT_EQ(kept.size(), 1000u);
    // The first and last colour of each driver: 0 and 499, then 500 and 999.
    EXPECT_TRUE(kept.count("000000") && kept.count("0001F3") && kept.count("0001F4") && kept.count("0003E7"));
}

// A store that cannot be read whole is moved aside under a name of its own,
// said once, and the colours that could be read go on.
TEST(ColourStore, UnreadableStoreIsKeptAsideAndReported)
{
    struct Row {
        const char* name;
        std::string bytes;
        // True where the line for 336699 is itself whole, even under a newer version number. The
        // zero byte falls inside that line, so the colour is lost there.
        bool keeps336699;
    };
    // The zero byte row passes a length because a string made from the literal alone would stop at
    // the zero. Its next digits are hex escapes because "\066" would be read as one octal escape.
    const Row rows[] = {
        {"truncated", "varnel-colours 1\npalette 336699\n", true},
        {"empty", "", false},
        {"newer version", "varnel-colours 2\npalette 336699\nend\n", true},
        {"lines after the end", "varnel-colours 1\npalette 336699\nend\nmore\n", true},
        {"a zero byte", std::string("varnel-colours 1\npalette 33\0\x36\x36\x39\x39\nend\n", 38), false},
        {"edited into nonsense", "my colours:\nred, green\n", false},
        {"over 1 MB", std::string(varnel::kLargestStore + 1, 'a'), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryDataHome home;
        WriteBytes(home.store(), row.bytes);
        ColourStore store(home.folder().string());
        varnel::qt::StoreOutcome loaded = store.load();
        std::vector<fs::path> aside = SetAsideFiles(home.folder());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), row.bytes);
        EXPECT_NE(loaded.message.find(home.store().string()), std::string::npos) << loaded.message;
        EXPECT_NE(loaded.message.find(aside[0].string()), std::string::npos) << loaded.message;
        EXPECT_EQ(varnel::PaletteHas(store.kept, Hex(0x336699)), row.keeps336699);

        varnel::AddToPalette(store.kept, Hex(0x000001));
        varnel::qt::StoreOutcome saved = store.save();
        EXPECT_TRUE(saved.saved) << saved.message;
        // load() already reported this fault, so the save that follows must stay silent.
        EXPECT_EQ(saved.message, "") << "told more than once";
        varnel::ReadStore read = varnel::ReadStoreText(ReadBytes(home.store()));
        EXPECT_EQ(read.Problem, varnel::StoreProblem::None);
        EXPECT_TRUE(varnel::PaletteHas(read.Kept, Hex(0x000001)));
        EXPECT_EQ(varnel::PaletteHas(read.Kept, Hex(0x336699)), row.keeps336699);

        // The same fault again, within the same second: a second name, and
        // the first file as it was.
        WriteBytes(home.store(), row.bytes + "again");
        // No load comes first this time: the save itself meets the bad file, and so has to report
        // it. The added "again" tells the second file from the first.
        varnel::qt::StoreOutcome again = store.save();
        EXPECT_TRUE(again.saved) << again.message;
        EXPECT_NE(again.message.find("kept as"), std::string::npos) << again.message;
        std::vector<fs::path> both = SetAsideFiles(home.folder());
        ASSERT_EQ(both.size(), 2u);
        EXPECT_EQ(ReadBytes(aside[0]), row.bytes);
        // The sorted order does not say which file is newer, so the one that is not the first is
        // taken.
        EXPECT_EQ(ReadBytes(both[0] == aside[0] ? both[1] : both[0]), row.bytes + "again");
    }
}

// What the read-only case checks, as a failure text: run by a user the
// folder's mode binds (root's writes pass any mode).
std::string CheckReadOnlyFolder(const fs::path& folder)
{
    // Faults are returned as text rather than raised as test failures, because under root this
    // runs in a forked child, whose failures would not reach the parent's result.
    ColourStore store(folder.string());
    std::string before = ReadBytes(folder / "colours.txt");
    varnel::qt::StoreOutcome loaded = store.load();
    if (!loaded.message.empty())
        return "loading said: " + loaded.message;
    varnel::AddToPalette(store.kept, Hex(0x000001));
    varnel::qt::StoreOutcome saved = store.save();
    if (saved.saved)
        return "a save into a read-only folder said it saved";
    if (saved.message.find("not saved") == std::string::npos)
        return "the message does not say the colours are not saved: " + saved.message;
    if (!varnel::PaletteHas(store.kept, Hex(0x000001)) || !varnel::PaletteHas(store.kept, Hex(0x336699)))
        return "the colours were not kept in memory";
    if (store.kept.Unsaved.PaletteAdded != std::vector<Colour>{Hex(0x000001)})
        return "the unsaved change was lost";
    if (ReadBytes(folder / "colours.txt") != before)
        return "the store changed";
    ::chmod(folder.c_str(), 0700);
    // Nothing is added before this save, so what reaches the file is the change kept from the
    // refused one.
    varnel::qt::StoreOutcome later = store.save();
    if (!later.saved)
        return "once writable, the save failed: " + later.message;
    varnel::ReadStore read = varnel::ReadStoreText(ReadBytes(folder / "colours.txt"));
    if (!varnel::PaletteHas(read.Kept, Hex(0x000001)) || !varnel::PaletteHas(read.Kept, Hex(0x336699)))
        return "the kept change did not reach the store with the next save";
    return "";
}

TEST(ColourStore, ReadOnlyFolderKeepsColoursAndSaysSo)
{
    TemporaryDataHome home;
    // Written before the folder loses its write bit; mode 0500 still lets the owner enter it and
    // read the store.
    WriteBytes(home.store(), "varnel-colours 1\npalette 336699\nend\n");
    ::chmod(home.folder().c_str(), 0500);
    if (::geteuid() != 0) {
        EXPECT_EQ(CheckReadOnlyFolder(home.folder()), "");
        return;
    }
    // As root, the check runs as nobody, who owns the folder.
    constexpr uid_t kNobody = 65534;
    ::chmod(home.path().c_str(), 0755);
    // The check later gives the folder its write bit back, which an ordinary user may do only on a
    // folder of their own, so nobody has to own it.
    for (const fs::path& path : {home.path(), home.folder(), home.store()})
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    int verdict[2];
    ASSERT_EQ(::pipe(verdict), 0);
    // Giving up root cannot be undone, so it happens in a child and the test process keeps its
    // rights.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(verdict[0]);
        // The group goes first: once setuid has dropped root, setgid would be refused.
        std::string failure = ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0
                                  ? std::string("cannot become nobody")
                                  : CheckReadOnlyFolder(home.folder());
        // The prefix tells a check that found nothing from a child that died before it could
        // write.
        failure = "done:" + failure;
        // The child leaves by _exit below instead of returning, which would run home's destructor
        // and delete the folder the parent still uses.
        ssize_t ignored = ::write(verdict[1], failure.data(), failure.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(verdict[1]);
    std::string failure;
    pollfd ready{verdict[0], POLLIN, 0};
    // Reads until the child's end of the pipe closes, waiting at most 60 s for each piece. The
    // kill after the loop lets waitpid return even when the child hangs; the child is not reaped
    // yet, so its pid cannot belong to another process.
    for (char buffer[512]; ::poll(&ready, 1, 60000) > 0;) {
        ssize_t got = ::read(verdict[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        failure.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(verdict[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(failure, "done:");
}

// Another window holding the lock too long: the save gives up, says so, and
// keeps the change for the next save.
TEST(ColourStore, HeldLockNeverBlocks)
{
    TemporaryDataHome home;
    fs::create_directories(home.folder());
    // A flock lock belongs to the opened file, not to the process, so this separate open shuts out
    // the store in the same process as another window would.
    int lock = ::open((home.folder() / "colours.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    ColourStore store(home.folder().string());
    varnel::AddToPalette(store.kept, Hex(0x000001));
    varnel::qt::StoreOutcome saved = store.save();
    EXPECT_FALSE(saved.saved);
    EXPECT_NE(saved.message.find("not saved"), std::string::npos) << saved.message;
    EXPECT_FALSE(fs::exists(home.store()));
    ::close(lock);
    // Closing the only descriptor released the lock. The colour is not added again, so this save
    // must write the one kept from the failed attempt.
    saved = store.save();
    EXPECT_TRUE(saved.saved) << saved.message;
    EXPECT_TRUE(varnel::PaletteHas(varnel::ReadStoreText(ReadBytes(home.store())).Kept, Hex(0x000001)));
}

} // namespace
