// Colours in and out through the real label, offscreen: its menu, copying
// in the CSS forms, and a colour pasted or dropped becoming the mix
// in the boxes, the code, the tints and the window's pixels.
#include "CodeLabel.h"
#include "Form1.h"
#include "LabelMenu.h"
#include "OpenWindow.h"
#include "QtDesign.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

using varnel::Channel;
using varnel::qt::Form1;

namespace {

// Drives a real window with made-up typing, clicks, keys and drops, and reads the outcome back
// from its widgets, its state and a picture of it. Before each row init opens a new window and
// puts a known text on the clipboard; cleanup closes what is left open. In between, the tests type
// a mix, open the label's menu or send it a colour, and several end in checkShows, which compares
// everything the window shows. The clipboard belongs to the whole process, so a test must set it
// before the step that reads it.
constexpr QPoint kBandSpot = varnel::qt::toQPoint(varnel::design::kBandSpot);
constexpr QPoint kBoxCornerSpot = varnel::qt::toQPoint(varnel::design::kBoxCornerSpot);

} // namespace

class LabelColourTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls init and cleanup by these names around each test, and around each row of a
    // table.
    void init();
    void cleanup();

    void menuHoldsTheEntriesInOrder_data();
    void menuHoldsTheEntriesInOrder();
    void menuOrderIsTheAgreedOne();
    void copiesInEachForm_data();
    void copiesInEachForm();
    void everyCopyPastesBackToTheSameMix_data();
    void everyCopyPastesBackToTheSameMix();
    void pasteColourIsEnabledOnlyForAColour_data();
    void pasteColourIsEnabledOnlyForAColour();
    void colourComesIn_data();
    void colourComesIn();
    void dragOfNoColourIsRefused();
    void referenceJudgesEachNewMix_data();
    void referenceJudgesEachNewMix();

  private:
    QLineEdit* box(Channel c) const { return window->box(c); }
    // The cast is unchecked, so it holds only while the form's label is a CodeLabel.
    varnel::qt::CodeLabel* label() const { return static_cast<varnel::qt::CodeLabel*>(window->label()); }
    void type(Channel c, const char* text)
    {
        // insert() replaces the selection; without selecting first, the new digits would be added
        // to the old ones.
        box(c)->selectAll();
        box(c)->insert(QString::fromLatin1(text));
    }
    // The window at 255, 128, 0, as typed.
    void showOrange()
    {
        // Blue is not typed: it has to be 0 already, as in a new window. A test that has changed
        // it must put it back first, or the code below does not match.
        type(Channel::Red, "255");
        type(Channel::Green, "128");
        QCOMPARE(label()->text(), QStringLiteral("FF8000"));
    }
    QMenu* openMenuBy(const QString& how);
    // Whether the entry named so is enabled in a menu opened by a right
    // click; where it is, its letter chooses it.
    bool chooseByLetter(const char* name);
    void typeMix(const QStringList& values)
    {
        // A channel's number is its place in the list, so values are given as red, green, blue.
        for (Channel c : varnel::AllChannels)
            type(c, values[static_cast<int>(c)].toLatin1().constData());
    }
    void checkShows(const QStringList& boxes, const QString& code);

    std::unique_ptr<Form1> window;
};

void LabelColourTest::init()
{
    // A failure here makes QtTest skip the test itself, so the tests may use the window without
    // checking it.
    QVERIFY(openWindow(window));
    // No colour, and unlike any expected copy, so a copy that did nothing is noticed.
    QApplication::clipboard()->setText(QStringLiteral("before"));
}

void LabelColourTest::cleanup()
{
    // A check that fails returns at once and can leave a menu open; it is closed while its window
    // still exists.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    window.reset();
}

