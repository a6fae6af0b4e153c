/*
 * Draws random window events from a seeded generator and turns events into readable lines.
 * Generator::next() hands out an event queued earlier or rolls a new one, with key(), mouse() and
 * anyText() filling in the details; a key tap or a drag puts its later events in queued_, so they
 * follow directly. The tables hold what key() sends, and numLock_ carries the Num Lock state over
 * to later keypad keys. groupsOf() classes an event by its content, and next() drops those outside
 * the groups the run takes. describe() prints an event by its kind, with escapeText() keeping its
 * texts on one line.
 */
#include "DriverEvents.h"

#include <Qt>

#include <array>

namespace varnel::driver {

namespace {

// Plain unsigned copies, so that they combine and mask directly with Event::modifiers, which is
// unsigned too.
constexpr unsigned kShift = Qt::ShiftModifier;
constexpr unsigned kCtrl = Qt::ControlModifier;
constexpr unsigned kAlt = Qt::AltModifier;
constexpr unsigned kMeta = Qt::MetaModifier;
constexpr unsigned kKeypad = Qt::KeypadModifier;

struct PlainKey {
    int key;
    const char* sym; // the X keysym name, as xdotool spells it
    const char* text;
};

// Keys that make no digit, as X reports them on a US layout.
const PlainKey kEditingKeys[] = {
    {Qt::Key_Backspace, "BackSpace", "\b"},
    {Qt::Key_Delete, "Delete", "\x7f"},
    {Qt::Key_Return, "Return", "\r"},
    {Qt::Key_Escape, "Escape", "\x1b"},
    {Qt::Key_Space, "space", " "},
    {Qt::Key_Left, "Left", ""},
    {Qt::Key_Right, "Right", ""},
    {Qt::Key_Up, "Up", ""},
    {Qt::Key_Down, "Down", ""},
    {Qt::Key_Home, "Home", ""},
    {Qt::Key_End, "End", ""},
    {Qt::Key_PageUp, "Prior", ""},
    {Qt::Key_PageDown, "Next", ""},
    {Qt::Key_Insert, "Insert", ""},
    {Qt::Key_Tab, "Tab", "\t"},
    {Qt::Key_Print, "Print", ""},
    {Qt::Key_Pause, "Pause", ""},
    {Qt::Key_ScrollLock, "Scroll_Lock", ""},
};
// key() sends these with empty text. Num Lock is in the list, so key() has to flip numLock_ when
// it draws that entry.
const PlainKey kModifierKeys[] = {
    {Qt::Key_Shift, "Shift_L", ""},      {Qt::Key_Control, "Control_L", ""},
    {Qt::Key_Alt, "Alt_L", ""},          {Qt::Key_Meta, "Meta_L", ""},
    {Qt::Key_Super_L, "Super_L", ""},    {Qt::Key_AltGr, "ISO_Level3_Shift", ""},
    {Qt::Key_CapsLock, "Caps_Lock", ""}, {Qt::Key_NumLock, "Num_Lock", ""},
};
const PlainKey kPunctuation[] = {
    {Qt::Key_Minus, "minus", "-"},          {Qt::Key_Period, "period", "."},
    {Qt::Key_Comma, "comma", ","},          {Qt::Key_Slash, "slash", "/"},
    {Qt::Key_Semicolon, "semicolon", ";"},  {Qt::Key_Apostrophe, "apostrophe", "'"},
    {Qt::Key_Equal, "equal", "="},          {Qt::Key_BracketLeft, "bracketleft", "["},
    {Qt::Key_Backslash, "backslash", "\\"}, {Qt::Key_QuoteLeft, "grave", "`"},
};
// Shift with a main-keyboard digit: X reports the symbol, not the digit.
const std::array<int, 10> kShiftedDigits{
    Qt::Key_ParenRight, Qt::Key_Exclam,      Qt::Key_At,        Qt::Key_NumberSign, Qt::Key_Dollar,
    Qt::Key_Percent,    Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,   Qt::Key_ParenLeft};
// Runs parallel to kShiftedDigits, both indexed by the digit: 2 gives Key_At here and '@' there,
// so the two must keep the same order.
const char kShiftedDigitText[] = ")!@#$%^&*(";

// The token is written out by hand and sent as it stands, so it has to keep the order
// modifierPrefix() uses: ctrl before shift.
struct Shortcut {
    int key;
    unsigned modifiers;
    const char* token;
    const char* text;
};
// The control characters are the letter's place in the alphabet: Z is 26, so 0x1a, and V is 22, so
// 0x16. key() computes the same values for its random letters.
const Shortcut kShortcuts[] = {
    {Qt::Key_Z, kCtrl, "ctrl+z", "\x1a"},
    {Qt::Key_Z, kCtrl | kShift, "ctrl+shift+z", "\x1a"},
    {Qt::Key_V, kCtrl, "ctrl+v", "\x16"},
    {Qt::Key_X, kCtrl, "ctrl+x", "\x18"},
    {Qt::Key_A, kCtrl, "ctrl+a", "\x01"},
    {Qt::Key_C, kCtrl, "ctrl+c", "\x03"},
    {Qt::Key_Y, kCtrl, "ctrl+y", "\x19"},
    {Qt::Key_Insert, kShift, "shift+Insert", ""},
    {Qt::Key_Insert, kCtrl, "ctrl+Insert", ""},
    {Qt::Key_Delete, kShift, "shift+Delete", "\x7f"},
    {Qt::Key_Backspace, kCtrl, "ctrl+BackSpace", "\b"},
    {Qt::Key_Left, kCtrl | kShift, "ctrl+shift+Left", ""},
    {Qt::Key_Home, kShift, "shift+Home", ""},
    {Qt::Key_End, kShift, "shift+End", ""},
    {Qt::Key_Backtab, kShift, "shift+Tab", ""},
    {Qt::Key_Tab, kCtrl, "ctrl+Tab", "\t"},
    {Qt::Key_F10, kShift, "shift+F10", ""},
};

// Keypad keys that do not follow Num Lock.
const PlainKey kKeypadOperators[] = {
    {Qt::Key_Enter, "KP_Enter", "\r"},   {Qt::Key_Plus, "KP_Add", "+"},
    {Qt::Key_Minus, "KP_Subtract", "-"}, {Qt::Key_Asterisk, "KP_Multiply", "*"},
    {Qt::Key_Slash, "KP_Divide", "/"},
};
// The keypad's digit keys with Num Lock off, KP_0 to KP_9.
const std::array<int, 10> kKeypadNavigation{Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down,  Qt::Key_PageDown,
                                            Qt::Key_Left,   Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home,
                                            Qt::Key_Up,     Qt::Key_PageUp};

// groupsOf() puts each of these in DeadKeyResets, so a run without that group gets none of them.
const PlainKey kDeadKeys[] = {
    {Qt::Key_Dead_Acute, "dead_acute", ""},           {Qt::Key_Dead_Grave, "dead_grave", ""},
    {Qt::Key_Dead_Circumflex, "dead_circumflex", ""}, {Qt::Key_Dead_Diaeresis, "dead_diaeresis", ""},
    {Qt::Key_Dead_Tilde, "dead_tilde", ""},           {Qt::Key_Multi_key, "Multi_key", ""},
};

// The order is fixed, whatever order the bits were combined in: kCtrl | kShift gives
// "ctrl+shift+". The keypad bit adds nothing, and no modifiers give an empty prefix.
QString modifierPrefix(unsigned modifiers)
{
    QString prefix;
    if (modifiers & kCtrl)
        prefix += QLatin1String("ctrl+");
    if (modifiers & kAlt)
        prefix += QLatin1String("alt+");
    if (modifiers & kShift)
        prefix += QLatin1String("shift+");
    if (modifiers & kMeta)
        prefix += QLatin1String("super+");
    return prefix;
}

// Makes a press; next() changes the kind where it wants a release. The keypad and Num Lock fields
// keep their defaults, and key() sets them afterwards for keypad keys.
Event keyEvent(int key, unsigned modifiers, const QString& text, const QString& token)
{
    Event e;
    e.kind = Kind::KeyPress;
    e.key = key;
    e.modifiers = modifiers;
    e.text = text;
    e.token = token;
    return e;
}

// There is no default case, so a compiler can warn when a new Kind is not named here.
const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::KeyPress:
        return "key-press";
    case Kind::KeyRelease:
        return "key-release";
    case Kind::MousePress:
        return "mouse-press";
    case Kind::MouseRelease:
        return "mouse-release";
    case Kind::MouseMove:
        return "mouse-move";
    case Kind::DoubleClick:
        return "double-click";
    case Kind::Clipboard:
        return "clipboard";
    case Kind::Selection:
        return "selection";
    case Kind::ContextMenu:
        return "context-menu";
    case Kind::InputMethod:
        return "input-method";
    case Kind::Accessible:
        return "accessible";
    case Kind::Focus:
        return "focus";
    case Kind::Drop:
        return "drop";
    }
    return "?";
}

