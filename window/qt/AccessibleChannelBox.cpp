/*
 * Lets assistive tools read and edit a channel box through Qt's accessibility interfaces. The
 * factory wraps a box in an interface that keeps no text, selection or cursor of its own: each
 * query asks the box at that moment, so its answer reflects the latest rewrite. Edits, whether of
 * the whole value or of a range, all go through the box's write(), while selection and cursor
 * calls go straight to the line edit. Offsets are positions in the box's text, and points and
 * rectangles are in screen coordinates.
 */
#include "AccessibleChannelBox.h"

#include "ChannelBox.h"

#include <QFontMetrics>

namespace varnel::qt {

AccessibleChannelBox::AccessibleChannelBox(ChannelBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QAccessibleInterface* AccessibleChannelBox::create(const QString& className, QObject* object)
{
    auto* box = qobject_cast<ChannelBox*>(object);
    // Qt asks with the object's class name and then those of its base classes, so the same box can
    // come up under another name. Null leaves that request to other factories.
    if (box == nullptr || className != QLatin1String(ChannelBox::staticMetaObject.className()))
        return nullptr;
    return new AccessibleChannelBox(box);
}

ChannelBox* AccessibleChannelBox::box() const
{
    // The cast holds because the constructor takes nothing but a ChannelBox.
    return static_cast<ChannelBox*>(widget());
}

void* AccessibleChannelBox::interface_cast(QAccessible::InterfaceType type)
{
    // Each interface is a separate base at its own address, so the cast must come before the
    // pointer turns into void*; a plain this would point at the wrong base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleChannelBox::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

void AccessibleChannelBox::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // The range covers the whole present text, so the new value replaces it instead of joining it.
    box()->write(0, characterCount(), text);
}

QAccessible::State AccessibleChannelBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

void AccessibleChannelBox::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int AccessibleChannelBox::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void AccessibleChannelBox::addSelection(int startOffset, int endOffset)
{
    // A line edit has one selection at most, so adding one replaces the one there.
    setSelection(0, startOffset, endOffset);
}

void AccessibleChannelBox::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void AccessibleChannelBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The line edit takes a start and a length: offsets 1 and 3 become start 1, length 2.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleChannelBox::cursorPosition() const
{
    return box()->cursorPosition();
}

void AccessibleChannelBox::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString AccessibleChannelBox::text(int startOffset, int endOffset) const
{
    // A length of -1 means "to the end" for mid(): without this check, offsets 2 and 1 in "255"
    // would give "5" instead of nothing.
    if (startOffset > endOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

// An offset of -2 stands for the insertion point.
QString AccessibleChannelBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                      startOffset, endOffset);
}

QString AccessibleChannelBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                     startOffset, endOffset);
}

QString AccessibleChannelBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                  startOffset, endOffset);
}

int AccessibleChannelBox::characterCount() const
{
    return static_cast<int>(box()->text().size());
}

QRect AccessibleChannelBox::characterRect(int offset) const
{
    const QString character = text(offset, offset + 1);
    // At or past the end of the text there is no character to measure, hence the null rectangle.
    if (character.isEmpty())
        return {};
    const QFontMetrics metrics(box()->font());
    QRect rect(box()->characterX(offset), box()->textMargins().top(), metrics.horizontalAdvance(character),
               metrics.height());
    // characterX() and the margins count from the box's own corner; tools expect screen
    // coordinates.
    rect.moveTo(box()->mapToGlobal(rect.topLeft()));
    return rect;
}

int AccessibleChannelBox::offsetAtPoint(const QPoint& point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void AccessibleChannelBox::scrollToSubstring(int startIndex, int endIndex)
{
    // The end goes first so that the start, set last, is the place surely in view when both don't
    // fit. The cursor stays at the start.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString AccessibleChannelBox::attributes(int offset, int* startOffset, int* endOffset) const
{
    // A line edit's text has no attributes.
    *startOffset = *endOffset = offset;
    return {};
}

void AccessibleChannelBox::deleteText(int startOffset, int endOffset)
{
    box()->write(startOffset, endOffset, QString());
}

void AccessibleChannelBox::insertText(int offset, const QString& text)
{
    // An empty range removes nothing: write() just moves the cursor to the offset and inserts
    // there.
    box()->write(offset, offset, text);
}

void AccessibleChannelBox::replaceText(int startOffset, int endOffset, const QString& text)
{
    box()->write(startOffset, endOffset, text);
}

} // namespace varnel::qt