QMenu* LabelColourTest::openMenuBy(const QString& how)
{
    // The click gives the label the focus that the two keyboard ways are meant to start from.
    // Without it the answer is null, which callers check for.
    QTest::mouseClick(label(), Qt::LeftButton, {}, label()->rect().center());
    if (QApplication::focusWidget() != label())
        return nullptr;
    if (how == QLatin1String("right click")) {
        const QPoint at = label()->rect().center();
        // A simulated right click does not bring a context menu event with it, so the event is
        // built and sent directly. It needs the spot both within the label and on the screen.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, label()->mapToGlobal(at));
        QApplication::sendEvent(label(), &event);
    } else if (how == QLatin1String("menu key")) {
        QTest::keyClick(label(), Qt::Key_Menu);
    } else if (how == QLatin1String("shift+f10")) {
        QTest::keyClick(label(), Qt::Key_F10, Qt::ShiftModifier);
    }
    // Null when nothing opened, and also when the open popup is not a menu.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

bool LabelColourTest::chooseByLetter(const char* name)
{
    QMenu* menu = openMenuBy(QStringLiteral("right click"));
    // Actions are found by object name, which matches the name in the design table. A menu that
    // did not open or lacks the entry gives false, just like a disabled entry.
    auto* action = menu ? menu->findChild<QAction*>(QLatin1String(name)) : nullptr;
    if (!action)
        return false;
    const bool enabled = action->isEnabled();
    if (enabled) {
        const auto entry =
            std::find_if(varnel::design::kLabelMenu.begin(), varnel::design::kLabelMenu.end(),
                         [name](const varnel::design::MenuEntry& e) { return e.name == name; });
        // Typing the letter tests the mnemonic itself; trigger() would run the entry whatever its
        // letter was.
        QTest::keyClick(menu, varnel::design::mnemonic(entry->text));
    }
    // Choosing a disabled entry is not tried, so its menu is still open here and would get in the
    // way of the next one.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    return enabled;
}

// The boxes' texts, the code, each box's tint and the window's colour, in
// state and in pixels.
void LabelColourTest::checkShows(const QStringList& boxes, const QString& code)
{
    // A failed comparison returns only from this helper; the failure is recorded, but the caller
    // goes on.
    QCOMPARE(label()->text(), code);
    // One picture serves all the pixel checks. Widget positions are read from it as pixels, which
    // holds at a device pixel ratio of 1.
    const QImage shot = window->grab().toImage();
    QColor mix;
    for (Channel c : varnel::AllChannels) {
        const auto i = static_cast<int>(c);
        QCOMPARE(box(c)->text(), boxes[i]);
        const int value = boxes[i].toInt();
        QCOMPARE(window->mixState()[c].Value, value);
        const varnel::Colour tint = varnel::TintColour(c, value);
        // geometry() is relative to the parent, so adding the spot gives window coordinates only
        // while the box is a direct child of the window.
        QCOMPARE(shot.pixelColor(box(c)->geometry().topLeft() + kBoxCornerSpot),
                 QColor(tint.r, tint.g, tint.b));
    }
    QCOMPARE(shot.pixelColor(kBandSpot), QColor(boxes[0].toInt(), boxes[1].toInt(), boxes[2].toInt()));
}

void LabelColourTest::menuHoldsTheEntriesInOrder_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right click") << QStringLiteral("right click");
    QTest::newRow("menu key on the focused label") << QStringLiteral("menu key");
    QTest::newRow("shift+f10 on the focused label") << QStringLiteral("shift+f10");
}

void LabelColourTest::menuHoldsTheEntriesInOrder()
{
    QFETCH(QString, how);
    QMenu* menu = openMenuBy(how);
    QVERIFY(menu);
    // Offscreen, with no portal on the bus, nothing can be picked, so the
    // entry is left out rather than offered in vain.
    QCOMPARE(shownEntries(menu), designedEntries(false));
    // One menu, however it was asked for.
    menu->close();
    // Had two menus been opened, closing one would leave the other as the active popup.
    QVERIFY(!QApplication::activePopupWidget());
}

