#include "Launch.h"

#include "ClipboardServer.h"
#include "ColourStore.h"
#include "CommandLineTexts.h"
#include "Icon.h"
#include "ScreenPicker.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageLogContext>
#include <QPluginLoader>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace varnel::qt {

namespace {

std::optional<std::string> environmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// "wayland-egl:option" names the plugin wayland-egl; Qt reads the name in
// any case.
std::string pluginOf(const std::string& platform)
{
    std::string name = platform.substr(0, platform.find(':'));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return name;
}

bool isWayland(const std::string& platform)
{
    return pluginOf(platform).starts_with("wayland");
}

bool isX11(const std::string& platform)
{
    return pluginOf(platform) == "xcb";
}

std::string quoted(const std::string& text)
{
    return '"' + text + '"';
}

// --help answers before there is an application to install translators in,
// so it asks the program's own texts directly, in the same language the
// window will speak.
std::string localText(const char* english)
{
    QTranslator texts;
    if (texts.load(QLocale(), QStringLiteral("varnel"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        if (const QString translated = texts.translate(kCommandLineContext, english); !translated.isEmpty())
            return translated.toStdString();
    return english;
}

std::string usage()
{
    return localText(kUsageLine) + "\n" + localText(kQtHelp) + "\n" + localText(kColourHelp) +
           localText(kCopyHelp) + localText(kContrastHelp) + localText(kKeptColoursHelp);
}

// A server that takes the connection and never answers would leave the
// probe, and Qt after it, waiting for ever.
constexpr std::chrono::seconds kDisplayAnswerBound{5};

// Runs a probe that may never return on a thread of its own, so that the
// wait can end; a thread still stuck when it does is left behind, as the
// program then exits.
PlatformState withinBound(bool (*probe)())
{
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> opened = answer->get_future();
    std::thread([answer, probe] { answer->set_value(probe()); }).detach();
    if (opened.wait_for(kDisplayAnswerBound) != std::future_status::ready)
        return PlatformState::DisplayMute;
    return opened.get() ? PlatformState::Opens : PlatformState::NoDisplay;
}

// xcb_connect waits for the server's greeting.
bool x11Answers()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

// Connecting only opens the socket: a round trip shows a compositor there.
bool waylandAnswers()
{
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return false;
    const bool ok = wl_display_roundtrip(display) >= 0;
    wl_display_disconnect(display);
    return ok;
}

// No socket to look for: libwayland would say so on stderr itself, a
// second line.
bool waylandHasNoPlace()
{
    // A socket handed down in WAYLAND_SOCKET can be taken only once, and
    // Qt must be the one to take it.
    if (std::getenv("WAYLAND_SOCKET") != nullptr)
        return false;
    const char* name = std::getenv("WAYLAND_DISPLAY");
    return (name == nullptr || name[0] != '/') && std::getenv("XDG_RUNTIME_DIR") == nullptr;
}

PlatformState waylandOpens()
{
    if (std::getenv("WAYLAND_SOCKET") != nullptr)
        return PlatformState::Opens;
    if (waylandHasNoPlace())
        return PlatformState::NoDisplay;
    return withinBound(waylandAnswers);
}

// What is known of a platform without opening or reading anything.
PlatformState platformSeemsToOpen(const std::string& platform)
{
    if (isWayland(platform) && waylandHasNoPlace())
        return PlatformState::NoDisplay;
    if (isX11(platform) && std::getenv("DISPLAY") == nullptr)
        return PlatformState::NoDisplay;
    return PlatformState::Opens;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The text goes out now: a full disk or a closed pipe must show in the exit
// status, not vanish in a buffer flushed at exit.
bool writeOut(const char* text)
{
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0)
        return true;
    std::fprintf(stderr, "varnel: cannot write to standard output: %s\n", std::strerror(errno));
    return false;
}

std::string storeFolder()
{
    return StoreFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

// --recent and --palette: the store as it is, nothing moved aside, so a
// look from a script never changes what the window will find.
int printKeptColours(const CommandLine& command)
{
    const std::string folder = storeFolder();
    const StoreReading reading = ReadStoreOnly(folder);
    if (!reading.readable) {
        std::fprintf(stderr, "%s\n",
                     UnreadableStoreLine(ColourStore(folder).storePath(), reading.problem).c_str());
        return 1;
    }
    return writeOut(KeptColoursListing(command, reading.kept).c_str()) ? 0 : 1;
}

} // namespace

void takeClosedStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // Opened the other way round: a write to a closed stdout or stderr
        // still fails as it would have, so a colour that went nowhere is
        // not taken for printed. The lower numbers are taken by now, so
        // open() hands out this one.
        const int taken = open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY);
        if (taken > descriptor) {
            dup2(taken, descriptor);
            close(taken);
        }
    }
}

DisplayEnvironment DisplayEnvironment::current()
{
    return {environmentVariable("QT_QPA_PLATFORM"), environmentVariable("WAYLAND_DISPLAY"),
            environmentVariable("DISPLAY"), environmentVariable("XDG_SESSION_TYPE").value_or("")};
}

// Qt's own choice when QT_QPA_PLATFORM is not set: Wayland before X when the
// session looks like Wayland, X when DISPLAY is set, and X as the built-in
// default otherwise.
std::vector<std::string> platformsToTry(const DisplayEnvironment& environment)
{
    if (environment.qpaPlatform && !environment.qpaPlatform->empty()) {
        std::vector<std::string> listed;
        for (const std::string& platform : split(*environment.qpaPlatform, ';'))
            if (!platform.empty())
                listed.push_back(platform);
        return listed;
    }
    std::vector<std::string> platforms;
    if (environment.waylandDisplay || environment.sessionType == "wayland")
        platforms.push_back("wayland");
    platforms.push_back("xcb");
    return platforms;
}

std::vector<std::string> availablePlatforms()
{
    // Where Qt's plugin loader looks: QT_QPA_PLATFORM_PLUGIN_PATH, then
    // "platforms" under each library path (QT_PLUGIN_PATH and Qt's own).
    // Only the plugins' metadata is read; none is loaded.
    QStringList folders;
    if (const char* path = std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << QString::fromLocal8Bit(path);
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    std::set<std::string> names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            if (!meta.value(QStringLiteral("IID"))
                     .toString()
                     .contains(QStringLiteral("QPlatformIntegrationFactory")))
                continue;
            for (const QJsonValue key :
                 meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                names.insert(pluginOf(key.toString().toStdString()));
        }
    }
    return {names.begin(), names.end()};
}

PlatformState platformOpens(const std::string& platform)
{
    static const std::vector<std::string> available = availablePlatforms();
    if (std::find(available.begin(), available.end(), pluginOf(platform)) == available.end())
        return PlatformState::NoPlugin;
    if (isX11(platform))
        return withinBound(x11Answers);
    if (isWayland(platform))
        return waylandOpens();
    return PlatformState::Opens;
}

std::optional<std::string> displayProblem(const DisplayEnvironment& environment, const PlatformOpens& opens)
{
    const std::vector<std::string> platforms = platformsToTry(environment);
    if (platforms.empty())
        return "varnel: QT_QPA_PLATFORM " + quoted(environment.qpaPlatform.value_or("")) +
               " names no platform; name one, such as xcb or wayland, or leave it unset";
    std::vector<std::string> tried;
    bool pluginMissing = false;
    for (const std::string& platform : platforms) {
        const PlatformState state = opens(platform);
        if (state == PlatformState::Opens)
            return std::nullopt;
        if (state == PlatformState::NoPlugin) {
            pluginMissing = true;
            tried.push_back("the platform " + quoted(pluginOf(platform)) +
                            ", which this Qt has no plugin for");
            continue;
        }
        std::string display;
        if (isWayland(platform))
            display = "the Wayland display " + quoted(environment.waylandDisplay.value_or("wayland-0"));
        else if (!environment.display)
            display = "an X display (DISPLAY is not set)";
        else
            display = "the X display " + quoted(*environment.display);
        if (state == PlatformState::DisplayMute)
            display += " (it took the connection but did not answer in " +
                       std::to_string(kDisplayAnswerBound.count()) + " s)";
        tried.push_back(display);
    }
    std::string line = "varnel: cannot open ";
    for (std::size_t i = 0; i < tried.size(); ++i)
        line += (i == 0 ? "" : " nor ") + tried[i];
    if (pluginMissing)
        return line + "; set QT_QPA_PLATFORM to one it has (" + joined(availablePlatforms()) +
               ") or leave it unset";
    return line + "; run it in a desktop session, or set WAYLAND_DISPLAY or DISPLAY to a running one";
}

CommandLine readCommandLine(int argc, char* argv[])
{
    return ReadCommandLine({argv + std::min(argc, 1), argv + argc});
}

namespace {

// The status of putting the text on the clipboard: 0 when it is there.
int copyToClipboard(ClipboardServer& server, const std::string& text)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "%s\n", kCopyNotHereLine);
        return kCopyNotHere;
    }
    if (const std::optional<std::string> why = server.serve(text)) {
        std::fprintf(stderr, "%s\n", CopyNotTakenLine(*why).c_str());
        return kCopyNotTaken;
    }
    return 0;
}

} // namespace

