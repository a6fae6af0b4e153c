#pragma once

#include <QLineEdit>

#include <cstdint>

namespace varnel::qt {

// A channel's entry box: a QLineEdit that behaves the way the channel rules
// rely on. Every QLineEdit quirk the rules care about is handled here.
class ChannelBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit ChannelBox(QWidget* parent = nullptr);

    // Replaces the whole text without reporting it as a change, and leaves
    // the insertion point at the start with nothing selected.
    void assign(const QString& text);

  signals:
    // Every change of the text, whatever made it, but assign().
    void changed();
    // A key went down; the box has not acted on it yet. Plain Tab and
    // Shift+Tab move the focus instead and are not reported.
    void keyDown(std::int16_t virtualKey);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace varnel::qt
