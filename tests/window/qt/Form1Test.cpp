// The real window, offscreen: what it shows at open, and what keys and
// pastes do to the real boxes, checked by texts, state and grabbed pixels.
#include "Form1.h"
#include "ChannelBox.h"
#include "CodeLabel.h"
#include "OpenWindow.h"
#include "QtDesign.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <optional>

using varnel::Channel;
using varnel::qt::Form1;
using varnel::qt::toQColor;
using varnel::qt::toQRect;
using varnel::qt::toQSize;
using varnel::qt::toQString;
namespace design = varnel::design;

namespace {

constexpr QPoint kBandSpot = varnel::qt::toQPoint(varnel::design::kBandSpot);
constexpr QPoint kBoxCornerSpot = varnel::qt::toQPoint(varnel::design::kBoxCornerSpot);

QColor pixel(const QImage& image, QPoint at)
{
    return image.pixelColor(at);
}

QColor boxPixel(const QImage& window, const QLineEdit* box)
{
    return pixel(window, box->geometry().topLeft() + kBoxCornerSpot);
}

// Key names as QKeySequence spells them ("Num+Enter" is the keypad's), plus
// a lone Alt, which a key sequence cannot hold.
QKeyCombination parseKey(const QString& name)
{
    if (name == QLatin1String("Alt"))
        return QKeyCombination(Qt::Key_Alt);
    const QKeySequence sequence(name);
    return sequence.isEmpty() ? QKeyCombination() : sequence[0];
}

// The columns of the ink (pixels lighter than any tint here) inside a box's
// frame: where its glyphs are drawn.
QList<int> inkColumns(const QImage& box)
{
    QList<int> columns;
    for (int x = 1; x < box.width() - 1; ++x)
        for (int y = 2; y < box.height() - 2; ++y)
            if (qGray(box.pixel(x, y)) > 200) {
                columns << x;
                break;
            }
    return columns;
}

// Records, in window coordinates, what the window and its controls paint.
class PaintRecorder : public QObject {
  public:
    explicit PaintRecorder(QWidget* window) : window_(window)
    {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    QRegion painted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            painted +=
                static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(window_, QPoint()));
        }
        return false;
    }

  private:
    QWidget* window_;
};

// The first of the window's parts that shows and was not all painted, as
// "x,y wxh"; empty when all were.
QString unpaintedPart(const QWidget* window, const QRegion& painted, const QList<QRegion>& parts)
{
    const QRegion shown(window->rect());
    for (const QRegion& part : parts) {
        const QRect unpainted = part.intersected(shown).subtracted(painted).boundingRect();
        if (!unpainted.isEmpty())
            return QStringLiteral("unpainted: %1,%2 %3x%4")
                .arg(unpainted.x())
                .arg(unpainted.y())
                .arg(unpainted.width())
                .arg(unpainted.height());
    }
    return {};
}

