// Picking through Debian's desktop portal frontend (xdg-desktop-portal), in
// front of a backend of the test's own that answers as told
// (tests/window/common/desktop_portal.py), on a session bus of the test's
// own (run under tests/window/common/xsession.py --bus, offscreen). Between
// the program and the backend is the frontend's real request object, its
// Close, its version and its answer.
//
// What the frontend never does is left to the stand-in portal of
// PortalPickTest: answering one request twice, answering on a path not named
// after the token, answering before the call's reply, and a Screenshot
// interface without PickColor.
#include "CodeLabel.h"
#include "Form1.h"
#include "LabelMenu.h"
#include "OpenWindow.h"
#include "PortalPicker.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QtTest>

#include <memory>

using varnel::Channel;
using varnel::qt::Form1;
using varnel::qt::PortalPicker;
using varnel::qt::ScreenPicker;

namespace {

// 64, 128 and 192 of 255, as the desktop sends them.
const QString kBlue = QStringLiteral("colour:0.250980392,0.501960784,0.752941176");
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
constexpr int kPatienceMs = 5 * 60 * 1000;

} // namespace

class DesktopPortalPickTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void pickFromTheMenu_data();
    void pickFromTheMenu();
    void pickGivenUp_data();
    void pickGivenUp();

  private:
    bool startPortal(const QStringList& arguments);
    // Waits, up to ten seconds, for the portal's line that starts so, and
    // keeps every line it read on the way.
    bool waitForLine(const QByteArray& start);
    bool saw(const QByteArray& start) const;
    QStringList boxTexts() const
    {
        QStringList texts;
        for (Channel c : varnel::AllChannels)
            texts << window->box(c)->text();
        return texts;
    }

    std::unique_ptr<Form1> window;
    QProcess desktop;
    QList<QByteArray> lines;
};

void DesktopPortalPickTest::init()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run under xsession.py --bus");
    lines.clear();
}

void DesktopPortalPickTest::cleanup()
{
    PortalPicker::setPatience(kPatienceMs);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    window.reset();
    if (desktop.state() != QProcess::NotRunning) {
        // The end of its stdin ends the frontend and the backend; a portal
        // that does not end is killed.
        desktop.closeWriteChannel();
        if (!desktop.waitForFinished(10000)) {
            desktop.kill();
            desktop.waitForFinished();
        }
    }
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kPortal));
}

bool DesktopPortalPickTest::startPortal(const QStringList& arguments)
{
    desktop.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    desktop.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{qEnvironmentVariable("VARNEL_DESKTOP_PORTAL")} + arguments);
    return desktop.waitForStarted() && waitForLine("ready");
}

bool DesktopPortalPickTest::saw(const QByteArray& start) const
{
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const QByteArray& line) { return line.startsWith(start); });
}

bool DesktopPortalPickTest::waitForLine(const QByteArray& start)
{
    QDeadlineTimer deadline(10000);
    while (!saw(start)) {
        // Ended, it says nothing more: what it said is all there is.
        const bool ended = desktop.state() == QProcess::NotRunning && !desktop.canReadLine();
        if (ended || deadline.hasExpired()) {
            qWarning("the portal said no \"%s\" %s; it said: %s", start.constData(),
                     ended ? "before it ended" : "within ten seconds", lines.join(" | ").constData());
            return false;
        }
        while (desktop.canReadLine())
            if (const QByteArray line = desktop.readLine().trimmed(); !line.isEmpty())
                lines << line;
        // The event loop runs meanwhile: the pick and its answer go through it.
        QTest::qWait(10);
    }
    return true;
}

void DesktopPortalPickTest::pickFromTheMenu_data()
{
    QTest::addColumn<QStringList>("portal"); // desktop_portal.py's arguments
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QStringList>("boxes");
    const QStringList unchanged{"255", "128", "0"};
    QTest::newRow("a colour picked") << QStringList{kBlue} << true << QStringList{"64", "128", "192"};
    QTest::newRow("cancelled by the user") << QStringList{"cancel"} << true << unchanged;
    QTest::newRow("the desktop's picker failed") << QStringList{"error"} << true << unchanged;
    QTest::newRow("success with no colour") << QStringList{"empty"} << true << unchanged;
    QTest::newRow("a channel out of range") << QStringList{"colour:1.5,0,0"} << true << unchanged;
    // Debian's frontend offers PickColor at its own version, 2, whatever the
    // backend's: the pick is offered, and fails at once.
    QTest::newRow("a backend of version 1, without PickColor")
        << QStringList{"--version", "1", kBlue} << true << unchanged;
    QTest::newRow("no permission backend: no Screenshot portal")
        << QStringList{"--no-access", kBlue} << false << unchanged;
}

