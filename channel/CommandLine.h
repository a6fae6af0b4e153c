// What both programs take on their command line: --help, --version, a
// colour to open with, --pick (with --copy), --recent and --palette, and
// --contrast, with what they print. The texts --help shows are translated
// where the programs translate, in window/CommandLineTexts.h.
#pragma once

#include "ColourCode.h"
#include "ColourForm.h"
#include "KeptColours.h"
#include "PaletteFile.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace varnel {

// Arguments are read in order and the first that decides wins, as every
// argument does: --help, --version, or one the program does not know.
// A colour, the one plain argument, decides nothing: the window opens with
// it unless a later argument decides otherwise. --contrast takes the two
// plain arguments after it as its colours; options between them are read as
// ever, and a colour missing at the end is an empty one, which is no colour.
struct CommandLine {
    enum Request {
        Start,
        Help,
        Version,
        Unknown,
        NotAColour,
        Pick,
        Recent,
        Palette,
        Contrast
    } request = Start;
    std::string unknown;                  // the argument not understood
    std::optional<Colour> colour;         // the mix to open with
    ColourForm format = ColourForm::Code; // how --pick, --recent and --palette write a colour
    // --palette's whole palette as a file of this format, in place of lines.
    std::optional<PaletteFormat> file;
    // --contrast's two colours, in the order given.
    std::array<Colour, 2> pair{};
    // --copy: --pick puts the colour on the clipboard too, in the same form.
    bool copy = false;
};

// `arguments` without the program's name.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// What --recent and --palette print: the list's colours newest first, one a
// line in the command's form, or for a file format the palette as that file
// (in the palette's own order, as Export Palette... writes it). Empty for
// any other request.
std::string KeptColoursListing(const CommandLine& command, const KeptColours& kept);

// What --contrast prints: the two colours' WCAG 2 contrast ratio as the
// label shows it ("4.47:1", cut to two decimals), then WCAG 2's verdict in
// English (kContrastVerdicts: "AAA", "AA, and AAA for large text", "AA for
// large text only" or "fails AA"), each on a line of its own, so that a
// build can compare either line whole. Empty for any other request.
std::string ContrastListing(const CommandLine& command);

// The one line --recent and --palette print when the store cannot be read,
// without its line break: its path and why.
std::string UnreadableStoreLine(const std::string& path, StoreProblem problem);

// An argument as the lines about it show it: one line, and a short one,
// whatever was given. A control character (a line break, the escape that
// starts a terminal's command, C1's single-byte forms of them too) and a
// byte that is no UTF-8 show as '?'; past 60 characters it is cut, never
// inside one. A path, shown whole, may be given a larger bound.
std::string ShownArgument(const std::string& argument, std::size_t most = 60);

// The line for a plain argument that reads as no colour, without its line
// break.
std::string NotAColourLine(const std::string& argument);

// The line for an argument not understood, without its line break.
std::string UnknownArgumentLine(const std::string& argument);

// --pick --copy's line, without its line break, where the colour was
// printed but is not on the clipboard: where no program without a window
// can hold the clipboard (Wayland), status kCopyNotHere...
inline constexpr const char* kCopyNotHereLine =
    "varnel: the colour is not on the clipboard: on Wayland no program without a window can hold it";
// ...and where it could have been but was not, status kCopyNotTaken, with
// why ("the display closed", say).
std::string CopyNotTakenLine(const std::string& why);
inline constexpr int kCopyNotHere = 3;
inline constexpr int kCopyNotTaken = 4;

} // namespace varnel
