// What a screen reader gets from the real window: the names and
// descriptions of the boxes and the label, and an event for every change of
// a box's text and of the code.
#include "ChannelBox.h"
#include "Form1.h"
#include "OpenWindow.h"
#include "QtDesign.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>

namespace design = varnel::design;
using varnel::Channel;
using varnel::qt::Form1;
using varnel::qt::toQString;

namespace {

// What the update handler saw: enough to replay the text changes of a box
// the way an assistive tool would, and to count the label's name changes.
struct Seen {
    QAccessible::Event type;
    QObject* object;
    int position = 0;
    QString removed;
    QString inserted;
};

QList<Seen>& seen()
{
    static QList<Seen> events;
    return events;
}

void record(QAccessibleEvent* event)
{
    Seen s{event->type(), event->object(), 0, {}, {}};
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        s.position = e->changePosition();
        s.inserted = e->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        s.position = e->changePosition();
        s.removed = e->textRemoved();
        break;
    }
    case QAccessible::TextUpdated: {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        s.position = e->changePosition();
        s.removed = e->textRemoved();
        s.inserted = e->textInserted();
        break;
    }
    default:
        break;
    }
    seen().append(s);
}

// The text a listener that started from `before` ends with after applying
// every text event it was sent for `object`; an event gone missing or
// carrying the wrong text shows as a difference from the box's text.
QString replay(QString text, const QObject* object)
{
    for (const Seen& s : seen()) {
        if (s.object != object)
            continue;
        if (s.type == QAccessible::TextInserted || s.type == QAccessible::TextRemoved ||
            s.type == QAccessible::TextUpdated) {
            if (text.mid(s.position, s.removed.size()) != s.removed)
                return QStringLiteral("<removed %1 at %2 from %3>").arg(s.removed).arg(s.position).arg(text);
            text.replace(s.position, s.removed.size(), s.inserted);
        }
    }
    return text;
}

// The longest text any event said was inserted into `object`.
qsizetype longestInserted(const QObject* object)
{
    qsizetype longest = 0;
    for (const Seen& s : seen()) {
        if (s.object == object)
            longest = std::max(longest, s.inserted.size());
    }
    return longest;
}

qsizetype count(QAccessible::Event type, const QObject* object)
{
    return std::count_if(seen().begin(), seen().end(),
                         [&](const Seen& s) { return s.type == type && s.object == object; });
}

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesAndDescriptions();
    void labelDescribesContrastAndName_data();
    void labelDescribesContrastAndName();
    void changesAreAnnounced_data();
    void changesAreAnnounced();
    void writingThroughEditableTextRunsTheRules_data();
    void writingThroughEditableTextRunsTheRules();
    void eventsOfAWriteEndWithWhatTheBoxHolds_data();
    void eventsOfAWriteEndWithWhatTheBoxHolds();
    void undoAndRedoFromTheMenuAreAnnounced_data();
    void undoAndRedoFromTheMenuAreAnnounced();
    void theProgramsFirstBoxesAnnounceWritesInOrder();

  private:
    QLineEdit* box(Channel c) const { return window->box(c); }
    std::unique_ptr<Form1> window;
    // Made while accessibility is already on, before any other window, as
    // when the program starts under a screen reader: its boxes are the
    // first of the process.
    std::unique_ptr<Form1> firstWindow;
};

void AccessibilityTest::initTestCase()
{
    QAccessible::installUpdateHandler(record);
    // Events reach the handler only while an assistive tool listens; the
    // offscreen platform has none, so switch its accessibility on by hand,
    // as Qt's own accessibility tests do.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    firstWindow = std::make_unique<Form1>();
}

void AccessibilityTest::init()
{
    QVERIFY(openWindow(window));
    seen().clear();
}

void AccessibilityTest::cleanup()
{
    window.reset();
    seen().clear();
}

