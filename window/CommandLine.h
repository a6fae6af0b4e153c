// What both programs take on their command line: --help, --version, a
// colour to open with, and --pick. Standard library only.
#pragma once

#include "ColourCode.h"
#include "Translatable.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varnel {

// Arguments are read in order and the first that decides wins, as every
// argument does: --help, --version, or one the program does not know.
// A colour, the one plain argument, decides nothing: the window opens with
// it unless a later argument decides otherwise.
struct CommandLine {
    enum Request { Start, Help, Version, Unknown, NotAColour, Pick } request = Start;
    // How --pick writes the colour: code FF8000, hex #FF8000, or CSS's rgb(),
    // hsl() or oklch().
    enum Format { Code, Hex, Rgb, Hsl, Oklch };
    std::string unknown;          // the argument not understood
    std::optional<Colour> colour; // the mix to open with
    Format format = Code;
};

// The forms --format takes, by their names.
inline std::optional<CommandLine::Format> PickFormat(const std::string& name)
{
    constexpr std::pair<const char*, CommandLine::Format> kFormats[] = {
        {"code", CommandLine::Code}, {"hex", CommandLine::Hex},     {"rgb", CommandLine::Rgb},
        {"hsl", CommandLine::Hsl},   {"oklch", CommandLine::Oklch},
    };
    for (const auto& [known, format] : kFormats)
        if (name == known)
            return format;
    return std::nullopt;
}

// A picked colour as --pick prints it, without the line break.
inline std::string FormatPicked(Colour colour, CommandLine::Format format)
{
    switch (format) {
    case CommandLine::Hex:
        return FormatCssHex(colour);
    case CommandLine::Rgb:
        return FormatCssRgb(colour);
    case CommandLine::Hsl:
        return FormatCssHsl(colour);
    case CommandLine::Oklch:
        return FormatCssOklch(colour);
    case CommandLine::Code:
        break;
    }
    return FormatCssHex(colour).substr(1);
}

// `arguments` without the program's name.
inline CommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine command;
    bool pick = false;
    std::optional<std::string> format;
    for (const std::string& argument : arguments) {
        if (argument == "--help")
            return {CommandLine::Help, {}, {}};
        if (argument == "--version")
            return {CommandLine::Version, {}, {}};
        if (argument == "--pick" && !pick) {
            pick = true;
            continue;
        }
        if (argument.starts_with("--format=") && !format) {
            format = argument;
            continue;
        }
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
    // --format belongs to --pick, and --pick opens no window to give a
    // colour to.
    if (format && (!pick || !PickFormat(format->substr(9))))
        return {CommandLine::Unknown, *format, {}};
    if (pick && command.colour)
        return {CommandLine::Unknown, "--pick", {}};
    if (pick) {
        command.request = CommandLine::Pick;
        command.format = format ? *PickFormat(format->substr(9)) : CommandLine::Code;
    }
    return command;
}

// What --help says, in English; each program shows it in the user's
// language: the usage line, the program's own lines, then the lines about
// COLOUR and --pick that both share.
inline constexpr const char* kCommandLineContext = "varnel::CommandLine";
inline constexpr const char* kUsageLine = VARNEL_TRANSLATABLE(
    "varnel::CommandLine",
    "Usage: varnel [--help | --version | COLOUR | --pick [--format=code|hex|rgb|hsl|oklch]]");
inline constexpr const char* kQtHelp = VARNEL_TRANSLATABLE(
    "varnel::CommandLine", "Opens the colour mixer's window on the desktop session's display\n"
                           "(WAYLAND_DISPLAY or DISPLAY). Type red, green and blue, each 0 to 255.");
inline constexpr const char* kWindowsHelp = VARNEL_TRANSLATABLE(
    "varnel::CommandLine", "Opens the colour mixer's window. Type red, green and blue, each 0 to 255.");
inline constexpr const char* kColourHelp = VARNEL_TRANSLATABLE(
    "varnel::CommandLine", "COLOUR opens the window with that mix, as Paste Colour would: any opaque\n"
                           "CSS colour, such as FF8000, '#ff8000', 'hsl(30 100% 50%)' or rebeccapurple.\n"
                           "--pick opens no window: pick a pixel of the screen, and its colour is\n"
                           "printed in the --format given (code FF8000 unless told; hex #FF8000, rgb,\n"
                           "hsl or oklch). Status 0 when picked, 1 when cancelled, 3 where nothing\n"
                           "can be picked, 4 when the colour cannot be written.\n");

// An argument as the lines about it show it: one line, and a short one,
// whatever was given. A control character (a line break, the escape that
// starts a terminal's command, C1's single-byte forms of them too) and a
// byte that is no UTF-8 show as '?'; past 60 characters it is cut, never
// inside one.
inline std::string ShownArgument(const std::string& argument)
{
    constexpr std::size_t kShown = 60;
    std::string shown;
    std::size_t characters = 0;
    std::size_t i = 0;
    for (; i < argument.size() && characters < kShown; ++characters) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(argument[at]); };
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            shown += (lead < 0x20 || lead == 0x7f) ? '?' : char(lead);
            ++i;
            continue;
        }
        // The sequence's length and the smallest code point it may carry:
        // a longer form of a smaller one, a surrogate or a code point past
        // U+10FFFF is no UTF-8.
        const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
        char32_t point = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0f : lead & 0x1f;
        bool valid = length != 0 && lead < 0xf5 && i + length <= argument.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xc0) == 0x80;
            point = point << 6 | (byte(i + k) & 0x3f);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid =
            valid && point >= kSmallest[length] && point <= 0x10ffff && (point < 0xd800 || point > 0xdfff);
        if (!valid) {
            shown += '?';
            ++i;
        } else {
            shown += point <= 0x9f ? std::string(1, '?') : argument.substr(i, length);
            i += length;
        }
    }
    if (i < argument.size())
        shown += "...";
    return shown;
}

// The line for a plain argument that reads as no colour, without its line
// break.
inline std::string NotAColourLine(const std::string& argument)
{
    return "varnel: \"" + ShownArgument(argument) +
           "\" is not a colour (try FF8000, #ff8000 or \"hsl(30 100% 50%)\")";
}

// The line for an argument not understood, without its line break.
inline std::string UnknownArgumentLine(const std::string& argument)
{
    return std::string("varnel: ") + (argument.starts_with('-') ? "unknown option" : "unexpected argument") +
           " \"" + ShownArgument(argument) + '"';
}

} // namespace varnel
