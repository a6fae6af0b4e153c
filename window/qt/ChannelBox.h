#pragma once

#include "Incoming.h"

#include <QKeySequence>
#include <QLineEdit>

#include <cstdint>

class QMenu;

namespace varnel::qt {

// The action of a line edit's standard context menu for a standard key.
QAction* findAction(const QMenu* menu, QKeySequence::StandardKey key);

// A channel's entry box: a QLineEdit that behaves the way the channel rules
// rely on. Every QLineEdit quirk the rules care about is handled here.
class ChannelBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit ChannelBox(QWidget* parent = nullptr);

    // Replaces the whole text without reporting it as a change, and leaves
    // the insertion point at the start with nothing selected.
    void assign(const QString& text);

    // Puts text from outside (a paste, a drop, an input method's commit) in
    // place of the selection as IncomingEdit says, as typing it would: the
    // box never lays out more than a value needs.
    void insertIncoming(const QString& text);

    // Replaces the characters from start to end with text from outside (an
    // assistive tool's write), as insertIncoming does: the text events go
    // out before the rules act on the change, so they describe, in order,
    // what the box holds after.
    void write(int start, int end, const QString& text);

    // Where the character at offset starts, across the box.
    int characterX(int offset) const;

  signals:
    // Every change of the text, whatever made it, but assign().
    void changed();
    // A key went down; the box has not acted on it yet. Plain Tab and
    // Shift+Tab move the focus instead and are not reported.
    void keyDown(std::int16_t virtualKey);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  private:
    static Selection at(int position)
    {
        return {static_cast<std::size_t>(position), static_cast<std::size_t>(position)};
    }
    Selection selection() const;
    // What IncomingEdit makes of text from outside over a selection of this
    // box; where it is the text as it came, the line edit's own handling of
    // an event may put it in.
    Replacement incomingEdit(Selection selection, const QString& text) const;
    void put(const Replacement& edit);
    // The line edit's undo and redo change the text without a text event;
    // this one announces the change before the rules act on it.
    void undoOrRedo(bool redo);
};

} // namespace varnel::qt
