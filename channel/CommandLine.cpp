#include "CommandLine.h"

#include "LabelFacts.h"

#include <cstddef>

namespace varnel {
namespace {

// What an argument decides alone, the rest left as a fresh command has it.
CommandLine decided(CommandLine::Request request, const std::string& argument)
{
    CommandLine command;
    command.request = request;
    command.unknown = argument;
    return command;
}

// Every colour is ASCII: anything else stands for no character.
std::optional<Colour> readColour(const std::string& argument)
{
    Text text;
    for (const char c : argument)
        text += static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'\uFFFD';
    return ReadColour(text);
}

} // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine command;
    // --pick, --recent, --palette or --contrast: one of them, once.
    std::optional<CommandLine::Request> output;
    std::optional<std::string> format;
    // How many of --contrast's colours are still to come.
    std::size_t pending = 0;
    for (const std::string& argument : arguments) {
        if (argument == "--help")
            return decided(CommandLine::Help, {});
        if (argument == "--version")
            return decided(CommandLine::Version, {});
        if (argument == "--pick" || argument == "--recent" || argument == "--palette") {
            if (output)
                return decided(CommandLine::Unknown, argument);
            output = argument == "--pick"     ? CommandLine::Pick
                     : argument == "--recent" ? CommandLine::Recent
                                              : CommandLine::Palette;
            continue;
        }
        if (argument == "--contrast") {
            if (output)
                return decided(CommandLine::Unknown, argument);
            output = CommandLine::Contrast;
            pending = command.pair.size();
            continue;
        }
        // No colour starts with a dash: such an argument is an option, as
        // it would be anywhere else.
        if (pending > 0 && !argument.starts_with('-')) {
            const std::optional<Colour> colour = readColour(argument);
            if (!colour)
                return decided(CommandLine::NotAColour, argument);
            command.pair[command.pair.size() - pending--] = *colour;
            continue;
        }
        if (argument.starts_with("--format=") && !format) {
            format = argument;
            continue;
        }
        if (argument == "--copy" && !command.copy) {
            command.copy = true;
            continue;
        }
        // Qt's own options (-platform, -style, -reverse...) are unknown too:
        // they would change the window the design fixes. So is a second
        // colour, or a third with --contrast, or a second --copy or --format,
        // which could only be a mistake.
        if (argument.empty() || argument.starts_with('-') || command.colour ||
            output == CommandLine::Contrast)
            return decided(CommandLine::Unknown, argument);
        command.colour = readColour(argument);
        if (!command.colour)
            return decided(CommandLine::NotAColour, argument);
    }
    if (pending > 0)
        return decided(CommandLine::NotAColour, "");
    // --format belongs to what prints colours, and none of them opens a
    // window to give a colour to. Only the whole palette can be a file.
    if (format) {
        const std::string_view name = std::string_view(*format).substr(9);
        const std::optional<PaletteFormat> file =
            output == CommandLine::Palette ? PaletteFormatFor("." + std::string(name)) : std::nullopt;
        if (!output || output == CommandLine::Contrast || (!ColourFormNamed(name) && !file))
            return decided(CommandLine::Unknown, *format);
        command.format = ColourFormNamed(name).value_or(ColourForm::Code);
        command.file = file;
    }
    // Only a pick has one colour to copy.
    if (command.copy && output != CommandLine::Pick)
        return decided(CommandLine::Unknown, "--copy");
    if (output && command.colour) {
        const char* names[] = {"--pick", "--recent", "--palette", "--contrast"};
        return decided(CommandLine::Unknown, names[*output == CommandLine::Pick      ? 0
                                                   : *output == CommandLine::Recent  ? 1
                                                   : *output == CommandLine::Palette ? 2
                                                                                     : 3]);
    }
    if (output)
        command.request = *output;
    return command;
}

std::string KeptColoursListing(const CommandLine& command, const KeptColours& kept)
{
    if (command.request == CommandLine::Palette && command.file)
        return WritePalette(*command.file, kept.Palette, "Varnel");
    std::vector<Colour> colours;
    if (command.request == CommandLine::Recent)
        colours = kept.Recent;
    else if (command.request == CommandLine::Palette)
        colours.assign(kept.Palette.rbegin(), kept.Palette.rend());
    std::string lines;
    for (const Colour& colour : colours)
        lines += FormatColour(colour, command.format) + "\n";
    return lines;
}

std::string ContrastListing(const CommandLine& command)
{
    if (command.request != CommandLine::Contrast)
        return {};
    const double ratio = ContrastRatio(command.pair[0], command.pair[1]);
    return FormatContrastRatio(ratio) + "\n" +
           std::string(kContrastVerdicts[static_cast<std::size_t>(JudgeContrast(ratio))]) + "\n";
}

std::string UnreadableStoreLine(const std::string& path, StoreProblem problem)
{
    const char* why = "";
    switch (problem) {
    case StoreProblem::None:
        why = "it could not be opened";
        break;
    case StoreProblem::Truncated:
        why = "it ends before its end line";
        break;
    case StoreProblem::NewerVersion:
        why = "a newer Varnel wrote it";
        break;
    case StoreProblem::Corrupt:
        why = "it holds bytes that are no text";
        break;
    case StoreProblem::Nonsense:
        why = "it is not a store of kept colours";
        break;
    case StoreProblem::TooLarge:
        why = "it is larger than 1 MB";
        break;
    case StoreProblem::TooManyColours:
        why = "it holds more than 10,000 colours";
        break;
    }
    // A path is shown whole: cut, it would name another file.
    return "varnel: the kept colours could not be read from \"" + ShownArgument(path, 4096) + "\": " + why;
}

std::string ShownArgument(const std::string& argument, std::size_t most)
{
    const std::size_t kShown = most;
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

std::string CopyNotTakenLine(const std::string& why)
{
    return "varnel: the colour could not be put on the clipboard: " + why;
}

} // namespace varnel