void DesktopPortalPickTest::pickFromTheMenu()
{
    QFETCH(QStringList, portal);
    QFETCH(bool, offered);
    QFETCH(QStringList, boxes);
    QVERIFY(startPortal(portal));
    QVERIFY(openWindow(window));
    for (auto [c, text] : {std::pair{Channel::Red, "255"}, {Channel::Green, "128"}}) {
        window->box(c)->selectAll();
        window->box(c)->insert(QString::fromLatin1(text));
    }

    auto* label = static_cast<varnel::qt::CodeLabel*>(window->label());
    QMenu* menu = label->openMenu(label->mapToGlobal(QPoint(0, 0)));
    QCOMPARE(shownEntries(menu), designedEntries(offered));
    if (!offered)
        return;

    menu->findChild<QAction*>(QStringLiteral("pick-from-screen"))->trigger();
    menu->close();
    // Offscreen the window has no id the desktop could place its picker over.
    QVERIFY(waitForLine("pick 1 parent=-"));
    QVERIFY(waitForLine("answered 1"));
    QTRY_COMPARE(boxTexts(), boxes);
    // Whatever came, nothing more comes later.
    QTest::qWait(100);
    QCOMPARE(boxTexts(), boxes);
    QCOMPARE(window->label()->text(), QStringLiteral("%1%2%3")
                                          .arg(boxes[0].toInt(), 2, 16, QLatin1Char('0'))
                                          .arg(boxes[1].toInt(), 2, 16, QLatin1Char('0'))
                                          .arg(boxes[2].toInt(), 2, 16, QLatin1Char('0'))
                                          .toUpper());
}

// A pick ends when the portal does not answer in time, when the user picks
// again, when the portal leaves the bus, or when the desktop's side of it
// does; the program asks the frontend to close a request it gave up, and the
// next pick is answered as ever, by its own colour only.
void DesktopPortalPickTest::pickGivenUp_data()
{
    QTest::addColumn<QStringList>("portal"); // desktop_portal.py's arguments
    QTest::addColumn<QString>("ending");     // what ends the first pick
    QTest::addColumn<bool>("closed");        // whether the backend sees it closed
    QTest::newRow("no answer in time") << QStringList{"never", kBlue} << "patience" << true;
    // The first answer, black, comes once the second pick reached the desktop.
    QTest::newRow("a new pick gives the old one up")
        << QStringList{"late:0,0,0", kBlue} << "new pick" << true;
    // Nothing is left to close the request at; the pick ends all the same.
    QTest::newRow("the portal leaves the bus, then comes back")
        << QStringList{"never", kBlue} << "frontend leaves" << false;
    // The frontend answers for it, long before the program's patience ends.
    QTest::newRow("the desktop's side leaves the bus") << QStringList{"leave"} << "backend leaves" << false;
}

void DesktopPortalPickTest::pickGivenUp()
{
    QFETCH(QStringList, portal);
    QFETCH(QString, ending);
    QFETCH(bool, closed);
    QVERIFY(startPortal(portal));
    // No window: the picker alone, as a pick from the command line uses it.
    PortalPicker picker(nullptr);
    if (ending == QLatin1String("patience"))
        PortalPicker::setPatience(500);
    QSignalSpy picked(&picker, &ScreenPicker::picked);
    QSignalSpy cancelled(&picker, &ScreenPicker::cancelled);
    picker.start();
    QVERIFY(picker.picking());
    QVERIFY(waitForLine("pick 1"));

    if (ending == QLatin1String("new pick")) {
        picker.start();
        QCOMPARE(cancelled.size(), 1);
    } else if (ending == QLatin1String("frontend leaves")) {
        desktop.write("frontend stop\n");
        QVERIFY(waitForLine("frontend gone"));
        QTRY_COMPARE(cancelled.size(), 1);
        desktop.write("frontend start\n");
        QVERIFY(waitForLine("frontend ready"));
    } else if (ending == QLatin1String("backend leaves")) {
        QVERIFY(waitForLine("left 1"));
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size(), 1, 10000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size(), 1, 10000);
    }
    QVERIFY(!picked.size());
    if (ending != QLatin1String("new pick"))
        QVERIFY2(!picker.picking(), "still picking after the pick ended");
    if (closed)
        QVERIFY2(waitForLine("closed 1"), "the request given up was not closed at the backend");
    if (ending == QLatin1String("backend leaves"))
        return;

    if (ending != QLatin1String("new pick"))
        picker.start();
    QVERIFY(waitForLine("answered 2"));
    QTRY_COMPARE(picked.size(), 1);
    QCOMPARE(picked.at(0).at(0).value<varnel::Colour>(), (varnel::Colour{64, 128, 192}));
    if (ending == QLatin1String("new pick")) {
        // The old request's late answer comes to nothing.
        QVERIFY(waitForLine("answered 1"));
        QTest::qWait(200);
    }
    QCOMPARE(picked.size(), 1);
    QCOMPARE(cancelled.size(), 1);
    QVERIFY(!picker.picking());
    QVERIFY(!saw("closed 2"));
}

QTEST_MAIN(DesktopPortalPickTest)
#include "DesktopPortalPickTest.moc"
