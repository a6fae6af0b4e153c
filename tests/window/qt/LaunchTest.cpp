// Which displays the start-up tries before Qt does, and the one line it
// prints when none opens.
#include "Launch.h"

#include <QtTest>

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
}

void LaunchTest::problem()
{
    QFETCH(QString, qpa);
    QFETCH(QString, wayland);
    QFETCH(QString, x11);
    QFETCH(QStringList, opening);
    QFETCH(QString, line);
    std::set<std::string> asked;
    const auto opens = [&](const std::string& platform) {
        asked.insert(platform);
        return opening.contains(QString::fromStdString(platform));
    };
    const auto problem = varnel::qt::displayProblem(environmentOf(qpa, wayland, x11, ""), opens);
    QCOMPARE(QString::fromStdString(problem.value_or("")), line);
    QVERIFY(!asked.empty());
}

QTEST_GUILESS_MAIN(LaunchTest)
#include "LaunchTest.moc"
