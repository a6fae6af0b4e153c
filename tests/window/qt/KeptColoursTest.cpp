// The colours the real window keeps, offscreen, each test with a data folder
// of its own: what goes to Recent Colours, choosing a kept colour, the
// palette's entries, its files through the file dialogs, and what the window
// says when the store cannot be read or written.
#include "CodeLabel.h"
#include "ColourStore.h"
#include "Form1.h"
#include "KeptStore.h"
#include "OpenWindow.h"
#include "QtDesign.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

using varnel::Channel;
using varnel::Colour;
using varnel::qt::Form1;

namespace {

// Gives the six-digit form without a #, so the colour {1, 2, 3} is compared as "010203".
QString codeOf(Colour colour)
{
    return QString::fromStdString(varnel::FormatColour(colour, varnel::ColourForm::Code));
}

// Keeps the order of the colours, so comparing two lists checks their order and any repeats as
// well as their content.
QStringList codesOf(const std::vector<Colour>& colours)
{
    QStringList codes;
    for (const Colour& colour : colours)
        codes << codeOf(colour);
    return codes;
}

// A file that cannot be opened gives "(absent)", so a failed comparison tells a missing file from
// one that is there but empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

// Makes the parent folders first, since opening a file for writing does not. A failed mkpath is
// not looked at: it shows as the open failing. An existing file is emptied before the bytes go in.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the program writes on stderr while it lives.
class CapturedStderr {
  public:
    CapturedStderr() : file_(QDir::temp().filePath(QStringLiteral("varnel-stderr-XXXXXX")))
    {
        // The file has to be open before dup2 below, as it has no descriptor to hand over until
        // then. The flush comes before the switch so that text already buffered goes to the old
        // stderr and is not counted as captured.
        file_.open();
        std::fflush(stderr);
        // A second descriptor for the real stderr, kept so that restore() can put it back. After
        // the dup2, whatever is written to descriptor 2 lands in the file, through stdio or not.
        saved_ = ::dup(2);
        ::dup2(file_.handle(), 2);
    }
    ~CapturedStderr() { restore(); }
    // Ends the capture before reading, so what is written to stderr after this call goes to the
    // real one again. The seek is needed because the duplicated descriptors share one file offset,
    // which the writes have moved to the end.
    QStringList lines()
    {
        restore();
        file_.seek(0);
        return QString::fromUtf8(file_.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

  private:
    // Called from lines() and again from the destructor. The first call sets saved_ to -1 and
    // later ones return at once, so the saved descriptor is not closed twice.
    void restore()
    {
        if (saved_ < 0)
            return;
        // Flushed while descriptor 2 still leads to the file; after the dup2 the buffered text
        // would come out on the real stderr and be missing from lines().
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    // Removes its file when destroyed, which is after the destructor's body has put stderr back.
    QTemporaryFile file_;
    // The real stderr while the capture runs, -1 when there is nothing to put back.
    int saved_ = -1;
};

} // namespace

// Drives a real window through its label's menu, keys, drops and dialogs, then checks two sides:
// what the label holds in memory, through keptColours(), and what is on the disk, through
// stored(). Init and cleanup run around every test and every data row, so no row sees colours kept
// by another.
class KeptColoursTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    // Qt Test calls the slot with the _data suffix first to fill a table, then the slot of the
    // same name once for each row.
    void everyWayInOrOutIsKept_data();
    void everyWayInOrOutIsKept();
    void choosingAKeptColourSetsTheMix_data();
    void choosingAKeptColourSetsTheMix();
    void clearRecentColoursEmptiesIt();
    void addToPaletteKeepsTheMixOnce();
    void aFullPaletteSaysSo();
    void exportThenImportGivesThePaletteBack_data();
    void exportThenImportGivesThePaletteBack();
    void anExportThatCannotBeWrittenSaysSo();
    void anExtensionAddedAsksBeforeReplacingAFile();
    void aBadFileChangesNothing_data();
    void aBadFileChangesNothing();
    void anUnreadableStoreIsShownInBothSubmenus();
    void aFolderThatCannotBeWrittenKeepsTheSessionsColours();
    void aLongPathKeepsTheSubmenuNarrow();

  private:
    // A window in a data folder of its own, fresh, as a user first opens it.
    bool openInNewWorld();
    QLineEdit* box(Channel c) const { return window->box(c); }
    // The cast is not checked at run time: it holds only as long as the window's label really is a
    // CodeLabel.
    varnel::qt::CodeLabel* label() const { return static_cast<varnel::qt::CodeLabel*>(window->label()); }
    // Follows home, not the environment variable. A test that points XDG_DATA_HOME elsewhere, as
    // the long path test does, cannot use this or the two helpers below for its store.
    QString folder() const { return home->filePath(QStringLiteral("varnel")); }
    QString storePath() const { return folder() + QStringLiteral("/colours.txt"); }
    // Reads the disk afresh on each call and asks the window nothing, so a change shows here only
    // once it has been written.
    varnel::KeptColours stored() const { return varnel::qt::ReadStoreOnly(folder().toStdString()).kept; }
    // Types over each box: insert() replaces the selected text and goes through the box's
    // validation, as a user's typing would. The numbers are decimal, so "255", "128", "0" makes
    // FF8000.
    void setMix(const char* red, const char* green, const char* blue)
    {
        for (auto [c, text] :
             {std::pair{Channel::Red, red}, {Channel::Green, green}, {Channel::Blue, blue}}) {
            box(c)->selectAll();
            box(c)->insert(QString::fromLatin1(text));
        }
    }
    QMenu* openMenu();
    QAction* entry(const char* name);
    QMenu* submenu(const char* name);
    QStringList messages() const;
    void choose(const char* name);

    // Declared before the window so that it is destroyed after it; the folder and all in it are
    // deleted with this object.
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<Form1> window;
    // Turns null by itself when the menu is deleted, which is what makes the "if (menu)" checks
    // valid after a menu has gone.
    QPointer<QMenu> menu;
};

namespace {

// Shown as a screen reader hears them: code, then the CSS name.
QStringList entryTexts(const QMenu* menu)
{
    // The & that marks a menu text's shortcut letter is taken out, and a separator becomes "-", so
    // that a whole submenu can be compared as one list.
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text().remove(QLatin1Char('&')));
    return texts;
}

// One colour with a CSS name and one without in each list, so both kinds of menu text are covered.
// The recent colours stand newest first, in the order the submenu shows them.
const QByteArray kSomeKept = "varnel-colours 1\n"
                             "recent FF0000\n"
                             "recent 336699\n"
                             "palette 008000\n"
                             "palette FEFDFF\n"
                             "end\n";

} // namespace

// The order matters: the menu and window go before their folder is replaced, and XDG_DATA_HOME is
// set before the new window opens, so that its store lands in the new folder. If the folder could
// not be made, no window is opened and the result is false.
bool KeptColoursTest::openInNewWorld()
{
    if (menu)
        menu->close();
    window.reset();
    home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", home->path().toUtf8());
    return home->isValid() && openWindow(window);
}

void KeptColoursTest::init()
{
    QVERIFY(openInNewWorld());
    // The clipboard belongs to the application and outlives the window, so a colour copied by an
    // earlier test would still be there to paste.
    QApplication::clipboard()->setText(QStringLiteral("before"));
}

// Message boxes are children of the window and are closed while it still exists. The folder goes
// last, after the window that uses it.
void KeptColoursTest::cleanup()
{
    for (QMessageBox* box : window->findChildren<QMessageBox*>())
        box->close();
    if (menu)
        menu->close();
    window.reset();
    home.reset();
}

// Closes the menu of an earlier call, then opens a new one at the label's centre, in screen
// coordinates. The label's openMenu() returns while the menu is up, so the test can go on and look
// inside it.
QMenu* KeptColoursTest::openMenu()
{
    if (menu)
        menu->close();
    menu = label()->openMenu(label()->mapToGlobal(label()->rect().center()));
    return menu;
}

// The name is the action's object name, not its visible text. The search goes through all
// descendants of the menu, so entries of its submenus are found as well. Gives null when there is
// no menu or no such entry.
QAction* KeptColoursTest::entry(const char* name)
{
    return openMenu() ? menu->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

// Each call opens a new menu, so a pointer from an earlier call belongs to a menu already closed.
// Tests ask again after each change rather than hold on to the old one. An entry that has no
// submenu gives null.
QMenu* KeptColoursTest::submenu(const char* name)
{
    QAction* action = entry(name);
    return action ? action->menu() : nullptr;
}

// Triggered as a click on it would, from a menu opened afresh.
void KeptColoursTest::choose(const char* name)
{
    // Triggering a disabled action does nothing, so that is checked first. A failure here is
    // recorded but returns only from choose(): the calling test runs on to its own next check.
    QAction* action = entry(name);
    QVERIFY2(action && action->isEnabled(), name);
    action->trigger();
    menu->close();
}

// A box that has been closed may still be a child of the window until it is deleted, so only the
// visible ones count as shown.
QStringList KeptColoursTest::messages() const
{
    QStringList texts;
    for (const QMessageBox* box : window->findChildren<QMessageBox*>())
        if (box->isVisible())
            texts << box->text();
    return texts;
}

void KeptColoursTest::everyWayInOrOutIsKept_data()
{
    // Either one of the special words the test handles itself, or the object name of a menu entry,
    // which is passed to choose().
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("kept");
    // The mix is 255, 128, 0 before each; what comes in is on the clipboard
    // or dropped.
    QTest::newRow("copy from the menu") << "edit-copy"
                                        << "FF8000";
    // The clipboard gets another form of the text, but the colour kept is the same FF8000.
    QTest::newRow("copy as css rgb()") << "copy-css-rgb"
                                       << "FF8000";
    QTest::newRow("ctrl+c on the label") << "ctrl+c"
                                         << "FF8000";
    QTest::newRow("paste colour from the menu") << "paste-colour"
                                                << "663399";
    QTest::newRow("ctrl+v on the label") << "ctrl+v"
                                         << "663399";
    QTest::newRow("a drop") << "drop"
                            << "663399";
    QTest::newRow("the colour the window opened with") << "open with"
                                                       << "010203";
}

// Each goes to the top of Recent Colours, in the window and on the disk at
// once; one that came in is the mix too.
void KeptColoursTest::everyWayInOrOutIsKept()
{
    QFETCH(QString, how);
    QFETCH(QString, kept);
    setMix("255", "128", "0");
    // This CSS name stands for 663399, which differs from the mix FF8000, so the result tells a
    // colour that came in from one that went out.
    QApplication::clipboard()->setText(QStringLiteral("rebeccapurple"));
    QTest::mouseClick(label(), Qt::LeftButton, {}, label()->rect().center());
    if (how == QLatin1String("ctrl+c")) {
        QTest::keyClick(label(), Qt::Key_C, Qt::ControlModifier);
    } else if (how == QLatin1String("ctrl+v")) {
        QTest::keyClick(label(), Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("drop")) {
        // The events hold only a pointer to this, so it has to live until both have been
        // delivered. The enter event goes first, as in a real drag.
        QMimeData data;
        data.setText(QStringLiteral("rebeccapurple"));
        const QPointF at = label()->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(label(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(label(), &drop);
    } else if (how == QLatin1String("open with")) {
        window->openWith({1, 2, 3});
    } else {
        choose(qPrintable(how));
    }
    // Retries while events are handled, so a slower way in still passes; the disk is then compared
    // just once and must already be up to date. The list has to hold one colour exactly, which
    // also shows that typing the mix into the boxes keeps nothing.
    QTRY_COMPARE(codesOf(label()->keptColours().kept().Recent), QStringList{kept});
    QCOMPARE(codesOf(stored().Recent), QStringList{kept});
    QCOMPARE(label()->text(), kept);
}

void KeptColoursTest::choosingAKeptColourSetsTheMix_data()
{
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("boxes");
    // The boxes hold the code's pairs in decimal: 33, 66 and 99 in hex are 51, 102 and 153.
    QTest::newRow("a recent colour") << "recent-colours"
                                     << QStringList{"FF0000 red", "336699", "-", "Clear Recent Colours"}
                                     << "336699" << QStringList{"51", "102", "153"};
    QTest::newRow("a palette colour")
        << "palette" << QStringList{"008000 green", "FEFDFF", "-", "Remove from Palette"} << "008000"
        << QStringList{"0", "128", "0"};
}

// The store as another window left it after this one's menu last opened,
// read when the menu opens again; the colour chosen is the mix as a paste
// makes it, and the newest recent colour.
void KeptColoursTest::choosingAKeptColourSetsTheMix()
{
    QFETCH(QString, submenu);
    QFETCH(QStringList, entries);
    QFETCH(QString, chosen);
    QFETCH(QStringList, boxes);
    // Opens the menu once while the store is still missing. The colours found after the file is
    // written can then only come from a new read.
    QVERIFY(!this->submenu(qPrintable(submenu))->menuAction()->isEnabled());
    QVERIFY(writeFile(storePath(), kSomeKept));
    QMenu* sub = this->submenu(qPrintable(submenu));
    QVERIFY(sub && sub->menuAction()->isEnabled());
    QCOMPARE(entryTexts(sub), entries);
    // The separator and the last entry, which clears or removes, are no colours and need no icon.
    for (const QAction* action : sub->actions())
        if (!action->isSeparator() && action != sub->actions().last())
            QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
    // What a screen reader hears of each colour: its code and name.
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(sub);
    QVERIFY(heard);
    QStringList names;
    for (int i = 0; i < heard->childCount(); ++i)
        names << heard->child(i)->text(QAccessible::Name);
    // Only the first two are compared, since the children after them are the separator and the
    // last entry.
    QCOMPARE(names.mid(0, 2), entries.mid(0, 2));
    // Each kept colour's action has an object name made from its code, such as "kept-336699".
    QAction* colour = sub->findChild<QAction*>(QStringLiteral("kept-") + chosen);
    QVERIFY(colour);
    colour->trigger();
    QCOMPARE(label()->text(), chosen);
    const QImage shot = window->grab().toImage();
    QCOMPARE(shot.pixelColor(varnel::qt::toQPoint(varnel::design::kBandSpot)),
             QColor(boxes[0].toInt(), boxes[1].toInt(), boxes[2].toInt()));
    // The expected texts stand in red, green, blue order, so this relies on the channels' values
    // being 0, 1 and 2 in that order.
    for (Channel c : varnel::AllChannels)
        QCOMPARE(box(c)->text(), boxes[int(c)]);
    // The row for 336699 moves a colour up from second place, the one for 008000 adds a colour
    // that was not in the list. With an empty list, value(0) gives an empty string and the
    // comparison fails without a crash.
    QCOMPARE(codesOf(stored().Recent).value(0), chosen);
}

void KeptColoursTest::clearRecentColoursEmptiesIt()
{
    QMenu* recent = submenu("recent-colours");
    QVERIFY(recent);
    QVERIFY2(!recent->menuAction()->isEnabled(), "no colours yet, and the submenu is enabled");
    // 010203 has no CSS name, so its entry below is the bare code.
    setMix("1", "2", "3");
    choose("edit-copy");
    recent = submenu("recent-colours");
    QVERIFY(recent && recent->menuAction()->isEnabled());
    QCOMPARE(entryTexts(recent), (QStringList{"010203", "-", "Clear Recent Colours"}));
    recent->findChild<QAction*>(QStringLiteral("clear-recent-colours"))->trigger();
    QVERIFY(stored().Recent.empty());
    QVERIFY(!submenu("recent-colours")->menuAction()->isEnabled());
}

void KeptColoursTest::addToPaletteKeepsTheMixOnce()
{
    QVERIFY(!entry("export-palette")->isEnabled());
    setMix("255", "0", "0");
    choose("add-to-palette");
    // The same mix a second time: the list below has FF0000 once. The palette keeps the order in
    // which colours were added, unlike Recent Colours, which puts the newest first.
    choose("add-to-palette");
    setMix("0", "0", "255");
    choose("add-to-palette");
    QCOMPARE(codesOf(stored().Palette), (QStringList{"FF0000", "0000FF"}));
    QCOMPARE(entryTexts(submenu("palette")),
             (QStringList{"FF0000 red", "0000FF blue", "-", "Remove from Palette"}));
    QVERIFY(entry("export-palette")->isEnabled());

    // Remove takes the mix out, and is offered only while the mix is there.
    setMix("255", "0", "0");
    QAction* remove = submenu("palette")->findChild<QAction*>(QStringLiteral("remove-from-palette"));
    QVERIFY(remove && remove->isEnabled());
    remove->trigger();
    QCOMPARE(codesOf(stored().Palette), QStringList{"0000FF"});
    // The mix is still FF0000 but has just left the palette, so the entry is disabled although
    // 0000FF remains there.
    remove = submenu("palette")->findChild<QAction*>(QStringLiteral("remove-from-palette"));
    QVERIFY(remove && !remove->isEnabled());
}

void KeptColoursTest::aFullPaletteSaysSo()
{
    // Writes 10,000 different codes, from 000000 up to 00270F, which is 9999 in hex padded to six
    // digits. FF8000 is not among them, so adding it is refused for lack of room and not as a
    // repeat.
    QByteArray full = "varnel-colours 1\n";
    for (int i = 0; i < 10000; ++i)
        full += "palette " + QByteArray::number(i, 16).rightJustified(6, '0').toUpper() + "\n";
    full += "end\n";
    QVERIFY(writeFile(storePath(), full));
    setMix("255", "128", "0");
    choose("add-to-palette");
    QCOMPARE(messages(), QStringList{QStringLiteral("The palette is full: it holds 10,000 colours")});
    QCOMPARE(readFile(storePath()), full);
    QVERIFY(!varnel::PaletteHas(label()->keptColours().kept(), {255, 128, 0}));
}

void KeptColoursTest::exportThenImportGivesThePaletteBack_data()
{
    // A position in the export dialog's list of filters: 0 is GIMP, 1 Adobe, 2 CSS and 3 plain
    // text. The typed name is what the user enters, the written one what must then be on the disk.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("gimp palette") << 0 << "mine.gpl"
                                  << "mine.gpl" << QByteArray("GIMP Palette\n");
    QTest::newRow("adobe swatch exchange, named without an extension") << 1 << "mine"
                                                                       << "mine.ase" << QByteArray("ASEF");
    QTest::newRow("css custom properties") << 2 << "mine.css"
                                           << "mine.css" << QByteArray();
    // The extension is recognised in capitals too, so the name stays as typed and gets no second
    // one.
    QTest::newRow("plain text, its extension in capitals") << 3 << "MINE.TXT"
                                                           << "MINE.TXT" << QByteArray("#000000\n");
    QTest::newRow("the extension typed wins over the filter") << 0 << "mine.txt"
                                                              << "mine.txt" << QByteArray("#000000\n");
}

// Through the file dialogs as a user fills them in; the file imported into a
// window with a store of its own holds the same colours in the same order.
void KeptColoursTest::exportThenImportGivesThePaletteBack()
{
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, starts);
    // Not in sorted order, so a format that reordered the colours would fail. Codes like FEFDFF
    // and 7F7F80 have channels one step apart, which shows a rounding error. The plain text rows
    // count on 000000 being first.
    const QStringList palette{"000000", "FF0000", "336699", "FEFDFF", "010203", "7F7F80", "663399"};
    QByteArray store = "varnel-colours 1\n";
    for (const QString& code : palette)
        store += "palette " + code.toLatin1() + "\n";
    QVERIFY(writeFile(storePath(), store + "end\n"));
    QTemporaryDir files;

    // A failed check inside the lambda leaves only the lambda, not the test.
    const auto fillIn = [&](const char* action, int chosenFilter, const QString& name) {
        choose(action);
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = window->findChild<QFileDialog*>()) && dialog->isVisible());
        dialog->setDirectory(files.path());
        dialog->selectNameFilter(dialog->nameFilters().value(chosenFilter));
        dialog->selectFile(name);
        // QFileDialog makes accept() protected while QDialog has it public. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    };
    fillIn("export-palette", filter, typed);
    const QString path = files.filePath(written);
    // The size is 0 for a missing file as well as an empty one, so the message lists what the
    // folder does hold.
    QVERIFY2(QFileInfo(path).size() > 0, qPrintable(QDir(files.path()).entryList().join(QLatin1Char(' '))));
    QVERIFY(readFile(path).startsWith(starts));
    QCOMPARE(messages(), QStringList());

    // Replaces the window and its store, so the palette starts empty. The exported file stays, as
    // it lies in a temporary folder of the test's own.
    QVERIFY(openInNewWorld());
    fillIn("import-palette", 0, path);
    QCOMPARE(messages(), QStringList());
    QCOMPARE(codesOf(stored().Palette), palette);
    QCOMPARE(codesOf(label()->keptColours().kept().Palette), palette);
}

// The dialog asked about "mine"; "mine.gpl" is replaced only when the user
// says so.
void KeptColoursTest::anExtensionAddedAsksBeforeReplacingAFile()
{
    QVERIFY(writeFile(storePath(), kSomeKept));
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("mine.gpl"));
    QVERIFY(writeFile(path, "the user's own"));
    // Answers No first, then Yes, on the same file: the second pass needs the user's text still in
    // place.
    for (const bool replace : {false, true}) {
        choose("export-palette");
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = window->findChild<QFileDialog*>()) && dialog->isVisible());
        dialog->setDirectory(files.path());
        dialog->selectNameFilter(dialog->nameFilters().value(0));
        dialog->selectFile(QStringLiteral("mine"));
        static_cast<QDialog*>(dialog)->accept();
        QMessageBox* ask = nullptr;
        QTRY_VERIFY((ask = window->findChild<QMessageBox*>()) && ask->isVisible());
        QCOMPARE(ask->text(), QStringLiteral("mine.gpl already exists.\nDo you want to replace it?"));
        // Checked while the question is still open: nothing may be written before the answer.
        QCOMPARE(readFile(path), QByteArray("the user's own"));
        ask->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        // Waits until the box is gone, so that the next pass cannot find this one in place of its
        // own.
        QTRY_VERIFY(!window->findChild<QMessageBox*>());
        QCOMPARE(readFile(path).startsWith("GIMP Palette\n"), replace);
    }
}

