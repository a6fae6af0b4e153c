// The label against other programs that hold the X clipboard, on an X
// server of the test's own: one that never answers, one that stalls a large
// transfer, one that answers late or in parts. The menu must open and the
// window take keys at once whatever the owner does; a paste waits for the
// answer without stopping the window, and for a bounded time.
#include "Clipboard.h"
#include "CodeLabel.h"
#include "Form1.h"
#include "OpenWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <xcb/xcb.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

using varnel::Channel;
using varnel::qt::ClipboardText;
using varnel::qt::Form1;

namespace {

// "The window answers" is held to this; the owners below stall for longer
// than Qt's own clipboard reads wait.
constexpr qint64 kAnswersWithinMs = 1000;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

// Another program holding CLIPBOARD, on a connection and a thread of its own.
class Owner {
  public:
    enum Way {
        Silent,    // takes the request and never answers
        StallIncr, // starts an incremental transfer and sends no part
        Answer,    // the text as UTF8_STRING, after a delay
        AnswerIncr // the text incrementally, a few bytes a part
    };
    Q_DISABLE_COPY_MOVE(Owner)

    Owner(Way way, QByteArray text = {}, std::chrono::milliseconds delay = {})
        : way_(way), text_(std::move(text)), delay_(delay), connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        clipboard_ = internAtom(connection_, "CLIPBOARD");
        utf8_ = internAtom(connection_, "UTF8_STRING");
        targets_ = internAtom(connection_, "TARGETS");
        incr_ = internAtom(connection_, "INCR");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(connection_, window_, clipboard_, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
            connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr);
        owns_ = owner && owner->owner == window_;
        std::free(owner);
        thread_ = std::thread([this] { serve(); });
    }

    ~Owner()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        xcb_disconnect(connection_);
    }

    bool owns() const { return owns_; }
    int requests() const { return requests_; }

  private:
    void serve()
    {
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (!stop_) {
            poll(&fd, 1, 20);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                take(event);
                std::free(event);
            }
        }
    }

    void take(const xcb_generic_event_t* event)
    {
        const int type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST) {
            const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event);
            ++requests_;
            if (way_ == Silent)
                return;
            std::this_thread::sleep_for(delay_);
            requestor_ = request->requestor;
            property_ = request->property;
            if (request->target == targets_) {
                const xcb_atom_t offered[] = {targets_, utf8_};
                xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor_, property_, XCB_ATOM_ATOM,
                                    32, 2, offered);
                notify(*request, property_);
                return;
            }
            if (request->target != utf8_) {
                notify(*request, XCB_ATOM_NONE);
                return;
            }
            if (way_ == Answer) {
                put(text_);
            } else {
                // Told of the requestor's deletions, which ask for each part.
                const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(connection_, requestor_, XCB_CW_EVENT_MASK, &events);
                const std::uint32_t size = std::uint32_t(text_.size());
                xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor_, property_, incr_, 32, 1,
                                    &size);
                sent_ = 0;
            }
            notify(*request, property_);
        } else if (type == XCB_PROPERTY_NOTIFY && way_ == AnswerIncr) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window != requestor_ || change->atom != property_ ||
                change->state != XCB_PROPERTY_DELETE || sent_ > text_.size())
                return;
            // The last part is the empty one.
            const QByteArray part = text_.mid(sent_, 3);
            sent_ += part.isEmpty() ? 1 : part.size();
            put(part);
        }
    }

    void put(const QByteArray& bytes)
    {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor_, property_, utf8_, 8,
                            std::uint32_t(bytes.size()), bytes.constData());
        xcb_flush(connection_);
    }

    void notify(const xcb_selection_request_event_t& request, xcb_atom_t property)
    {
        xcb_selection_notify_event_t answer{};
        answer.response_type = XCB_SELECTION_NOTIFY;
        answer.time = request.time;
        answer.requestor = request.requestor;
        answer.selection = request.selection;
        answer.target = request.target;
        answer.property = property;
        xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&answer));
        xcb_flush(connection_);
    }

    const Way way_;
    const QByteArray text_;
    const std::chrono::milliseconds delay_;
    xcb_connection_t* connection_;
    xcb_atom_t clipboard_ = XCB_ATOM_NONE, utf8_ = XCB_ATOM_NONE, targets_ = XCB_ATOM_NONE,
               incr_ = XCB_ATOM_NONE;
    xcb_window_t window_ = XCB_WINDOW_NONE, requestor_ = XCB_WINDOW_NONE;
    xcb_atom_t property_ = XCB_ATOM_NONE;
    qsizetype sent_ = 0;
    bool owns_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

} // namespace

class ClipboardOwnerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuOpensAtOnce_data();
    void menuOpensAtOnce();
    void pasteLeavesTheWindowAnswering_data();
    void pasteLeavesTheWindowAnswering();
    void pasteTakesTheOwnersText_data();
    void pasteTakesTheOwnersText();
    void newOwnerEndsTheWait_data();
    void newOwnerEndsTheWait();

  private:
    varnel::qt::CodeLabel* label() const { return static_cast<varnel::qt::CodeLabel*>(window->label()); }
    std::unique_ptr<Owner> ownerFor(const QString& way) const;

    std::unique_ptr<Form1> window;
};

void ClipboardOwnerTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void ClipboardOwnerTest::init()
{
    QVERIFY(openWindow(window));
}

void ClipboardOwnerTest::cleanup()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    window.reset();
}

std::unique_ptr<Owner> ClipboardOwnerTest::ownerFor(const QString& way) const
{
    if (way == QLatin1String("never answers"))
        return std::make_unique<Owner>(Owner::Silent);
    if (way == QLatin1String("stalls a large transfer"))
        return std::make_unique<Owner>(Owner::StallIncr, QByteArray(1 << 20, ' '));
    return std::make_unique<Owner>(Owner::Answer, QByteArrayLiteral("#1E90FF"),
                                   std::chrono::milliseconds(400));
}

void ClipboardOwnerTest::menuOpensAtOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("pasteEnabled");
    QTest::newRow("an owner that never answers") << "never answers" << false;
    QTest::newRow("an owner that stalls a large transfer") << "stalls a large transfer" << false;
    QTest::newRow("an owner that answers late") << "answers late" << true;
}

// The menu key on the clicked label: the menu is up at once with Paste
// Colour offered, which stays so when the answer is a colour and is taken
// back when none comes. (Nothing is
// copied here: Qt takes the clipboard with the time of the last X event it
// saw, which the test's own events do not advance, so the owner's claim
// would win.)
void ClipboardOwnerTest::menuOpensAtOnce()
{
    QFETCH(QString, way);
    QFETCH(bool, pasteEnabled);
    const std::unique_ptr<Owner> owner = ownerFor(way);
    QVERIFY(owner->owns());
    QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard());
    QTest::mouseClick(label(), Qt::LeftButton, {}, label()->rect().center());

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(label(), Qt::Key_Menu);
    const qint64 took = clock.elapsed();
    QVERIFY2(took < kAnswersWithinMs, qPrintable(QString::number(took) + " ms"));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    auto* paste = menu->findChild<QAction*>(QStringLiteral("paste-colour"));
    QVERIFY(paste);
    QVERIFY(paste->isEnabled());

    QTRY_VERIFY(owner->requests() > 0);
    QTest::qWait(int(ClipboardText::kBound.count()) + 300);
    QCOMPARE(paste->isEnabled(), pasteEnabled);
    QVERIFY(menu->isVisible());
}

void ClipboardOwnerTest::pasteLeavesTheWindowAnswering_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("code");
    QTest::newRow("an owner that never answers") << "never answers"
                                                 << "000007";
    QTest::newRow("an owner that stalls a large transfer") << "stalls a large transfer"
                                                           << "000007";
    QTest::newRow("an owner that answers late") << "answers late"
                                                << "1E90FF";
}

