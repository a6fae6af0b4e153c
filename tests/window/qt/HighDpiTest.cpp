// The real window at a scale factor of 2, run with QT_SCALE_FACTOR=2: every
// part twice the size, and the text drawn at the doubled size, not blown up
// from a small picture.
#include "Form1.h"
#include "OpenWindow.h"
#include "QtDesign.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include <memory>

using varnel::Channel;
using varnel::qt::Form1;

namespace {

// The box around the ink inside `area`: dark glyphs on the lavender label,
// light ones on a box's tint.
enum class Ink { Dark, Light };
QRect inkBounds(const QImage& image, QRect area, Ink ink)
{
    QRect bounds;
    area = area & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (ink == Ink::Dark ? grey < 100 : grey > 200)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// 2 x 2 blocks on even coordinates that are not one colour. A picture drawn
// at half the size and scaled up has none.
int mixedBlocks(const QImage& image, const QRect& area)
{
    int mixed = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                ++mixed;
        }
    return mixed;
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void everyPartIsDoubled();
    void textIsDrawnAtTheDoubledSize();
    void everyValueStillFitsItsBox();

  private:
    QLineEdit* box(Channel c) const { return window->box(c); }
    void preset(Channel c, const QString& text)
    {
        box(c)->selectAll();
        box(c)->insert(text);
    }
    // The window as its backing store holds it, in device pixels. (The
    // offscreen screen's own grab gives device-independent pixels.)
    QImage screenshot() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<Form1> window;
};

void HighDpiTest::init()
{
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    QVERIFY(openWindow(window));
    QCOMPARE(window->devicePixelRatio(), 2.0);
}

void HighDpiTest::cleanup()
{
    window.reset();
}

void HighDpiTest::everyPartIsDoubled()
{
    preset(Channel::Red, QStringLiteral("255"));
    preset(Channel::Green, QStringLiteral("128"));
    preset(Channel::Blue, QStringLiteral("64"));
    const QImage shot = screenshot();
    QCOMPARE(shot.size(), varnel::qt::toQSize(varnel::design::kClientSize) * 2);

    const QColor lavender = varnel::qt::toQColor(varnel::design::kLabelBackground);
    const QColor mix(255, 128, 64);
    struct Spot {
        const char* what;
        QPoint at;
        QColor colour;
    };
    // Each spot is a 1x spot doubled, or the last device pixel before an
    // edge and the first one after it.
    const Spot spots[] = {
        {"label's top left", {4, 4}, lavender},
        {"label's bottom right", {207, 61}, lavender},
        {"band under the label", {100, 62}, mix},
        {"band above the boxes", {100, 79}, mix},
        {"column left of Text1", {0, 100}, mix},
        {"column left of Text1, second pixel", {1, 100}, mix},
        {"Text1's corner", {12, 86}, QColor(255, 0, 0)},
        {"Text2's corner", {80, 86}, QColor(0, 128, 0)},
        {"Text3's corner", {148, 86}, QColor(0, 0, 64)},
        {"Text3's bottom right inside", {204, 124}, QColor(0, 0, 64)},
    };
    for (const Spot& s : spots)
        QVERIFY2(shot.pixelColor(s.at) == s.colour,
                 qPrintable(QStringLiteral("%1 is %2").arg(s.what, shot.pixelColor(s.at).name())));
}

void HighDpiTest::textIsDrawnAtTheDoubledSize()
{
    QLabel* label = window->label();
    label->setText(QStringLiteral("FF8000"));
    const QImage shot = screenshot();
    const QRect labelArea(0, 0, 208, 62);
    const QRect ink = inkBounds(shot, labelArea, Ink::Dark);

    // The same label drawn at scale 1.
    QImage one(label->size(), QImage::Format_RGB32);
    one.setDevicePixelRatio(1);
    label->render(&one);
    const QRect inkOne = inkBounds(one, one.rect(), Ink::Dark);

    QVERIFY(!inkOne.isEmpty());
    QVERIFY2(qAbs(ink.width() - 2 * inkOne.width()) <= 3 && qAbs(ink.height() - 2 * inkOne.height()) <= 3,
             qPrintable(QStringLiteral("%1 x %2 at scale 2, %3 x %4 at 1")
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(inkOne.width())
                            .arg(inkOne.height())));
    // Sharp: the glyph edges fall on single device pixels.
    const int mixed = mixedBlocks(shot, ink);
    QVERIFY2(mixed > ink.width() * ink.height() / 4 / 10, qPrintable(QString::number(mixed)));
}

void HighDpiTest::everyValueStillFitsItsBox()
{
    // As at scale 1: a text too wide for the box scrolls, so it is drawn in
    // another place with the cursor at the start than at the end.
    QLineEdit* green = box(Channel::Green);
    const QRect inside(2 * green->x() + 2, 2 * green->y() + 4, 2 * green->width() - 4,
                       2 * green->height() - 8);
    for (int v = 0; v <= 255; ++v) {
        const QString text = QString::number(v);
        preset(Channel::Green, text);
        green->setCursorPosition(int(text.size()));
        const QRect atEnd = inkBounds(screenshot(), inside, Ink::Light);
        green->setCursorPosition(0);
        const QRect atStart = inkBounds(screenshot(), inside, Ink::Light);
        QVERIFY2(atStart == atEnd, qPrintable(text));
        QVERIFY2(!atStart.isEmpty() && atStart.left() > inside.left() && atStart.right() < inside.right(),
                 qPrintable(text));
    }
}

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