QRegion band(const QWidget* window)
{
    return QRegion(window->rect()).subtracted(window->childrenRegion());
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void theWindowOpensFixedAndCentred();
    void theIconIsYellowOnClear();
    void theLabelOpensAsDesigned();
    void eachBoxOpensAsDesigned_data();
    void eachBoxOpensAsDesigned();
    void theOpeningPaint_data();
    void theOpeningPaint();
    void theLabelShowsItsCodeInBlackAndNoResetIsPending();
    void tabCyclesTheBoxes();
    void keys_data();
    void keys();
    void typingAfterAResetRewritesAsItGoes();
    void theBoxesMenuOpensByTheMouseOnly();
    void theBoxesTakeNoInputMethod();
    void paste_data();
    void paste();
    void everyValueShowsWholeInItsBox();
    void everyCodeShowsWholeInTheLabel();
    void aKeysResultIsPaintedBeforeItsEventReturns_data();
    void aKeysResultIsPaintedBeforeItsEventReturns();
    void aColourFromTheLabelIsPaintedBeforeItsEventReturns_data();
    void aColourFromTheLabelIsPaintedBeforeItsEventReturns();

  private:
    QLineEdit* box(Channel c) const { return window->box(c); }
    QImage grab() const { return window->grab().toImage(); }
    void press(const QKeyCombination& key)
    {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
    // Puts a text in a box as the user would, by replacing it wholesale.
    void preset(Channel c, const QString& text)
    {
        box(c)->selectAll();
        box(c)->insert(text);
    }

    std::unique_ptr<Form1> window;
};

void Form1Test::init()
{
    QVERIFY(openWindow(window));
}

void Form1Test::cleanup()
{
    window.reset();
}

// What the table of behaviour cannot say of the window as it opens (its row
// "the window as it opens" holds the texts, the code and the colours).
void Form1Test::theWindowOpensFixedAndCentred()
{
    QCOMPARE(window->windowTitle(), toQString(design::kTitle));
    QCOMPARE(window->size(), toQSize(design::kClientSize));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    // The client area is centred; the frame's extents are not known before
    // the window is shown.
    QVERIFY2((window->geometry().center() - screenCentre).manhattanLength() <= 2, "not centred");
    QCOMPARE(QApplication::focusWidget(), box(Channel::Red));
}

void Form1Test::theIconIsYellowOnClear()
{
    const QIcon icon = window->windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage image = icon.pixmap(32, 32).toImage();
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QVERIFY(image.pixelColor(0, 0) != QColor(Qt::yellow));
    bool hasYellow = false;
    for (int y = 0; y < 32 && !hasYellow; ++y)
        for (int x = 0; x < 32 && !hasYellow; ++x)
            hasYellow = image.pixelColor(x, y) == QColor(255, 255, 0);
    QVERIFY(hasYellow);
}

void Form1Test::theLabelOpensAsDesigned()
{
    QLabel* label = window->label();
    QCOMPARE(label->objectName(), toQString(design::kLabelName));
    QCOMPARE(label->geometry(), toQRect(design::kLabelRect));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(QFontInfo(label->font()).pixelSize(), design::kLabelFont.pixelsAt96Dpi());
    QVERIFY(label->font().bold());
    // The Japanese face, or the first substitute whose digits are as wide.
    QVERIFY2(QStringList({"ＭＳ 明朝", "IPAMincho"}).contains(QFontInfo(label->font()).family()),
             qPrintable(QFontInfo(label->font()).family()));
}

void Form1Test::eachBoxOpensAsDesigned_data()
{
    QTest::addColumn<Channel>("channel");
    QTest::newRow("Text1, red") << Channel::Red;
    QTest::newRow("Text2, green") << Channel::Green;
    QTest::newRow("Text3, blue") << Channel::Blue;
}

void Form1Test::eachBoxOpensAsDesigned()
{
    QFETCH(Channel, channel);
    QLineEdit* b = box(channel);
    const auto i = static_cast<std::size_t>(channel);
    QCOMPARE(b->objectName(), toQString(design::kBoxNames[i]));
    QCOMPARE(b->geometry(), toQRect(design::kBoxRects[i]));
    QCOMPARE(b->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(b->cursorPosition(), 0);
    QVERIFY(!b->hasSelectedText());
    QCOMPARE(b->maxLength(), std::numeric_limits<int>::max());
    QCOMPARE(QFontInfo(b->font()).pixelSize(), design::kBoxFont.pixelsAt96Dpi());
    QVERIFY(b->font().bold());
    QVERIFY2(QStringList({"ＭＳ Ｐゴシック", "IPAPGothic"}).contains(QFontInfo(b->font()).family()),
             qPrintable(QFontInfo(b->font()).family()));
    // Its white "0" is drawn.
    QVERIFY(!inkColumns(grab().copy(b->geometry())).isEmpty());
    QCOMPARE(window->mixState()[channel].Value, 0);
    QCOMPARE(window->mixState()[channel].Code, std::string("00"));
}

void Form1Test::theOpeningPaint_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("the label's spot")
        << varnel::qt::toQPoint(design::kLabelSpot) << toQColor(design::kLabelBackground);
    QTest::newRow("the label's bottom right") << QPoint(103, 30) << toQColor(design::kLabelBackground);
    QTest::newRow("the band below the label") << QPoint(0, 50) << QColor(Qt::black);
}

void Form1Test::theOpeningPaint()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    QCOMPARE(pixel(grab(), at), colour);
}

