// A random driver of the real window, in process on the offscreen platform:
// keys, mouse, clipboard, menus, input methods, accessible writes and focus
// changes, in seeded runs of fresh windows. After every event it checks what
// must always hold, whatever was done:
//   - every box holds a text the rules leave as it is;
//   - values, codes, the label, the tints and the window colour follow from
//     the three texts (computed here from the texts alone);
//   - the reset flag is 0;
//   - the accessible text events sent so far give each box's text;
//   - a key other than a main-keyboard digit that reaches a box resets it
//     first.
// A failure prints its seed and the shortest list of events that still
// fails, as a row of tests/cases/behaviour.tsv where the table can say it.
//
// usage: window_driver [--seed N] [--events N | --seconds S] [--episode-length N]
//                      [--grab-every N] [--without=NAME,...] [--episode SEED] [--trace]
#include "Channel.h"
#include "DriverEvents.h"
#include "Form1.h"
#include "LongText.h"
#include "QtDesign.h"
#include "ReadDecimal.h"
#include "Shrink.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <unistd.h>

using varnel::AllChannels;
using varnel::Channel;
using varnel::qt::Form1;
using namespace varnel::driver;

namespace {

constexpr QPoint kBandSpot = varnel::qt::toQPoint(varnel::design::kBandSpot);
constexpr QPoint kBoxSpot = varnel::qt::toQPoint(varnel::design::kBoxCornerSpot);
constexpr QPoint kLabelSpot = varnel::qt::toQPoint(varnel::design::kLabelSpot);

// ---- What an assistive tool believes each box holds ----

struct Listener {
    QHash<const QObject*, QString> texts;
    QString error;
    bool trace = false; // --trace: print each text event as it comes
};
Listener listener;

void followAccessibleEvent(QAccessibleEvent* event)
{
    auto it = listener.texts.find(event->object());
    if (it == listener.texts.end())
        return;
    int position = 0;
    QString removed;
    QString inserted;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        position = e->changePosition();
        inserted = e->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        position = e->changePosition();
        removed = e->textRemoved();
        break;
    }
    case QAccessible::TextUpdated: {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        position = e->changePosition();
        removed = e->textRemoved();
        inserted = e->textInserted();
        break;
    }
    default:
        return;
    }
    QString& text = *it;
    if (listener.trace)
        std::fprintf(stderr,
                     "    accessible event on %s: at %d remove \"%s\" insert \"%s\" (listener had \"%s\")\n",
                     qPrintable(event->object()->objectName()), position, qPrintable(escapeText(removed)),
                     qPrintable(escapeText(inserted)), qPrintable(escapeText(text)));
    if (position < 0 || position > text.size() || text.mid(position, removed.size()) != removed) {
        if (listener.error.isEmpty())
            listener.error = QStringLiteral("an event removes \"%1\" at %2 from \"%3\"")
                                 .arg(escapeText(removed))
                                 .arg(position)
                                 .arg(escapeText(text));
        return;
    }
    text.replace(position, removed.size(), inserted);
}

// ---- The rules, asked about a text on their own ----

// What a box ends with once the rules have run on a text the user made.
varnel::Text textAfterRules(const varnel::Text& text)
{
    return varnel::EditAlone(text).text;
}

bool keptByRules(const varnel::Text& text)
{
    return !varnel::EditAlone(text).rewritten;
}

