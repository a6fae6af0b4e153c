#pragma once

#include "Channel.h"
#include "ColourForm.h"

#include <QLabel>
#include <QPointer>

#include <functional>
#include <memory>

class QMenu;

namespace varnel::qt {

class ClipboardText;
class ScreenPicker;

// The colour-code label, where colours go out and come in. The code can be
// selected with the mouse and copied, also in the forms CSS wants; a code
// pasted, dropped or picked from the screen becomes the mix. It takes the
// focus only by a click: Tab never lands on it.
class CodeLabel : public QLabel {
    Q_OBJECT

  public:
    // current gives the colour the label shows the code of, for the copies
    // that write it in other forms.
    CodeLabel(const QString& text, std::function<Colour()> current, QWidget* parent = nullptr);
    ~CodeLabel() override;

    // The selected part, or the whole code when nothing is selected.
    void copy() const;
    // The current colour in one of the forms CSS wants.
    void copyAs(ColourForm form) const;
    // The clipboard's text, when it reads as a colour, once its owner has
    // answered; else nothing happens.
    void pasteColour();
    // Lets the user point at a pixel, where this desktop allows it.
    void pickFromScreen();

    // Shows a new code, and says in the tooltip and to screen readers how
    // the current colour reads against white and black, and its CSS name.
    void showCode(const QString& code);
    // The tooltip and accessible description of the current colour alone.
    void describeColour();

    // The menu a right click or the menu key opens, at a global position.
    QMenu* openMenu(const QPoint& at);

  signals:
    // A colour came in: the mix should become it.
    void colourChosen(varnel::Colour colour);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    ScreenPicker* picker();

    std::function<Colour()> current_;
    ClipboardText* clipboard_;
    QPointer<QMenu> menu_;
    std::unique_ptr<ScreenPicker> picker_;
    bool pickerLooked_ = false;
};

} // namespace varnel::qt