// Indexed by Event::target without a check: 0 to 2 are the boxes, 3 the label, 4 the window. A
// Focus event to nobody also has 4 and so prints as "window".
const char* const kTargets[] = {"Text1", "Text2", "Text3", "Label1", "window"};
// Indexed by Event::op of an Accessible event, so the order must follow AccessibleOp.
const char* const kOps[] = {"replaceText", "insertText",   "deleteText", "setValue",
                            "setCursor",   "setSelection", "focusAction"};

} // namespace

QString escapeText(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        // Runs in the table's [N*T] form, so long texts stay one readable line.
        qsizetype run = 1;
        while (i + run < text.size() && text[i + run] == text[i])
            ++run;
        const QChar c = text[i];
        QString one;
        if (c == u' ')
            one = QStringLiteral("\\s");
        else if (c == u'\t')
            one = QStringLiteral("\\t");
        else if (c == u'\n')
            one = QStringLiteral("\\n");
        else if (c == u'\\')
            one = QStringLiteral("\\\\");
        else if (c.unicode() < 0x21 || c.unicode() > 0x7e)
            one = QStringLiteral("\\u%1")
                      .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                      .toUpper()
                      .replace(QLatin1String("\\U"), QLatin1String("\\u"));
        else
            one = c;
        // Eight zeros become [8*0], while seven stay as they are. A shorter run moves on by one
        // unit and is counted again from there, which costs little because it is under eight long.
        if (run >= 8) {
            out += QStringLiteral("[%1*%2]").arg(run).arg(one);
            i += run;
        } else {
            out += one;
            ++i;
        }
    }
    return out;
}