// The order people find the entries in, whatever the design table says.
void LabelColourTest::menuOrderIsTheAgreedOne()
{
    // The previous test compares the menu with the design table and this one compares the table
    // with a fixed list, so reordering the table alone fails here.
    QCOMPARE(designedEntries(true),
             (QStringList{"Copy", "Copy as CSS Hex", "Copy as CSS rgb()", "Copy as CSS hsl()",
                          "Copy as CSS oklch()", "-", "Paste Colour", "Pick from Screen", "-", "Select All",
                          "-", "Set as Reference", "Clear Reference", "-", "Recent Colours", "Palette",
                          "Add to Palette", "Export Palette…", "Import Palette…"}));
}

void LabelColourTest::copiesInEachForm_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("copied");
    // QtTest turns a plain literal into the QString that the column asks for.
    QTest::newRow("the code as shown") << "edit-copy"
                                       << "FF8000";
    QTest::newRow("CSS hex") << "copy-css-hex"
                             << "#FF8000";
    QTest::newRow("CSS rgb()") << "copy-css-rgb"
                               << "rgb(255, 128, 0)";
    // The largest channel is 255 and the smallest 0, so lightness is 50% and saturation 100%; the
    // hue is 60 × 128 / 255 = 30.1, shown as 30.
    QTest::newRow("CSS hsl()") << "copy-css-hsl"
                               << "hsl(30 100% 50%)";
    QTest::newRow("CSS oklch()") << "copy-css-oklch"
                                 << "oklch(73.2% 0.186 53)";
}

void LabelColourTest::copiesInEachForm()
{
    QFETCH(QString, action);
    QFETCH(QString, copied);
    showOrange();
    QMenu* menu = openMenuBy(QStringLiteral("right click"));
    QVERIFY(menu);
    auto* entry = menu->findChild<QAction*>(action);
    QVERIFY(entry && entry->isEnabled());
    // trigger() runs the entry but leaves the menu open; cleanup closes it.
    entry->trigger();
    QCOMPARE(QApplication::clipboard()->text(), copied);
    // Copying must leave the mix as it was.
    checkShows({QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0")}, QStringLiteral("FF8000"));
}

void LabelColourTest::everyCopyPastesBackToTheSameMix_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("code");
    // Equal channels have no hue, so the forms that state one must still come back as the same
    // grey.
    QTest::newRow("grey") << QStringList{"119", "119", "119"} << "777777";
    QTest::newRow("dark blue") << QStringList{"1", "2", "3"} << "010203";
    QTest::newRow("out past sRGB's edge in oklch") << QStringList{"0", "255", "1"} << "00FF01";
    QTest::newRow("pale") << QStringList{"254", "253", "255"} << "FEFDFF";
}

// Each copy, pasted back after the mix changed, brings the same mix back.
void LabelColourTest::everyCopyPastesBackToTheSameMix()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, code);
    for (const varnel::design::MenuEntry& entry : varnel::design::kLabelMenu) {
        // The forms are picked from the table by name, so a new entry whose name starts with
        // "copy" is tested without a change here. Each one has to be a form that pasting can read.
        if (entry.name.substr(0, 4) != "copy" && entry.name != "edit-copy")
            continue;
        for (Channel c : varnel::AllChannels)
            type(c, boxes[static_cast<int>(c)].toLatin1().constData());
        QMenu* menu = openMenuBy(QStringLiteral("right click"));
        QVERIFY(menu);
        auto* copy = menu->findChild<QAction*>(varnel::qt::toQString(entry.name));
        QVERIFY(copy);
        copy->trigger();
        menu->close();
        // Kept now for the failure message, which shows the text beside the code it was read back
        // as.
        const QString copied = QApplication::clipboard()->text();
        // showOrange leaves blue alone: after the grey row it would still be 119, and the code
        // would be FF8077, not FF8000.
        type(Channel::Blue, "0");
        showOrange();
        QTest::keyClick(label(), Qt::Key_V, Qt::ControlModifier);
        if (label()->text() != code)
            QFAIL(qPrintable(QStringLiteral("%1 gave %2, which reads back as %3")
                                 .arg(varnel::qt::toQString(entry.name), copied, label()->text())));
        checkShows(boxes, code);
    }
}

