#include "ChannelBox.h"

#include "KeyCodes.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include <limits>

namespace varnel::qt {

ChannelBox::ChannelBox(QWidget* parent) : QLineEdit(parent)
{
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
    QLineEdit::keyPressEvent(event);
}

} // namespace varnel::qt
