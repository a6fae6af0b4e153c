#pragma once

#include <QIcon>

namespace varnel::qt {

// The program's icon, built into the binary.
QIcon programIcon();

} // namespace varnel::qt
