// Hostile pastes into a box of the real window: megabytes of digits, NULs,
// lone surrogates and right-to-left marks. The box must end as the rules
// say, and the window must go on handling events afterwards.
#include "ChannelBox.h"
#include "Form1.h"
#include "OpenWindow.h"
#include "QtDesign.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using varnel::Channel;
using varnel::qt::Form1;

namespace {

// An event that records its own delivery.
class Probe : public QObject {
  public:
    bool seen = false;

  protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            seen = true;
            return true;
        }
        return QObject::event(event);
    }
};

constexpr qsizetype kMiB = 1024 * 1024;

} // namespace

class AbusePasteTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void paste_data();
    void paste();
    void incomingTextReachesTheBoxCut_data();
    void incomingTextReachesTheBoxCut();

  private:
    std::unique_ptr<Form1> window;
};

void AbusePasteTest::init()
{
    QVERIFY(openWindow(window));
}

void AbusePasteTest::cleanup()
{
    window.reset();
}

void AbusePasteTest::paste_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    const QChar nul(u'\0');
    const QChar highSurrogate(char16_t(0xD83D));
    const QChar lowSurrogate(char16_t(0xDE00));
    const QChar rlm(char16_t(0x200F));
    const QString mib = QString(kMiB, u'7');

    QTest::newRow("1 MiB of digits") << mib << "255";
    QTest::newRow("10 MiB of digits") << QString(10 * kMiB, u'1') << "255";
    // Longer than any value needs: the value's own digits stand for it.
    QTest::newRow("1 MiB of zeros then 200") << QString(kMiB, u'0') + "200"
                                             << "200";
    QTest::newRow("1 MiB of digits then a NUL") << mib + nul << "0";
    QTest::newRow("NUL first") << nul + QStringLiteral("12") << "0";
    QTest::newRow("NUL after three digits") << QStringLiteral("123") + nul << "0";
    QTest::newRow("lone NUL") << QString(nul) << "0";
    QTest::newRow("lone high surrogate") << QString(highSurrogate) << "0";
    QTest::newRow("lone low surrogate after 12") << QStringLiteral("12") + lowSurrogate << "0";
    QTest::newRow("lone surrogate after 200") << QStringLiteral("200") + highSurrogate << "0";
    QTest::newRow("surrogate pair after 200") << QStringLiteral("200") + highSurrogate + lowSurrogate << "0";
    QTest::newRow("right-to-left mark first") << rlm + QStringLiteral("12") << "0";
    QTest::newRow("right-to-left mark after 200") << QStringLiteral("200") + rlm << "0";
    QTest::newRow("right-to-left embedding around 12")
        << QChar(char16_t(0x202B)) + QStringLiteral("12") + QChar(char16_t(0x202C)) << "0";
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf16(u"\u0661\u0662\u0663") << "0";
}

void AbusePasteTest::paste()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    QLineEdit* green = window->box(Channel::Green);
    green->setFocus();
    QApplication::clipboard()->setText(pasted);
    QCOMPARE(QApplication::clipboard()->text().size(), pasted.size());
    green->selectAll();
    green->paste();

    QVERIFY(green->text() == shown); // QCOMPARE would print megabytes
    const int value = shown.toInt();
    QCOMPARE(window->mixState()[Channel::Green].Value, value);
    const QString hex = QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    QCOMPARE(window->label()->text(), "00" + hex + "00");

    // Nothing the paste left queued changes the window later: once an event
    // posted after it has arrived, everything posted before has run; the box
    // was not rewritten meanwhile, not even back to the same text, and the
    // box, the label and the painted mix are still what the paste made.
    QSignalSpy rewritten(green, &QLineEdit::textChanged);
    Probe probe;
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    QVERIFY2(QTest::qWaitFor([&probe] { return probe.seen; }),
             "the event loop never reached an event posted after the paste");
    QCOMPARE(rewritten.count(), 0);
    QVERIFY(green->text() == shown);
    QCOMPARE(window->label()->text(), "00" + hex + "00");
    QCOMPARE(window->grab().toImage().pixelColor(varnel::qt::toQPoint(varnel::design::kBandSpot)),
             QColor(0, value, 0));

    // And keys typed next act as on any box: Home resets it, and a digit
    // lands in front of the "0".
    QTest::keyClick(green, Qt::Key_Home);
    QTest::keyClick(green, Qt::Key_7);
    QCOMPARE(green->text(), QStringLiteral("70"));
    QCOMPARE(window->label()->text(), QStringLiteral("004600"));
}

