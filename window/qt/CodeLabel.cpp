#include "CodeLabel.h"

#include "Clipboard.h"
#include "ColourCode.h"
#include "KeptStore.h"
#include "LabelFacts.h"
#include "QtDesign.h"
#include "ScreenPicker.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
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
    {MenuAction::SetReference, nullptr, QKeySequence::UnknownKey,
     [](CodeLabel& l, const design::MenuEntry&) { l.setReference(); }},
    {MenuAction::ClearReference, nullptr, QKeySequence::UnknownKey,
     [](CodeLabel& l, const design::MenuEntry&) { l.clearReference(); }},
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

using design::KeptAction;

constexpr PaletteFormat kFormats[] = {PaletteFormat::Gpl, PaletteFormat::Ase, PaletteFormat::Css,
                                      PaletteFormat::Txt};
static_assert(std::size(kFormats) == design::kPaletteFileKinds.size());

// "GIMP palette (*.gpl)", in PaletteFormat's order.
QStringList paletteFilters()
{
    QStringList filters;
    for (std::size_t i = 0; i < std::size(kFormats); ++i)
        filters << translated(design::kPaletteFileKinds[i]) + QStringLiteral(" (*") +
                       toQString(PaletteExtension(kFormats[i])) + QLatin1Char(')');
    return filters;
}

PaletteFormat chosenFormat(const QFileDialog& dialog)
{
    const qsizetype at = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    return kFormats[at < 0 ? 0 : std::size_t(at)];
}

// A store's problem with its path, the path cut in its middle where the
// whole would make the submenu too wide for an 800 px screen beside part of
// the label's menu: a menu never shortens its entries, and past the
// screen's edge the rest would be lost. The whole line is the entry's
// tooltip, and is on stderr.
QString withPath(const QFontMetrics& metrics, std::string_view text, const std::string& path)
{
    // 640 px, less the room the submenu takes around its text.
    constexpr int kWidestLine = 560;
    const QString line = translated(text);
    const int room = std::max(
        kWidestLine / 4, kWidestLine - metrics.horizontalAdvance(QString(line).remove(QStringLiteral("%1"))));
    return line.arg(metrics.elidedText(QString::fromStdString(path), Qt::ElideMiddle, room));
}

// A swatch with a frame, so that a colour close to the menu's own shows.
QIcon swatch(Colour colour, const QColor& frame)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(toQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(frame);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

CodeLabel::CodeLabel(const QString& text, std::function<Colour()> current, QWidget* parent)
    : QLabel(text, parent), current_(std::move(current)), clipboard_(new ClipboardText(this)),
      kept_(std::make_unique<KeptStore>(StoreFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))))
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
    kept_->keepRecent(current_());
}

void CodeLabel::copyAs(ColourForm form) const
{
    putOnClipboard(FormatColour(current_(), form));
    kept_->keepRecent(current_());
}

void CodeLabel::keepRecent(Colour colour)
{
    kept_->keepRecent(colour);
}

void CodeLabel::bringIn(Colour colour)
{
    // The mix is painted inside the emit; the store's write comes after.
    emit colourChosen(colour);
    kept_->keepRecent(colour);
}

void CodeLabel::showProblem(const QString& title, const QString& text)
{
    // Window-modal and not waited for: the window goes on drawing behind it.
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void CodeLabel::addToPalette()
{
    if (kept_->addToPalette(current_()) == PaletteAdding::Full)
        showProblem(toQString(design::kTitle), translated(design::kPaletteFull));
}

bool CodeLabel::exportPalette(const QString& fileName, PaletteFormat format)
{
    const std::string bytes = WritePalette(format, kept_->kept().Palette, design::kPaletteName);
    // A temporary file beside it, flushed and renamed over it: the old file
    // stays whole until the new one is.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.commit()) {
        showProblem(
            translated(design::kExportTitle),
            translated(design::kExportFailed).arg(QFileInfo(fileName).fileName(), file.errorString()));
        return false;
    }
    return true;
}