void Form1Test::theLabelShowsItsCodeInBlackAndNoResetIsPending()
{
    const QImage image = grab();
    bool labelHasInk = false;
    for (int x = 0; x < 104 && !labelHasInk; ++x)
        labelHasInk = qGray(image.pixel(x, 15)) < 60;
    QVERIFY(labelHasInk);
    QVERIFY(!window->mixState().KeyResetFlag);
}

void Form1Test::tabCyclesTheBoxes()
{
    preset(Channel::Red, QStringLiteral("12"));
    const Channel forward[] = {Channel::Green, Channel::Blue, Channel::Red};
    for (Channel next : forward) {
        press(QKeyCombination(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), box(next));
    }
    // Tab itself is no key reset.
    QCOMPARE(box(Channel::Red)->text(), QStringLiteral("12"));
    QCOMPARE(window->mixState()[Channel::Red].Value, 12);
    // Shift+Tab goes back; its Shift went down in the box it leaves, and
    // resets that one.
    const Channel backward[] = {Channel::Blue, Channel::Green, Channel::Red};
    for (Channel next : backward) {
        press(QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab));
        QCOMPARE(QApplication::focusWidget(), box(next));
    }
    QCOMPARE(box(Channel::Green)->text(), QStringLiteral("0"));
}

void Form1Test::keys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");

    // The keys go to the green box, whose neighbours hold 255 and 0. Only
    // keys the shared table of behaviour has no row for: digits, the keypad,
    // the menu, help, dead and compose keys are its rows.
    QTest::newRow("alt alone after 12") << "12" << QStringList{"Alt"} << "0" << 0;
    QTest::newRow("keypad enter after 12") << "12" << QStringList{"Num+Enter"} << "0" << 0;
    QTest::newRow("space after 12") << "12" << QStringList{"Space"} << "0" << 0;
    QTest::newRow("minus after 12") << "12" << QStringList{"-"} << "0" << 0;
    QTest::newRow("function key after 12") << "12" << QStringList{"F1"} << "0" << 0;
}

void Form1Test::keys()
{
    QFETCH(QString, start);
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    QFETCH(int, value);

    preset(Channel::Red, QStringLiteral("255"));
    preset(Channel::Green, start);
    box(Channel::Green)->setFocus();
    QCOMPARE(window->mixState()[Channel::Green].Value, start.toInt());
    for (const QString& name : keys) {
        const QKeyCombination key = parseKey(name);
        QVERIFY2(key.key() != Qt::Key_unknown && key.key() != Qt::Key(0), qPrintable(name));
        press(key);
    }

    QCOMPARE(box(Channel::Green)->text(), shown);
    const varnel::MixState& state = window->mixState();
    QCOMPARE(state[Channel::Green].Value, value);
    QVERIFY(!state.KeyResetFlag);
    const QString code = QStringLiteral("FF%1").arg(value, 2, 16, QLatin1Char('0')).toUpper() + "00";
    QCOMPARE(window->label()->text(), code);
    QCOMPARE(box(Channel::Red)->text(), QStringLiteral("255"));
    QCOMPARE(box(Channel::Blue)->text(), QStringLiteral("0"));

    const QImage image = grab();
    QCOMPARE(pixel(image, kBandSpot), QColor(255, value, 0));
    QCOMPARE(boxPixel(image, box(Channel::Red)), QColor(255, 0, 0));
    QCOMPARE(boxPixel(image, box(Channel::Green)), QColor(0, value, 0));
    QCOMPARE(boxPixel(image, box(Channel::Blue)), QColor(Qt::black));
}

void Form1Test::typingAfterAResetRewritesAsItGoes()
{
    QLineEdit* red = box(Channel::Red);
    preset(Channel::Red, QStringLiteral("12"));
    press(QKeyCombination(Qt::Key_Home));
    QCOMPARE(red->text(), QStringLiteral("0"));
    QStringList seen;
    for (Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_8}) {
        press(QKeyCombination(digit));
        seen << red->text();
    }
    QCOMPARE(seen, QStringList({"10", "120", "255"}));
    QCOMPARE(red->cursorPosition(), 0);
    QCOMPARE(window->label()->text(), QStringLiteral("FF0000"));
    QCOMPARE(pixel(grab(), kBandSpot), QColor(255, 0, 0));
}

