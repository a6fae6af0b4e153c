// What both programs take on their command line: --help and --version, and
// nothing else. Standard library only.
#pragma once

#include <string>
#include <vector>

namespace varnel {

// Arguments are read in order and the first that decides wins, as every
// argument does: --help, --version, or one the program does not know.
struct CommandLine {
    enum Request { Start, Help, Version, Unknown } request = Start;
    std::string unknown; // the argument not understood
};

// `arguments` without the program's name.
inline CommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return {};
    if (arguments[0] == "--help")
        return {CommandLine::Help, {}};
    if (arguments[0] == "--version")
        return {CommandLine::Version, {}};
    // Qt's own options (-platform, -style, -reverse...) are unknown too:
    // they would change the window the design fixes.
    return {CommandLine::Unknown, arguments[0]};
}

inline constexpr const char* kUsageLine = "Usage: varnel [--help | --version]";

// The line for an argument not understood, without its line break.
inline std::string UnknownArgumentLine(const std::string& argument)
{
    return std::string("varnel: ") + (argument.starts_with('-') ? "unknown option" : "unexpected argument") +
           " \"" + argument + '"';
}

} // namespace varnel