int pickToStandardOutput(ColourForm format, ClipboardServer* copy)
{
    std::unique_ptr<ScreenPicker> picker = ScreenPicker::forThisDesktop();
    if (!picker) {
        std::fprintf(stderr,
                     "varnel: nothing here lets a program pick from the screen (on Wayland the desktop "
                     "portal offers no PickColor)\n");
        return 3;
    }
    // The magnifier is a window, and its going ends nothing: the pick does.
    QApplication::setQuitOnLastWindowClosed(false);
    int status = 1;
    QObject::connect(picker.get(), &ScreenPicker::picked, [&status, format, copy](Colour colour) {
        const std::string text = FormatColour(colour, format);
        status = writeOut((text + "\n").c_str()) ? 0 : kPickNotWritten;
        // A desktop's shortcut leaves stdout closed, or nowhere: the
        // clipboard is what it asked for.
        if (copy != nullptr)
            if (const int copied = copyToClipboard(*copy, text); copied != 0 && status == 0)
                status = copied;
        // A pick taken is a recent colour. The store's say is a line on
        // stderr and no more: the pick has been answered.
        ColourStore store(storeFolder());
        KeepRecent(store.kept, colour);
        if (const StoreOutcome saved = store.save(); !saved.message.empty())
            std::fprintf(stderr, "%s\n", saved.message.c_str());
        QCoreApplication::quit();
    });
    QObject::connect(picker.get(), &ScreenPicker::cancelled, [] { QCoreApplication::quit(); });
    picker->start();
    // A pick that never began was refused, not cancelled.
    if (!picker->picking()) {
        std::fprintf(stderr, "varnel: cannot pick from the screen: another program holds the pointer or the "
                             "keyboard\n");
        return 3;
    }
    QApplication::exec();
    return status;
}