void AbusePasteTest::incomingTextReachesTheBoxCut_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("shown");

    // Every way text comes in from outside, over the whole "0" selected;
    // Ctrl+V lands in front of the zero its keys reset the box to, and a
    // drop in front of the zero it is dropped on.
    const struct {
        const char* name;
        QString incoming;
        QString shown;
        QString inFrontOfTheZero;
    } texts[] = {
        {"two lines", QStringLiteral("12\n34"), QStringLiteral("12"), QStringLiteral("120")},
        {"two lines, CR LF", QStringLiteral("7\r\n34"), QStringLiteral("7"), QStringLiteral("70")},
        {"1 MiB of zeros then 200", QString(kMiB, u'0') + "200", QStringLiteral("200"),
         QStringLiteral("255")},
        {"1 MiB of zeros", QString(kMiB, u'0'), QStringLiteral("0"), QStringLiteral("0")},
        {"1 MiB of digits, a line break, more", QString(kMiB, u'1') + "\n12", QStringLiteral("255"),
         QStringLiteral("255")},
        {"a short line, then 1 MiB", "5\n" + QString(kMiB, u'x'), QStringLiteral("5"), QStringLiteral("50")},
        // Within the bound alone, past it with the zero it lands in front of.
        {"1000 zeros then 7", QString(999, u'0') + "7", QString(999, u'0') + "7", QStringLiteral("70")},
    };
    for (const auto& t : texts) {
        for (const char* way : {"menu", "input method"})
            QTest::addRow("%s by %s", t.name, way) << way << t.incoming << t.shown;
        // A drop lands where it is dropped, in front of the "0" here.
        QTest::addRow("%s by drop", t.name) << "drop" << t.incoming << t.inFrontOfTheZero;
        QTest::addRow("%s by Ctrl+V", t.name) << "ctrl+v" << t.incoming << t.inFrontOfTheZero;
    }
}

void AbusePasteTest::incomingTextReachesTheBoxCut()
{
    QFETCH(QString, way);
    QFETCH(QString, incoming);
    QFETCH(QString, shown);

    QLineEdit* green = window->box(Channel::Green);
    green->setFocus();
    green->selectAll();
    qsizetype longest = 0;
    connect(green, &QLineEdit::textChanged, green,
            [&longest](const QString& text) { longest = std::max(longest, text.size()); });

    if (way == "menu" || way == "ctrl+v")
        QApplication::clipboard()->setText(incoming);
    if (way == "menu") {
        QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), green->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(green, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        auto* paste = varnel::qt::findAction(menu, QKeySequence::Paste);
        QVERIFY(paste);
        paste->trigger();
        menu->close();
    } else if (way == "ctrl+v") {
        QTest::keyClick(green, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "drop") {
        QMimeData data;
        data.setText(incoming);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The application lets a drop through only inside a drag it runs
        // itself; the box's own handling is what is tested.
        static_cast<QObject*>(green)->event(&drop);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(incoming);
        QApplication::sendEvent(green, &commit);
    }

    QVERIFY2(green->text() == shown, qPrintable(green->text().left(20)));
    QCOMPARE(window->mixState()[Channel::Green].Value, shown.toInt());
    // The box never held more than the rules keep.
    QVERIFY2(longest <= 1000, qPrintable(QString::number(longest)));
}

QTEST_MAIN(AbusePasteTest)
#include "AbusePasteTest.moc"
