#include "ChannelBox.h"

#include "AccessibleChannelBox.h"
#include "Incoming.h"
#include "KeyCodes.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

namespace varnel::qt {

QAction* findAction(const QMenu* menu, QKeySequence::StandardKey key)
{
    // The line edit's menu names no action; each shows its shortcut after a
    // tab, whatever the language.
    const QString shortcut = u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    const QList<QAction*> actions = menu->actions();
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [&](const QAction* a) { return a->text().endsWith(shortcut); });
    return found == actions.end() ? nullptr : *found;
}

ChannelBox::ChannelBox(QWidget* parent) : QLineEdit(parent)
{
    // Before anything below: the box's first accessibility event (setMaxLength
    // sends one) makes its interface, and Qt keeps that one for the box's
    // life. Made before the factory is there, the first box of the process
    // would get Qt's own line-edit interface, whose writes misreport the
    // text. Installing it again is a no-op.
    QAccessible::installFactory(&AccessibleChannelBox::create);
    // The default limit of 32767 would cut long pastes silently; the rules
    // must see the whole text to reject it.
    setMaxLength(std::numeric_limits<int>::max());
    // Fusion leaves 29 px for text in a 35 px box, and a bold "255" is 30 px
    // wide: it would scroll with the cursor. Thin the side margins to what a
    // native edit control keeps instead of shrinking the font.
    setTextMargins(-1, 0, -1, 0);
    // textChanged covers typing, deleting, paste, drag and drop, input
    // methods, accessibility tools and setText alike. Its argument can be
    // stale once a slot has rewritten the text, so listeners read text().
    connect(this, &QLineEdit::textChanged, this, &ChannelBox::changed);
    // No input method for a box of digits, as for a password: the compose
    // input method would take dead keys and the compose key before the box
    // sees them, and each of them must reset the box as any other key. The
    // line edit answers the query itself, whatever the attribute says.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void ChannelBox::assign(const QString& text)
{
    {
        // The rules run the box's edit themselves after each assignment.
        const QSignalBlocker quiet(this);
        setText(text);
    }
    // setText leaves the cursor at the end; a key that follows a reset must
    // act at the start, as in a native edit control.
    setCursorPosition(0);
    deselect();
}

void ChannelBox::keyPressEvent(QKeyEvent* event)
{
    // Plain Tab and Shift+Tab never get here: QWidget::event moves the focus
    // first.
    emit keyDown(virtualKeyCode(*event));
    if (event->matches(QKeySequence::Paste)) {
        insertIncoming(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

Selection ChannelBox::selection() const
{
    if (!hasSelectedText())
        return at(cursorPosition());
    return {static_cast<std::size_t>(selectionStart()), static_cast<std::size_t>(selectionEnd())};
}

Replacement ChannelBox::incomingEdit(Selection selection, const QString& text) const
{
    return IncomingEdit(this->text().toStdU16String(), selection, text.toStdU16String());
}

void ChannelBox::put(const Replacement& edit)
{
    const auto start = static_cast<int>(edit.replaced.start);
    if (edit.replaced.end > edit.replaced.start)
        setSelection(start, static_cast<int>(edit.replaced.end) - start);
    else
        setCursorPosition(start);
    // The line edit's own insertion, whatever the text: it keeps the undo.
    insert(QString::fromStdU16String(edit.text));
}

void ChannelBox::insertIncoming(const QString& text)
{
    put(incomingEdit(selection(), text));
}

void ChannelBox::write(int start, int end, const QString& text)
{
    put(incomingEdit(
        {static_cast<std::size_t>(std::max(start, 0)), static_cast<std::size_t>(std::max(end, 0))}, text));
}

int ChannelBox::characterX(int offset) const
{
    // Only the insertion point's place is public; the rest is measured from
    // there.
    const QFontMetrics metrics(font());
    const QString shown = text();
    return cursorRect().center().x() + metrics.horizontalAdvance(shown.left(offset)) -
           metrics.horizontalAdvance(shown.left(cursorPosition()));
}

void ChannelBox::undoOrRedo(bool redo)
{
    const QString before = text();
    {
        const QSignalBlocker quiet(this);
        redo ? QLineEdit::redo() : QLineEdit::undo();
    }
    const QString after = text();
    if (after == before)
        return;
    if (QAccessible::isActive()) {
        // The same events as the line edit's own setText.
        if (before.isEmpty()) {
            QAccessibleTextInsertEvent event(this, 0, after);
            event.setCursorPosition(cursorPosition());
            QAccessible::updateAccessibility(&event);
        } else if (after.isEmpty()) {
            QAccessibleTextRemoveEvent event(this, 0, before);
            event.setCursorPosition(cursorPosition());
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(this, 0, before, after);
            event.setCursorPosition(cursorPosition());
            QAccessible::updateAccessibility(&event);
        }
    }
    emit changed();
}

void ChannelBox::contextMenuEvent(QContextMenuEvent* event)
{
    // On X the menu key also comes as a context-menu request, ahead of the
    // key itself: the menu would open and take the key. The key resets the
    // box instead; the menu opens by the mouse.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        return;
    }
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* paste = findAction(menu, QKeySequence::Paste)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this,
                [this] { insertIncoming(QGuiApplication::clipboard()->text()); });
    }
    for (const bool redo : {false, true}) {
        if (auto* action = findAction(menu, redo ? QKeySequence::Redo : QKeySequence::Undo)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, redo] { undoOrRedo(redo); });
        }
    }
    menu->popup(event->globalPos());
    event->accept();
}

void ChannelBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X selection.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        const Replacement edit = incomingEdit(at(cursorPosition()), clipboard->text(QClipboard::Selection));
        if (!edit.asIs) {
            put(edit);
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ChannelBox::dropEvent(QDropEvent* event)
{
    // A move within the box is the line edit's own; text from elsewhere
    // lands where it was dropped.
    const QMimeData* data = event->mimeData();
    if (event->source() != this && data->hasText()) {
        const Replacement edit =
            incomingEdit(at(cursorPositionAt(event->position().toPoint())), data->text());
        if (!edit.asIs) {
            put(edit);
            event->acceptProposedAction();
            return;
        }
    }
    QLineEdit::dropEvent(event);
}

QVariant ChannelBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void ChannelBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty() || event->replacementLength() != 0 || incomingEdit(selection(), commit).asIs) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The pre-edit goes as the input method says; the commit as any text
    // from outside.
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preeditOnly);
    insertIncoming(commit);
    event->accept();
}

} // namespace varnel::qt
