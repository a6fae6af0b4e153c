#include "CodeLabel.h"

#include "Design.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

namespace varnel::qt {

CodeLabel::CodeLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // Mouse selection only: keyboard selection would put a text cursor in
    // the label. setTextInteractionFlags also picks a focus policy, so the
    // policy is set after it.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
    // No accessible name: a label's name is its text, so a screen reader
    // speaks the code itself and hears each new one.
    setAccessibleDescription(tr(varnel::design::kLabelAccessibleDescription.data()));
}

void CodeLabel::copy() const
{
    // Someone who clicked the label and asked for a copy wants the code,
    // even without dragging over it first; a part they did select is theirs.
    QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
}

void CodeLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CodeLabel::contextMenuEvent(QContextMenuEvent* event)
{
    // QLabel offers a menu only on links. This one is built from the same
    // standard actions, names, icons and shortcuts as Qt's text menus.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copyAction =
        menu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), tr("&Copy"), this, &CodeLabel::copy);
    copyAction->setObjectName(QStringLiteral("edit-copy"));
    copyAction->setShortcut(QKeySequence::Copy);
    menu->addSeparator();
    QAction* selectAll =
        menu->addAction(QIcon::fromTheme(QStringLiteral("edit-select-all")), tr("Select All"), this,
                        [this] { setSelection(0, int(text().size())); });
    selectAll->setObjectName(QStringLiteral("select-all"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace varnel::qt