// On X the menu key comes as a context-menu request too, ahead of the key: a
// menu opened by it would take the key, and the box would never reset.
void Form1Test::theBoxesMenuOpensByTheMouseOnly()
{
    QLineEdit* green = box(Channel::Green);
    green->setFocus();
    preset(Channel::Green, QStringLiteral("12"));
    const QPoint inside(5, 5);
    for (const auto reason : {QContextMenuEvent::Keyboard, QContextMenuEvent::Mouse}) {
        QContextMenuEvent request(reason, inside, green->mapToGlobal(inside));
        QApplication::sendEvent(green, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (reason == QContextMenuEvent::Keyboard) {
            QVERIFY2(menu == nullptr, "the menu key opened the menu");
            QTest::keyClick(green, Qt::Key_Menu);
            QTest::keyClick(green, Qt::Key_7);
            QCOMPARE(green->text(), QStringLiteral("70"));
        } else {
            QVERIFY2(menu != nullptr, "a right click opened no menu");
            QVERIFY(varnel::qt::findAction(menu, QKeySequence::Paste));
            menu->close();
        }
    }
}

// An input method that accepts the box (the compose input method on X)
// takes dead keys and the compose key before the box sees them; it asks
// the focused widget first, as here.
void Form1Test::theBoxesTakeNoInputMethod()
{
    for (Channel c : varnel::AllChannels) {
        box(c)->setFocus();
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(box(c), &query);
        QCOMPARE(query.value(Qt::ImEnabled).toBool(), false);
    }
}

void Form1Test::paste_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");

    QTest::newRow("number") << "200"
                            << "200" << 200;
    QTest::newRow("leading zeros kept") << "007"
                                        << "007" << 7;
    QTest::newRow("above the top") << "300"
                                   << "255" << 255;
    QTest::newRow("half to even") << "101.5"
                                  << "101.5" << 102;
    QTest::newRow("letter second") << "1a"
                                   << "0" << 0;
    QTest::newRow("leading space") << " 12"
                                   << "0" << 0;
    QTest::newRow("full-width digits") << "１２"
                                       << "0" << 0;
    // Past the default limit of 32767 a paste would be cut before the letter.
    QTest::newRow("long digits then a letter") << QString(40000, u'9') + "x"
                                               << "0" << 0;
    QTest::newRow("long digits") << QString(40000, u'9') << "255" << 255;
}

void Form1Test::paste()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, value);

    // Two ways a text reaches a box with no key going down: the box's own
    // paste, and an input method committing it.
    QLineEdit* blue = box(Channel::Blue);
    QApplication::clipboard()->setText(pasted);
    blue->selectAll();
    blue->paste();

    QLineEdit* red = box(Channel::Red);
    red->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(pasted);
    QApplication::sendEvent(red, &commit);

    QCOMPARE(blue->text(), shown);
    QCOMPARE(red->text(), shown);
    const varnel::MixState& state = window->mixState();
    QCOMPARE(state[Channel::Blue].Value, value);
    QCOMPARE(state[Channel::Red].Value, value);
    const QString hex = QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    QCOMPARE(window->label()->text(), hex + "00" + hex);
    const QImage image = grab();
    QCOMPARE(boxPixel(image, blue), QColor(0, 0, value));
    QCOMPARE(boxPixel(image, red), QColor(value, 0, 0));
}

void Form1Test::everyValueShowsWholeInItsBox()
{
    // A text too wide for the box scrolls with the cursor: it is drawn in
    // another place with the cursor at the start than at the end.
    QLineEdit* green = box(Channel::Green);
    const int inside = green->width() - 1;
    for (int v = 0; v <= 255; ++v) {
        const QString text = QString::number(v);
        preset(Channel::Green, text);
        green->setCursorPosition(text.size());
        const QList<int> atEnd = inkColumns(green->grab().toImage());
        green->setCursorPosition(0);
        const QList<int> atStart = inkColumns(green->grab().toImage());
        QVERIFY2(atStart == atEnd, qPrintable(text));
        QVERIFY2(!atStart.isEmpty() && atStart.first() > 1 && atStart.last() < inside - 1, qPrintable(text));
    }
}

