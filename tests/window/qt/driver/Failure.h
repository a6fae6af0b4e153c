#pragma once

#include <QString>

namespace varnel::driver {

// What a check found wrong, and after which event.
struct Failure {
    int index = -1; // the event after which the check failed; -1 when none did
    QString category;
    QString what;
    // Where the check knows what a box should hold instead: its index and text.
    int box = -1;
    QString boxShouldHold;
    explicit operator bool() const { return index >= 0; }
};

} // namespace varnel::driver