QString describe(const Event& e)
{
    QString s = QString::fromLatin1(kindName(e.kind));
    switch (e.kind) {
    case Kind::KeyPress:
    case Kind::KeyRelease:
        // The text goes in last, so a percent sign in it cannot be taken for a place marker.
        s += QStringLiteral(" key=0x%1 modifiers=0x%2 text=\"%3\"")
                 .arg(e.key, 0, 16)
                 .arg(e.modifiers, 0, 16)
                 .arg(escapeText(e.text));
        // Num Lock is shown just where it decides what the key means; the keypad operators leave
        // keypad false.
        if (e.keypad)
            s += e.numLock ? QStringLiteral(" (keypad, Num Lock on)")
                           : QStringLiteral(" (keypad, Num Lock off)");
        // Full-width digits and arbitrary key codes have no token, so the brackets are left out
        // for them.
        if (!e.token.isEmpty())
            s += QStringLiteral(" [%1]").arg(e.token);
        break;
    case Kind::MousePress:
    case Kind::MouseRelease:
    case Kind::MouseMove:
    case Kind::DoubleClick:
        s += QStringLiteral(" button=%1 at %2+%3,%4")
                 .arg(e.button)
                 .arg(kTargets[e.target])
                 .arg(e.pos.x())
                 .arg(e.pos.y());
        break;
    case Kind::Clipboard:
    case Kind::Selection:
        s += QStringLiteral(" \"%1\"").arg(escapeText(e.text));
        break;
    case Kind::ContextMenu:
        s += QStringLiteral(" on %1 by %2").arg(kTargets[e.target]).arg(e.op ? "mouse" : "keyboard");
        break;
    case Kind::InputMethod:
        // The two numbers are printed bare, because next() draws them here as small whole numbers,
        // -2 to 2 and 0 to 2, and not as 64ths of the text.
        s += QStringLiteral(" preedit=\"%1\" commit=\"%2\" replace=%3,%4")
                 .arg(escapeText(e.preedit), escapeText(e.text))
                 .arg(e.from)
                 .arg(e.to);
        break;
    case Kind::Accessible:
        s += QStringLiteral(" %1 on %2 from=%3/64 to=%4/64 text=\"%5\"")
                 .arg(kOps[e.op])
                 .arg(kTargets[e.target])
                 .arg(e.from)
                 .arg(e.to)
                 .arg(escapeText(e.text));
        break;
    case Kind::Focus:
        s += QStringLiteral(" to %1 reason=%2").arg(kTargets[e.target]).arg(e.op);
        break;
    case Kind::Drop:
        s += QStringLiteral(" \"%1\" on %2+%3,%4")
                 .arg(escapeText(e.text))
                 .arg(kTargets[e.target])
                 .arg(e.pos.x())
                 .arg(e.pos.y());
        break;
    }
    // Printed for all kinds, since next() draws a choice for whatever event it returns.
    s += QStringLiteral(" menu-choice=%1").arg(e.choice);
    return s;
}

