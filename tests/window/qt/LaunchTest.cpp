// Which displays the start-up tries before Qt does, the one line it prints
// when none opens, and how both programs read their command line.
#include "Launch.h"
#include "CommandLine.h"

#include <QtTest>

#include <algorithm>
#include <set>

using varnel::qt::DisplayEnvironment;

namespace {

std::optional<std::string> fromCell(const QString& cell)
{
    if (cell == QLatin1String("-"))
        return std::nullopt;
    return cell.toStdString();
}

DisplayEnvironment environmentOf(const QString& qpa, const QString& wayland, const QString& x11,
                                 const QString& session)
{
    return {fromCell(qpa), fromCell(wayland), fromCell(x11), session.toStdString()};
}

} // namespace

class LaunchTest : public QObject {
    Q_OBJECT

  private slots:
    void platforms_data();
    void platforms();
    void problem_data();
    void problem();
    void noPlugin();
    void knownPlatforms();
    void commandLine_data();
    void commandLine();
    void colourOnTheCommandLine_data();
    void colourOnTheCommandLine();
    void noColourIsOneShortLine();
    void argumentShownOnOneLine_data();
    void argumentShownOnOneLine();
    void pickFormats_data();
    void pickFormats();
};

// "-" is a variable that is not set.
void LaunchTest::platforms_data()
{
    QTest::addColumn<QString>("qpa");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QString>("session");
    QTest::addColumn<QStringList>("platforms");

    QTest::newRow("x only") << "-"
                            << "-"
                            << ":0"
                            << "" << QStringList{"xcb"};
    QTest::newRow("wayland only") << "-"
                                  << "wayland-1"
                                  << "-"
                                  << "" << QStringList{"wayland", "xcb"};
    QTest::newRow("wayland before x") << "-"
                                      << "wayland-1"
                                      << ":0"
                                      << "" << QStringList{"wayland", "xcb"};
    QTest::newRow("a wayland session without its variable") << "-"
                                                            << "-"
                                                            << ":0"
                                                            << "wayland" << QStringList{"wayland", "xcb"};
    QTest::newRow("an x11 session") << "-"
                                    << "-"
                                    << ":0"
                                    << "x11" << QStringList{"xcb"};
    QTest::newRow("nothing set still tries x") << "-"
                                               << "-"
                                               << "-"
                                               << "" << QStringList{"xcb"};
    QTest::newRow("chosen platform wins") << "offscreen"
                                          << "wayland-1"
                                          << ":0"
                                          << "" << QStringList{"offscreen"};
    QTest::newRow("chosen list in its order") << "xcb;wayland-egl:option"
                                              << "-"
                                              << "-"
                                              << "" << QStringList{"xcb", "wayland-egl:option"};
    QTest::newRow("empty choice is no choice") << ""
                                               << "-"
                                               << ":0"
                                               << "" << QStringList{"xcb"};
}

void LaunchTest::platforms()
{
    QFETCH(QString, qpa);
    QFETCH(QString, wayland);
    QFETCH(QString, x11);
    QFETCH(QString, session);
    QFETCH(QStringList, platforms);
    QStringList actual;
    for (const std::string& platform : varnel::qt::platformsToTry(environmentOf(qpa, wayland, x11, session)))
        actual << QString::fromStdString(platform);
    QCOMPARE(actual, platforms);
}

