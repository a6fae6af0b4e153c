// What must hold after every event.
#pragma once

#include "DriverEvents.h"
#include "EventDelivery.h"
#include "Failure.h"

#include <QColor>
#include <QLineEdit>

#include <array>
#include <optional>

namespace varnel::driver {

// A colour as the reports write it: "r,g,b".
QString colourText(const QColor& c);

class WindowChecks {
  public:
    explicit WindowChecks(const EventDelivery& delivery);

    // A key in a box: a main-keyboard digit acts on the box as it is; any
    // other key first resets it to "0" with the insertion point at the
    // start, and then acts on that. A bare line edit given the same key in
    // that state, and the rules applied to what it then holds, tell what the
    // box must end with. Called before the key goes to the window; false
    // where nothing can be foretold.
    bool foretellKey(const Event& e, QLineEdit* focused);

    // Once the foretold key has been handled: what went wrong, when the box
    // does not hold what it must.
    std::optional<Failure> keyMiss(const QLineEdit* focused) const;

    std::optional<Failure> check(bool grab) const;

  private:
    QLineEdit* box(Channel c) const { return delivery_.box(c); }

    const EventDelivery& delivery_;
    QLineEdit shadow_;
    QString before_;
    bool digit_ = false;
    int keyBox_ = -1;
    QString keyExpected_;
    std::array<QLineEdit*, 3> boxList_{};
};

} // namespace varnel::driver