void LabelColourTest::pasteColourIsEnabledOnlyForAColour_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("hex code") << "#1E90FF" << true;
    QTest::newRow("css rgb") << "rgb(1, 2, 3)" << true;
    QTest::newRow("word") << "hello" << false;
    // Three digits could also be read as short hex, 112288, but a bare number is not to count as a
    // colour.
    QTest::newRow("a box's number") << "128" << false;
    QTest::newRow("empty") << "" << false;
}

void LabelColourTest::pasteColourIsEnabledOnlyForAColour()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, enabled);
    // Set before the menu opens, since the entry's state is read from the menu as it opened.
    QApplication::clipboard()->setText(clipboard);
    QMenu* menu = openMenuBy(QStringLiteral("right click"));
    QVERIFY(menu);
    auto* paste = menu->findChild<QAction*>(QStringLiteral("paste-colour"));
    QVERIFY(paste);
    QCOMPARE(paste->isEnabled(), enabled);
}

void LabelColourTest::colourComesIn_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("code");
    // The mix each row starts from. A row that expects it back is one whose text must be refused
    // and change nothing.
    const QStringList orange{QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0")};
    for (const char* path : {"ctrl+v", "menu", "drop"}) {
        // Puts the way in before the name, as in "drop, black", so that the rows of the three ways
        // stay apart in the results.
        const auto row = [path](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", path, name);
        };
        row("hex code") << path << "#1E90FF" << QStringList{"30", "144", "255"} << "1E90FF";
        row("css rgb with spaces") << path << "  rgb( 64,128 , 192)\n"
                                   << QStringList{"64", "128", "192"} << "4080C0";
        row("short hex") << path << "#fff" << QStringList{"255", "255", "255"} << "FFFFFF";
        row("black") << path << "000000" << QStringList{"0", "0", "0"} << "000000";
        row("no colour") << path << "hello" << orange << "FF8000";
        row("a number") << path << "123" << orange << "FF8000";
        row("above 255 is clamped") << path << "rgb(256, 0, 0)" << QStringList{"255", "0", "0"} << "FF0000";
        row("not opaque") << path << "hsl(120 30% 50% / 0.5)" << orange << "FF8000";
        row("transparent") << path << "transparent" << orange << "FF8000";
        // Lightness 50% and saturation 30% put the channels at 65% and 35% of 255: 165.75 becomes
        // 166 and 89.25 becomes 89.
        row("hsl") << path << "hsl(120 30% 50%)" << QStringList{"89", "166", "89"} << "59A659";
        // 30% white is 76.5, which goes up to 77, and 40% black leaves 153 for red. Blue lies two
        // thirds of the way between them, at 127.5, which becomes 128.
        row("hwb, halves up") << path << "hwb(320deg 30% 40%)" << QStringList{"153", "77", "128"} << "994D80";
        // 250% is cut to 100%, so red is 255; 20% and 40% of 255 are 51 and 102.
        row("rgb percentages clamped")
            << path << "rgb(250% 20% 40%)" << QStringList{"255", "51", "102"} << "FF3366";
        row("named") << path << "RebeccaPurple" << QStringList{"102", "51", "153"} << "663399";
    }
}

void LabelColourTest::colourComesIn()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QStringList, boxes);
    QFETCH(QString, code);
    showOrange();
    QTest::mouseClick(label(), Qt::LeftButton, {}, label()->rect().center());
    QCOMPARE(QApplication::focusWidget(), label());
    if (path == QLatin1String("ctrl+v")) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(label(), Qt::Key_V, Qt::ControlModifier);
    } else if (path == QLatin1String("menu")) {
        QApplication::clipboard()->setText(text);
        QMenu* menu = openMenuBy(QStringLiteral("right click"));
        QVERIFY(menu);
        auto* paste = menu->findChild<QAction*>(QStringLiteral("paste-colour"));
        QVERIFY(paste);
        // A disabled entry cannot be chosen; trigger() would run it anyway.
        if (paste->isEnabled())
            paste->trigger();
        // Needed in both cases: trigger() does not close the menu, and a disabled entry leaves it
        // open.
        menu->close();
    } else {
        QMimeData data;
        data.setText(text);
        const QPointF at = label()->rect().center();
        // A real drop is preceded by the drag entering, so the label gets both events in that
        // order. The positions are the label's own, as the events go straight to it.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(label(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(label(), &drop);
        // Any mix other than the starting orange means that the text was a colour. A row that
        // brought in orange itself would break this rule.
        QCOMPARE(drop.isAccepted(), (boxes != QStringList{"255", "128", "0"}));
    }
    checkShows(boxes, code);
}