QString colourText(const QColor& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// ---- A crash still names its episode ----

char crashNote[256] = "window driver: crashed before the first episode\n";
int crashEvent = -1;

void onCrash(int signal)
{
    (void)!write(STDERR_FILENO, crashNote, std::strlen(crashNote));
    char line[64];
    const int n = std::snprintf(line, sizeof line, "  at event %d (signal %d)\n", crashEvent + 1, signal);
    (void)!write(STDERR_FILENO, line, std::size_t(n));
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A menu action by what it does: its object name where it has one (the
// label's), else its words (Qt's own text menus), "&Undo\tCtrl+Z" as
// "edit-undo".
QString actionName(const QAction* action)
{
    if (!action->objectName().isEmpty())
        return action->objectName();
    QString words = action->text().section(u'\t', 0, 0).remove(u'&').toLower().replace(u' ', u'-');
    return words == u"select-all" ? words : QStringLiteral("edit-") + words;
}

// How much of what was sent reached something, for the summary line: a
// driver whose keys all went nowhere would pass for the wrong reason.
struct Coverage {
    long long keysInBoxes = 0;
    long long keysPredicted = 0;
    long long keysElsewhere = 0;
    long long menuActions = 0;
    long long boxChanges = 0;
};
Coverage coverage;

struct Failure {
    int index = -1; // the event after which the check failed; -1 when none did
    QString category;
    QString what;
    // Where the check knows what a box should hold instead: its index and text.
    int box = -1;
    QString boxShouldHold;
    explicit operator bool() const { return index >= 0; }
};

// What the menus an event opened ended up doing, for the table row.
struct MenuNote {
    int event = -1;
    QString action; // the object name of the triggered action, empty when the menu was closed
    QObject* owner = nullptr;
};

// ---- Delivering events to one fresh window, as the platform would ----

class EventDelivery : public QObject {
  public:
    explicit EventDelivery(unsigned groups) : groups_(groups)
    {
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->clear(QClipboard::Selection);
        window_ = std::make_unique<Form1>();
        window_->show();
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get()))
            qFatal("the window did not become active");
        for (Channel c : AllChannels)
            connect(box(c), &QLineEdit::textChanged, this, [] { ++coverage.boxChanges; });
        qApp->installEventFilter(this);
    }

    ~EventDelivery() override
    {
        qApp->removeEventFilter(this);
        // Buttons still held would carry over into the next window.
        for (int button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (pressed_ & unsigned(button))
                QTest::mouseRelease(window_->windowHandle(), Qt::MouseButton(button), {}, QPoint(0, 0));
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        listener.texts.clear();
        window_.reset();
    }

    // Delivers one event, the index-th of the episode, and lets the window
    // handle it.
    void deliver(const Event& e, int index)
    {
        current_ = index;
        choice_ = e.choice;
        QWindow* w = window_->windowHandle();
        switch (e.kind) {
        case Kind::KeyPress:
        case Kind::KeyRelease:
            deliverKey(e);
            break;
        case Kind::MousePress:
            pressed_ |= unsigned(e.button);
            QTest::mousePress(w, Qt::MouseButton(e.button), {}, pointIn(e.target, e.pos));
            break;
        case Kind::MouseRelease:
            pressed_ &= ~unsigned(e.button);
            QTest::mouseRelease(w, Qt::MouseButton(e.button), {}, pointIn(e.target, e.pos));
            break;
        case Kind::MouseMove:
            QTest::mouseMove(w, pointIn(e.target, e.pos));
            break;
        case Kind::DoubleClick:
            QTest::mouseDClick(w, Qt::MouseButton(e.button), {}, pointIn(e.target, e.pos));
            break;
        case Kind::Clipboard:
            QGuiApplication::clipboard()->setText(e.text, QClipboard::Clipboard);
            break;
        case Kind::Selection:
            if (QGuiApplication::clipboard()->supportsSelection())
                QGuiApplication::clipboard()->setText(e.text, QClipboard::Selection);
            break;
        case Kind::ContextMenu: {
            QWidget* target = targetWidget(e.target);
            const QPoint local = pointIn(e.target, e.pos) - target->geometry().topLeft();
            QContextMenuEvent menu(e.op ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard, local,
                                   target->mapToGlobal(local));
            QCoreApplication::sendEvent(target, &menu);
            break;
        }
        case Kind::InputMethod: {
            // One composition: the unfinished text shows, then the input
            // method commits. An input method holds the keyboard while it
            // composes, so no key comes between the two.
            QObject* focus = QGuiApplication::focusObject();
            if (!focus)
                break;
            if (!e.preedit.isEmpty()) {
                QList<QInputMethodEvent::Attribute> attributes;
                attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(e.preedit.size()),
                                                           1);
                QInputMethodEvent composing(e.preedit, attributes);
                QCoreApplication::sendEvent(focus, &composing);
            }
            // An input method replaces only text that is there around the
            // insertion point.
            int from = e.from;
            int length = e.to;
            if (auto* edit = qobject_cast<QLineEdit*>(focus); edit && edit->hasSelectedText()) {
                // The commit takes the selection's place first; Qt counts a
                // replacement from where the text was before that and pads a
                // gap with spaces it does not announce.
                from = 0;
                length = 0;
            } else if (edit) {
                const int cursor = edit->cursorPosition();
                from = std::clamp(from, -cursor, int(edit->text().size()) - cursor);
                length = std::clamp(length, 0, int(edit->text().size()) - cursor - from);
            }
            QInputMethodEvent commit;
            commit.setCommitString(e.text, from, length);
            QCoreApplication::sendEvent(focus, &commit);
            break;
        }
        case Kind::Accessible:
            applyAccessible(e);
            break;
        case Kind::Focus: {
            static const Qt::FocusReason reasons[] = {Qt::TabFocusReason, Qt::BacktabFocusReason,
                                                      Qt::MouseFocusReason, Qt::OtherFocusReason};
            if (e.target == 4) {
                if (QWidget* f = QApplication::focusWidget())
                    f->clearFocus();
            } else {
                targetWidget(e.target)->setFocus(reasons[e.op % 4]);
            }
            break;
        }
        case Kind::Drop: {
            QWidget* target = targetWidget(e.target);
            const QPointF at(e.pos.x() % target->width(), e.pos.y() % target->height());
            QMimeData data;
            data.setText(e.text);
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(target, &enter);
            QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(target, &move);
            if (move.isAccepted()) {
                QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
                QCoreApplication::sendEvent(target, &drop);
            }
            break;
        }
        }
        QCoreApplication::processEvents();
    }

    // X gives the keyboard back to the window when a menu closes; the
    // offscreen platform leaves no window active.
    void reactivate()
    {
        if (!QApplication::activePopupWidget() && !window_->isActiveWindow()) {
            window_->activateWindow();
            QCoreApplication::processEvents();
        }
    }

    QLineEdit* box(Channel c) const { return window_->box(c); }
    QLineEdit* box(int i) const { return window_->box(Channel(i)); }
    // The box that holds the keyboard focus, if one does.
    QLineEdit* focusedBox() const
    {
        for (Channel c : AllChannels)
            if (box(c)->hasFocus())
                return box(c);
        return nullptr;
    }
    Form1& window() const { return *window_; }
    const std::vector<MenuNote>& menuNotes() const { return menuNotes_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Menus and dialogs may run their own event loop: answer them from
        // inside it, never block.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && (qobject_cast<QMenu*>(widget) || qobject_cast<QDialog*>(widget))) {
                QPointer<QWidget> shown(widget);
                QTimer::singleShot(0, this, [this, shown] { answer(shown); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* targetWidget(int target) const
    {
        if (target < 3)
            return box(target);
        if (target == 3)
            return window_->label();
        return window_.get();
    }

    // A point of the target, in window coordinates.
    QPoint pointIn(int target, QPoint relative) const
    {
        QWidget* w = targetWidget(target);
        const QRect r = w == window_.get() ? window_->rect() : w->geometry() & window_->rect();
        return r.topLeft() + QPoint(relative.x() % r.width(), relative.y() % r.height());
    }

    void answer(const QPointer<QWidget>& shown)
    {
        if (!shown || !shown->isVisible())
            return;
        if (auto* dialog = qobject_cast<QDialog*>(shown.data())) {
            dialog->reject();
            return;
        }
        auto* menu = static_cast<QMenu*>(shown.data());
        // X sends the Menu key to the menu it has just opened: the menu holds
        // the keyboard.
        if (menuKey_) {
            const Event key = *menuKey_;
            menuKey_.reset();
            sendKey(menu->windowHandle(), true, key);
            if (!shown || !menu->isVisible())
                return;
        }
        QList<QAction*> usable;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isEnabled() || !a->isVisible() || a->menu())
                continue;
            const QString name = actionName(a);
            if (!(groups_ & UndoRedoEvents) && (name == u"edit-undo" || name == u"edit-redo"))
                continue;
            usable.append(a);
        }
        MenuNote note{current_, QString(), menu->parent()};
        QPointer<QAction> chosen;
        if (choice_ >= 0 && !usable.isEmpty())
            chosen = usable[choice_ % usable.size()];
        menu->close();
        if (chosen) {
            note.action = actionName(chosen);
            ++coverage.menuActions;
            chosen->trigger();
        }
        menuNotes_.push_back(note);
    }

    // The one key, as the platform would hand it over. QTest's own key
    // functions would press the modifiers first, which are keys of their own
    // here.
    static void sendKey(QWindow* window, bool press, const Event& e)
    {
        qt_handleKeyEvent(window, press ? QEvent::KeyPress : QEvent::KeyRelease, e.key,
                          Qt::KeyboardModifiers(e.modifiers), e.text);
        QCoreApplication::processEvents();
    }

    // Delivers a key the way X and Qt's X platform do.
    void deliverKey(const Event& e)
    {
        const bool press = e.kind == Kind::KeyPress;
        const bool deadKey = (e.key >= Qt::Key_Dead_Grave && e.key <= Qt::Key_Dead_Longsolidusoverlay) ||
                             e.key == Qt::Key_Multi_key;
        if (deadKey) {
            // The compose input context takes dead and compose keys for any
            // widget that accepts input methods; they never reach it.
            QObject* focus = QGuiApplication::focusObject();
            QInputMethodQueryEvent query(Qt::ImEnabled);
            if (focus)
                QCoreApplication::sendEvent(focus, &query);
            if (focus && query.value(Qt::ImEnabled).toBool())
                return;
        }
        if (press && e.key == Qt::Key_Menu) {
            // The X platform turns the Menu key into a context menu first and
            // then sends the key, to a menu if one opened.
            menuKey_ = e;
            QWindow* w = window_->windowHandle();
            const QPoint at = w->mapFromGlobal(QCursor::pos());
            QWindowSystemInterface::handleContextMenuEvent(w, false, at, w->mapToGlobal(at),
                                                           Qt::KeyboardModifiers(e.modifiers));
            QCoreApplication::processEvents();
            if (!menuKey_)
                return;
            menuKey_.reset();
            QWidget* popup = QApplication::activePopupWidget();
            sendKey(popup ? popup->windowHandle() : w, true, e);
            return;
        }
        sendKey(window_->windowHandle(), press, e);
    }

    void applyAccessible(const Event& e)
    {
        QLineEdit* target = box(e.target);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(target);
        if (!a)
            return;
        const int length = int(target->text().size());
        const int from = e.from * length / 64;
        const int to = e.to * length / 64;
        switch (e.op) {
        case ReplaceText:
            a->editableTextInterface()->replaceText(from, to, e.text);
            break;
        case InsertText:
            a->editableTextInterface()->insertText(from, e.text);
            break;
        case DeleteText:
            a->editableTextInterface()->deleteText(from, to);
            break;
        case SetValue:
            a->setText(QAccessible::Value, e.text);
            break;
        case SetCursor:
            a->textInterface()->setCursorPosition(from);
            break;
        case SetSelection:
            if (a->textInterface()->selectionCount() > 0)
                a->textInterface()->setSelection(0, from, to);
            else
                a->textInterface()->addSelection(from, to);
            break;
        case FocusAction:
            a->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
            break;
        }
    }

    unsigned groups_;
    std::unique_ptr<Form1> window_;
    unsigned pressed_ = 0;
    int choice_ = -1;
    int current_ = -1;
    std::optional<Event> menuKey_;
    std::vector<MenuNote> menuNotes_;
};

// ---- What must hold after every event ----

class WindowChecks {
  public:
    explicit WindowChecks(const EventDelivery& delivery) : delivery_(delivery)
    {
        shadow_.setMaxLength(std::numeric_limits<int>::max());
        // The accessible text events, from the window's opening texts on.
        listener.texts.clear();
        listener.error.clear();
        for (Channel c : AllChannels) {
            listener.texts.insert(box(c), box(c)->text());
            boxList_[std::size_t(c)] = box(c);
        }
    }

    // A key in a box: a main-keyboard digit acts on the box as it is; any
    // other key first resets it to "0" with the insertion point at the
    // start, and then acts on that. A bare line edit given the same key in
    // that state, and the rules applied to what it then holds, tell what the
    // box must end with. Called before the key goes to the window; false
    // where nothing can be foretold.
    bool foretellKey(const Event& e, QLineEdit* focused)
    {
        digit_ = e.key >= Qt::Key_0 && e.key <= Qt::Key_9 && !(e.modifiers & Qt::KeypadModifier);
        const bool movesFocus = (e.key == Qt::Key_Tab || e.key == Qt::Key_Backtab) &&
                                !(e.modifiers & (Qt::ControlModifier | Qt::AltModifier));
        // The reset leaves an unchanged "0" and its undo history alone, so
        // an undo there may bring back what came before.
        const bool undoes = (e.modifiers & Qt::ControlModifier) && (e.key == Qt::Key_Z || e.key == Qt::Key_Y);
        before_ = focused->text();
        keyBox_ = -1;
        if (movesFocus || (undoes && before_ == u"0"))
            return false;
        // A box takes a pasted text up to its first line break; a bare line
        // edit keeps the breaks, so that paste is foretold here by hand.
        QKeyEvent asKey(QEvent::KeyPress, e.key, Qt::KeyboardModifiers(e.modifiers), e.text);
        const QString clip = QGuiApplication::clipboard()->text();
        const qsizetype lineBreak = clip.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (asKey.matches(QKeySequence::Paste) && lineBreak >= 0) {
            shadow_.setText(clip.left(lineBreak) + QStringLiteral("0"));
        } else {
            shadow_.setText(digit_ ? before_ : QStringLiteral("0"));
            shadow_.setCursorPosition(digit_ ? focused->cursorPosition() : 0);
            if (digit_ && focused->hasSelectedText())
                shadow_.setSelection(focused->selectionStart(), int(focused->selectedText().size()));
            QCoreApplication::sendEvent(&shadow_, &asKey);
        }
        ++coverage.keysPredicted;
        keyBox_ = int(std::find(boxList_.begin(), boxList_.end(), focused) - boxList_.begin());
        keyExpected_ = QString::fromStdU16String(textAfterRules(shadow_.text().toStdU16String()));
        return true;
    }

    // Once the foretold key has been handled: what went wrong, when the box
    // does not hold what it must.
    std::optional<Failure> keyMiss(const QLineEdit* focused) const
    {
        if (focused->text() == keyExpected_)
            return std::nullopt;
        return Failure{0, QStringLiteral("key"),
                       QStringLiteral("the key made \"%1\" of \"%2\"; %3 gives \"%4\"")
                           .arg(escapeText(focused->text()), escapeText(before_),
                                digit_ ? QStringLiteral("the key on that text")
                                       : QStringLiteral("the key on a reset \"0\""),
                                escapeText(keyExpected_)),
                       keyBox_, keyExpected_};
    }

    std::optional<Failure> check(bool grab) const
    {
        const auto fail = [](const char* category, const QString& what) {
            return Failure{0, QString::fromLatin1(category), what, -1, {}};
        };
        const varnel::MixState& shown = delivery_.window().mixState();
        varnel::MixState expected;
        for (Channel c : AllChannels) {
            const int i = int(c) + 1;
            const QString text = box(c)->text();
            const varnel::Text u16 = text.toStdU16String();
            if (!keptByRules(u16)) {
                Failure f = fail("rules", QStringLiteral("Text%1 holds \"%2\", which the rules rewrite")
                                              .arg(i)
                                              .arg(escapeText(text)));
                f.box = int(c);
                f.boxShouldHold = QString::fromStdU16String(textAfterRules(u16));
                return f;
            }
            const int value = int(varnel::RoundHalfEven(varnel::ReadDecimal(u16).value_or(-1)));
            expected[c].Value = std::int16_t(value);
            expected[c].Code = varnel::FormatCode(value);
            if (shown[c].Value != value || shown[c].Code != expected[c].Code)
                return fail("state",
                            QStringLiteral("Text%1 holds \"%2\" but the channel has value %3, code %4")
                                .arg(i)
                                .arg(escapeText(text))
                                .arg(shown[c].Value)
                                .arg(QString::fromStdString(shown[c].Code)));
            const QColor tint = varnel::qt::toQColor(varnel::TintColour(c, value));
            if (box(c)->palette().color(QPalette::Base) != tint)
                return fail("tint",
                            QStringLiteral("Text%1 holds \"%2\" but is tinted %3")
                                .arg(i)
                                .arg(escapeText(text), colourText(box(c)->palette().color(QPalette::Base))));
            const QString heard = listener.texts.value(box(c));
            if (heard != text)
                return fail("accessible",
                            QStringLiteral("the accessible events say Text%1 holds \"%2\"; it holds \"%3\"")
                                .arg(i)
                                .arg(escapeText(heard), escapeText(text)));
        }
        if (!listener.error.isEmpty())
            return fail("accessible", listener.error);
        const QString code = QString::fromStdString(varnel::ComposeCode(expected));
        if (delivery_.window().label()->text() != code)
            return fail(
                "label",
                QStringLiteral("the label shows %1, the texts make %2").arg(delivery_.window().label()->text(), code));
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(delivery_.window().label());
            a && a->text(QAccessible::Name) != code)
            return fail("accessible", QStringLiteral("the label's accessible name is %1, not %2")
                                          .arg(a->text(QAccessible::Name), code));
        if (shown.KeyResetFlag)
            return fail("flag", QStringLiteral("the reset flag is set between events"));
        if (grab) {
            const QImage image = delivery_.window().grab().toImage();
            const QColor swatch = varnel::qt::toQColor(varnel::SwatchColour(expected));
            if (image.pixelColor(kBandSpot) != swatch)
                return fail("pixels", QStringLiteral("the window shows %1, the texts make %2")
                                          .arg(colourText(image.pixelColor(kBandSpot)), colourText(swatch)));
            if (image.pixelColor(kLabelSpot) != varnel::qt::toQColor(varnel::design::kLabelBackground))
                return fail("pixels", QStringLiteral("the label's background is %1")
                                          .arg(colourText(image.pixelColor(kLabelSpot))));
            for (Channel c : AllChannels) {
                const QColor tint = varnel::qt::toQColor(varnel::TintColour(c, expected[c].Value));
                const QColor seen = image.pixelColor(box(c)->geometry().topLeft() + kBoxSpot);
                if (seen != tint && !box(c)->hasSelectedText())
                    return fail("pixels", QStringLiteral("Text%1 shows %2, its text makes %3")
                                              .arg(int(c) + 1)
                                              .arg(colourText(seen), colourText(tint)));
            }
        }
        return std::nullopt;
    }

  private:
    QLineEdit* box(Channel c) const { return delivery_.box(c); }

    const EventDelivery& delivery_;
    QLineEdit shadow_;
    QString before_;
    bool digit_ = false;
    int keyBox_ = -1;
    QString keyExpected_;
    std::array<QLineEdit*, 3> boxList_{};
};

// ---- One fresh window and a list of events run on it ----

class Episode {
  public:
    explicit Episode(unsigned groups) : delivery_(groups), checks_(delivery_) {}

    Failure run(const std::vector<Event>& events, int grabEvery)
    {
        for (std::size_t i = 0; i < events.size(); ++i) {
            crashEvent = int(i);
            const Event& e = events[i];
            QLineEdit* focused = e.kind == Kind::KeyPress ? delivery_.focusedBox() : nullptr;
            if (e.kind == Kind::KeyPress)
                ++(focused ? coverage.keysInBoxes : coverage.keysElsewhere);
            const bool foretold = focused && checks_.foretellKey(e, focused);
            delivery_.deliver(e, int(i));
            std::optional<Failure> failure = foretold ? checks_.keyMiss(focused) : std::nullopt;
            delivery_.reactivate();
            const bool grab =
                grabEvery <= 1 || (i + 1) % std::size_t(grabEvery) == 0 || i + 1 == events.size();
            if (!failure)
                failure = checks_.check(grab);
            if (failure) {
                failure->index = int(i);
                return *failure;
            }
        }
        return {};
    }

    QLineEdit* box(Channel c) const { return delivery_.box(c); }
    const std::vector<MenuNote>& menuNotes() const { return delivery_.menuNotes(); }

  private:
    EventDelivery delivery_;
    WindowChecks checks_;
};

// ---- Reporting ----

struct Settings {
    std::uint64_t seed = 1;
    long long events = 30000;
    long long seconds = 0;
    int episodeLength = 200;
    int grabEvery = 50;
    unsigned groups = kAllEventGroups;
    std::optional<std::uint64_t> onlyEpisode;
};

std::uint64_t episodeSeed(std::uint64_t seed, std::uint64_t index)
{
    // splitmix64: neighbouring episodes get unrelated streams.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + index + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::vector<Event> generate(std::uint64_t seed, int count, unsigned groups)
{
    Generator generator(seed, groups);
    std::vector<Event> events;
    events.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        events.push_back(generator.next());
    return events;
}

Failure runOnce(const std::vector<Event>& events, const Settings& s, int grabEvery)
{
    Episode episode(s.groups);
    return episode.run(events, grabEvery);
}

// The smallest list that still fails the same check.
std::vector<Event> shrink(std::vector<Event> events, const Failure& failure, const Settings& s)
{
    events.resize(std::size_t(failure.index) + 1);
    const auto stillFails = [&](const std::vector<Event>& list) {
        const Failure f = runOnce(list, s, 1);
        return f && f.category == failure.category;
    };
    if (!stillFails(events))
        return events; // it needs what came before in this process; keep it all
    return varnel::testing::shrinkFailure(std::move(events), stillFails);
}

// The events as the input column of the shared table, or nothing when one
// of them is beyond what the table can say.
std::optional<QString> asTableInput(const std::vector<Event>& events, const std::vector<MenuNote>& notes,
                                    const QString& finalClipboard, QString* unsaid)
{
    QStringList tokens;
    bool numLock = false;
    QString clipboard;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        switch (e.kind) {
        case Kind::KeyPress: {
            if (e.token.isEmpty()) {
                *unsaid = describe(e);
                return std::nullopt;
            }
            if (e.keypad && e.numLock != numLock) {
                tokens << (e.numLock ? QStringLiteral("numlock:on") : QStringLiteral("numlock:off"));
                numLock = e.numLock;
            }
            if (e.token == u"Num_Lock")
                numLock = !numLock;
            tokens << e.token;
            // A tap is one token; the release right after it is part of it.
            if (i + 1 < events.size() && events[i + 1].kind == Kind::KeyRelease && events[i + 1].key == e.key)
                ++i;
            break;
        }
        case Kind::Clipboard:
            tokens << QStringLiteral("clip:") + escapeText(e.text);
            clipboard = e.text;
            break;
        case Kind::ContextMenu: {
            const auto note = std::find_if(notes.begin(), notes.end(),
                                           [&](const MenuNote& n) { return n.event == int(i); });
            if (note != notes.end() && note->action == u"edit-paste" && e.target < 3) {
                tokens << QStringLiteral("paste:") + escapeText(clipboard);
                break;
            }
            *unsaid = describe(e);
            return std::nullopt;
        }
        case Kind::Accessible:
            if (e.op == ReplaceText && e.from == 0 && e.to == 64) {
                tokens << QStringLiteral("write:") + escapeText(e.text);
                break;
            }
            [[fallthrough]];
        default:
            *unsaid = describe(e);
            return std::nullopt;
        }
    }
    (void)finalClipboard;
    return tokens.join(u' ');
}

void report(const Settings& s, std::uint64_t seed, std::uint64_t index, const std::vector<Event>& events,
            const Failure& failure)
{
    std::fprintf(
        stderr,
        "window driver: FAILED in episode %llu of seed %llu (episode seed %llu), after event %d: %s: %s\n",
        static_cast<unsigned long long>(index), static_cast<unsigned long long>(s.seed),
        static_cast<unsigned long long>(seed), failure.index + 1, qPrintable(failure.category),
        qPrintable(failure.what));
    QString without;
    for (const EventGroupName& n : kEventGroupNames)
        if (!(s.groups & n.group))
            without += (without.isEmpty() ? QStringLiteral(" --without=") : QStringLiteral(",")) +
                       QString::fromLatin1(n.name);
    std::fprintf(stderr, "replay: window_driver --episode %llu --episode-length %d%s\n",
                 static_cast<unsigned long long>(seed), s.episodeLength, qPrintable(without));

    const std::vector<Event> shortest = shrink(events, failure, s);
    Episode episode(s.groups);
    const Failure last = episode.run(shortest, 1);
    // A failure that needs what came before it in this process (the
    // process's first window, say) passes when run again here: nothing can
    // be cut, and a row made from the rerun would record a pass.
    if (last)
        std::fprintf(stderr, "shortest failing sequence, %zu events from a fresh window (%s: %s):\n",
                     shortest.size(), qPrintable(last.category), qPrintable(last.what));
    else
        std::fprintf(stderr,
                     "the %zu events up to the failure pass in a later window of this process; the failure "
                     "needs the process's past (run the replay line on its own to see it), so the list is "
                     "not shortened:\n",
                     shortest.size());
    for (std::size_t i = 0; i < shortest.size(); ++i) {
        QString menus;
        for (const MenuNote& note : episode.menuNotes())
            if (note.event == int(i))
                menus += QStringLiteral(" (the menu it opened: %1)")
                             .arg(note.action.isEmpty() ? QStringLiteral("closed") : note.action);
        std::fprintf(stderr, "  %zu. %s%s\n", i + 1, qPrintable(describe(shortest[i])), qPrintable(menus));
    }
    if (!last)
        return;

    QString unsaid;
    const std::optional<QString> input =
        asTableInput(shortest, episode.menuNotes(), QGuiApplication::clipboard()->text(), &unsaid);
    if (!input) {
        std::fprintf(stderr, "the table cannot say this sequence (%s); the list above is the case\n",
                     qPrintable(unsaid));
        return;
    }
    // The end columns are what the texts the window ended with make; where
    // the failing check is about the texts themselves, put the right texts.
    varnel::MixState state;
    QStringList texts;
    for (Channel c : AllChannels) {
        const QString text = int(c) == last.box ? last.boxShouldHold : episode.box(c)->text();
        texts << escapeText(text);
        const int value = int(varnel::RoundHalfEven(varnel::ReadDecimal(text.toStdU16String()).value_or(0)));
        state[c].Value = std::int16_t(value);
        state[c].Code = varnel::FormatCode(value);
    }
    QStringList tints;
    for (Channel c : AllChannels)
        tints << colourText(varnel::qt::toQColor(varnel::TintColour(c, state[c].Value)));
    if (last.category == u"accessible" || last.category == u"pixels")
        std::fprintf(
            stderr,
            "the table has no column for what failed here; the row below only records the sequence\n");
    std::fprintf(
        stderr,
        "row for tests/cases/behaviour.tsv (the end columns are what the rules make of the texts):\n");
    std::printf("found by the window driver (%s)\t%s\t%s\t%s\t%s\t%s\t-\n", qPrintable(failure.category),
                qPrintable(*input), qPrintable(texts.join(u'\t')), varnel::ComposeCode(state).c_str(),
                qPrintable(colourText(varnel::qt::toQColor(varnel::SwatchColour(state)))),
                qPrintable(tints.join(u' ')));
}

bool parse(int argc, char** argv, Settings& s)
{
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const auto value = [&](const char* name) -> std::optional<QString> {
            if (arg == QLatin1String(name) && i + 1 < argc)
                return QString::fromLocal8Bit(argv[++i]);
            return std::nullopt;
        };
        if (auto v = value("--seed"))
            s.seed = v->toULongLong();
        else if (auto v = value("--events"))
            s.events = v->toLongLong();
        else if (auto v = value("--seconds"))
            s.seconds = v->toLongLong();
        else if (auto v = value("--episode-length"))
            s.episodeLength = std::max(1, v->toInt());
        else if (auto v = value("--grab-every"))
            s.grabEvery = std::max(1, v->toInt());
        else if (auto v = value("--episode"))
            s.onlyEpisode = v->toULongLong();
        else if (arg == u"--trace")
            listener.trace = true;
        else if (arg.startsWith(u"--without=")) {
            unsigned named = 0;
            const QString list = arg.section(u'=', 1);
            for (const QString& name : list.split(u',')) {
                const auto* n =
                    std::find_if(std::begin(kEventGroupNames), std::end(kEventGroupNames),
                                 [&](const EventGroupName& g) { return name == QLatin1String(g.name); });
                if (n == std::end(kEventGroupNames)) {
                    std::fprintf(stderr, "unknown event group %s\n", qPrintable(name));
                    return false;
                }
                named |= n->group;
            }
            s.groups = kAllEventGroups & ~named;
        } else {
            std::fprintf(
                stderr,
                "usage: window_driver [--seed N] [--events N | --seconds S] [--episode-length N]\n"
                "                     [--grab-every N] [--without=NAME,...] [--episode SEED] [--trace]\n");
            return false;
        }
    }
    return true;
}

} // namespace

