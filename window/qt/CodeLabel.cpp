#include "CodeLabel.h"

#include "Clipboard.h"
#include "ColourCode.h"
#include "Design.h"
#include "ScreenPicker.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

namespace varnel::qt {

namespace {

std::optional<Colour> colourIn(const QString& text)
{
    return ReadColour(text.toStdU16String());
}

std::optional<Colour> colourIn(const QMimeData* data)
{
    if (!data || !data->hasText())
        return std::nullopt;
    return colourIn(data->text());
}

void putOnClipboard(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

} // namespace

CodeLabel::CodeLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), clipboard_(new ClipboardText(this))
{
    // Mouse selection only: keyboard selection would put a text cursor in
    // the label. setTextInteractionFlags also picks a focus policy, so the
    // policy is set after it.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);
    // No accessible name: a label's name is its text, so a screen reader
    // speaks the code itself and hears each new one.
    setAccessibleDescription(tr(varnel::design::kLabelAccessibleDescription.data()));
}

CodeLabel::~CodeLabel() = default;

std::optional<Colour> CodeLabel::shownColour() const
{
    return colourIn(text());
}

void CodeLabel::copy() const
{
    // Someone who clicked the label and asked for a copy wants the code,
    // even without dragging over it first; a part they did select is theirs.
    QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
}

void CodeLabel::copyCssHex() const
{
    if (const std::optional<Colour> colour = shownColour())
        putOnClipboard(FormatCssHex(*colour));
}

void CodeLabel::copyCssRgb() const
{
    if (const std::optional<Colour> colour = shownColour())
        putOnClipboard(FormatCssRgb(*colour));
}

void CodeLabel::pasteColour()
{
    clipboard_->read([this](const std::optional<QString>& text) {
        if (const std::optional<Colour> colour = text ? colourIn(*text) : std::nullopt)
            emit colourChosen(*colour);
    });
}

ScreenPicker* CodeLabel::picker()
{
    // Looked for once, when first needed: on Wayland that asks the portal
    // over the bus, which no one who never opens the menu should wait for.
    if (!pickerLooked_) {
        pickerLooked_ = true;
        picker_ = ScreenPicker::forThisDesktop(this);
        if (picker_)
            connect(picker_.get(), &ScreenPicker::picked, this, &CodeLabel::colourChosen);
    }
    return picker_.get();
}

void CodeLabel::pickFromScreen()
{
    if (ScreenPicker* p = picker())
        p->start();
}

void CodeLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        pasteColour();
    } else if (event->key() == Qt::Key_Menu ||
               (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        // Not every platform turns these into a context-menu event; the menu
        // opens under the label, where the focus is.
        openMenu(mapToGlobal(QPoint(0, height())));
    } else {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CodeLabel::contextMenuEvent(QContextMenuEvent* event)
{
    // X11 follows the menu key with a context-menu event of its own, which
    // keyPressEvent has already answered.
    if (!menu_ || !menu_->isVisible())
        openMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                             : mapToGlobal(QPoint(0, height())));
    event->accept();
}

QMenu* CodeLabel::openMenu(const QPoint& at)
{
    // QLabel offers a menu only on links. This one is built from the same
    // standard actions, names, icons and shortcuts as Qt's text menus.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copyAction =
        menu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), tr("&Copy"), this, &CodeLabel::copy);
    copyAction->setObjectName(QStringLiteral("edit-copy"));
    copyAction->setShortcut(QKeySequence::Copy);
    menu->addAction(tr("Copy as CSS &Hex"), this, &CodeLabel::copyCssHex)
        ->setObjectName(QStringLiteral("copy-css-hex"));
    menu->addAction(tr("Copy as CSS &rgb()"), this, &CodeLabel::copyCssRgb)
        ->setObjectName(QStringLiteral("copy-css-rgb"));
    menu->addSeparator();
    QAction* paste = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-paste")), tr("&Paste Colour"),
                                     this, &CodeLabel::pasteColour);
    paste->setObjectName(QStringLiteral("paste-colour"));
    paste->setShortcut(QKeySequence::Paste);
    // The menu never waits on the clipboard's owner: the entry is offered
    // until the owner's answer is in, and taken back when that is no colour
    // or does not come, so that a quick P still pastes.
    clipboard_->read([paste = QPointer<QAction>(paste)](const std::optional<QString>& text) {
        if (paste)
            paste->setEnabled(text && colourIn(*text));
    });
    if (picker()) {
        // Started once the menu is gone, so its own grab of the pointer is
        // over before the picker takes one.
        QAction* pick =
            menu->addAction(QIcon::fromTheme(QStringLiteral("color-picker")), tr("Pick from &Screen"), this,
                            [this] { QTimer::singleShot(0, this, &CodeLabel::pickFromScreen); });
        pick->setObjectName(QStringLiteral("pick-from-screen"));
    }
    menu->addSeparator();
    QAction* selectAll =
        menu->addAction(QIcon::fromTheme(QStringLiteral("edit-select-all")), tr("Select All"), this,
                        [this] { setSelection(0, int(text().size())); });
    selectAll->setObjectName(QStringLiteral("select-all"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    // A right-to-left language would move the closing marks of a
    // left-to-right text to its start ("()Copy as CSS rgb"): each entry
    // reads in the direction of its own first letter, the menu keeps its side.
    if (menu->isRightToLeft())
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                action->setText(QChar(0x2068) + action->text() + QChar(0x2069)); // FIRST STRONG ISOLATE
    menu_ = menu;
    menu->popup(at);
    return menu;
}

void CodeLabel::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a colour may land: anything else shows the no-drop cursor.
    if (colourIn(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CodeLabel::dragMoveEvent(QDragMoveEvent* event)
{
    if (colourIn(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CodeLabel::dropEvent(QDropEvent* event)
{
    const std::optional<Colour> colour = colourIn(event->mimeData());
    if (!colour) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit colourChosen(*colour);
}

} // namespace varnel::qt
