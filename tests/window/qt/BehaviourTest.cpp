// The table of behaviour run through the real window offscreen: keys as Qt
// gets them from X, the clipboard, the box's own menu, and an assistive
// tool's write; the texts and the label read back, the colours grabbed.
#include "BehaviourTable.h"
#include "ChannelBox.h"
#include "Form1.h"
#include "OpenWindow.h"
#include "QtDesign.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>
#include <optional>

using varnel::Channel;
using varnel::cases::Action;
using varnel::cases::Row;
using varnel::qt::Form1;

// Plays every row of the behaviour table as its own data-driven case: rows_data hands the rows
// over, and rows opens a window, performs the row's actions in order and compares the outcome with
// what the row expects. Each action starts from the box that has the focus at that moment, so an
// earlier key decides where a later one lands. Between actions, state lives in the window, the
// clipboard and a Num Lock flag that settles what a keypad key means. Row is declared a metatype
// because QTest carries its data columns as such.
Q_DECLARE_METATYPE(Row)

namespace {

constexpr QPoint kBandSpot = varnel::qt::toQPoint(varnel::design::kBandSpot);
// An offset from a box's top left corner, whereas kBandSpot is a point of the whole window image.
constexpr QPoint kBoxCornerSpot = varnel::qt::toQPoint(varnel::design::kBoxCornerSpot);

const varnel::cases::Table& table()
{
    // Parsed on the first call and kept, so tableReads judges the same parse that rows_data takes
    // its rows from.
    static const varnel::cases::Table t = varnel::cases::readBehaviourTable(VARNEL_BEHAVIOUR_TABLE);
    return t;
}

// What rows passes on to sendKeyEvent; text is empty for a key that types nothing.
struct QtKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// A key as X hands it to Qt: the keypad reports its digit with the keypad
// modifier while Num Lock is on, and its cursor block otherwise.
std::optional<QtKey> qtKey(const std::string& spelled, bool numLock)
{
    const QString name = QString::fromStdString(spelled);
    if (name.size() == 1 && name[0] >= u'0' && name[0] <= u'9')
        return QtKey{Qt::Key(Qt::Key_0 + (name[0].unicode() - u'0')), Qt::NoModifier, name};
    // Only lower case matches here: "a" gives Key_A with the text "a", while a capital is spelled
    // "shift+a".
    if (name.size() == 1 && name[0] >= u'a' && name[0] <= u'z')
        return QtKey{Qt::Key(Qt::Key_A + (name[0].unicode() - u'a')), Qt::NoModifier, name};
    // Six characters of "shift+" and one letter: "shift+f" becomes Key_F with the text "F".
    // "shift+Tab" is longer and falls through to the named keys.
    if (name.size() == 7 && name.startsWith(QLatin1String("shift+")) && name[6] >= u'a' && name[6] <= u'z')
        return QtKey{Qt::Key(Qt::Key_A + (name[6].unicode() - u'a')), Qt::ShiftModifier,
                     name.mid(6).toUpper()};
    if (name.size() == 4 && name.startsWith(QLatin1String("KP_")) && name[3] >= u'0' && name[3] <= u'9') {
        const int digit = name[3].unicode() - u'0';
        if (numLock)
            return QtKey{Qt::Key(Qt::Key_0 + digit), Qt::KeypadModifier, name.mid(3)};
        // Indexed by the digit, so the order matters: KP_0 is Insert, KP_5 is Clear, KP_9 is
        // PageUp.
        static const Qt::Key unlocked[] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down,  Qt::Key_PageDown,
                                           Qt::Key_Left,   Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home,
                                           Qt::Key_Up,     Qt::Key_PageUp};
        return QtKey{unlocked[digit], Qt::KeypadModifier, {}};
    }
    struct Named {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    // The texts are those X gives; QTest's own guesses differ for some.
    static const Named named[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
        {"shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, ""},
        {"ctrl+v", Qt::Key_V, Qt::ControlModifier, "\x16"},
        {"BackSpace", Qt::Key_Backspace, Qt::NoModifier, "\b"},
        {"Return", Qt::Key_Return, Qt::NoModifier, "\r"},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f"},
        {"Shift_L", Qt::Key_Shift, Qt::NoModifier, ""},
        {"Shift_R", Qt::Key_Shift, Qt::NoModifier, ""},
        {"Control_L", Qt::Key_Control, Qt::NoModifier, ""},
        {"Control_R", Qt::Key_Control, Qt::NoModifier, ""},
        {"Home", Qt::Key_Home, Qt::NoModifier, ""},
        {"End", Qt::Key_End, Qt::NoModifier, ""},
        {"Left", Qt::Key_Left, Qt::NoModifier, ""},
        {"Right", Qt::Key_Right, Qt::NoModifier, ""},
        {"Up", Qt::Key_Up, Qt::NoModifier, ""},
        {"Down", Qt::Key_Down, Qt::NoModifier, ""},
        {"Menu", Qt::Key_Menu, Qt::NoModifier, ""},
        {"Help", Qt::Key_Help, Qt::NoModifier, ""},
        {"dead_acute", Qt::Key_Dead_Acute, Qt::NoModifier, ""},
        {"Multi_key", Qt::Key_Multi_key, Qt::NoModifier, ""},
    };
    for (const Named& n : named)
        if (name == QLatin1String(n.name))
            return QtKey{n.key, n.modifiers, QString::fromLatin1(n.text)};
    // An unknown spelling fails the row in rows, with the key's name, instead of being passed
    // over.
    return std::nullopt;
}

// Alpha is left out. The result is compared as text with the overload below, so both must spell a
// colour alike, as in "255,0,0".
QString colourText(const QColor& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

QString colourText(const varnel::cases::Rgb& c)
{
    return QString::fromStdString(varnel::cases::toString(c));
}

} // namespace

class BehaviourTest : public QObject {
    Q_OBJECT