std::optional<int> exitBeforeStart(int argc, char* argv[])
{
    const CommandLine command = readCommandLine(argc, argv);
    switch (command.request) {
    case CommandLine::Help:
        return writeOut(usage().c_str()) ? 0 : 1;
    case CommandLine::Version:
        return writeOut("varnel " VARNEL_VERSION "\n") ? 0 : 1;
    case CommandLine::Unknown:
        std::fprintf(stderr, "%s\n%s", UnknownArgumentLine(command.unknown).c_str(), usage().c_str());
        return 2;
    case CommandLine::NotAColour:
        std::fprintf(stderr, "%s\n", NotAColourLine(command.unknown).c_str());
        return 2;
    case CommandLine::Contrast:
        return writeOut(ContrastListing(command).c_str()) ? 0 : 1;
    case CommandLine::Recent:
    case CommandLine::Palette:
        return printKeptColours(command);
    case CommandLine::Pick:
    case CommandLine::Start:
        break;
    }
    // What is known without asking anything; otherwise the displays are
    // Qt's to open (ApplicationWatch).
    const DisplayEnvironment environment = DisplayEnvironment::current();
    if (displayProblem(environment, platformSeemsToOpen))
        if (const auto problem = displayProblem(environment, platformOpens)) {
            std::fprintf(stderr, "%s\n", problem->c_str());
            return 1;
        }
    return std::nullopt;
}

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

} // namespace

struct ApplicationWatch::State {
    std::mutex mutex;
    std::condition_variable done;
    bool opened = false;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;

    void replay()
    {
        for (const HeldMessage& message : held)
            previous(message.type,
                     QMessageLogContext(message.file.c_str(), message.line, message.function.c_str(),
                                        message.category.c_str()),
                     message.text);
        held.clear();
    }
};