void AccessibilityTest::namesAndDescriptions()
{
    for (Channel c : varnel::AllChannels) {
        QAccessibleInterface* a = accessible(box(c));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::EditableText);
        const auto i = static_cast<std::size_t>(c);
        QCOMPARE(a->text(QAccessible::Name), toQString(design::kBoxAccessibleNames[i]));
        QCOMPARE(a->text(QAccessible::Description), toQString(design::kBoxAccessibleDescription));
        QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), QStringLiteral("0"));
    }

    QAccessibleInterface* label = accessible(window->label());
    QVERIFY(label);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("000000"));
    QCOMPARE(
        label->text(QAccessible::Description),
        QStringLiteral("Colour code, named black in CSS. Contrast 21.00:1 with white, 1.00:1 with black"));
    QTest::keyClicks(box(Channel::Green), QStringLiteral("8"));
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("005000"));
    QCOMPARE(label->text(QAccessible::Description),
             QStringLiteral("Colour code. Contrast 9.77:1 with white, 2.14:1 with black"));
}

void AccessibilityTest::labelDescribesContrastAndName_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("description");
    // Ratios as WCAG 2 gives them, cut to two decimals, never rounded up:
    // 777777 on white is 4.478:1, which fails 4.5:1 and must not read 4.48.
    QTest::newRow("orange") << QStringList{"255", "128", "0"}
                            << "Colour code. Contrast 2.51:1 with white, 8.33:1 with black";
    QTest::newRow("grey just below AA on white")
        << QStringList{"119", "119", "119"} << "Colour code. Contrast 4.47:1 with white, 4.68:1 with black";
    QTest::newRow("named")
        << QStringList{"102", "51", "153"}
        << "Colour code, named rebeccapurple in CSS. Contrast 8.40:1 with white, 2.49:1 with "
           "black";
    QTest::newRow("white")
        << QStringList{"255", "255", "255"}
        << "Colour code, named white in CSS. Contrast 1.00:1 with white, 21.00:1 with black";
}

// The description and the tooltip follow every new code, and a screen
// reader hears that the description changed.
void AccessibilityTest::labelDescribesContrastAndName()
{
    QFETCH(QStringList, values);
    QFETCH(QString, description);
    QLabel* label = window->label();
    qsizetype changes = 0;
    for (Channel c : varnel::AllChannels) {
        box(c)->selectAll();
        box(c)->insert(values[static_cast<int>(c)]);
        // A box that stays at 0 leaves the code, and what it says, as it was.
        changes += values[static_cast<int>(c)] != QLatin1String("0");
        QCOMPARE(count(QAccessible::DescriptionChanged, label), changes);
    }
    QCOMPARE(accessible(label)->text(QAccessible::Description), description);
    QCOMPARE(label->toolTip(), description);
}

void AccessibilityTest::changesAreAnnounced_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    // Keys go to the red box after `start` was put there; then `pasted`, if
    // any, replaces its whole text.
    QTest::newRow("digit typed") << "1"
                                 << "2"
                                 << ""
                                 << "12";
    QTest::newRow("digit past the top") << "26"
                                        << "5"
                                        << ""
                                        << "255";
    QTest::newRow("letter resets") << "12"
                                   << "a"
                                   << ""
                                   << "0";
    QTest::newRow("keypad digit after 12") << "12"
                                           << "#5"
                                           << ""
                                           << "50";
    QTest::newRow("paste above the top") << "12"
                                         << ""
                                         << "300"
                                         << "255";
    QTest::newRow("paste of a letter") << "12"
                                       << ""
                                       << "1a"
                                       << "0";
}

