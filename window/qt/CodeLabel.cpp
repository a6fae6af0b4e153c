#include "CodeLabel.h"

#include "Clipboard.h"
#include "ColourCode.h"
#include "LabelFacts.h"
#include "QtDesign.h"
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
#include <QToolTip>

#include <optional>
#include <utility>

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

using design::MenuAction;

// What each action of the design's menu does here, with the icon of the
// theme and the standard shortcut that the same action has in Qt's text
// menus, where it has them.
struct QtAction {
    MenuAction action;
    const char* icon;
    QKeySequence::StandardKey shortcut;
    void (*run)(CodeLabel&, const design::MenuEntry&);
};

constexpr QtAction kActions[] = {
    {MenuAction::Copy, "edit-copy", QKeySequence::Copy,
     [](CodeLabel& l, const design::MenuEntry&) { l.copy(); }},
    {MenuAction::CopyAs, nullptr, QKeySequence::UnknownKey,
     [](CodeLabel& l, const design::MenuEntry& entry) { l.copyAs(entry.form); }},
    {MenuAction::PasteColour, "edit-paste", QKeySequence::Paste,
     [](CodeLabel& l, const design::MenuEntry&) { l.pasteColour(); }},
    // Started once the menu is gone, so its own grab of the pointer is over
    // before the picker takes one.
    {MenuAction::PickFromScreen, "color-picker", QKeySequence::UnknownKey,
     [](CodeLabel& l, const design::MenuEntry&) { QTimer::singleShot(0, &l, &CodeLabel::pickFromScreen); }},
    {MenuAction::SelectAll, "edit-select-all", QKeySequence::SelectAll,
     [](CodeLabel& l, const design::MenuEntry&) { l.setSelection(0, int(l.text().size())); }},
};

constexpr const QtAction& qtAction(MenuAction action)
{
    for (const QtAction& a : kActions)
        if (a.action == action)
            return a;
    throw "an action of the design's menu has no row in kActions";
}

// Every entry of the design's menu is in the table above.
static_assert([] {
    for (const design::MenuEntry& entry : design::kLabelMenu)
        if (entry.action != MenuAction::Separator)
            (void)qtAction(entry.action);
    return true;
}());

} // namespace

CodeLabel::CodeLabel(const QString& text, std::function<Colour()> current, QWidget* parent)
    : QLabel(text, parent), current_(std::move(current)), clipboard_(new ClipboardText(this))
{
    // Mouse selection only: keyboard selection would put a text cursor in
    // the label. setTextInteractionFlags also picks a focus policy, so the
    // policy is set after it.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);
    // No accessible name: a label's name is its text, so a screen reader
    // speaks the code itself and hears each new one.
    describeColour();
}

CodeLabel::~CodeLabel() = default;

void CodeLabel::copy() const
{
    // Someone who clicked the label and asked for a copy wants the code,
    // even without dragging over it first; a part they did select is theirs.
    QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
}

void CodeLabel::copyAs(ColourForm form) const
{
    putOnClipboard(FormatColour(current_(), form));
}

void CodeLabel::showCode(const QString& code)
{
    setText(code);
    describeColour();
}

void CodeLabel::describeColour()
{
    const QString description = QString::fromStdU16String(
        LabelDescription(current_(), translated(design::kLabelDescription).toStdU16String(),
                         translated(design::kNamedLabelDescription).toStdU16String()));
    setToolTip(description);
    // Each call tells screen readers that the description changed: only
    // when it did.
    if (description != accessibleDescription())
        setAccessibleDescription(description);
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
    if (ScreenPicker* p = picker()) {
        // A tooltip left standing would cover the pixels pointed at, and be
        // picked itself; while the pointer is grabbed no new one comes.
        QToolTip::hideText();
        p->start();
    }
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
    // QLabel offers a menu only on links. This one is the design's, with
    // the same icons and shortcuts as Qt's text menus.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu never waits on the clipboard's owner: Paste Colour is
    // offered until the owner's answer is in, and taken back when that is
    // no colour or does not come, so that a quick P still pastes.
    QPointer<QAction> paste;
    for (const design::MenuEntry& entry : design::kLabelMenu) {
        if (entry.action == MenuAction::Separator) {
            menu->addSeparator();
            continue;
        }
        if (entry.action == MenuAction::PickFromScreen && !picker())
            continue;
        const QtAction& qt = qtAction(entry.action);
        QAction* action = menu->addAction(translated(entry.text), this,
                                          [this, run = qt.run, &entry] { run(*this, entry); });
        action->setObjectName(toQString(entry.name));
        action->setEnabled(design::enabled(entry.action, std::nullopt));
        if (entry.action == MenuAction::PasteColour)
            paste = action;
        if (qt.icon)
            action->setIcon(QIcon::fromTheme(QString::fromLatin1(qt.icon)));
        action->setShortcut(qt.shortcut);
    }
    clipboard_->read([paste](const std::optional<QString>& text) {
        if (paste)
            paste->setEnabled(design::enabled(MenuAction::PasteColour, text && colourIn(*text)));
    });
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