// Into a folder that is a file: not even root can write there.
void KeptColoursTest::anExportThatCannotBeWrittenSaysSo()
{
    QVERIFY(writeFile(storePath(), kSomeKept));
    QTemporaryDir files;
    QVERIFY(writeFile(files.filePath(QStringLiteral("blocked")), "a file"));
    // Called directly, without the dialog. It has to return false and leave its message on the
    // window.
    QVERIFY(!label()->exportPalette(files.filePath(QStringLiteral("blocked/mine.gpl")),
                                    varnel::PaletteFormat::Gpl));
    const QStringList shown = messages();
    QCOMPARE(shown.size(), 1);
    // The reason after the colon comes from the failure itself, so only the fixed start is
    // compared.
    QVERIFY2(shown[0].startsWith(QStringLiteral("mine.gpl could not be written: ")), qPrintable(shown[0]));
    QCOMPARE(readFile(files.filePath(QStringLiteral("blocked"))), QByteArray("a file"));
}

void KeptColoursTest::aBadFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("said");
    // The first line is a good colour, so the unchanged palette shows that an import takes the
    // whole file or nothing.
    QTest::newRow("a line that is no colour")
        << "mine.txt" << QByteArray("FF8000\nbanana\n336699\n")
        << QStringList{"mine.txt was not imported", "line 2", "\"banana\" is no colour"};
    QTest::newRow("a gimp palette's line that is no colour")
        << "mine.gpl" << QByteArray("GIMP Palette\nName: mine\n#\n255 0 0 red\nblue\n")
        << QStringList{"mine.gpl was not imported", "line 5", "\"blue\""};
    // A header, one block said to run 32 bytes, and 4 of them: the block's
    // length, at byte 14, is what cannot be.
    QTest::newRow("a truncated adobe swatch exchange")
        << "mine.ase" << QByteArray("ASEF\0\1\0\0\0\0\0\1\0\1\0\0\0\x20\0\0\0\0", 22)
        << QStringList{"mine.ase was not imported", "byte 14"};
    // 1048576 / 7 + 1 is 149797 lines of 7 bytes, 1048579 in all: 3 bytes over the limit. Every
    // line is a good colour, so the size is the one reason to refuse it.
    QTest::newRow("over 1 MB") << "big.txt" << QByteArray(1024 * 1024 / 7 + 1, 'x').replace("x", "000000\n")
                               << QStringList{"big.txt was not imported", "larger than 1 MB"};
    QTest::newRow("a file that is not there")
        << "gone.css" << QByteArray() << QStringList{"gone.css was not imported"};
}

