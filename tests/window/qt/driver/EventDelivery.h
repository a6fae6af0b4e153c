// Delivering events to one fresh window, as the platform would.
#pragma once

#include "Channel.h"
#include "DriverEvents.h"
#include "Form1.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

class QWindow;

namespace varnel::driver {

// What the menus an event opened ended up doing, for the table row.
struct MenuNote {
    int event = -1;
    QString action; // the object name of the triggered action, empty when the menu was closed
    QObject* owner = nullptr;
};

class EventDelivery : public QObject {
  public:
    explicit EventDelivery(unsigned groups);

    ~EventDelivery() override;

    // Delivers one event, the index-th of the episode, and lets the window
    // handle it.
    void deliver(const Event& e, int index);

    // X gives the keyboard back to the window when a menu closes; the
    // offscreen platform leaves no window active.
    void reactivate();

    QLineEdit* box(Channel c) const { return window_->box(c); }
    QLineEdit* box(int i) const { return window_->box(Channel(i)); }
    // The box that holds the keyboard focus, if one does.
    QLineEdit* focusedBox() const;
    qt::Form1& window() const { return *window_; }
    const std::vector<MenuNote>& menuNotes() const { return menuNotes_; }
    // What the kept colours' entry chosen last did, where it did not do
    // what it says.
    const QString& keptMiss() const { return keptMiss_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* targetWidget(int target) const;

    // A point of the target, in window coordinates.
    QPoint pointIn(int target, QPoint relative) const;

    void answer(const QPointer<QWidget>& shown);

    // The one key, as the platform would hand it over. QTest's own key
    // functions would press the modifiers first, which are keys of their own
    // here.
    static void sendKey(QWindow* window, bool press, const Event& e);

    // Delivers a key the way X and Qt's X platform do.
    void deliverKey(const Event& e);

    void applyAccessible(const Event& e);

    // What the kept colours' entries do, foretold: the colour chosen is the
    // mix, Add puts the mix in the palette, Remove takes it out, Clear
    // empties the recent colours.
    void foretellKept(const QString& action);

    unsigned groups_;
    // Each window with a store of its own, empty, so that a run replays
    // from its events alone.
    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<qt::Form1> window_;
    QString keptMiss_;
    unsigned pressed_ = 0;
    int choice_ = -1;
    int current_ = -1;
    std::optional<Event> menuKey_;
    std::vector<MenuNote> menuNotes_;
};

} // namespace varnel::driver
