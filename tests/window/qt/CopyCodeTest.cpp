// Getting the code out of the real window: the label can be selected and
// copied, takes the focus by a click only, and the boxes stay as they were.
#include "Form1.h"
#include "OpenWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <memory>

using varnel::Channel;
using varnel::qt::Form1;

class CopyCodeTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void labelTakesTheFocusByClickOnly();
    void copyAfterAClickCopiesTheWholeCode();
    void copyCopiesADraggedPart();
    void contextMenuOffersCopy();
    void copyInABoxIsStillAKeyReset();

  private:
    QLineEdit* box(Channel c) const { return window->box(c); }
    QLabel* label() const { return window->label(); }
    void showCode()
    {
        // 255, 128, 0: a code with letters and digits.
        for (auto [c, text] : {std::pair{Channel::Red, "255"}, {Channel::Green, "128"}}) {
            box(c)->selectAll();
            box(c)->insert(QString::fromLatin1(text));
        }
        QCOMPARE(label()->text(), QStringLiteral("FF8000"));
    }

    std::unique_ptr<Form1> window;
};

void CopyCodeTest::init()
{
    QVERIFY(openWindow(window));
    QApplication::clipboard()->setText(QStringLiteral("before"));
}

void CopyCodeTest::cleanup()
{
    window.reset();
}

void CopyCodeTest::labelTakesTheFocusByClickOnly()
{
    QCOMPARE(QApplication::focusWidget(), box(Channel::Red));
    QCOMPARE(label()->focusPolicy(), Qt::ClickFocus);
    QVERIFY(label()->textInteractionFlags() & Qt::TextSelectableByMouse);

    QTest::mouseClick(label(), Qt::LeftButton, {}, label()->rect().center());
    QCOMPARE(QApplication::focusWidget(), label());
    // Tab from the label goes on to a box, and a full round of Tabs never
    // comes back to the label.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != label());
    }
}

void CopyCodeTest::copyAfterAClickCopiesTheWholeCode()
{
    showCode();
    QTest::mouseClick(label(), Qt::LeftButton, {}, label()->rect().center());
    QVERIFY(!label()->hasSelectedText());
    QTest::keyClick(label(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("FF8000"));
    // The click and the copy changed nothing in the window.
    QCOMPARE(label()->text(), QStringLiteral("FF8000"));
    QCOMPARE(box(Channel::Red)->text(), QStringLiteral("255"));
}

void CopyCodeTest::copyCopiesADraggedPart()
{
    showCode();
    // Drag from the left of the text to its middle: the red and part of the
    // green code.
    const QPoint from(2, 15);
    const QPoint to(label()->width() / 2, 15);
    QTest::mousePress(label(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, label()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(label(), &move);
    QTest::mouseRelease(label(), Qt::LeftButton, {}, to);
    QVERIFY(label()->hasSelectedText());
    const QString part = label()->selectedText();
    QVERIFY2(part.size() < 6 && QStringLiteral("FF8000").startsWith(part), qPrintable(part));

    QTest::keyClick(label(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), part);
}

void CopyCodeTest::contextMenuOffersCopy()
{
    showCode();
    // As a right click opens it: Copy with nothing selected, then Select All
    // and Copy.
    for (const char* name : {"edit-copy", "select-all", "edit-copy"}) {
        const QPoint at = label()->rect().center();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, label()->mapToGlobal(at));
        QApplication::sendEvent(label(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(action && action->isEnabled(), name);
        action->trigger();
        menu->close();
        if (qstrcmp(name, "edit-copy") == 0)
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("FF8000"));
    }
    QCOMPARE(label()->selectedText(), QStringLiteral("FF8000"));
}

void CopyCodeTest::copyInABoxIsStillAKeyReset()
{
    showCode();
    // Ctrl went down in the box, a non-digit key: the box resets as ever.
    box(Channel::Green)->setFocus();
    QTest::keyClick(box(Channel::Green), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(box(Channel::Green)->text(), QStringLiteral("0"));
    QCOMPARE(label()->text(), QStringLiteral("FF0000"));
}

QTEST_MAIN(CopyCodeTest)
#include "CopyCodeTest.moc"
