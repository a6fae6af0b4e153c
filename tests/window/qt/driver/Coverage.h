#pragma once

namespace varnel::driver {

// How much of what was sent reached something, for the summary line: a
// driver whose keys all went nowhere would pass for the wrong reason.
struct Coverage {
    long long keysInBoxes = 0;
    long long keysPredicted = 0;
    long long keysElsewhere = 0;
    long long menuActions = 0;
    long long boxChanges = 0;
};
inline Coverage coverage;

} // namespace varnel::driver