// Nothing of the file is added, the store is as it was, and one message
// names the file, where in it and why.
void KeptColoursTest::aBadFileChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, said);
    QVERIFY(writeFile(storePath(), kSomeKept));
    QTemporaryDir files;
    const QString path = files.filePath(name);
    // A row without bytes leaves the file unmade, which is the case of the file that is not there.
    if (!bytes.isEmpty())
        QVERIFY(writeFile(path, bytes));
    QVERIFY(!label()->importPalette(path, varnel::PaletteFormat::Txt));
    const QStringList shown = messages();
    QCOMPARE(shown.size(), 1);
    for (const QString& part : said)
        QVERIFY2(shown[0].contains(part), qPrintable(shown[0]));
    QCOMPARE(readFile(storePath()), kSomeKept);
    QCOMPARE(codesOf(label()->keptColours().kept().Palette), (QStringList{"008000", "FEFDFF"}));
}

// Told once on stderr, shown in both submenus with the name the old file
// was kept under (whole in the line's tooltip, where the line may cut it),
// and the colours go on.
void KeptColoursTest::anUnreadableStoreIsShownInBothSubmenus()
{
    QVERIFY(writeFile(storePath(), "my colours:\nred, green\n"));
    // Starts before the menu opens, because opening it is what reads the broken store.
    CapturedStderr err;
    QMenu* recent = submenu("recent-colours");
    QVERIFY(recent);
    // The end of the name varies, so it is matched by a pattern. The menu opens several times in
    // this test, but the old file must be set aside only once.
    const QStringList aside = QDir(folder()).entryList({QStringLiteral("colours.txt.unreadable-*")});
    QCOMPARE(aside.size(), 1);
    const QString line = QStringLiteral("The kept colours could not be read; the old file is %1")
                             .arg(QDir(folder()).filePath(aside[0]));
    for (const char* name : {"recent-colours", "palette"}) {
        QMenu* sub = submenu(name);
        QVERIFY(sub && sub->menuAction()->isEnabled());
        const QList<QAction*> actions = sub->actions();
        // The message is the first action and is disabled, while the submenu itself stays enabled
        // so that the user can open it and read the line.
        QVERIFY2(actions.size() == 3 && actions[0]->toolTip() == line && !actions[0]->isEnabled(),
                 qPrintable(entryTexts(sub).join(QLatin1Char('|'))));
    }
    setMix("1", "2", "3");
    choose("add-to-palette");
    QCOMPARE(codesOf(stored().Palette), QStringList{"010203"});
    const QStringList lines = err.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(aside[0]), qPrintable(lines[0]));
}