void Form1Test::everyCodeShowsWholeInTheLabel()
{
    QLabel* label = window->label();
    for (const char* code : {"000000", "FF8000", "8B8B8B", "DDDDDD", "FFFFFF", "B8D0AE"}) {
        label->setText(QString::fromLatin1(code));
        const QImage image = grab();
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < 31; ++y)
                if (qGray(image.pixel(x, y)) < 100) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        QVERIFY2(first > 0 && last < image.width() - 1, code);
    }
}

void Form1Test::aKeysResultIsPaintedBeforeItsEventReturns_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("key");

    QTest::newRow("digit accepted") << "0"
                                    << "9";
    QTest::newRow("digit above the top") << "26"
                                         << "5";
    QTest::newRow("letter resets") << "12"
                                   << "A";
    QTest::newRow("backspace resets") << "12"
                                      << "Backspace";
}

void Form1Test::aKeysResultIsPaintedBeforeItsEventReturns()
{
    QFETCH(QString, start);
    QFETCH(QString, key);

    preset(Channel::Green, start);
    box(Channel::Green)->setCursorPosition(start.size());
    box(Channel::Green)->setFocus();
    // Nothing left over from opening the window or from the preset.
    QCoreApplication::processEvents();
    PaintRecorder recorder(window.get());

    // A key event is delivered and handled without the event loop running:
    // whatever it painted, it painted before it returned.
    const QKeyCombination k = parseKey(key);
    QKeyEvent down(QEvent::KeyPress, k.key(), k.keyboardModifiers(), QKeySequence(k).toString().toLower());
    QApplication::sendEvent(box(Channel::Green), &down);

    // The label, the green box and the band of the window's own colour all
    // changed, so all of what shows of them was painted.
    const QString unpainted =
        unpaintedPart(window.get(), recorder.painted,
                      {window->label()->geometry(), box(Channel::Green)->geometry(), band(window.get())});
    QVERIFY2(unpainted.isEmpty(), qPrintable(unpainted));
}

void Form1Test::aColourFromTheLabelIsPaintedBeforeItsEventReturns_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("paste colour") << "paste";
    QTest::newRow("ctrl+v on the label") << "ctrl+v";
    QTest::newRow("drop") << "drop";
}

void Form1Test::aColourFromTheLabelIsPaintedBeforeItsEventReturns()
{
    QFETCH(QString, how);
    auto* label = static_cast<varnel::qt::CodeLabel*>(window->label());
    const QString colour = QStringLiteral("#1E90FF");
    QApplication::clipboard()->setText(colour);
    label->setFocus();
    QCoreApplication::processEvents();
    PaintRecorder recorder(window.get());
    // What was painted once the window has taken the colour: connected after
    // the window's own slot, this runs when that slot has returned, inside
    // the handler that brought the colour, whether a paste's text came at
    // once or later from the clipboard's owner.
    std::optional<QRegion> paintedWhenTaken;
    connect(label, &varnel::qt::CodeLabel::colourChosen, this, [&] { paintedWhenTaken = recorder.painted; });

    if (how == QLatin1String("paste")) {
        label->pasteColour();
    } else if (how == QLatin1String("ctrl+v")) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(label, &down);
    } else {
        QMimeData data;
        data.setText(colour);
        const QPointF at = label->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(label, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(label, &drop);
    }

    QTRY_VERIFY(paintedWhenTaken.has_value());
    QCOMPARE(window->label()->text(), QStringLiteral("1E90FF"));
    // The label, every box and the band changed.
    QList<QRegion> parts{window->label()->geometry(), band(window.get())};
    for (Channel c : varnel::AllChannels)
        parts << box(c)->geometry();
    const QString unpainted = unpaintedPart(window.get(), *paintedWhenTaken, parts);
    QVERIFY2(unpainted.isEmpty(), qPrintable(unpainted));
}

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