// The offscreen platform says so each time a menu opens; it is not news.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.contains(QLatin1String("OpenType support missing")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    Settings s;
    if (!parse(argc, argv, s))
        return 2;

    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, onCrash);
    // Events reach the update handler only while an assistive tool listens;
    // the offscreen platform has none, so switch it on by hand.
    QAccessible::installUpdateHandler(followAccessibleEvent);
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility())
        a->setActive(true);
    if (!QAccessible::isActive()) {
        std::fprintf(stderr, "window driver: accessibility could not be switched on\n");
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    long long done = 0;
    for (std::uint64_t index = 0;; ++index) {
        const std::uint64_t seed = s.onlyEpisode ? *s.onlyEpisode : episodeSeed(s.seed, index);
        std::snprintf(crashNote, sizeof crashNote,
                      "window driver: CRASHED in episode %llu of seed %llu: replay: window_driver --episode "
                      "%llu --episode-length %d\n",
                      static_cast<unsigned long long>(index), static_cast<unsigned long long>(s.seed),
                      static_cast<unsigned long long>(seed), s.episodeLength);
        const std::vector<Event> events = generate(seed, s.episodeLength, s.groups);
        const Failure failure = runOnce(events, s, s.grabEvery);
        done += failure ? failure.index + 1 : long(events.size());
        if (failure) {
            report(s, seed, index, events, failure);
            return 1;
        }
        if (s.onlyEpisode)
            break;
        if (s.seconds > 0 ? clock.elapsed() >= s.seconds * 1000 : done >= s.events)
            break;
    }
    std::printf(
        "window driver: %lld events in %.1f s, seed %llu, no failure (keys: %lld in a box, %lld of them "
        "foretold, %lld elsewhere; %lld menu actions; %lld changes of a box's text)\n",
        done, double(clock.elapsed()) / 1000.0, static_cast<unsigned long long>(s.seed), coverage.keysInBoxes,
        coverage.keysPredicted, coverage.keysElsewhere, coverage.menuActions, coverage.boxChanges);
    return 0;
}