void LabelColourTest::dragOfNoColourIsRefused()
{
    QMimeData data;
    data.setText(QStringLiteral("hello"));
    QDragEnterEvent enter(label()->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(label(), &enter);
    QVERIFY(!enter.isAccepted());
    data.setText(QStringLiteral("#123456"));
    // A new event is needed because acceptance is kept in the event; the first one stays refused
    // even after its data changes.
    QDragEnterEvent colour(label()->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(label(), &colour);
    QVERIFY(colour.isAccepted());
}

void LabelColourTest::referenceJudgesEachNewMix_data()
{
    QTest::addColumn<QStringList>("reference");
    QTest::addColumn<QStringList>("mix");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("added");
    // The ratios worked out by hand from WCAG 2's relative luminance, cut
    // to two decimals.
    QTest::newRow("777777 against white")
        << QStringList{"255", "255", "255"} << QStringList{"119", "119", "119"}
        << "Colour code. Contrast 4.47:1 with white, 4.68:1 with black"
        << "Contrast 4.47:1 with the reference FFFFFF: AA for large text only";
    // Against black, the added part repeats the description's second figure, and 8.33 is over the
    // 7 needed for AAA. In the row above 4.47 is over the 3 for large text but under 4.5, so
    // rounding it up to one decimal would give the wrong verdict.
    QTest::newRow("orange against the black the window opens with")
        << QStringList{"0", "0", "0"} << QStringList{"255", "128", "0"}
        << "Colour code. Contrast 2.51:1 with white, 8.33:1 with black"
        << "Contrast 8.33:1 with the reference 000000: AAA";
    // A colour against itself has equal luminances, so the ratio is exactly 1. The name appears in
    // the description but not in the reference's part.
    QTest::newRow("a named colour against itself")
        << QStringList{"102", "51", "153"} << QStringList{"102", "51", "153"}
        << "Colour code, named rebeccapurple in CSS. Contrast 8.40:1 with white, 2.49:1 with black"
        << "Contrast 1.00:1 with the reference 663399: fails AA";
}

// Set as Reference keeps the mix of that moment: each new mix is then
// described with its contrast with it, in one sentence to screen readers
// and with the reference's part on a line of its own in the tooltip, until
// Clear Reference, which is offered only while a reference is kept.
void LabelColourTest::referenceJudgesEachNewMix()
{
    QFETCH(QStringList, reference);
    QFETCH(QStringList, mix);
    QFETCH(QString, description);
    QFETCH(QString, added);
    typeMix(reference);
    // The window is new, so no reference is kept yet and the entry must be disabled.
    QVERIFY(!chooseByLetter("clear-reference"));
    QVERIFY(chooseByLetter("set-reference"));
    // Another mix on the way, which the reference does not follow.
    typeMix({"10", "200", "30"});
    // In the last row this mix equals the reference, so the detour above is what makes the label
    // describe a change at all.
    typeMix(mix);
    // The two texts differ only in what joins their parts: a space here, a line break in the
    // tooltip.
    QCOMPARE(label()->accessibleDescription(), description + ". " + added);
    QCOMPARE(label()->toolTip(), description + ".\n" + added);
    QVERIFY(chooseByLetter("clear-reference"));
    // Clearing has to update the texts by itself, as no new mix is typed in between.
    QCOMPARE(label()->accessibleDescription(), description);
    QCOMPARE(label()->toolTip(), description);
    QVERIFY(!chooseByLetter("clear-reference"));
}

QTEST_MAIN(LabelColourTest)
#include "LabelColourTest.moc"
