// The magnifier on two monitors side by side, a 1024 x 768 one and an
// 800 x 480 one right of it, at the scale factor the test is run with
// (QT_SCALE_FACTOR; the monitors come from two_monitors.json). Qt's logical
// sizes at such factors are rounded, so only the native geometry tells
// where one monitor ends and the next begins.
#include "Magnifier.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using varnel::qt::Magnifier;

namespace {

// The monitors as two_monitors.json lays them out, in physical pixels.
const QRect kLeft(0, 0, 1024, 768);
const QRect kRight(1024, 0, 800, 480);

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

} // namespace

class MagnifierScreensTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void monitorsKeepTheirPixels();
    void magnifierGoesToThePointersMonitor_data();
    void magnifierGoesToThePointersMonitor();
};

void MagnifierScreensTest::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QVERIFY(screenNamed(QStringLiteral("left")));
    QVERIFY(screenNamed(QStringLiteral("right")));
    QVERIFY2(screenNamed(QStringLiteral("left"))->devicePixelRatio() > 1.0, "run with QT_SCALE_FACTOR");
}

void MagnifierScreensTest::monitorsKeepTheirPixels()
{
    QCOMPARE(Magnifier::nativeGeometry(screenNamed(QStringLiteral("left"))), kLeft);
    QCOMPARE(Magnifier::nativeGeometry(screenNamed(QStringLiteral("right"))), kRight);
}

void MagnifierScreensTest::magnifierGoesToThePointersMonitor_data()
{
    QTest::addColumn<QPoint>("hotspot");
    QTest::addColumn<QString>("monitor");
    QTest::newRow("left monitor's top-left pixel") << QPoint(0, 0) << "left";
    QTest::newRow("left monitor's last column") << QPoint(1023, 300) << "left";
    QTest::newRow("left monitor's last column, below the right one") << QPoint(1023, 767) << "left";
    QTest::newRow("right monitor's first column") << QPoint(1024, 0) << "right";
    QTest::newRow("right monitor's first column, middle") << QPoint(1024, 240) << "right";
    QTest::newRow("right monitor's first column, bottom") << QPoint(1024, 479) << "right";
    QTest::newRow("right monitor's last pixel") << QPoint(1823, 479) << "right";
}

// The monitor the pointer is on holds the whole magnifier.
void MagnifierScreensTest::magnifierGoesToThePointersMonitor()
{
    QFETCH(QPoint, hotspot);
    QFETCH(QString, monitor);
    QScreen* screen = Magnifier::screenAt(QGuiApplication::screens(), hotspot);
    QVERIFY(screen);
    QCOMPARE(screen->name(), monitor);
    const QRect placed = Magnifier().placedFor(hotspot, screen);
    const QRect bounds = monitor == QLatin1String("left") ? kLeft : kRight;
    QVERIFY2(bounds.contains(placed), qPrintable(QStringLiteral("placed at %1,%2 %3x%4")
                                                     .arg(placed.x())
                                                     .arg(placed.y())
                                                     .arg(placed.width())
                                                     .arg(placed.height())));
}

QTEST_MAIN(MagnifierScreensTest)
#include "MagnifierScreensTest.moc"
