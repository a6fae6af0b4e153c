#pragma once

#include <QFont>

namespace varnel::qt {

// The Japanese system fonts the window was designed with, and where they are
// missing substitutes of the same size and weight whose digits are as wide.
QFont labelFont();
QFont boxFont();

} // namespace varnel::qt