namespace {

// The watch under way; Qt's message handler is a plain function.
std::shared_ptr<ApplicationWatch::State> watching;

[[noreturn]] void exitWith(const std::string& problem)
{
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::shared_ptr<ApplicationWatch::State> state = watching;
    if (!state)
        return;
    if (type == QtFatalMsg) {
        // Qt found no platform that opens, and aborts once this returns.
        // Its lines (the plugin found but not loaded, the list to reinstall)
        // give way to ours, when ours names a display or platform that
        // fails; a failure of Qt's own is left to say itself.
        if (const auto problem = displayProblem(DisplayEnvironment::current(), platformOpens))
            exitWith(*problem);
        const std::lock_guard lock(state->mutex);
        state->replay();
        state->previous(type, context, text);
        return;
    }
    const std::lock_guard lock(state->mutex);
    if (state->opened) {
        state->previous(type, context, text);
        return;
    }
    state->held.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                           context.category ? context.category : "", context.line, text});
}

} // namespace

ApplicationWatch::ApplicationWatch() : state_(std::make_shared<State>())
{
    watching = state_;
    state_->previous = qInstallMessageHandler(holdMessage);
    // A display that takes the connection and never answers leaves Qt
    // waiting for ever. Most starts are done long before kQtGrace, and
    // those probe nothing; a slow one is probed, and ends only when a
    // display does not answer. The thread may outlive the watch: it holds
    // the state, and is left behind when the program exits.
    std::thread([state = state_] {
        {
            std::unique_lock lock(state->mutex);
            if (state->done.wait_for(lock, kQtGrace, [&state] { return state->opened; }))
                return;
        }
        const auto problem = displayProblem(DisplayEnvironment::current(), platformOpens);
        const std::lock_guard lock(state->mutex);
        if (problem && !state->opened)
            exitWith(*problem);
    }).detach();
}

ApplicationWatch::~ApplicationWatch()
{
    opened();
}

void ApplicationWatch::opened()
{
    const std::lock_guard lock(state_->mutex);
    if (state_->opened)
        return;
    state_->opened = true;
    qInstallMessageHandler(state_->previous);
    state_->replay();
    state_->done.notify_all();
}

namespace {

// The desktops whose theme in Qt's list is GTK's plugin, with Qt's own
// GNOME theme after it; as Qt names them.
bool gtkDesktop(const std::string& name)
{
    for (const char* desktop : {"GNOME", "X-CINNAMON", "UNITY", "MATE", "XFCE", "LXDE"})
        if (name == desktop)
            return true;
    return false;
}

// The theme built into Qt for the desktop Qt would see, where it has one.
std::string builtInTheme()
{
    std::string desktops = environmentVariable("XDG_CURRENT_DESKTOP").value_or("");
    if (desktops.empty()) {
        if (!environmentVariable("KDE_FULL_SESSION").value_or("").empty())
            desktops = "KDE";
        else if (!environmentVariable("GNOME_DESKTOP_SESSION_ID").value_or("").empty())
            desktops = "GNOME";
    }
    std::transform(desktops.begin(), desktops.end(), desktops.begin(),
                   [](unsigned char c) { return char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    for (const std::string& name : split(desktops, ':')) {
        if (name == "KDE")
            return "kde";
        if (gtkDesktop(name))
            return "gnome";
    }
    return {};
}

} // namespace

QtArguments::QtArguments(int argc, char* argv[])
{
    // Without the desktop's list Qt tries the theme named, then its generic
    // one.
    QGuiApplication::setDesktopSettingsAware(false);
    if (argc > 0)
        argv_.push_back(argv[0]);
    // One the user names in QT_QPA_PLATFORMTHEME Qt reads itself, and takes
    // whatever it is: GTK's brings its file dialogs, font and icons.
    if (environmentVariable("QT_QPA_PLATFORMTHEME").value_or("").empty()) {
        theme_ = builtInTheme();
        if (!theme_.empty()) {
            static char option[] = "-platformtheme";
            argv_.push_back(option);
            argv_.push_back(theme_.data());
        }
    }
    argc_ = int(argv_.size());
    argv_.push_back(nullptr);
}

void prepareApplication(QApplication& application)
{
    // A desktop's platform theme (GTK's under GNOME, KDE's settings under
    // KDE) brings its own style and palette: the selection, the focus frame
    // and the boxes' frames would change with it. The design is Fusion's.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(programIcon());
    // On Wayland this is the window's app_id: the compositor finds the
    // desktop entry, its name and its icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varnel.Varnel"));
    // Qt's own texts (the boxes' context menu among them), then ours.
    auto* qtTexts = new QTranslator(&application);
    if (qtTexts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    auto* ownTexts = new QTranslator(&application);
    if (ownTexts->load(QLocale(), QStringLiteral("varnel"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(ownTexts);
}

} // namespace varnel::qt
