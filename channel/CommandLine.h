// What both programs take on their command line: --help, --version, a
// colour to open with, and --pick. The texts --help shows are translated
// where the programs translate, in window/CommandLineTexts.h.
#pragma once

#include "ColourCode.h"
#include "ColourForm.h"

#include <optional>
#include <string>
#include <vector>

namespace varnel {

// Arguments are read in order and the first that decides wins, as every
// argument does: --help, --version, or one the program does not know.
// A colour, the one plain argument, decides nothing: the window opens with
// it unless a later argument decides otherwise.
struct CommandLine {
    enum Request { Start, Help, Version, Unknown, NotAColour, Pick } request = Start;
    std::string unknown;                  // the argument not understood
    std::optional<Colour> colour;         // the mix to open with
    ColourForm format = ColourForm::Code; // how --pick writes the colour
};

// `arguments` without the program's name.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// An argument as the lines about it show it: one line, and a short one,
// whatever was given. A control character (a line break, the escape that
// starts a terminal's command, C1's single-byte forms of them too) and a
// byte that is no UTF-8 show as '?'; past 60 characters it is cut, never
// inside one.
std::string ShownArgument(const std::string& argument);

// The line for a plain argument that reads as no colour, without its line
// break.
std::string NotAColourLine(const std::string& argument);

// The line for an argument not understood, without its line break.
std::string UnknownArgumentLine(const std::string& argument);

} // namespace varnel
