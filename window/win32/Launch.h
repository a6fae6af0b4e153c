// What the program does before its window exists: its command line.
#pragma once

#include "Channel.h"

#include <optional>
#include <string>

namespace varnel::win32 {

// --help and --version answer and exit, 0 when their text was written and 1
// when it could not be; an argument not understood, one line and the usage
// on standard error, status 2; a plain argument that is no colour, one
// line, status 2. Written where the standard handles go, or on
// the console of the program that started this one. An exit status means:
// do not start.
std::optional<int> exitBeforeStart();

// A line for whoever started the program, on standard error where there is
// one (a console or a redirection); nowhere from the desktop.
void tellOnStandardError(const std::string& line);

// The colour the command line asks the window to open with, if any.
std::optional<Colour> openingColour();

} // namespace varnel::win32
