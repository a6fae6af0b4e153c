#pragma once

#include "Channel.h"
#include "ColourForm.h"
#include "PaletteFile.h"

#include <QLabel>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace varnel::qt {

class ClipboardText;
class KeptStore;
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

    // The recent colours and the palette, read from the store when first
    // asked for.
    KeptStore& keptColours() const { return *kept_; }
    // A colour that left or came in by another way than the label's own.
    void keepRecent(Colour colour);
    // The mix, once; where the palette is full, a message says so.
    void addToPalette();
    // The whole palette as that file, written whole or not at all; a
    // failure is shown. The file dialog's choice.
    bool exportPalette(const QString& fileName, PaletteFormat format);
    // The file's colours added to the palette in order, or, where the file
    // cannot be read, nothing and one message. The format is the name's
    // where its extension names one.
    bool importPalette(const QString& fileName, PaletteFormat chosen);
    // The platform's file dialogs, which end in the two above.
    void openExportDialog();
    void openImportDialog();

    // Shows a new code, and says in the tooltip and to screen readers how
    // the current colour reads against white and black, and its CSS name;
    // with a reference kept, also against that.
    void showCode(const QString& code);
    // The current colour becomes the reference, until cleared; it is not
    // stored.
    void setReference();
    void clearReference();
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
    // A colour in through the label: the mix, then the recent colours.
    void bringIn(Colour colour);
    void addKeptPart(QMenu* menu);
    void showProblem(const QString& title, const QString& text);

    std::function<Colour()> current_;
    ClipboardText* clipboard_;
    std::unique_ptr<KeptStore> kept_;
    QPointer<QMenu> menu_;
    std::unique_ptr<ScreenPicker> picker_;
    bool pickerLooked_ = false;
    std::optional<Colour> reference_;
};

} // namespace varnel::qt
