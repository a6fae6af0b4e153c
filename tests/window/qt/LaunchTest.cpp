// Which displays the start-up tries before Qt does and the one line it
// prints when none opens; the command line's rules are the core's, in
// tests/channel/CommandLineTest.cpp.
#include "Launch.h"

#include <QtTest>

#include <algorithm>
#include <set>

using varnel::qt::DisplayEnvironment;

namespace {

// Checks the choice of display from made-up environments, so the tests neither read nor change the
// real variables. Table cells become a DisplayEnvironment through fromCell and environmentOf: "-"
// gives a variable that is not set, while an empty cell gives one that is set but empty. That goes
// to platformsToTry for the list of platforms, or to displayProblem together with a probe for the
// message. The problem table uses a pretend probe that answers from its row; the last two tests
// ask the real Qt installation.
std::optional<std::string> fromCell(const QString& cell)
{
    if (cell == QLatin1String("-"))
        return std::nullopt;
    return cell.toStdString();
}

DisplayEnvironment environmentOf(const QString& qpa, const QString& wayland, const QString& x11,
                                 const QString& session)
{
    // The braces fill the members in order, and the first three values have the same type, so a
    // swap would not stand out. The session is always a string, and empty means that none is
    // named.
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
    // X stays in the list as a second try even though no X display is named.
    QTest::newRow("wayland only") << "-"
                                  << "wayland-1"
                                  << "-"
                                  << "" << QStringList{"wayland", "xcb"};
    QTest::newRow("wayland before x") << "-"
                                      << "wayland-1"
                                      << ":0"
                                      << "" << QStringList{"wayland", "xcb"};
    // The session's name alone is enough to put Wayland first.
    QTest::newRow("a wayland session without its variable") << "-"
                                                            << "-"
                                                            << ":0"
                                                            << "wayland" << QStringList{"wayland", "xcb"};
    QTest::newRow("an x11 session") << "-"
                                    << "-"
                                    << ":0"
                                    << "x11" << QStringList{"xcb"};
    // With nothing to go by the list still holds one platform, so there is a display to name in
    // the message.
    QTest::newRow("nothing set still tries x") << "-"
                                               << "-"
                                               << "-"
                                               << "" << QStringList{"xcb"};
    QTest::newRow("chosen platform wins") << "offscreen"
                                          << "wayland-1"
                                          << ":0"
                                          << "" << QStringList{"offscreen"};
    // A chosen list is split at ";" and keeps its order; what follows ":" stays with its platform,
    // and nothing is added as a second try.
    QTest::newRow("chosen list in its order") << "xcb;wayland-egl:option"
                                              << "-"
                                              << "-"
                                              << "" << QStringList{"xcb", "wayland-egl:option"};
    // The variable is set here but empty, and must count the same as one that is not set.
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
    // Gathered into the column's type, so that QtTest can compare the lists and point to the first
    // difference.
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

    // The ending shared by the lines about a display that cannot be opened. An empty line in a row
    // means that something opened and there is nothing to print.
    const QString advice =
        QStringLiteral("; run it in a desktop session, or set WAYLAND_DISPLAY or DISPLAY to a running one");
    QTest::newRow("x opens") << "-"
                             << "-"
                             << ":0" << QStringList{"xcb"} << "";
    // With nothing listed as opening, the pretend probe answers NoDisplay to every platform.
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
    // Only when both fail are both named, in the order they were tried.
    QTest::newRow("both gone")
        << "-"
        << "wayland-1"
        << ":5" << QStringList{}
        << "varnel: cannot open the Wayland display \"wayland-1\" nor the X display \":5\"" + advice;
    // X would open here, but a choice of Wayland alone must not fall back to it.
    QTest::newRow("chosen wayland gone, x not tried")
        << "wayland"
        << "wayland-2"
        << ":0" << QStringList{"xcb"} << "varnel: cannot open the Wayland display \"wayland-2\"" + advice;
    // With no variable set the message names wayland-0, the name Wayland clients use by default.
    QTest::newRow("wayland's default socket")
        << "wayland"
        << "-"
        << "-" << QStringList{} << "varnel: cannot open the Wayland display \"wayland-0\"" + advice;
    QTest::newRow("offscreen needs no display") << "offscreen"
                                                << "-"
                                                << "-" << QStringList{"offscreen"} << "";
    // The choice is not empty, yet splitting it leaves no platform. X would open, but it must not
    // be asked.
    QTest::newRow("separators only")
        << ";;"
        << "-"
        << ":0" << QStringList{"xcb"}
        << "varnel: QT_QPA_PLATFORM \";;\" names no platform; name one, such as xcb "
           "or wayland, or leave it unset";
    // A missing plugin does not end the search: the next platform opens, so nothing is printed.
    QTest::newRow("no plugin, then one that opens")
        << "bogus;offscreen"
        << "-"
        << "-" << QStringList{"bogus=no plugin", "offscreen"} << "";
    // The five seconds are only part of the text here; the pretend probe answers at once.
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
    // Stands in for the real probe and notes each platform it is asked about, so the test can also
    // tell whether it was asked at all.
    const auto opens = [&](const std::string& platform) {
        asked.insert(platform);
        const QString name = QString::fromStdString(platform);
        // Whole items are compared, so "xcb=mute" does not count as "xcb" and goes on to its own
        // test below.
        if (opening.contains(name))
            return varnel::qt::PlatformState::Opens;
        if (opening.contains(name + QStringLiteral("=no plugin")))
            return varnel::qt::PlatformState::NoPlugin;
        if (opening.contains(name + QStringLiteral("=mute")))
            return varnel::qt::PlatformState::DisplayMute;
        return varnel::qt::PlatformState::NoDisplay;
    };
    // The session is left empty, so Wayland is tried only when its variable or the choice asks for
    // it.
    const auto problem = varnel::qt::displayProblem(environmentOf(qpa, wayland, x11, ""), opens);
    QCOMPARE(QString::fromStdString(problem.value_or("")), line);
    // Probed at all only when the list names a platform.
    QCOMPARE(asked.empty(), varnel::qt::platformsToTry(environmentOf(qpa, wayland, x11, "")).empty());
}

// The line for a platform without a plugin lists the ones this Qt has, so it
// is checked against this machine's list.
void LaunchTest::noPlugin()
{
    // The part after ":" is passed in to show that the message names "bogus" without it. The X
    // display that is set must not be tried instead.
    const auto problem = varnel::qt::displayProblem(
        environmentOf(QStringLiteral("bogus:arg"), QStringLiteral("-"), QStringLiteral(":0"), QString()),
        varnel::qt::platformOpens);
    QVERIFY(problem);
    QString available;
    // Joined with ", " in the order availablePlatforms gives, which the message has to keep too.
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
    // These plugins have to be installed with the Qt that the tests run on.
    for (const char* name : {"offscreen", "xcb", "minimal"})
        QVERIFY2(std::find(available.begin(), available.end(), name) != available.end(), name);
    // Case is ignored and an argument after ":" is cut off before the lookup, but the rest must
    // match a whole name: "xcb-like" is not taken for xcb.
    QCOMPARE(varnel::qt::platformOpens("OffScreen"), varnel::qt::PlatformState::Opens);
    QCOMPARE(varnel::qt::platformOpens("offscreen:size=10x10"), varnel::qt::PlatformState::Opens);
    QCOMPARE(varnel::qt::platformOpens("xcb-like"), varnel::qt::PlatformState::NoPlugin);
}

// Starts only a core application, so no platform plugin is loaded and the tests run without a
// display.
QTEST_GUILESS_MAIN(LaunchTest)
#include "LaunchTest.moc"