void LaunchTest::problem_data()
{
    QTest::addColumn<QString>("qpa");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QStringList>("opening");
    QTest::addColumn<QString>("line");

    const QString advice =
        QStringLiteral("; run it in a desktop session, or set WAYLAND_DISPLAY or DISPLAY to a running one");
    QTest::newRow("x opens") << "-"
                             << "-"
                             << ":0" << QStringList{"xcb"} << "";
    QTest::newRow("x server gone") << "-"
                                   << "-"
                                   << ":99" << QStringList{}
                                   << "varnel: cannot open the X display \":99\"" + advice;
    QTest::newRow("no variable at all")
        << "-"
        << "-"
        << "-" << QStringList{} << "varnel: cannot open an X display (DISPLAY is not set)" + advice;
    QTest::newRow("wayland gone, x opens") << "-"
                                           << "wayland-1"
                                           << ":0" << QStringList{"xcb"} << "";
    QTest::newRow("x gone, wayland opens") << "-"
                                           << "wayland-1"
                                           << ":0" << QStringList{"wayland"} << "";
    QTest::newRow("both gone")
        << "-"
        << "wayland-1"
        << ":5" << QStringList{}
        << "varnel: cannot open the Wayland display \"wayland-1\" nor the X display \":5\"" + advice;
    QTest::newRow("chosen wayland gone, x not tried")
        << "wayland"
        << "wayland-2"
        << ":0" << QStringList{"xcb"} << "varnel: cannot open the Wayland display \"wayland-2\"" + advice;
    QTest::newRow("wayland's default socket")
        << "wayland"
        << "-"
        << "-" << QStringList{} << "varnel: cannot open the Wayland display \"wayland-0\"" + advice;
    QTest::newRow("offscreen needs no display") << "offscreen"
                                                << "-"
                                                << "-" << QStringList{"offscreen"} << "";
    QTest::newRow("separators only")
        << ";;"
        << "-"
        << ":0" << QStringList{"xcb"}
        << "varnel: QT_QPA_PLATFORM \";;\" names no platform; name one, such as xcb "
           "or wayland, or leave it unset";
    QTest::newRow("no plugin, then one that opens")
        << "bogus;offscreen"
        << "-"
        << "-" << QStringList{"bogus=no plugin", "offscreen"} << "";
    QTest::newRow("an x server that never answers")
        << "-"
        << "-"
        << ":7" << QStringList{"xcb=mute"}
        << "varnel: cannot open the X display \":7\" (it took the connection but did not answer in 5 s)" +
               advice;
}

void LaunchTest::problem()
{
    QFETCH(QString, qpa);
    QFETCH(QString, wayland);
    QFETCH(QString, x11);
    QFETCH(QStringList, opening);
    QFETCH(QString, line);
    // "name" opens, "name=no plugin" and "name=mute" fail so; any other
    // display is not there.
    std::set<std::string> asked;
    const auto opens = [&](const std::string& platform) {
        asked.insert(platform);
        const QString name = QString::fromStdString(platform);
        if (opening.contains(name))
            return varnel::qt::PlatformState::Opens;
        if (opening.contains(name + QStringLiteral("=no plugin")))
            return varnel::qt::PlatformState::NoPlugin;
        if (opening.contains(name + QStringLiteral("=mute")))
            return varnel::qt::PlatformState::DisplayMute;
        return varnel::qt::PlatformState::NoDisplay;
    };
    const auto problem = varnel::qt::displayProblem(environmentOf(qpa, wayland, x11, ""), opens);
    QCOMPARE(QString::fromStdString(problem.value_or("")), line);
    // Probed at all only when the list names a platform.
    QCOMPARE(asked.empty(), varnel::qt::platformsToTry(environmentOf(qpa, wayland, x11, "")).empty());
}

// The line for a platform without a plugin lists the ones this Qt has, so it
// is checked against this machine's list.
void LaunchTest::noPlugin()
{
    const auto problem = varnel::qt::displayProblem(
        environmentOf(QStringLiteral("bogus:arg"), QStringLiteral("-"), QStringLiteral(":0"), QString()),
        varnel::qt::platformOpens);
    QVERIFY(problem);
    QString available;
    for (const std::string& name : varnel::qt::availablePlatforms())
        available += (available.isEmpty() ? "" : ", ") + QString::fromStdString(name);
    QCOMPARE(
        QString::fromStdString(*problem),
        "varnel: cannot open the platform \"bogus\", which this Qt has no plugin for; set QT_QPA_PLATFORM to "
        "one it has (" +
            available + ") or leave it unset");
}

// The plugins the tests run on are found by their keys, in any case.
void LaunchTest::knownPlatforms()
{
    const std::vector<std::string> available = varnel::qt::availablePlatforms();
    for (const char* name : {"offscreen", "xcb", "minimal"})
        QVERIFY2(std::find(available.begin(), available.end(), name) != available.end(), name);
    QCOMPARE(varnel::qt::platformOpens("OffScreen"), varnel::qt::PlatformState::Opens);
    QCOMPARE(varnel::qt::platformOpens("offscreen:size=10x10"), varnel::qt::PlatformState::Opens);
    QCOMPARE(varnel::qt::platformOpens("xcb-like"), varnel::qt::PlatformState::NoPlugin);
}

