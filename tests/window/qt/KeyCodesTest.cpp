// Qt's key events as the Windows virtual-key codes the rules read.
#include "KeyCodes.h"

#include <QKeyEvent>
#include <QtTest>

#include <utility>

// Hands built key events straight to virtualKeyCode and compares the answers with Windows codes;
// nothing is sent to a widget. The first two tests are tables: each _data slot fills rows, and
// QtTest runs the slot of the same name once per row. One table varies the modifiers, the other
// leaves them empty and varies the native symbol. The last test sweeps whole ranges of Qt keys for
// answers that would pass for a digit.
class KeyCodesTest : public QObject {
    Q_OBJECT

  private slots:
    void codes_data();
    void codes();
    void keypadBySymbol_data();
    void keypadBySymbol();
    void noOtherKeyLooksLikeADigit();
};

void KeyCodesTest::codes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");

    // QtTest rejects a cell whose type differs from its column's, so the enum values go in as int.
    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("main keyboard 0") << int(Qt::Key_0) << none << 48;
    QTest::newRow("main keyboard 9") << int(Qt::Key_9) << none << 57;
    QTest::newRow("main keyboard 5 with shift") << int(Qt::Key_5) << int(Qt::ShiftModifier) << 53;
    // The same Qt key as the main keyboard's 0: only the modifier moves it from 48 to 96. Keypad
    // digits count up from there, so 9 gives 96 + 9 = 105.
    QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 96;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << keypad << 105;
    // With num lock off the key no longer arrives as Key_5, so it must give 12 and not the keypad
    // digit's 101.
    QTest::newRow("keypad 5 with num lock off") << int(Qt::Key_Clear) << keypad << 12;
    QTest::newRow("keypad home with num lock off") << int(Qt::Key_Home) << keypad << 36;
    // Key_Enter and Key_Return are two keys to Qt but share the code 13.
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << keypad << 13;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << 109;
    QTest::newRow("letter a") << int(Qt::Key_A) << none << 65;
    QTest::newRow("letter Z with shift") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << 90;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << 8;
    QTest::newRow("enter") << int(Qt::Key_Return) << none << 13;
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 16;
    QTest::newRow("ctrl alone") << int(Qt::Key_Control) << int(Qt::ControlModifier) << 17;
    QTest::newRow("alt alone") << int(Qt::Key_Alt) << int(Qt::AltModifier) << 18;
    QTest::newRow("end") << int(Qt::Key_End) << none << 35;
    QTest::newRow("home") << int(Qt::Key_Home) << none << 36;
    QTest::newRow("left") << int(Qt::Key_Left) << none << 37;
    QTest::newRow("up") << int(Qt::Key_Up) << none << 38;
    QTest::newRow("right") << int(Qt::Key_Right) << none << 39;
    QTest::newRow("down") << int(Qt::Key_Down) << none << 40;
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << 46;
    QTest::newRow("help") << int(Qt::Key_Help) << none << 47;
    QTest::newRow("menu key") << int(Qt::Key_Menu) << none << 93;
    // 0xFF is the answer for a key without a counterpart; it lies outside 48 to 57, so it cannot
    // pass for a digit.
    QTest::newRow("dead acute, like no Windows key") << int(Qt::Key_Dead_Acute) << none << 0xFF;
    // Qt reports the symbol: shift+8 on a US layout is an asterisk.
    QTest::newRow("shift+8 as its symbol") << int(Qt::Key_Asterisk) << int(Qt::ShiftModifier) << 0xFF;
}

void KeyCodesTest::codes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    // The native codes stay 0 here, so the answer can come only from the key and the modifiers.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(int(varnel::qt::virtualKeyCode(event)), code);
}

// On Wayland Qt reports keypad keys without KeypadModifier; the X keysym in
// the native virtual key is all that tells them from the main keyboard's.
void KeyCodesTest::keypadBySymbol_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<quint32>("symbol");
    QTest::addColumn<int>("code");

    // The keypad digits' symbols run from 0xffb0: 0xffb5 is 5 above it, and 96 + 5 = 101.
    QTest::newRow("keypad 5, num lock on") << int(Qt::Key_5) << quint32(0xffb5) << 101;
    QTest::newRow("keypad 0, num lock on") << int(Qt::Key_0) << quint32(0xffb0) << 96;
    QTest::newRow("keypad 9, num lock on") << int(Qt::Key_9) << quint32(0xffb9) << 105;
    QTest::newRow("keypad 5, num lock off") << int(Qt::Key_Clear) << quint32(0xff9d) << 12;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << quint32(0xffad) << 109;
    // The same Qt key as the first row, but 0x35 is the plain character 5, so the code stays 53.
    QTest::newRow("main keyboard 5 by its symbol") << int(Qt::Key_5) << quint32(0x35) << 53;
    QTest::newRow("main keyboard minus by its symbol") << int(Qt::Key_Minus) << quint32(0x2d) << 0xBD;
}

void KeyCodesTest::keypadBySymbol()
{
    QFETCH(int, key);
    QFETCH(quint32, symbol);
    QFETCH(int, code);
    // The three numbers are scan code, virtual key and native modifiers, in that order; the symbol
    // must stay in the middle one.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, 0, symbol, 0);
    QCOMPARE(int(varnel::qt::virtualKeyCode(event)), code);
}

void KeyCodesTest::noOtherKeyLooksLikeADigit()
{
    // Whatever Qt reports, only the ten main-keyboard digits may give 48 to
    // 57: the printable keys, the special keys and the phone keys.
    const std::pair<int, int> ranges[] = {{0, 0x3000},
                                          {0x01000000, 0x01020000},
                                          {0x01100000, 0x01100100},
                                          {Qt::Key_unknown, Qt::Key_unknown + 1}};
    // The upper ends are exclusive, so the last range holds Key_unknown alone.
    for (const auto& [from, to] : ranges) {
        for (int key = from; key < to; ++key) {
            for (Qt::KeyboardModifiers modifiers :
                 {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
                const QKeyEvent event(QEvent::KeyPress, key, modifiers);
                const int code = varnel::qt::virtualKeyCode(event);
                // A digit with the keypad modifier counts as another key: keypad 5 must give 101,
                // and 53 would fail.
                const bool mainDigit = key >= Qt::Key_0 && key <= Qt::Key_9 && modifiers == Qt::NoModifier;
                // Checked by hand because the sweep makes over 280,000 events; QFAIL leaves at the
                // first wrong one and names its key in hex.
                if (!mainDigit && code >= 48 && code <= 57)
                    QFAIL(qPrintable(QStringLiteral("key 0x%1 gives %2").arg(key, 0, 16).arg(code)));
            }
        }
    }
}

QTEST_MAIN(KeyCodesTest)
#include "KeyCodesTest.moc"