// Looks at the key code and modifiers, not at the table a key came from, because key() can also
// reach Key_Menu or Ctrl+Z through its arbitrary codes. An event in no group gives 0 and passes
// any filter.
unsigned groupsOf(const Event& e)
{
    unsigned groups = 0;
    // Relies on the order of AccessibleOp: the four writes come first and end with SetValue. A new
    // write operation has to go before it, and a caret operation after it.
    if (e.kind == Kind::Accessible && e.op <= SetValue)
        groups |= AccessibleWriteEvents;
    // Releases are classed like presses, so a tapped key is kept or left out as a whole.
    if (e.kind == Kind::KeyPress || e.kind == Kind::KeyRelease) {
        if (e.key == Qt::Key_Menu || e.key == Qt::Key_Help)
            groups |= MenuKeyResets;
        // Multi_key needs its own test because its code lies outside the range of the dead keys.
        if ((e.key >= Qt::Key_Dead_Grave && e.key <= Qt::Key_Dead_Longsolidusoverlay) ||
            e.key == Qt::Key_Multi_key)
            groups |= DeadKeyResets;
        // Ctrl+Z and its like undo after the key reset, where there is
        // something left to undo.
        if ((e.modifiers & kCtrl) && (e.key == Qt::Key_Z || e.key == Qt::Key_Y))
            groups |= UndoRedoEvents;
    }
    return groups;
}

// With the same build, the same seed and groups give the same events. The groups are the ones to
// take, not the ones to leave out.
Generator::Generator(std::uint64_t seed, unsigned groups) : rng_(seed), groups_(groups) {}

