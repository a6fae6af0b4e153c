#pragma once

#include <QLabel>

namespace varnel::qt {

// The colour-code label. The code is what people come for, so it can be
// selected with the mouse and copied, from the label's context menu or with
// the copy key once the label was clicked. It takes the focus only by a
// click: Tab never lands on it.
class CodeLabel : public QLabel {
    Q_OBJECT

  public:
    explicit CodeLabel(const QString& text, QWidget* parent = nullptr);

    // The selected part, or the whole code when nothing is selected.
    void copy() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace varnel::qt