  private slots:
    void tableReads();
    void rows_data();
    void rows();
    // Qt Test calls this after each row, failed ones too, so no window outlives its row.
    void cleanup() { window.reset(); }

  private:
    std::unique_ptr<Form1> window;
};

void BehaviourTest::tableReads()
{
    // Printed first, because the check below would only say that the list is not empty.
    for (const std::string& error : table().errors)
        qWarning("%s", error.c_str());
    QVERIFY(table().errors.empty());
}

void BehaviourTest::rows_data()
{
    QTest::addColumn<Row>("row");
    for (const Row& row : table().rows)
        QTest::newRow(row.name.c_str()) << row;
}

void BehaviourTest::rows()
{
    QFETCH(Row, row);
    // Asked before the window opens, so a row left out costs nothing and reports its reason.
    if (const auto why = row.leftOutBy("offscreen"))
        QSKIP(qPrintable(QStringLiteral("left out: %1 (offscreen: %2)")
                             .arg(QString::fromStdString(row.name), QString::fromStdString(*why))));

    QVERIFY(openWindow(window));
    // The clipboard belongs to the application and outlives the window; without this a row could
    // paste what an earlier one copied.
    QApplication::clipboard()->clear();
    bool numLock = false;
    auto focused = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
    for (const Action& action : row.actions) {
        const QString text = QString::fromStdU16String(action.text);
        // Looked up afresh for each action, since a key such as Tab may have moved the focus.
        QLineEdit* box = focused();
        QVERIFY2(box, "the focus is in no box");
        switch (action.kind) {
        case Action::Kind::Key: {
            const auto key = qtKey(action.key, numLock);
            QVERIFY2(key,
                     qPrintable("the key " + QString::fromStdString(action.key) + " is not mapped here"));
            // X asks for a context menu ahead of the menu key; an open menu
            // takes the keys that follow.
            if (key->key == Qt::Key_Menu) {
                // The same point twice, in the box and on the screen. The Menu key itself is still
                // sent further down, to the menu if one opened.
                QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                          box->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(box, &request);
            }
            // X's compose input method takes a dead or compose key before
            // the box sees it, when the box accepts input methods.
            const bool composing =
                (key->key >= Qt::Key_Dead_Grave && key->key <= Qt::Key_Dead_Longsolidusoverlay) ||
                key->key == Qt::Key_Multi_key;
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QApplication::sendEvent(box, &query);
            // This leaves the switch, so the key never reaches the box. A box that refuses input
            // methods gets it like any other key.
            if (composing && query.value(Qt::ImEnabled).toBool())
                break;
            // Must come after the context menu request, which may just have opened the popup.
            QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : box;
            QTest::sendKeyEvent(QTest::Click, target, key->key, key->text, key->modifiers);
            break;
        }
        case Action::Kind::NumLock:
            // X hands Qt the Num Lock key as it goes down in the box.
            if (numLock != action.on)
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_NumLock, QString(), Qt::NoModifier);
            numLock = action.on;
            break;
        case Action::Kind::Clip:
            QApplication::clipboard()->setText(text);
            break;
        case Action::Kind::Paste: {
            // The box's own right-click menu, as the box builds it, and its
            // Paste.
            QApplication::clipboard()->setText(text);
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(box, &click);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY2(menu, "the box opened no menu");
            QAction* paste = varnel::qt::findAction(menu, QKeySequence::Paste);
            QVERIFY2(paste && paste->isEnabled(), "the box's menu has no Paste to take");
            // Left open, the menu would take the keys of later actions. A menu that deletes itself
            // on closing does so through deleteLater, so the action is still there to trigger.
            menu->close();
            paste->trigger();
            break;
        }
        case Action::Kind::Write: {
            // What AT-SPI's SetTextContents does with a Qt box.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            QVERIFY(accessible && accessible->editableTextInterface() && accessible->textInterface());
            // The range runs from 0 to the full length, so the whole text is replaced; in an empty
            // box this is a plain insertion.
            accessible->editableTextInterface()->replaceText(0, accessible->textInterface()->characterCount(),
                                                             text);
            break;
        }
        }
    }

    // Every column is compared before the row fails, so one run names all
    // that are wrong.
    const QImage image = window->grab().toImage();
    QStringList wrong;
    // Whole strings are compared; only the message is cut to 40 characters.
    auto compare = [&](const QString& column, const QString& actual, const QString& expected) {
        if (actual != expected)
            wrong << QStringLiteral("column %1: %2, expected %3")
                         .arg(column, actual.left(40), expected.left(40));
    };
    for (Channel c : varnel::AllChannels) {
        // The channel's value indexes the row's texts and tints, and the names count from one:
        // channel 0 is Text1 with texts[0].
        const int i = static_cast<int>(c);
        const QString box = QStringLiteral("Text%1").arg(i + 1);
        compare(box, window->box(c)->text(), QString::fromStdU16String(row.texts[i]));
        compare("tints, " + box,
                colourText(image.pixelColor(window->box(c)->geometry().topLeft() + kBoxCornerSpot)),
                colourText(row.tints[i]));
    }
    compare(QStringLiteral("code"), window->label()->text(), QString::fromStdString(row.code));
    compare(QStringLiteral("window"), colourText(image.pixelColor(kBandSpot)), colourText(row.window));
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QString::fromStdString(row.name) + ": " + wrong.join(QLatin1String("; "))));
}

// Creates the QApplication that the focus, clipboard and widget calls need before any slot runs.
QTEST_MAIN(BehaviourTest)
#include "BehaviourTest.moc"