void AccessibilityTest::changesAreAnnounced()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    QLineEdit* red = box(Channel::Red);
    red->selectAll();
    red->insert(start);
    const QString codeBefore = window->label()->text();
    seen().clear();

    for (int i = 0; i < keys.size(); ++i) {
        if (keys[i] == u'#')
            QTest::keyClick(red, Qt::Key(keys[++i].unicode()), Qt::KeypadModifier);
        else
            QTest::keyClicks(red, keys.mid(i, 1));
    }
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        red->selectAll();
        red->paste();
    }

    QCOMPARE(red->text(), shown);
    QCOMPARE(replay(start, red), shown);
    QVERIFY(window->label()->text() != codeBefore);
    QVERIFY(count(QAccessible::NameChanged, window->label()) >= 1);
    // The other boxes did not change and said nothing.
    QCOMPARE(replay(QStringLiteral("0"), box(Channel::Green)), QStringLiteral("0"));
    QCOMPARE(count(QAccessible::TextUpdated, box(Channel::Green)), 0);
}

void AccessibilityTest::writingThroughEditableTextRunsTheRules_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("code");

    QTest::newRow("number") << "128"
                            << "128"
                            << "000080";
    QTest::newRow("letter") << "1a"
                            << "0"
                            << "000000";
    QTest::newRow("empty") << ""
                           << "0"
                           << "000000";
}

void AccessibilityTest::writingThroughEditableTextRunsTheRules()
{
    QFETCH(QString, written);
    QFETCH(QString, shown);
    QFETCH(QString, code);

    QLineEdit* blue = box(Channel::Blue);
    blue->selectAll();
    blue->insert(QStringLiteral("7"));
    QAccessibleEditableTextInterface* editable = accessible(blue)->editableTextInterface();
    QVERIFY(editable);
    editable->replaceText(0, blue->text().size(), written);

    QCOMPARE(blue->text(), shown);
    QCOMPARE(window->label()->text(), code);
    QCOMPARE(accessible(window->label())->text(QAccessible::Name), code);
}

void AccessibilityTest::eventsOfAWriteEndWithWhatTheBoxHolds_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");

    // `how` is the interface an assistive tool writes through: replace the
    // characters from..to, insert at from, delete from..to, or set the value.
    const QString zeros(100'000, u'0');
    QTest::newRow("replaced above the top") << "123"
                                            << "replace" << 0 << 3 << "300"
                                            << "255";
    QTest::newRow("replaced by junk") << "123"
                                      << "replace" << 0 << 3 << "abc"
                                      << "0";
    QTest::newRow("replaced by nothing") << "123"
                                         << "replace" << 0 << 3 << ""
                                         << "0";
    QTest::newRow("replaced by a number kept") << "123"
                                               << "replace" << 0 << 3 << "42"
                                               << "42";
    QTest::newRow("part replaced") << "123"
                                   << "replace" << 1 << 2 << "9"
                                   << "193";
    QTest::newRow("inserted past the top") << "123"
                                           << "insert" << 0 << 0 << "9"
                                           << "255";
    QTest::newRow("inserted in the middle") << "12"
                                            << "insert" << 1 << 1 << "0"
                                            << "102";
    QTest::newRow("inserted junk") << "12"
                                   << "insert" << 2 << 2 << "x"
                                   << "0";
    QTest::newRow("everything deleted") << "123"
                                        << "delete" << 0 << 3 << ""
                                        << "0";
    QTest::newRow("a digit deleted") << "123"
                                     << "delete" << 2 << 3 << ""
                                     << "12";
    QTest::newRow("value set above the top") << "123"
                                             << "value" << 0 << 0 << "300"
                                             << "255";
    QTest::newRow("value set to junk") << "123"
                                       << "value" << 0 << 0 << "abc"
                                       << "0";
    QTest::newRow("value set to two lines") << "123"
                                            << "value" << 0 << 0 << "7\n8"
                                            << "7";
    // Cut to the value's digits before the line edit lays it out.
    QTest::newRow("100000 zeros then 7 replace") << "123"
                                                 << "replace" << 0 << 3 << zeros + "7"
                                                 << "7";
    QTest::newRow("100000 zeros then 7 as the value") << "123"
                                                      << "value" << 0 << 0 << zeros + "7"
                                                      << "7";
    QTest::newRow("100000 zeros inserted") << "5"
                                           << "insert" << 0 << 0 << zeros << "5";
}