// A file where the folder should be: nothing can be written there, not
// even as root. The colours stay for the session, and both the submenus and
// stderr, once, say so.
void KeptColoursTest::aFolderThatCannotBeWrittenKeepsTheSessionsColours()
{
    // Works only because opening the window has not made this folder; otherwise a file could not
    // take its name.
    QVERIFY(writeFile(folder(), "not a folder"));
    CapturedStderr err;
    setMix("1", "2", "3");
    choose("edit-copy");
    setMix("4", "5", "6");
    choose("edit-copy");
    choose("add-to-palette");
    QCOMPARE(codesOf(label()->keptColours().kept().Recent), (QStringList{"040506", "010203"}));
    const QString line =
        QStringLiteral("Colours are kept for this session only: %1 cannot be written").arg(folder());
    for (const char* name : {"recent-colours", "palette"}) {
        QMenu* sub = submenu(name);
        QVERIFY(sub);
        QStringList tips;
        // Enabled entries add an empty text, so the line counts only when it stands on a disabled
        // one.
        for (const QAction* action : sub->actions())
            tips << (action->isEnabled() ? QString() : action->toolTip());
        QVERIFY2(tips.contains(line), qPrintable(entryTexts(sub).join(QLatin1Char('|'))));
    }
    QCOMPARE(readFile(folder()), QByteArray("not a folder"));
    const QStringList lines = err.lines();
    // Two copies and one palette entry could not be saved, and the menu was opened again after
    // each, yet stderr has a single line.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(QStringLiteral("not saved")), qPrintable(lines[0]));
}