bool CodeLabel::importPalette(const QString& fileName, PaletteFormat chosen)
{
    const PaletteFormat format = PaletteFormatFor(fileName.toStdString()).value_or(chosen);
    QFile file(fileName);
    PaletteRead read;
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = file.errorString().toStdString();
    } else {
        // One byte past the bound is enough for the reader to refuse a
        // larger file, whatever its size: nothing more is read.
        const QByteArray bytes = file.read(qint64(kLargestPaletteFile) + 1);
        read = file.error() != QFileDevice::NoError
                   ? PaletteRead{{}, file.errorString().toStdString()}
                   : ReadPalette(format, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    if (!read.error.empty()) {
        // The reader's reasons in the user's language; a reason the system
        // gave (the file would not open) comes as the system said it.
        QString why = QString::fromStdString(read.error);
        if (read.problem != PaletteProblem::None) {
            std::array<Text, kPaletteProblems> patterns;
            for (std::size_t i = 0; i < patterns.size(); ++i)
                patterns[i] = translated(design::kPaletteProblemTexts[i]).toStdU16String();
            why = QString::fromStdU16String(PaletteProblemText(read, patterns));
        }
        showProblem(translated(design::kImportTitle),
                    translated(design::kImportFailed).arg(QFileInfo(fileName).fileName(), why));
        return false;
    }
    if (!kept_->addAllToPalette(read.colours))
        showProblem(translated(design::kImportTitle), translated(design::kPaletteFull));
    return true;
}

void CodeLabel::openExportDialog()
{
    // Not a static QFileDialog function: those wait in a loop of their own.
    // The platform's dialog where it has one.
    auto* dialog = new QFileDialog(this, translated(design::kExportTitle));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(paletteFilters());
    connect(dialog, &QFileDialog::accepted, this, [this, dialog] {
        const QStringList files = dialog->selectedFiles();
        if (files.isEmpty())
            return;
        QString fileName = files.first();
        const PaletteFormat format = PaletteFormatFor(fileName.toStdString()).value_or(chosenFormat(*dialog));
        if (PaletteFormatFor(fileName.toStdString())) {
            exportPalette(fileName, format);
            return;
        }
        // The dialog asked about the name as typed; a file under the name
        // with its extension is the user's too, and is replaced only when
        // they say so, in the words of Qt's own dialog.
        fileName += toQString(PaletteExtension(format));
        if (!QFileInfo::exists(fileName)) {
            exportPalette(fileName, format);
            return;
        }
        auto* ask = new QMessageBox(
            QMessageBox::Warning, translated(design::kExportTitle),
            QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                .arg(QFileInfo(fileName).fileName()),
            QMessageBox::Yes | QMessageBox::No, this);
        ask->setDefaultButton(QMessageBox::No);
        ask->setAttribute(Qt::WA_DeleteOnClose);
        connect(ask, &QMessageBox::finished, this, [this, fileName, format](int answer) {
            if (answer == QMessageBox::Yes)
                exportPalette(fileName, format);
        });
        ask->open();
    });
    dialog->open();
}

void CodeLabel::openImportDialog()
{
    auto* dialog = new QFileDialog(this, translated(design::kImportTitle));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(paletteFilters());
    connect(dialog, &QFileDialog::accepted, this, [this, dialog] {
        const QStringList files = dialog->selectedFiles();
        if (!files.isEmpty())
            importPalette(files.first(), chosenFormat(*dialog));
    });
    dialog->open();
}

void CodeLabel::showCode(const QString& code)
{
    setText(code);
    describeColour();
}

void CodeLabel::setReference()
{
    reference_ = current_();
    describeColour();
}

void CodeLabel::clearReference()
{
    reference_.reset();
    describeColour();
}

void CodeLabel::describeColour()
{
    const Text pattern = translated(design::kLabelDescription).toStdU16String();
    const Text namedPattern = translated(design::kNamedLabelDescription).toStdU16String();
    QString description = QString::fromStdU16String(LabelDescription(current_(), pattern, namedPattern));
    QString tip = description;
    if (reference_) {
        ReferenceTexts texts{translated(design::kReferenceDescription).toStdU16String(), {}};
        for (std::size_t i = 0; i < texts.verdicts.size(); ++i)
            texts.verdicts[i] = translated(design::kContrastVerdicts[i]).toStdU16String();
        description = QString::fromStdU16String(
            LabelDescription(current_(), pattern, namedPattern, *reference_, texts));
        tip = QString::fromStdU16String(LabelToolTip(current_(), pattern, namedPattern, *reference_, texts));
    }
    setToolTip(tip);
    // Each call tells screen readers that the description changed: only
    // when it did.
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void CodeLabel::pasteColour()
{
    clipboard_->read([this](const std::optional<QString>& text) {
        if (const std::optional<Colour> colour = text ? colourIn(*text) : std::nullopt)
            bringIn(*colour);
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
            connect(picker_.get(), &ScreenPicker::picked, this, &CodeLabel::bringIn);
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
        action->setEnabled(design::enabled(entry.action, std::nullopt, reference_.has_value()));
        if (entry.action == MenuAction::PasteColour)
            paste = action;
        if (qt.icon)
            action->setIcon(QIcon::fromTheme(QString::fromLatin1(qt.icon)));
        action->setShortcut(qt.shortcut);
    }
    menu->addSeparator();
    addKeptPart(menu);
    clipboard_->read([paste](const std::optional<QString>& text) {
        if (paste)
            paste->setEnabled(design::enabled(MenuAction::PasteColour, text && colourIn(*text), false));
    });
    // A right-to-left language would move the closing marks of a
    // left-to-right text to its start ("()Copy as CSS rgb"): each entry
    // reads in the direction of its own first letter, the menu keeps its side.
    if (menu->isRightToLeft()) {
        QList<QMenu*> menus = menu->findChildren<QMenu*>();
        menus << menu;
        for (QMenu* each : menus)
            for (QAction* action : each->actions())
                if (!action->isSeparator())
                    action->setText(QChar(0x2068) + action->text() + QChar(0x2069)); // FIRST STRONG ISOLATE
    }
    menu_ = menu;
    menu->popup(at);
    return menu;
}

void CodeLabel::addKeptPart(QMenu* menu)
{
    const KeptColours& kept = kept_->latest();
    const Colour mix = current_();
    // What the store could not do, in both submenus, for the session.
    QStringList problems;
    QStringList wholeProblems;
    const auto problem = [&](std::string_view text, const std::string& path) {
        problems << withPath(menu->fontMetrics(), text, path);
        wholeProblems << translated(text).arg(QString::fromStdString(path));
    };
    if (!kept_->unreadable().empty())
        problem(design::kStoreUnreadable, kept_->unreadable());
    if (kept_->notSaved())
        problem(design::kStoreNotSaved, kept_->folder());
    const QColor frame = menu->palette().color(QPalette::Text);
    // The colours, each as a screen reader hears it, then the problems and
    // the entry that ends the submenu.
    const auto submenu = [&](const design::KeptEntry& entry, const std::vector<Colour>& colours,
                             std::string_view endName, std::string_view endText, bool endEnabled, auto end) {
        QMenu* sub = menu->addMenu(translated(entry.text));
        sub->menuAction()->setObjectName(toQString(entry.name));
        sub->menuAction()->setEnabled(!colours.empty() || !problems.isEmpty());
        for (const Colour& colour : colours) {
            QAction* action =
                sub->addAction(swatch(colour, frame), QString::fromStdString(KeptEntryText(colour)), this,
                               [this, colour] { bringIn(colour); });
            action->setObjectName(QStringLiteral("kept-") +
                                  QString::fromStdString(FormatColour(colour, ColourForm::Code)));
        }
        for (qsizetype i = 0; i < problems.size(); ++i) {
            QAction* line = sub->addAction(problems[i]);
            line->setEnabled(false);
            line->setToolTip(wholeProblems[i]);
        }
        sub->setToolTipsVisible(true);
        sub->addSeparator();
        QAction* last = sub->addAction(translated(endText), this, end);
        last->setObjectName(toQString(endName));
        last->setEnabled(endEnabled);
    };
    for (const design::KeptEntry& entry : design::kKeptColoursMenu) {
        switch (entry.action) {
        case KeptAction::RecentColours:
            submenu(entry, kept.Recent, design::kClearRecentName, design::kClearRecent, !kept.Recent.empty(),
                    [this] { kept_->clearRecent(); });
            continue;
        case KeptAction::Palette:
            submenu(entry, kept.Palette, design::kRemoveFromPaletteName, design::kRemoveFromPalette,
                    PaletteHas(kept, mix), [this] { kept_->removeFromPalette(current_()); });
            continue;
        case KeptAction::AddToPalette:
            menu->addAction(translated(entry.text), this, &CodeLabel::addToPalette)
                ->setObjectName(toQString(entry.name));
            continue;
        case KeptAction::ExportPalette: {
            QAction* action = menu->addAction(translated(entry.text), this, &CodeLabel::openExportDialog);
            action->setObjectName(toQString(entry.name));
            action->setEnabled(!kept.Palette.empty());
            continue;
        }
        case KeptAction::ImportPalette:
            menu->addAction(translated(entry.text), this, &CodeLabel::openImportDialog)
                ->setObjectName(toQString(entry.name));
            continue;
        }
    }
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
    bringIn(*colour);
}

} // namespace varnel::qt
