// Picking through the desktop portal, against a stand-in portal on a session
// bus of the test's own (run under tests/window/common/xsession.py --bus,
// offscreen): the menu offers the pick only where the portal has PickColor,
// and the colour it answers with becomes the mix; a cancel or a colour out of
// range changes nothing. A portal that misbehaves never blocks the next pick
// nor changes the mix after its first answer.
//
// DesktopPortalPickTest plays the same rules through Debian's real frontend.
// This stand-in stays for what that frontend never does and other portals
// may: answering before the call's reply (every answer here comes first),
// answering one request twice, answering on a path not named after the
// token, reporting version 1 or a Screenshot interface without PickColor.
#include "CodeLabel.h"
#include "Form1.h"
#include "KeptStore.h"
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

class PortalPickTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void pickThroughThePortal_data();
    void pickThroughThePortal();
    void pickTwiceInOneWindow();
    void misbehavingPortal_data();
    void misbehavingPortal();
    void unansweredRequestIsGivenUp();
    void answerEndsThePick_data();
    void answerEndsThePick();

  private:
    bool startPortal(const QStringList& arguments);
    // Chooses the label menu's Pick from Screen and waits for the stand-in
    // to answer the request it sends.
    QByteArray pickFromMenu();
    // The stand-in's next line of output, or nothing after ten seconds.
    QByteArray nextLine();
    QStringList boxTexts() const
    {
        QStringList texts;
        for (Channel c : varnel::AllChannels)
            texts << window->box(c)->text();
        return texts;
    }

    std::unique_ptr<Form1> window;
    QProcess portal;
};

void PortalPickTest::init()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run under xsession.py --bus");
}

void PortalPickTest::cleanup()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    window.reset();
    if (portal.state() != QProcess::NotRunning) {
        portal.kill();
        portal.waitForFinished();
    }
    // The name must be gone before the next row looks for a portal.
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.portal.Desktop")));
}

bool PortalPickTest::startPortal(const QStringList& arguments)
{
    portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    portal.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{qEnvironmentVariable("VARNEL_STANDIN_PORTAL")} + arguments);
    return portal.waitForStarted() && nextLine() == "ready";
}

QByteArray PortalPickTest::nextLine()
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        while (portal.canReadLine()) {
            const QByteArray line = portal.readLine().trimmed();
            if (!line.isEmpty())
                return line;
        }
        // The event loop runs meanwhile: the pick starts from it.
        QTest::qWait(10);
    }
    return {};
}

QByteArray PortalPickTest::pickFromMenu()
{
    auto* label = static_cast<varnel::qt::CodeLabel*>(window->label());
    QMenu* menu = label->openMenu(label->mapToGlobal(QPoint(0, 0)));
    QAction* pick = menu->findChild<QAction*>(QStringLiteral("pick-from-screen"));
    if (!pick)
        return "no Pick from Screen in the menu";
    pick->trigger();
    menu->close();
    return nextLine();
}

void PortalPickTest::pickThroughThePortal_data()
{
    QTest::addColumn<QStringList>("portal"); // the stand-in's arguments; none: no portal
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QStringList>("boxes");
    const QStringList unchanged{"255", "128", "0"};
    // 64, 128 and 192 of 255, as the portal sends them.
    const QStringList blue{"pick", "2", "0", "0.250980392", "0.501960784", "0.752941176"};
    QTest::newRow("a colour picked") << blue << true << QStringList{"64", "128", "192"};
    QTest::newRow("a later version") << QStringList{"pick", "4", "0", "1", "1", "1"} << true
                                     << QStringList{"255", "255", "255"};
    QTest::newRow("cancelled by the user")
        << QStringList{"pick", "2", "1", "1", "1", "1"} << true << unchanged;
    QTest::newRow("failed") << QStringList{"pick", "2", "2", "1", "1", "1"} << true << unchanged;
    QTest::newRow("a channel out of range")
        << QStringList{"pick", "2", "0", "1.5", "0", "0"} << true << unchanged;
    QTest::newRow("version 1, no PickColor")
        << QStringList{"screenshot", "1", "0", "1", "1", "1"} << false << unchanged;
    // A method the interface's version does not promise is not relied on.
    QTest::newRow("PickColor listed by version 1")
        << QStringList{"pick", "1", "0", "1", "1", "1"} << false << unchanged;
    QTest::newRow("version 2 without PickColor")
        << QStringList{"screenshot", "2", "0", "1", "1", "1"} << false << unchanged;
    QTest::newRow("no portal") << QStringList{} << false << unchanged;
}

void PortalPickTest::pickThroughThePortal()
{
    QFETCH(QStringList, portal);
    QFETCH(bool, offered);
    QFETCH(QStringList, boxes);
    if (!portal.isEmpty())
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
    const QByteArray answered = nextLine();
    QVERIFY2(answered.startsWith("answered token=varnel"), answered.constData());
    QTRY_COMPARE(boxTexts(), boxes);
    // Whatever came, nothing more comes later.
    QTest::qWait(100);
    QCOMPARE(boxTexts(), boxes);
    QCOMPARE(window->label()->text(), QStringLiteral("%1%2%3")
                                          .arg(boxes[0].toInt(), 2, 16, QLatin1Char('0'))
                                          .arg(boxes[1].toInt(), 2, 16, QLatin1Char('0'))
                                          .arg(boxes[2].toInt(), 2, 16, QLatin1Char('0'))
                                          .toUpper());
    // A pick taken is the newest recent colour.
    if (boxes != QStringList{"255", "128", "0"}) {
        const std::vector<varnel::Colour>& recent = label->keptColours().kept().Recent;
        QVERIFY(!recent.empty());
        QCOMPARE(recent.front(), (varnel::Colour{boxes[0].toInt(), boxes[1].toInt(), boxes[2].toInt()}));
    }
}