// The path is cut in its middle, so that the submenu fits an 800 px screen
// beside a part of the label's menu; its tooltip has the whole line.
void KeptColoursTest::aLongPathKeepsTheSubmenuNarrow()
{
    // Adds 30 folders of 26 characters each with the slash, 780 in all, far wider than the submenu
    // may be. They lie under home, so they are removed with it.
    QString deep = home->path();
    for (int i = 0; i < 30; ++i)
        deep += QStringLiteral("/a-folder-with-a-long-name");
    QVERIFY(writeFile(deep + QStringLiteral("/varnel"), "not a folder"));
    // The window from init() was opened with the ordinary folder, so a new one is needed after the
    // variable changes.
    window.reset();
    qputenv("XDG_DATA_HOME", deep.toUtf8());
    QVERIFY(openWindow(window));
    CapturedStderr err;
    choose("edit-copy");
    QMenu* recent = submenu("recent-colours");
    QVERIFY(recent);
    QVERIFY2(recent->sizeHint().width() <= 640, qPrintable(QString::number(recent->sizeHint().width())));
    // The copied colour is the first entry and the message the second. If there is no second
    // entry, value(1) gives null, which the next check catches.
    const QAction* line = recent->actions().value(1);
    QVERIFY(line && !line->isEnabled());
    QVERIFY2(line->toolTip().contains(deep + QStringLiteral("/varnel cannot be written")),
             qPrintable(line->toolTip()));
    QCOMPARE(err.lines().size(), 1);
}

// Makes the QApplication that widgets need and runs the private slots. The .moc file is included
// below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(KeptColoursTest)
#include "KeptColoursTest.moc"
