// What both programs take on their command line: --help, --version and a
// colour to open with. Standard library only.
#pragma once

#include "ColourCode.h"

#include <optional>
#include <string>
#include <vector>

namespace varnel {

// Arguments are read in order and the first that decides wins, as every
// argument does: --help, --version, or one the program does not know.
// A colour, the one plain argument, decides nothing: the window opens with
// it unless a later argument decides otherwise.
struct CommandLine {
    enum Request { Start, Help, Version, Unknown, NotAColour } request = Start;
    std::string unknown;          // the argument not understood
    std::optional<Colour> colour; // the mix to open with
};

// `arguments` without the program's name.
inline CommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine command;
    for (const std::string& argument : arguments) {
        if (argument == "--help")
            return {CommandLine::Help, {}, {}};
        if (argument == "--version")
            return {CommandLine::Version, {}, {}};
        // Qt's own options (-platform, -style, -reverse...) are unknown too:
        // they would change the window the design fixes. So is a second
        // colour, which could only be a mistake.
        if (argument.empty() || argument.starts_with('-') || command.colour)
            return {CommandLine::Unknown, argument, {}};
        // Every colour is ASCII: anything else stands for no character.
        Text text;
        for (const char c : argument)
            text += static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'\uFFFD';
        command.colour = ReadColour(text);
        if (!command.colour)
            return {CommandLine::NotAColour, argument, {}};
    }
    return command;
}

inline constexpr const char* kUsageLine = "Usage: varnel [--help | --version | COLOUR]";

// The line for a plain argument that reads as no colour, without its line
// break. It stays one line, and a short one, whatever was given.
inline std::string NotAColourLine(const std::string& argument)
{
    constexpr std::size_t kShown = 60;
    std::string shown;
    for (const char c : argument.substr(0, kShown))
        shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (argument.size() > kShown)
        shown += "...";
    return "varnel: \"" + shown + "\" is not a colour (try FF8000, #ff8000 or \"hsl(30 100% 50%)\")";
}

// The lines of --help after the usage line that both programs share.
inline constexpr const char* kColourHelp =
    "COLOUR opens the window with that mix, as Paste Colour would: any opaque\n"
    "CSS colour, such as FF8000, '#ff8000', 'hsl(30 100% 50%)' or rebeccapurple.\n";

// The line for an argument not understood, without its line break.
inline std::string UnknownArgumentLine(const std::string& argument)
{
    return std::string("varnel: ") + (argument.starts_with('-') ? "unknown option" : "unexpected argument") +
           " \"" + argument + '"';
}

} // namespace varnel