// A window picks as often as asked: each answer ends its request, and the
// next pick sends a new one, whose colour is the one that counts.
void PortalPickTest::pickTwiceInOneWindow()
{
    // 64, 128, 192 first, then 255, 0, 128.
    QVERIFY(startPortal(
        {"pick", "2", "0", "0.250980392", "0.501960784", "0.752941176", "1", "0", "0.501960784"}));
    QVERIFY(openWindow(window));
    QByteArray answered = pickFromMenu();
    QVERIFY2(answered.startsWith("answered token=varnel"), answered.constData());
    QTRY_COMPARE(boxTexts(), (QStringList{"64", "128", "192"}));
    answered = pickFromMenu();
    QVERIFY2(answered.startsWith("answered token=varnel"), answered.constData());
    QTRY_COMPARE(boxTexts(), (QStringList{"255", "0", "128"}));
    QCOMPARE(window->label()->text(), QStringLiteral("FF0080"));
}

void PortalPickTest::misbehavingPortal_data()
{
    QTest::addColumn<QString>("fault"); // as standin_portal.py names them
    QTest::addColumn<bool>("again");    // the user picks once more, two seconds on
    // Each once left Pick from Screen dead for the session, or changed the
    // mix with no action of the user's.
    QTest::newRow("the first request never answered, a second pick") << "never" << true;
    QTest::newRow("answered twice: the first colour stays") << "twice" << false;
    QTest::newRow("answered after the reply, and again") << "late" << false;
    QTest::newRow("answered on a path of the portal's own") << "elsewhere" << false;
    QTest::newRow("the portal leaves the bus, then comes back") << "leave" << true;
}

void PortalPickTest::misbehavingPortal()
{
    QFETCH(QString, fault);
    QFETCH(bool, again);
    // 64, 128 and 192; a second answer to the same request is black.
    const QStringList blue{"pick", "2", "0", "0.250980392", "0.501960784", "0.752941176"};
    QVERIFY(startPortal(blue + QStringList{QStringLiteral("--fault=") + fault}));
    QVERIFY(openWindow(window));
    const QStringList start = boxTexts();
    const QByteArray first = pickFromMenu();
    QVERIFY2(first.contains("token=varnel"), first.constData());
    if (fault == QLatin1String("leave")) {
        QVERIFY(portal.waitForFinished(10000));
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.portal.Desktop")));
        QVERIFY(startPortal(blue));
    }
    if (again) {
        QTest::qWait(2000);
        QCOMPARE(boxTexts(), start);
        const QByteArray second = pickFromMenu();
        QVERIFY2(second.startsWith("answered token=varnel"), second.constData());
    }
    const QStringList picked{"64", "128", "192"};
    QTRY_COMPARE(boxTexts(), picked);
    // Whatever comes later changes nothing.
    QTest::qWait(1000);
    QCOMPARE(boxTexts(), picked);
}

void PortalPickTest::unansweredRequestIsGivenUp()
{
    QVERIFY(startPortal({"pick", "2", "0", "1", "1", "1", "--fault=never"}));
    // No window: the picker alone, as a pick from the command line uses it.
    varnel::qt::PortalPicker picker(nullptr);
    varnel::qt::PortalPicker::setPatience(500);
    QSignalSpy picked(&picker, &varnel::qt::ScreenPicker::picked);
    QSignalSpy cancelled(&picker, &varnel::qt::ScreenPicker::cancelled);
    picker.start();
    QVERIFY(picker.picking());
    QVERIFY(nextLine().startsWith("ignored"));
    QTRY_COMPARE(cancelled.size(), 1);
    QVERIFY(!picker.picking());
    picker.start();
    QVERIFY(nextLine().startsWith("answered"));
    QTRY_COMPARE(picked.size(), 1);
    QCOMPARE(cancelled.size(), 1);
    varnel::qt::PortalPicker::setPatience(5 * 60 * 1000);
}

// Whatever the portal answers, the pick is over with it: a picker still
// picking would take the next answer to nothing it asked.
void PortalPickTest::answerEndsThePick_data()
{
    QTest::addColumn<QStringList>("portal"); // the stand-in's arguments
    QTest::addColumn<bool>("colour");        // whether the answer is a colour
    QTest::newRow("a colour") << QStringList{"pick", "2", "0", "1", "1", "1"} << true;
    QTest::newRow("cancelled by the user") << QStringList{"pick", "2", "1", "1", "1", "1"} << false;
    QTest::newRow("a channel out of range") << QStringList{"pick", "2", "0", "1.5", "0", "0"} << false;
}

void PortalPickTest::answerEndsThePick()
{
    QFETCH(QStringList, portal);
    QFETCH(bool, colour);
    QVERIFY(startPortal(portal));
    varnel::qt::PortalPicker picker(nullptr);
    QSignalSpy picked(&picker, &varnel::qt::ScreenPicker::picked);
    QSignalSpy cancelled(&picker, &varnel::qt::ScreenPicker::cancelled);
    picker.start();
    QVERIFY(picker.picking());
    const QByteArray answered = nextLine();
    QVERIFY2(answered.startsWith("answered token=varnel"), answered.constData());
    QTRY_COMPARE(picked.size() + cancelled.size(), 1);
    QCOMPARE(picked.size(), colour ? 1 : 0);
    QVERIFY2(!picker.picking(), "still picking after the portal's answer");
}

QTEST_MAIN(PortalPickTest)
#include "PortalPickTest.moc"