// Loops until an event passes the group filter. It ends because plenty of events, such as mouse
// moves and digit keys, belong to no group.
Event Generator::next()
{
    for (;;) {
        Event e;
        // The queue is emptied before anything new is rolled, so nothing comes between a press and
        // its queued release, or between the parts of a drag.
        if (!queued_.empty()) {
            e = queued_.front();
            queued_.erase(queued_.begin());
        } else {
            // The bounds are cumulative, so the share of a branch is the difference to the one
            // before: 52 in 100 are key presses, 4 are lone releases, 16 are mouse events.
            const int roll = pick(100);
            if (roll < 52) {
                e = key();
                // Most keys are tapped: the release follows at once.
                if (chance(85)) {
                    // A copy, so the release has the key, modifiers and Num Lock state of its
                    // press; a second call to key() would draw another key.
                    Event release = e;
                    release.kind = Kind::KeyRelease;
                    queued_.push_back(release);
                }
            } else if (roll < 56) {
                e = key();
                e.kind = Kind::KeyRelease;
            } else if (roll < 72) {
                e = mouse();
            } else if (roll < 76) {
                e.kind = chance(75) ? Kind::Clipboard : Kind::Selection;
                e.text = anyText();
            } else if (roll < 81) {
                e.kind = Kind::ContextMenu;
                e.target = pick(4);
                e.op = pick(2);
                e.pos = anywhere();
            } else if (roll < 85) {
                e.kind = Kind::InputMethod;
                // Mostly a finished composition; now and then one still going.
                static const char16_t* const preedits[] = {u"1", u"か", u"５", u"12"};
                // Preedit and commit text are drawn apart, so about one event in five (70% of 30%)
                // has neither.
                e.preedit = chance(30) ? QString::fromUtf16(preedits[pick(4)]) : QString();
                e.text = chance(30) ? QString() : anyText();
                e.from = pick(5) - 2;
                e.to = pick(3);
            } else if (roll < 92) {
                e.kind = Kind::Accessible;
                e.target = pick(3);
                e.op = pick(OpCount);
                e.from = pick(65);
                // Keeps from <= to <= 64: with from at 40, pick(25) adds 0 to 24. With from at 64
                // it is pick(1), so pick() is not handed 0, which would divide by zero.
                e.to = e.from + pick(65 - e.from);
                if (chance(40)) { // the whole text, as a screen reader writes it
                    e.from = 0;
                    e.to = 64;
                }
                e.text = anyText();
            } else if (roll < 96) {
                e.kind = Kind::Focus;
                e.target = pick(5);
                e.op = pick(4);
            } else {
                e.kind = Kind::Drop;
                e.target = pick(4); // a box or the label, which takes colours
                e.pos = QPoint(pick(64), pick(64));
                e.text = anyText();
            }
        }
        // Drawn afresh for queued events too, so a release does not share the choice of its press.
        // One in four closes the menu; the others name item 0 to 15.
        e.choice = chance(25) ? -1 : pick(16);
        // Any bit outside groups_ drops the event. Without UndoRedoEvents groups_ is 13, and
        // Ctrl+Z has bit 2, which 13 lacks.
        if ((groupsOf(e) & ~groups_) == 0)
            return e;
        // Drags are not lost here, because mouse events belong to no group. With the release gone
        // its choice is not drawn either, so the rest of the run differs from one with the same
        // seed that takes the group.
        queued_.clear(); // a release whose press was left out goes too
    }
}