namespace {

varnel::CommandLine read(const QStringList& arguments)
{
    std::vector<std::string> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    return varnel::ReadCommandLine(texts);
}

} // namespace

void LaunchTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("unknown");
    using varnel::CommandLine;
    QTest::newRow("nothing") << QStringList{} << int(CommandLine::Start) << "";
    QTest::newRow("help") << QStringList{"--help"} << int(CommandLine::Help) << "";
    QTest::newRow("version") << QStringList{"--version"} << int(CommandLine::Version) << "";
    QTest::newRow("help first") << QStringList{"--help", "--bogus"} << int(CommandLine::Help) << "";
    QTest::newRow("unknown first") << QStringList{"--bogus", "--help"} << int(CommandLine::Unknown)
                                   << "--bogus";
    QTest::newRow("qt's own option") << QStringList{"-platform", "offscreen"} << int(CommandLine::Unknown)
                                     << "-platform";
    QTest::newRow("a single dash") << QStringList{"-"} << int(CommandLine::Unknown) << "-";
    QTest::newRow("an empty argument") << QStringList{""} << int(CommandLine::Unknown) << "";
    QTest::newRow("help spelled otherwise") << QStringList{"--HELP"} << int(CommandLine::Unknown) << "--HELP";
    QTest::newRow("a colour") << QStringList{"ff8000"} << int(CommandLine::Start) << "";
    QTest::newRow("a CSS colour") << QStringList{"hsl(24 100% 50%)"} << int(CommandLine::Start) << "";
    QTest::newRow("no colour") << QStringList{"not-a-colour"} << int(CommandLine::NotAColour)
                               << "not-a-colour";
    QTest::newRow("a colour not opaque")
        << QStringList{"transparent"} << int(CommandLine::NotAColour) << "transparent";
    QTest::newRow("a colour in full-width letters")
        << QStringList{QStringLiteral("ｒｅｄ")} << int(CommandLine::NotAColour) << QStringLiteral("ｒｅｄ");
    QTest::newRow("two colours") << QStringList{"red", "blue"} << int(CommandLine::Unknown) << "blue";
    QTest::newRow("help after a colour") << QStringList{"red", "--help"} << int(CommandLine::Help) << "";
    QTest::newRow("no colour before help")
        << QStringList{"redd", "--help"} << int(CommandLine::NotAColour) << "redd";
    QTest::newRow("a pick") << QStringList{"--pick"} << int(CommandLine::Pick) << "";
    QTest::newRow("a pick in a form")
        << QStringList{"--format=oklch", "--pick"} << int(CommandLine::Pick) << "";
    QTest::newRow("a form not known")
        << QStringList{"--pick", "--format=cmyk"} << int(CommandLine::Unknown) << "--format=cmyk";
    QTest::newRow("a form without a pick")
        << QStringList{"--format=hex"} << int(CommandLine::Unknown) << "--format=hex";
    QTest::newRow("two picks") << QStringList{"--pick", "--pick"} << int(CommandLine::Unknown) << "--pick";
    QTest::newRow("a pick and a colour")
        << QStringList{"--pick", "red"} << int(CommandLine::Unknown) << "--pick";
}

void LaunchTest::pickFormats_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");
    QTest::newRow("code unless told") << QStringList{"--pick"} << "FF8000";
    QTest::newRow("code") << QStringList{"--pick", "--format=code"} << "FF8000";
    QTest::newRow("hex") << QStringList{"--pick", "--format=hex"} << "#FF8000";
    QTest::newRow("rgb") << QStringList{"--format=rgb", "--pick"} << "rgb(255, 128, 0)";
    QTest::newRow("hsl") << QStringList{"--pick", "--format=hsl"} << "hsl(30 100% 50%)";
    QTest::newRow("oklch") << QStringList{"--pick", "--format=oklch"} << "oklch(73.2% 0.186 53)";
}

