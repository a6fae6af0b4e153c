#pragma once

#include "Channel.h"
#include "ColourForm.h"
#include "CommandLine.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QApplication;

namespace varnel::qt {

class ClipboardServer;

// What the environment tells Qt about where to open windows.
struct DisplayEnvironment {
    std::optional<std::string> qpaPlatform;    // QT_QPA_PLATFORM
    std::optional<std::string> waylandDisplay; // WAYLAND_DISPLAY
    std::optional<std::string> display;        // DISPLAY
    std::string sessionType;                   // XDG_SESSION_TYPE
    static DisplayEnvironment current();
};

// The platform plugins Qt tries for this environment, in its order; the
// first that opens wins, and when none does Qt aborts the program. Empty
// when QT_QPA_PLATFORM lists only separators.
std::vector<std::string> platformsToTry(const DisplayEnvironment& environment);

// Why a platform would or would not open now.
enum class PlatformState {
    Opens,       // platforms with no display to probe (offscreen, minimal) too
    NoPlugin,    // this Qt has no plugin by that name
    NoDisplay,   // its display refused or is not there
    DisplayMute, // its display took the connection and then said nothing
};
using PlatformOpens = std::function<PlatformState(const std::string& platform)>;
PlatformState platformOpens(const std::string& platform);

// The platform names this Qt's plugins answer to, in lower case and sorted.
std::vector<std::string> availablePlatforms();

// The line to print when no platform in that list opens, naming the
// displays tried and what to do; nothing when one opens.
std::optional<std::string> displayProblem(const DisplayEnvironment& environment, const PlatformOpens& opens);

// A standard descriptor (0, 1, 2) its starter left closed would be the
// first number the next open() hands out, the display's connection among
// them, and what is meant for stdout or stderr would go into it. Each
// closed one is taken by /dev/null, and stays closed to reading or writing
// as it was. The first thing main() does, before anything opens a file.
void takeClosedStandardDescriptors();

// --help and --version answer and exit, 0 when their text was written and 1
// when it could not be; an argument not understood, one line and the usage
// on stderr, status 2; a plain argument that is no colour, one line, 2;
// --recent and --palette print the kept colours, 0, or one line when the
// store cannot be read, 1, with no display needed. Then, when what is known
// without asking anything says no platform can open (none named in
// QT_QPA_PLATFORM, no DISPLAY, no place for a Wayland socket), one line and
// status 1 before Qt is asked; the displays themselves are Qt's to open
// (ApplicationWatch). An exit status means: do not start.
std::optional<int> exitBeforeStart(int argc, char* argv[]);

// Watches the making of Qt's application object, from its constructor to
// opened(). Qt opens the display itself, with no connection of ours before
// its own: when it finds none to open, the line displayProblem gives goes
// to stderr and the program exits with status 1 instead of Qt's abort; when
// it is still not done after kQtGrace, the displays are probed, and one
// that does not answer in 5 s ends the program the same way. Qt's messages
// meanwhile are held, and go out as they would have once it is done.
class ApplicationWatch {
  public:
    static constexpr std::chrono::seconds kQtGrace{1};
    ApplicationWatch();
    ~ApplicationWatch();
    ApplicationWatch(const ApplicationWatch&) = delete;
    ApplicationWatch& operator=(const ApplicationWatch&) = delete;
    void opened();
    struct State;

  private:
    std::shared_ptr<State> state_;
};

// The arguments Qt's application object is made with: the program's name,
// and the platform theme it is to take. The window pins its own style and
// palette, so a desktop's theme plugin (GTK's under GNOME) would be loaded
// for work thrown away: Qt takes the theme built into it for the desktop
// (GNOME's icons and button order), or the one QT_QPA_PLATFORMTHEME names,
// and never falls back on the desktop's plugin. Call before the
// application object is made; it must outlive that object.
class QtArguments {
  public:
    explicit QtArguments(int argc, char* argv[]);
    int& argc() { return argc_; }
    char** argv() { return argv_.data(); }

  private:
    std::string theme_;
    std::vector<char*> argv_;
    int argc_ = 0;
};

// What the command line asks for: a colour to open the window with, or a
// pick with no window.
CommandLine readCommandLine(int argc, char* argv[]);

// --pick: the picker alone, and the colour picked on stdout in that form;
// the status: 0 picked, 1 cancelled (nothing printed), 3 when nothing can
// be picked here (one line on stderr), kPickNotWritten when the colour
// picked cannot be written (one line on stderr): a script must not take
// that for a cancel. With `copy` (--copy) the colour goes on the clipboard
// too, without the line break, whether or not stdout took it: on X11 by
// the serving part, and where it cannot be, kCopyNotHere or kCopyNotTaken
// with the core's line on stderr, unless stdout failed first.
constexpr int kPickNotWritten = 4;
int pickToStandardOutput(ColourForm format, ClipboardServer* copy = nullptr);

// What every run sets on the application before the window exists: its
// icon, its desktop entry's id and the user's language.
void prepareApplication(QApplication& application);

} // namespace varnel::qt
