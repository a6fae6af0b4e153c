#include "CommandLine.h"

#include <cstddef>

namespace varnel {

CommandLine ReadCommandLine(const std::vector<std::string>& arguments)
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
    if (format && (!pick || !ColourFormNamed(format->substr(9))))
        return {CommandLine::Unknown, *format, {}};
    if (pick && command.colour)
        return {CommandLine::Unknown, "--pick", {}};
    if (pick) {
        command.request = CommandLine::Pick;
        command.format = format ? *ColourFormNamed(format->substr(9)) : ColourForm::Code;
    }
    return command;
}

std::string ShownArgument(const std::string& argument)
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

std::string NotAColourLine(const std::string& argument)
{
    return "varnel: \"" + ShownArgument(argument) +
           "\" is not a colour (try FF8000, #ff8000 or \"hsl(30 100% 50%)\")";
}

std::string UnknownArgumentLine(const std::string& argument)
{
    return std::string("varnel: ") + (argument.starts_with('-') ? "unknown option" : "unexpected argument") +
           " \"" + ShownArgument(argument) + '"';
}

} // namespace varnel