void AccessibilityTest::eventsOfAWriteEndWithWhatTheBoxHolds()
{
    QFETCH(QString, start);
    QFETCH(QString, how);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, written);
    QFETCH(QString, shown);

    QLineEdit* green = box(Channel::Green);
    green->selectAll();
    green->insert(start);
    QCOMPARE(green->text(), start);
    seen().clear();

    QAccessibleInterface* a = accessible(green);
    QAccessibleEditableTextInterface* editable = a->editableTextInterface();
    QVERIFY(editable);
    if (how == "replace")
        editable->replaceText(from, to, written);
    else if (how == "insert")
        editable->insertText(from, written);
    else if (how == "delete")
        editable->deleteText(from, to);
    else
        a->setText(QAccessible::Value, written);

    QCOMPARE(green->text(), shown);
    // A listener that followed the events believes what the box holds.
    QCOMPARE(replay(start, green), shown);
    QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), shown);
    QVERIFY2(longestInserted(green) <= 1000, qPrintable(QString::number(longestInserted(green))));
    QCOMPARE(window->mixState()[Channel::Green].Value, shown.toInt());
}

void AccessibilityTest::undoAndRedoFromTheMenuAreAnnounced_data()
{
    QTest::addColumn<QStringList>("inserted");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("shown");

    // Each text of `inserted` goes in at the insertion point as its own
    // step; then the box's menu runs `actions` in order.
    QTest::newRow("undo of a digit") << QStringList{"12", "5"} << QStringList{"undo"} << "12";
    QTest::newRow("undo, then redo") << QStringList{"12", "5"} << QStringList{"undo", "redo"} << "125";
    QTest::newRow("undo back to the start") << QStringList{"7"} << QStringList{"undo"} << "0";
    QTest::newRow("two undos, one redo")
        << QStringList{"1", "2", "3"} << QStringList{"undo", "undo", "redo"} << "12";
}

void AccessibilityTest::undoAndRedoFromTheMenuAreAnnounced()
{
    QFETCH(QStringList, inserted);
    QFETCH(QStringList, actions);
    QFETCH(QString, shown);

    QLineEdit* red = box(Channel::Red);
    red->setFocus();
    red->selectAll();
    for (const QString& text : inserted) {
        red->insert(text);
        // A move of the insertion point ends an undo step: the line edit
        // joins insertions in a row.
        red->setCursorPosition(0);
        red->setCursorPosition(red->text().size());
    }
    const QString before = red->text();
    seen().clear();

    for (const QString& action : actions) {
        QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), red->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(red, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* act =
            varnel::qt::findAction(menu, action == "undo" ? QKeySequence::Undo : QKeySequence::Redo);
        QVERIFY(act);
        QVERIFY(act->isEnabled());
        act->trigger();
        menu->close();
        // After each step, not only at the end: an undo and its redo could
        // cancel out.
        QCOMPARE(replay(before, red), red->text());
    }

    QCOMPARE(red->text(), shown);
    QCOMPARE(window->mixState()[Channel::Red].Value, shown.toInt());
}

void AccessibilityTest::theProgramsFirstBoxesAnnounceWritesInOrder()
{
    // The rows above write into windows made later; the first box a process
    // makes is the one whose interface can come too early.
    for (Channel c : varnel::AllChannels) {
        QLineEdit* box = firstWindow->box(c);
        box->selectAll();
        box->insert(QStringLiteral("123"));
        seen().clear();
        QAccessibleEditableTextInterface* editable = accessible(box)->editableTextInterface();
        QVERIFY(editable);
        editable->replaceText(0, 3, QStringLiteral("300"));
        QCOMPARE(box->text(), QStringLiteral("255"));
        QCOMPARE(replay(QStringLiteral("123"), box), QStringLiteral("255"));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