// Ctrl+V on the label, then a key into the blue box before the owner has
// answered: the key is handled at once, and the paste, if it comes, after.
void ClipboardOwnerTest::pasteLeavesTheWindowAnswering()
{
    QFETCH(QString, way);
    QFETCH(QString, code);
    const std::unique_ptr<Owner> owner = ownerFor(way);
    QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard());
    QTest::mouseClick(label(), Qt::LeftButton, {}, label()->rect().center());

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(label(), Qt::Key_V, Qt::ControlModifier);
    QLineEdit* blue = window->box(Channel::Blue);
    blue->setFocus();
    blue->selectAll();
    QTest::keyClick(blue, Qt::Key_7);
    QCOMPARE(label()->text(), QStringLiteral("000007"));
    QVERIFY2(clock.elapsed() < kAnswersWithinMs, qPrintable(QString::number(clock.elapsed()) + " ms"));

    QTRY_VERIFY(owner->requests() > 0);
    QTRY_COMPARE(label()->text(), code);
    QTest::qWait(int(ClipboardText::kBound.count()) + 300);
    QCOMPARE(label()->text(), code);
}

void ClipboardOwnerTest::pasteTakesTheOwnersText_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("at once") << int(Owner::Answer) << QByteArray("rgb(1, 2, 3)") << "010203";
    QTest::newRow("in parts") << int(Owner::AnswerIncr) << QByteArray("  #a0B1c2  ") << "A0B1C2";
    QTest::newRow("in parts, no colour") << int(Owner::AnswerIncr) << QByteArray("#12345") << "000000";
    QTest::newRow("not a colour") << int(Owner::Answer) << QByteArray("hello") << "000000";
}

// The menu's Paste Colour from owners that answer: the text they send is
// what is read, whole, however it comes.
void ClipboardOwnerTest::pasteTakesTheOwnersText()
{
    QFETCH(int, way);
    QFETCH(QByteArray, text);
    QFETCH(QString, code);
    const Owner owner(Owner::Way(way), text);
    QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard());
    QTest::mouseClick(label(), Qt::LeftButton, {}, label()->rect().center());
    QTest::keyClick(label(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    auto* paste = menu->findChild<QAction*>(QStringLiteral("paste-colour"));
    QVERIFY(paste);
    QTRY_VERIFY(owner.requests() > 0);
    if (code == QLatin1String("000000")) {
        // Read, and found wanting; a paste asked for all the same reads again.
        QTRY_VERIFY(!paste->isEnabled());
        QTest::keyClick(label(), Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(owner.requests() > 1);
        QTest::qWait(300);
    } else {
        QTest::qWait(300);
        QVERIFY(paste->isEnabled());
        paste->trigger();
    }
    QTRY_COMPARE(label()->text(), code);
}

void ClipboardOwnerTest::newOwnerEndsTheWait_data()
{
    QTest::addColumn<bool>("oldOwnerQuits");
    QTest::newRow("the silent owner stays") << false;
    QTest::newRow("the silent owner quits") << true;
}

// A paste waits on an owner that never answers; another program copies a
// colour; Ctrl+V pastes that colour. (A read that joined the first wait
// would end with it, with nothing, and leave the label as it was.)
void ClipboardOwnerTest::newOwnerEndsTheWait()
{
    QFETCH(bool, oldOwnerQuits);
    auto silent = std::make_unique<Owner>(Owner::Silent);
    QVERIFY(silent->owns());
    QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard());
    QTest::mouseClick(label(), Qt::LeftButton, {}, label()->rect().center());
    QTest::keyClick(label(), Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(silent->requests() > 0);
    if (oldOwnerQuits)
        silent.reset();

    const Owner copier(Owner::Answer, QByteArrayLiteral("#1E90FF"));
    QVERIFY(copier.owns());
    QTest::keyClick(label(), Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(label()->text(), QStringLiteral("1E90FF"),
                              int(ClipboardText::kBound.count()) * 2);
    QVERIFY(copier.requests() > 0);
}

QTEST_MAIN(ClipboardOwnerTest)
#include "ClipboardOwnerTest.moc"
