/*
 * Turns each event into window-system input, a Qt event or an accessibility call on one window,
 * then runs the event loop so that the effects are in place before the checks look. Menus and
 * dialogs that open on the way are caught by an application-wide filter, which queues an answer on
 * a zero timer. The answer uses the choice and index that deliver() stores before it sends
 * anything. What a menu did is kept as a note, and a kept-colour entry that left the wrong state
 * as a message for the checks.
 */
#include "EventDelivery.h"

#include "CodeLabel.h"
#include "Coverage.h"
#include "KeptStore.h"
#include "Listener.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

namespace varnel::driver {

using qt::Form1;

namespace {

// A menu action by what it does: its object name where it has one (the
// label's), else its words (Qt's own text menus), "&Undo\tCtrl+Z" as
// "edit-undo".
QString actionName(const QAction* action)
{
    if (!action->objectName().isEmpty())
        return action->objectName();
    // The shortcut after the tab and the mnemonic mark go first, so "Cu&t\tCtrl+X" gives
    // "edit-cut"; "Select All" gives "select-all" and takes no prefix.
    QString words = action->text().section(u'\t', 0, 0).remove(u'&').toLower().replace(u' ', u'-');
    return words == u"select-all" ? words : QStringLiteral("edit-") + words;
}

} // namespace

EventDelivery::EventDelivery(unsigned groups) : groups_(groups)
{
    // The clipboard belongs to the application, so a text left by an earlier window would
    // otherwise turn up in this one's pastes.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
    // In memory where the machine has it: a run saves the store thousands
    // of times.
    data_ = std::make_unique<QTemporaryDir>(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/varnel-driver-XXXXXX"));
    if (!data_->isValid())
        qFatal("no folder for the window's kept colours");
    // Set before the window is built, so that a data folder looked up during construction is
    // already the empty one.
    qputenv("XDG_DATA_HOME", data_->path().toUtf8());
    window_ = std::make_unique<Form1>();
    window_->show();
    window_->activateWindow();
    // Without an active window no box has the keyboard focus, and keys would go nowhere; the run
    // ends here instead.
    if (!QTest::qWaitForWindowActive(window_.get()))
        qFatal("the window did not become active");
    for (Channel c : AllChannels)
        connect(box(c), &QLineEdit::textChanged, this, [] { ++coverage.boxChanges; });
    // On the application rather than the window, because menus and dialogs are made later and are
    // windows of their own.
    qApp->installEventFilter(this);
}

EventDelivery::~EventDelivery()
{
    // Off first, so that nothing shown during the teardown queues another answer.
    qApp->removeEventFilter(this);
    // Buttons still held would carry over into the next window.
    for (int button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (pressed_ & unsigned(button))
            QTest::mouseRelease(window_->windowHandle(), Qt::MouseButton(button), {}, QPoint(0, 0));
    // Popups can be stacked, and closing one makes the next the active one, so this goes on until
    // none is left.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // The texts are keyed by the boxes' addresses, so they go before the boxes do.
    listener.texts.clear();
    // The window goes while its data folder still stands; the folder is removed afterwards, when
    // data_ is destroyed.
    window_.reset();
}

void EventDelivery::deliver(const Event& e, int index)
{
    // Stored before anything is sent: a menu this event opens may be answered while the event is
    // still being delivered, and answer() reads both.
    current_ = index;
    choice_ = e.choice;
    QWindow* w = window_->windowHandle();
    switch (e.kind) {
    case Kind::KeyPress:
    case Kind::KeyRelease:
        deliverKey(e);
        break;
    case Kind::MousePress:
        // A mask of the buttons held down, for the destructor to release: left (1) and middle (4)
        // together make 5.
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
        // pointIn() answers in window coordinates and the event wants the widget's own: for a box
        // at 100,40 the point 110,45 becomes 10,5.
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
        // With nothing focused there is no one to compose for, and the event does nothing.
        if (!focus)
            break;
        if (!e.preedit.isEmpty()) {
            QList<QInputMethodEvent::Attribute> attributes;
            attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(e.preedit.size()), 1);
            QInputMethodEvent composing(e.preedit, attributes);
            QCoreApplication::sendEvent(focus, &composing);
        }
        // An input method replaces only text that is there around the
        // insertion point.
        int from = e.from;
        // The length of the replaced text here, while applyAccessible() reads the same field as an
        // end position.
        int length = e.to;
        if (auto* edit = qobject_cast<QLineEdit*>(focus); edit && edit->hasSelectedText()) {
            // The commit takes the selection's place first; Qt counts a
            // replacement from where the text was before that and pads a
            // gap with spaces it does not announce.
            from = 0;
            length = 0;
        } else if (edit) {
            const int cursor = edit->cursorPosition();
            // The start counts from the cursor. With 10 characters and the cursor at 4 it may run
            // from -4 to 6, so -6 becomes -4; a start of 3 then leaves a length of at most 10 - 4
            // - 3 = 3.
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
        // Target 4 takes the focus away from whichever widget has it, where for the other kinds of
        // event it stands for the window itself.
        if (e.target == 4) {
            if (QWidget* f = QApplication::focusWidget())
                f->clearFocus();
        } else {
            // The operation wraps over the four reasons: 6 gives the mouse reason.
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
        // As in a real drag, a target that refuses the move gets no drop. The three events are
        // sent synchronously, so the data on the stack outlives them.
        if (move.isAccepted()) {
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(target, &drop);
        }
        break;
    }
    }
    // Runs what the event left queued, including the zero timers that answer a menu or dialog.
    QCoreApplication::processEvents();
}

void EventDelivery::reactivate()
{
    // An open popup still holds the keyboard, so the window is made active only when there is
    // none.
    if (!QApplication::activePopupWidget() && !window_->isActiveWindow()) {
        window_->activateWindow();
        QCoreApplication::processEvents();
    }
}

QLineEdit* EventDelivery::focusedBox() const
{
    for (Channel c : AllChannels)
        if (box(c)->hasFocus())
            return box(c);
    return nullptr;
}

bool EventDelivery::eventFilter(QObject* watched, QEvent* event)
{
    // Menus and dialogs may run their own event loop: answer them from
    // inside it, never block.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && (qobject_cast<QMenu*>(widget) || qobject_cast<QDialog*>(widget))) {
            // The widget may be closed and deleted before the timer fires; the guarded pointer
            // then reads null.
            QPointer<QWidget> shown(widget);
            // The timer fires from whichever event loop runs next, the menu's or dialog's own
            // included, so a blocking exec() gets its answer. With this as context, no answer
            // comes after the delivery is gone.
            QTimer::singleShot(0, this, [this, shown] { answer(shown); });
        }
    }
    // The event is only watched: it goes on to the widget as usual.
    return QObject::eventFilter(watched, event);
}

// Targets 0 to 2 are the boxes in channel order, 3 is the label, and a higher number is the
// window.
QWidget* EventDelivery::targetWidget(int target) const
{
    if (target < 3)
        return box(target);
    if (target == 3)
        return window_->label();
    return window_.get();
}

QPoint EventDelivery::pointIn(int target, QPoint relative) const
{
    QWidget* w = targetWidget(target);
    // A widget's rectangle is cut to the window so that the point falls on its visible part. The
    // position then wraps inside it: x 130 in a width of 50 lands at 30. Positions must not be
    // negative, nor the cut rectangle empty.
    const QRect r = w == window_.get() ? window_->rect() : w->geometry() & window_->rect();
    return r.topLeft() + QPoint(relative.x() % r.width(), relative.y() % r.height());
}

// Answers a menu or dialog that has just been shown: a dialog is rejected, a menu gets the pending
// Menu key and then has the event's choice triggered or is simply closed.
void EventDelivery::answer(const QPointer<QWidget>& shown)
{
    if (!shown || !shown->isVisible())
        return;
    if (auto* dialog = qobject_cast<QDialog*>(shown.data())) {
        dialog->reject();
        return;
    }
    // The filter queues only menus and dialogs, so what is not a dialog here is a menu.
    auto* menu = static_cast<QMenu*>(shown.data());
    // X sends the Menu key to the menu it has just opened: the menu holds
    // the keyboard.
    if (menuKey_) {
        // Taken out before it is sent: the empty menuKey_ tells deliverKey() that a menu has had
        // the key.
        const Event key = *menuKey_;
        menuKey_.reset();
        sendKey(menu->windowHandle(), true, key);
        // The key itself may have closed or destroyed the menu; there is then nothing to choose
        // from and no note is made.
        if (!shown || !menu->isVisible())
            return;
    }
    QList<QAction*> usable;
    // The kept colours' submenus offer their entries as the menu's own.
    const auto collect = [&](const QMenu* from, const auto& self) -> void {
        // Flattens the submenus in place, depth first. The lambda is handed itself as an argument
        // because it cannot name itself.
        for (QAction* a : from->actions()) {
            if (a->isSeparator() || !a->isEnabled() || !a->isVisible())
                continue;
            if (a->menu()) {
                self(a->menu(), self);
                continue;
            }
            const QString name = actionName(a);
            // Without the undo group in the run, a menu must not bring in an undo or redo by
            // another way.
            if (!(groups_ & UndoRedoEvents) && (name == u"edit-undo" || name == u"edit-redo"))
                continue;
            usable.append(a);
        }
    };
    collect(menu, collect);
    // The owner is read now, because closing the menu may delete it.
    MenuNote note{current_, QString(), menu->parent()};
    QPointer<QAction> chosen;
    // A negative choice closes the menu without an action. Others wrap: choice 7 among 5 entries
    // takes the third.
    if (choice_ >= 0 && !usable.isEmpty())
        chosen = usable[choice_ % usable.size()];
    // Closed before the action runs, as when a user picks an entry. An action that goes away with
    // its menu leaves chosen null and the note without an action.
    menu->close();
    if (chosen) {
        note.action = actionName(chosen);
        ++coverage.menuActions;
        chosen->trigger();
        // Goes by the name saved in the note, since triggering may have destroyed the action.
        foretellKept(note.action);
    }
    menuNotes_.push_back(note);
}

// Runs after the action has been triggered, and compares the mix and the store as they now stand
// with what the entry promises. Adding to a palette that is already full is no miss. A message
// once set stays for WindowChecks::check() to report.
void EventDelivery::foretellKept(const QString& action)
{
    auto* label = static_cast<qt::CodeLabel*>(window_->label());
    const KeptColours& kept = label->keptColours().kept();
    const Colour mix = SwatchColour(window_->mixState());
    const QString code = QString::fromStdString(FormatColour(mix, ColourForm::Code));
    // The name of a kept colour's entry is "kept-" and the colour's code, so what follows the
    // first five characters must equal the code of the mix.
    if (action.startsWith(u"kept-") && code != action.mid(5))
        keptMiss_ = QStringLiteral("%1 was chosen and the mix is %2").arg(action, code);
    else if (action.startsWith(u"kept-") && (kept.Recent.empty() || kept.Recent.front() != mix))
        keptMiss_ = QStringLiteral("%1 was chosen and is not the newest recent colour").arg(action);
    else if (action == u"add-to-palette" && !PaletteHas(kept, mix) &&
             kept.Palette.size() < kMostPaletteColours)
        keptMiss_ = QStringLiteral("Add to Palette left %1 out of the palette").arg(code);
    else if (action == u"remove-from-palette" && PaletteHas(kept, mix))
        keptMiss_ = QStringLiteral("Remove from Palette left %1 in the palette").arg(code);
    else if (action == u"clear-recent-colours" && !kept.Recent.empty())
        keptMiss_ = QStringLiteral("Clear Recent Colours left %1 colours").arg(kept.Recent.size());
}

void EventDelivery::sendKey(QWindow* window, bool press, const Event& e)
{
    qt_handleKeyEvent(window, press ? QEvent::KeyPress : QEvent::KeyRelease, e.key,
                      Qt::KeyboardModifiers(e.modifiers), e.text);
    // Handled before returning, so that callers can look at once at what the key did.
    QCoreApplication::processEvents();
}

void EventDelivery::deliverKey(const Event& e)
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
        // Press and release are both swallowed. When the focus does not accept input methods, the
        // key goes on as an ordinary one.
        if (focus && query.value(Qt::ImEnabled).toBool())
            return;
    }
    if (press && e.key == Qt::Key_Menu) {
        // The X platform turns the Menu key into a context menu first and
        // then sends the key, to a menu if one opened.
        menuKey_ = e;
        // menuKey_ is set before the context menu event goes out. If answer() runs while the queue
        // is handled, it takes the key to the menu and empties the field; if the field is still
        // full afterwards, the key is sent from here.
        QWindow* w = window_->windowHandle();
        const QPoint at = w->mapFromGlobal(QCursor::pos());
        QWindowSystemInterface::handleContextMenuEvent(w, false, at, w->mapToGlobal(at),
                                                       Qt::KeyboardModifiers(e.modifiers));
        QCoreApplication::processEvents();
        if (!menuKey_)
            return;
        menuKey_.reset();
        QWidget* popup = QApplication::activePopupWidget();
        // No menu took the key, so it goes to the popup that is open, or else to the window.
        sendKey(popup ? popup->windowHandle() : w, true, e);
        return;
    }
    sendKey(window_->windowHandle(), press, e);
}

void EventDelivery::applyAccessible(const Event& e)
{
    QLineEdit* target = box(e.target);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(target);
    if (!a)
        return;
    const int length = int(target->text().size());
    // Positions come as 64ths of the text, so that they fit any length: in 10 characters, 32 is
    // position 5 and 64 is the end.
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
        // A line edit has one selection at most: an existing one is moved, otherwise one is added.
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

} // namespace varnel::driver
