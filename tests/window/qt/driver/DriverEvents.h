// What the random window driver does to the window: one event at a time,
// each carrying everything it needs, so a run replays from its list alone
// and any part of the list is still a run that means something.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>
#include <vector>

namespace varnel::driver {

enum class Kind {
    KeyPress,
    KeyRelease,
    MousePress,
    MouseRelease,
    MouseMove,
    DoubleClick,
    Clipboard,   // text: what the clipboard holds from now on
    Selection,   // text: what the X selection holds, where the platform has one
    ContextMenu, // target: box 0-2 or the label (3); by mouse or by keyboard
    InputMethod, // a composition in the focused widget: its preedit shows, then the commit
    Accessible,  // a write or a caret move through a box's accessible interfaces
    Focus,       // target: box 0-2, the label (3), or nobody (4)
    Drop,        // text dropped on box `target` (or the label, 3) at `pos`
};

// Accessible operations, in `op` of an Accessible event.
enum AccessibleOp {
    ReplaceText,
    InsertText,
    DeleteText,
    SetValue,
    SetCursor,
    SetSelection,
    FocusAction,
    OpCount
};

// Groups of events a run can leave out (--without=NAME,...), so that a run
// can go on guarding everything else while one group is being looked into.
// Every run takes them all by default.
enum EventGroup : unsigned {
    AccessibleWriteEvents = 1u << 0, // writes through the accessible text interfaces
    UndoRedoEvents = 1u << 1,        // undo and redo, from the menus and by key
    MenuKeyResets = 1u << 2,         // the Menu key and Help
    DeadKeyResets = 1u << 3,         // dead and compose keys
};
inline constexpr unsigned kAllEventGroups =
    AccessibleWriteEvents | UndoRedoEvents | MenuKeyResets | DeadKeyResets;
// Names for --without=NAME,...
struct EventGroupName {
    EventGroup group;
    const char* name;
};
inline constexpr EventGroupName kEventGroupNames[] = {{AccessibleWriteEvents, "accessible-write"},
                                                      {UndoRedoEvents, "undo-redo"},
                                                      {MenuKeyResets, "menu-key"},
                                                      {DeadKeyResets, "dead-key"}};

struct Event {
    Kind kind = Kind::KeyPress;
    // Keys: the Qt key, its modifiers and the text X gives with it.
    int key = 0;
    unsigned modifiers = 0;
    QString text;
    // The key as the shared table spells it ("ctrl+v", "KP_5"), empty when
    // the table cannot say it.
    QString token;
    bool keypad = false;  // a keypad key, read with numLock
    bool numLock = false; // Num Lock as it stands for a keypad key
    // Mouse, drops and menus by mouse: a point in the window.
    QPoint pos;
    int button = 1; // Qt::MouseButton
    int target = 0;
    int op = 0;
    int from = 0; // positions, as fractions of the text's length in 1/64
    int to = 0;
    QString preedit;
    // Which item a menu that this event opens gets: -1 closes the menu.
    int choice = -1;
};

// The event as one line a person can read.
QString describe(const Event& event);

// TEXT as the shared table writes it: \s \t \n \\ \uXXXX, and [N*T] for runs.
QString escapeText(const QString& text);

// The groups an event belongs to (EventGroup bits).
unsigned groupsOf(const Event& event);

class Generator {
  public:
    Generator(std::uint64_t seed, unsigned groups);
    Event next();

  private:
    Event key();
    Event mouse();
    QPoint anywhere();
    QString anyText();
    int pick(int n) { return int(rng_() % std::uint64_t(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    std::mt19937_64 rng_;
    unsigned groups_;
    bool numLock_ = false;
    std::vector<Event> queued_;
};

} // namespace varnel::driver