// Rolls a family of keys by cumulative bounds, then one key of it. Besides drawing numbers it can
// flip numLock_, so the order of calls matters to later keypad keys.
Event Generator::key()
{
    const int roll = pick(100);
    if (roll < 30) {
        const int d = pick(10);
        if (chance(12))
            return keyEvent(kShiftedDigits[d], kShift, QString(QLatin1Char(kShiftedDigitText[d])),
                            QStringLiteral("shift+%1").arg(d));
        const unsigned mods = chance(5) ? kCtrl : chance(5) ? kAlt : 0;
        // Ctrl with a digit sends no text, while Alt leaves the digit in place: "ctrl+5" has empty
        // text, "alt+5" has "5".
        return keyEvent(Qt::Key_0 + d, mods, mods & kCtrl ? QString() : QString::number(d),
                        modifierPrefix(mods) + QString::number(d));
    }
    // U+FF10 is the full-width zero, so the ten values end at U+FF19.
    if (roll < 32) // a full-width digit from an input method arrives as the digit's key
        return keyEvent(Qt::Key_0 + pick(10), 0, QString(QChar(0xFF10 + pick(10))), QString());
    if (roll < 44) {
        if (chance(10)) {
            // Num Lock goes down and changes what the keypad makes from now on.
            numLock_ = !numLock_;
            return keyEvent(Qt::Key_NumLock, 0, QString(), QStringLiteral("Num_Lock"));
        }
        Event e;
        if (chance(20)) {
            // Operators carry the keypad modifier but leave Event::keypad false, since Num Lock
            // does not change them.
            const PlainKey& k = kKeypadOperators[pick(std::size(kKeypadOperators))];
            e = keyEvent(k.key, kKeypad, QString::fromLatin1(k.text), QString::fromLatin1(k.sym));
        } else {
            const int d = pick(11); // 10 is KP_Decimal
            // The name is the same in both Num Lock states, so the event has to carry the state as
            // well. KP_7 is Key_7 with text "7" when it is on, and Key_Home with no text when it
            // is off.
            const QString sym = d == 10 ? QStringLiteral("KP_Decimal") : QStringLiteral("KP_%1").arg(d);
            if (numLock_)
                e = keyEvent(d == 10 ? int(Qt::Key_Period) : Qt::Key_0 + d, kKeypad,
                             d == 10 ? QStringLiteral(".") : QString::number(d), sym);
            else
                e = keyEvent(d == 10 ? int(Qt::Key_Delete) : kKeypadNavigation[d], kKeypad,
                             d == 10 ? QStringLiteral("\x7f") : QString(), sym);
            e.keypad = true;
        }
        e.numLock = numLock_;
        return e;
    }
    if (roll < 52) {
        const int letter = pick(26);
        unsigned mods = 0;
        if (chance(25))
            mods |= kShift;
        if (chance(10))
            mods |= kCtrl;
        if (chance(8))
            mods |= kAlt;
        const QChar lower(u'a' + letter);
        // Ctrl wins over Shift: with or without Shift, Ctrl+C is letter 2 and gives U+0003. The
        // key code and the token stay the same for both cases of the letter, and Alt does not
        // change the text.
        QString text = mods & kCtrl    ? QString(QChar(letter + 1))
                       : mods & kShift ? QString(lower.toUpper())
                                       : lower;
        return keyEvent(Qt::Key_A + letter, mods, text, modifierPrefix(mods) + lower);
    }
    if (roll < 68) {
        const PlainKey& k = kEditingKeys[pick(std::size(kEditingKeys))];
        if (k.key == Qt::Key_Tab && chance(50)) // Shift+Tab: X reports Backtab
            return keyEvent(Qt::Key_Backtab, kShift, QString(), QStringLiteral("shift+Tab"));
        return keyEvent(k.key, 0, QString::fromLatin1(k.text), QString::fromLatin1(k.sym));
    }
    if (roll < 71) {
        const int f = pick(12);
        return keyEvent(Qt::Key_F1 + f, 0, QString(), QStringLiteral("F%1").arg(f + 1));
    }
    if (roll < 81) {
        const Shortcut& s = kShortcuts[pick(std::size(kShortcuts))];
        return keyEvent(s.key, s.modifiers, QString::fromLatin1(s.text), QString::fromLatin1(s.token));
    }
    if (roll < 87) {
        const PlainKey& k = kModifierKeys[pick(std::size(kModifierKeys))];
        // The second way to draw Num Lock; without the flip, later keypad keys would be made for
        // the old state.
        if (k.key == Qt::Key_NumLock)
            numLock_ = !numLock_;
        return keyEvent(k.key, 0, QString(), QString::fromLatin1(k.sym));
    }
    if (roll < 92) {
        const PlainKey& k = kPunctuation[pick(std::size(kPunctuation))];
        return keyEvent(k.key, 0, QString::fromLatin1(k.text), QString::fromLatin1(k.sym));
    }
    if (roll < 95)
        return chance(70) ? keyEvent(Qt::Key_Menu, 0, QString(), QStringLiteral("Menu"))
                          : keyEvent(Qt::Key_Help, 0, QString(), QStringLiteral("Help"));
    if (roll < 97) {
        const PlainKey& k = kDeadKeys[pick(std::size(kDeadKeys))];
        return keyEvent(k.key, 0, QString(), QString::fromLatin1(k.sym));
    }
    // Anything at all: a key code no table above has, with any text.
    const int key = chance(50) ? 0x20 + pick(0x5f) : 0x01000000 + pick(0x130);
    // Bit 25 is Shift, followed by Ctrl, Alt and Meta, so 0 to 15 covers each mix of the four: 3
    // gives Ctrl+Shift. The text can be any single UTF-16 unit, half a surrogate pair included.
    return keyEvent(key, unsigned(pick(16)) << 25,
                    chance(50) ? QString() : QString(QChar(char16_t(pick(0x10000)))), QString());
}

QPoint Generator::anywhere()
{
    // Relative to the target's top-left; the runner clips it to the target.
    return QPoint(pick(106), pick(66));
}

