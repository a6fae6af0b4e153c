#pragma once

#include <cstdint>

class QKeyEvent;

namespace varnel::qt {

// The Windows virtual-key code the rules expect for a key Qt reports. Main
// keyboard digits give 48 to 57; every other key, the keypad digits
// included, gives a code outside that range.
std::int16_t virtualKeyCode(const QKeyEvent& event);

} // namespace varnel::qt
