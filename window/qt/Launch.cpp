#include "Launch.h"

#include "Icon.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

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

// "wayland-egl:option" names the plugin wayland-egl.
std::string pluginOf(const std::string& platform)
{
    return platform.substr(0, platform.find(':'));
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

constexpr const char* kUsage =
    QT_TRANSLATE_NOOP("varnel::qt::Launch", "Usage: varnel [--help | --version]\n"
                                            "Opens the colour mixer's window on the desktop session's display\n"
                                            "(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.\n");

// --help answers before there is an application to install translators in,
// so it asks the program's own texts directly, in the same language the
// window will speak.
std::string localText(const char* context, const char* english)
{
    QTranslator texts;
    if (texts.load(QLocale(), QStringLiteral("varnel"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        if (const QString translated = texts.translate(context, english); !translated.isEmpty())
            return translated.toStdString();
    return english;
}

} // namespace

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

bool platformOpens(const std::string& platform)
{
    if (isX11(platform)) {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const bool opened = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        return opened;
    }
    if (isWayland(platform)) {
        // A socket handed down in WAYLAND_SOCKET can be taken only once, and
        // Qt must be the one to take it.
        if (std::getenv("WAYLAND_SOCKET") != nullptr)
            return true;
        // libwayland would say so on stderr itself, a second line.
        const char* name = std::getenv("WAYLAND_DISPLAY");
        if ((name == nullptr || name[0] != '/') && std::getenv("XDG_RUNTIME_DIR") == nullptr)
            return false;
        wl_display* display = wl_display_connect(nullptr);
        if (display == nullptr)
            return false;
        wl_display_disconnect(display);
        return true;
    }
    return true;
}

std::optional<std::string> displayProblem(const DisplayEnvironment& environment, const PlatformOpens& opens)
{
    std::vector<std::string> tried;
    for (const std::string& platform : platformsToTry(environment)) {
        if (opens(platform))
            return std::nullopt;
        if (isWayland(platform))
            tried.push_back("the Wayland display " +
                            quoted(environment.waylandDisplay.value_or("wayland-0")));
        else if (!environment.display)
            tried.push_back("an X display (DISPLAY is not set)");
        else
            tried.push_back("the X display " + quoted(*environment.display));
    }
    std::string line = "varnel: cannot open ";
    for (std::size_t i = 0; i < tried.size(); ++i)
        line += (i == 0 ? "" : " nor ") + tried[i];
    return line + "; run it in a desktop session, or set WAYLAND_DISPLAY or DISPLAY to a running one";
}

std::optional<int> exitBeforeStart(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << localText("varnel::qt::Launch", kUsage);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "varnel " VARNEL_VERSION "\n";
            return 0;
        }
    }
    if (const auto problem = displayProblem(DisplayEnvironment::current(), platformOpens)) {
        std::cerr << *problem << '\n';
        return 1;
    }
    return std::nullopt;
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