// Returns one event and queues the rest when it starts a drag. next() calls it with an empty
// queue, which the drag code relies on.
Event Generator::mouse()
{
    Event e;
    const int roll = pick(100);
    // Boxes most, then the label, then anywhere in the window.
    const auto target = [this] { return chance(60) ? pick(3) : chance(60) ? 3 : 4; };
    // Works out to 20% for each box, 24% for the label and 16% for the window.
    e.target = target();
    e.pos = anywhere();
    e.button = chance(80) ? Qt::LeftButton : chance(60) ? Qt::RightButton : Qt::MiddleButton;
    if (roll < 30) {
        e.kind = Kind::MousePress;
        // A drag: press here, a few moves, release there (the same box,
        // another one or the label).
        if (chance(60)) {
            // At least one move, because the release below is copied from the last one queued.
            const int steps = 1 + pick(4);
            for (int i = 0; i < steps; ++i) {
                Event move;
                move.kind = Kind::MouseMove;
                move.target = chance(50) ? e.target : target();
                move.pos = anywhere();
                queued_.push_back(move);
            }
            // The copy makes the drag end at the point of its last move. The button has to be set
            // again, since the moves carry the default and not the one that was pressed.
            Event release = queued_.back();
            release.kind = Kind::MouseRelease;
            release.button = e.button;
            queued_.push_back(release);
        }
    } else if (roll < 55) {
        // Comes without a press of its own, and can follow a press that queued no drag.
        e.kind = Kind::MouseRelease;
    } else if (roll < 80) {
        e.kind = Kind::MouseMove;
    } else {
        e.kind = Kind::DoubleClick;
    }
    return e;
}

// Twelve equally likely cases, three of them short numbers, so a quarter of the texts are one to
// four digits. The rest go from nothing at all to thousands of characters.
QString Generator::anyText()
{
    // Leading zeros are possible, and a count of 0 gives an empty string, which the last case
    // below uses.
    const auto digits = [this](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + pick(10));
        return s;
    };
    static const char16_t* const junk[] = {u" ",  u"a",  u"-",    u"+",     u".",          u",",
                                           u"５", u"\n", u"\t",   u"é",     u"\U0001F600", u"\u200f",
                                           u"e",  u"x",  u"\r\n", u"\u0000"};
    switch (pick(12)) {
    case 0:
    case 1:
    case 2:
        return digits(1 + pick(4));
    case 3:
        return QString::number(pick(400)) + (chance(50) ? QStringLiteral(".5") : QString());
    case 4:
        return QString();
    case 5: {
        QString s;
        // One to six pieces, but the text can be longer, as a line break of \r\n or the emoji
        // takes two units.
        for (int n = 1 + pick(6); n > 0; --n)
            s += chance(50) ? digits(1) : QString::fromUtf16(junk[pick(std::size(junk))]);
        return s;
    }
    case 6:
        return digits(1 + pick(3)) + (chance(50) ? QStringLiteral("\n") : QStringLiteral("\r\n")) +
               digits(1 + pick(3));
    case 7:
        // Mostly 4 to 11 zeros and two digits, now and then 100 to 3099 zeros. These are what the
        // run form of escapeText() shortens: 200 zeros and 37 print as [200*0]37.
        return chance(10) ? QString(100 + pick(3000), u'0') + digits(1 + pick(3))
                          : QString(4 + pick(8), u'0') + digits(2);
    case 8:
        // Up to 43 digits, far more than a 64-bit integer holds.
        return digits(4 + pick(40));
    case 9: {
        static const char* const near[] = {"255.5", "100.5", "101.5", "1e2", " 12",
                                           "12 ",   "0.5",   "255.0", "256"};
        return QString::fromLatin1(near[pick(std::size(near))]);
    }
    case 10:
        return QString(QChar(char16_t(pick(0x10000))));
    default:
        // Two or three digits, a piece of junk, then up to two digits, so the junk lands inside
        // the number or at its end: "25", "," and "5" give "25,5".
        return digits(2 + pick(2)) + QString::fromUtf16(junk[pick(std::size(junk))]) + digits(pick(3));
    }
}

} // namespace varnel::driver