void LaunchTest::pickFormats()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    const varnel::CommandLine command = read(arguments);
    QCOMPARE(int(command.request), int(varnel::CommandLine::Pick));
    QCOMPARE(QString::fromStdString(varnel::FormatPicked({255, 128, 0}, command.format)), printed);
}

void LaunchTest::colourOnTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("code");
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("a code") << QStringList{"ff8000"} << "FF8000";
    QTest::newRow("hsl") << QStringList{"hsl(24 100% 50%)"} << "FF6600";
    QTest::newRow("a name") << QStringList{"RebeccaPurple"} << "663399";
}

void LaunchTest::colourOnTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, code);
    const std::optional<varnel::Colour> colour = read(arguments).colour;
    QCOMPARE(colour ? QString::fromStdString(varnel::FormatCssHex(*colour)).mid(1) : QString(), code);
}

// One short line whatever the argument holds: a line break or a megabyte
// would make more of it.
void LaunchTest::noColourIsOneShortLine()
{
    const std::string line = varnel::NotAColourLine("a\nb\r" + std::string(1 << 20, 'x'));
    QVERIFY(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos);
    QVERIFY2(line.size() < 200, line.c_str());
    QCOMPARE(varnel::NotAColourLine("redd"),
             std::string("varnel: \"redd\" is not a colour (try FF8000, #ff8000 or \"hsl(30 100% 50%)\")"));
}

namespace {

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

} // namespace

// What both lines show of the argument: what the terminal would take as a
// line break or a command shows as '?', and past 60 characters it is cut.
void LaunchTest::argumentShownOnOneLine_data()
{
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("shown");
    const auto row = [](const char* name, const std::string& argument, const std::string& shown) {
        QTest::newRow(name) << QByteArray::fromStdString(argument) << QByteArray::fromStdString(shown);
    };
    row("a line break", "--bogus\nsecond line", "--bogus?second line");
    row("a carriage return and a tab", "--a\rb\tc", "--a?b?c");
    row("a terminal's title escape", "--\x1b]0;title\x07", "--?]0;title?");
    row("delete", "--\x7f", "--?");
    row("C1's CSI, in UTF-8",
        "--\xc2\x9b"
        "31m",
        "--?31m");
    row("C1's CSI as one byte, no UTF-8",
        "--\x9b"
        "31m",
        "--?31m");
    row("an overlong slash", "--\xc0\xaf", "--??");
    row("a surrogate", "--\xed\xa0\x80", "--???");
    row("a sequence cut short", "--\xe2\x82", "--??");
    row("other scripts stay", "--\xef\xbd\x92\xc3\xa9\xf0\x9f\x8e\xa8",
        "--\xef\xbd\x92\xc3\xa9\xf0\x9f\x8e\xa8");
    row("a 130,000-character option", "--" + std::string(129998, 'x'), "--" + std::string(58, 'x') + "...");
    row("fifty-nine characters whole", "--" + std::string(57, 'x'), "--" + std::string(57, 'x'));
    row("sixty characters whole", "--" + std::string(58, 'x'), "--" + std::string(58, 'x'));
    row("sixty-one characters cut after sixty", "--" + std::string(59, 'x'),
        "--" + std::string(58, 'x') + "...");
    row("sixty characters of three bytes whole", "--" + repeated("\xe2\x82\xac", 58),
        "--" + repeated("\xe2\x82\xac", 58));
    row("cut after sixty characters, not inside one", "--" + repeated("\xe2\x82\xac", 70),
        "--" + repeated("\xe2\x82\xac", 58) + "...");
}

void LaunchTest::argumentShownOnOneLine()
{
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(varnel::UnknownArgumentLine(argument.toStdString())),
             "varnel: unknown option \"" + shown + '"');
    QCOMPARE(QByteArray::fromStdString(varnel::NotAColourLine(argument.toStdString())),
             "varnel: \"" + shown + "\" is not a colour (try FF8000, #ff8000 or \"hsl(30 100% 50%)\")");
}

void LaunchTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, request);
    QFETCH(QString, unknown);
    const varnel::CommandLine command = read(arguments);
    QCOMPARE(int(command.request), request);
    QCOMPARE(QString::fromStdString(command.unknown), unknown);
}

QTEST_GUILESS_MAIN(LaunchTest)
#include "LaunchTest.moc"
