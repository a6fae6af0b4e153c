/*
 * Checks how a list of arguments becomes one request, and what text the program prints for it.
 * ReadCommandLine gets plain strings and returns a command; the listing tests hand that command on
 * to KeptColoursListing or ContrastListing, which return the whole output as a string, so nothing
 * here starts a process or reads a terminal. The last tests cover the error lines, which must stay
 * on one line whatever text they quote.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnel {
namespace {

using Arguments = std::vector<std::string>;

// One command line and the decision expected of it; the name only tells the rows apart in a
// failure.
struct Decision {
    const char* name;
    Arguments arguments;
    CommandLine::Request request;
    // The argument to blame, for NotAColour as well as for Unknown. It is empty when nothing is
    // refused, but also when the refused argument is itself empty or a contrast lacks a colour, so
    // the request has to be compared too.
    std::string unknown;
};

// Arguments are read in order, and the first that decides wins.
TEST(ReadCommandLine, TheFirstArgumentThatDecidesWins)
{
    using enum CommandLine::Request;
    // When a colour meets an option that can't go with it, the option is blamed in either order:
    // "red --recent" names --recent, and "--pick red" names --pick. Of two options that exclude
    // each other the later is named, except that --copy is blamed before --palette, since it needs
    // a pick. --help wins even after a good colour or inside a contrast, but not after "redd",
    // which has already decided.
    const Decision rows[] = {
        {"nothing", {}, Start, ""},
        {"help", {"--help"}, Help, ""},
        {"version", {"--version"}, Version, ""},
        {"help first", {"--help", "--bogus"}, Help, ""},
        {"unknown first", {"--bogus", "--help"}, Unknown, "--bogus"},
        {"qt's own option", {"-platform", "offscreen"}, Unknown, "-platform"},
        {"a single dash", {"-"}, Unknown, "-"},
        {"an empty argument", {""}, Unknown, ""},
        {"help spelled otherwise", {"--HELP"}, Unknown, "--HELP"},
        {"a colour", {"ff8000"}, Start, ""},
        {"a CSS colour", {"hsl(24 100% 50%)"}, Start, ""},
        {"no colour", {"not-a-colour"}, NotAColour, "not-a-colour"},
        {"a colour not opaque", {"transparent"}, NotAColour, "transparent"},
        {"a colour in full-width letters",
         {"\xef\xbd\x92\xef\xbd\x85\xef\xbd\x84"},
         NotAColour,
         "\xef\xbd\x92\xef\xbd\x85\xef\xbd\x84"},
        {"two colours", {"red", "blue"}, Unknown, "blue"},
        {"help after a colour", {"red", "--help"}, Help, ""},
        {"no colour before help", {"redd", "--help"}, NotAColour, "redd"},
        {"a pick", {"--pick"}, Pick, ""},
        {"a pick in a form", {"--format=oklch", "--pick"}, Pick, ""},
        {"a form not known", {"--pick", "--format=cmyk"}, Unknown, "--format=cmyk"},
        {"a form without a pick", {"--format=hex"}, Unknown, "--format=hex"},
        {"two picks", {"--pick", "--pick"}, Unknown, "--pick"},
        {"a pick and a colour", {"--pick", "red"}, Unknown, "--pick"},
        {"the recent colours", {"--recent"}, Recent, ""},
        {"the palette", {"--palette", "--format=hsl"}, Palette, ""},
        {"the palette as a file", {"--format=gpl", "--palette"}, Palette, ""},
        {"the recent colours are no file", {"--recent", "--format=gpl"}, Unknown, "--format=gpl"},
        {"a pick is no file", {"--pick", "--format=css"}, Unknown, "--format=css"},
        {"a file format not known", {"--palette", "--format=aco"}, Unknown, "--format=aco"},
        {"two lists", {"--recent", "--palette"}, Unknown, "--palette"},
        {"a list and a pick", {"--palette", "--pick"}, Unknown, "--pick"},
        {"a list and a colour", {"red", "--recent"}, Unknown, "--recent"},
        {"a contrast", {"--contrast", "#777777", "white"}, Contrast, ""},
        {"a contrast of CSS forms", {"--contrast", "hsl(30 100% 50%)", "rgb(0 0 0)"}, Contrast, ""},
        {"a contrast's first text no colour", {"--contrast", "whyte", "white"}, NotAColour, "whyte"},
        {"a contrast's second text no colour",
         {"--contrast", "white", "transparent"},
         NotAColour,
         "transparent"},
        {"a contrast's empty colour", {"--contrast", "white", ""}, NotAColour, ""},
        {"a contrast with one colour", {"--contrast", "white"}, NotAColour, ""},
        {"a contrast with none", {"--contrast"}, NotAColour, ""},
        {"help in a contrast", {"--contrast", "--help"}, Help, ""},
        {"an option in a contrast", {"--contrast", "white", "-x", "black"}, Unknown, "-x"},
        {"a third colour", {"--contrast", "white", "black", "red"}, Unknown, "red"},
        {"a colour before a contrast", {"red", "--contrast", "white", "black"}, Unknown, "--contrast"},
        {"no form for a contrast", {"--contrast", "white", "black", "--format=hex"}, Unknown, "--format=hex"},
        {"a contrast and a pick", {"--contrast", "white", "black", "--pick"}, Unknown, "--pick"},
        {"a pick and a contrast", {"--pick", "--contrast", "white", "black"}, Unknown, "--contrast"},
        {"two contrasts", {"--contrast", "white", "black", "--contrast"}, Unknown, "--contrast"},
        {"a copied pick", {"--pick", "--copy"}, Pick, ""},
        {"a copy before its pick", {"--copy", "--format=hex", "--pick"}, Pick, ""},
        {"a copy alone", {"--copy"}, Unknown, "--copy"},
        {"two copies", {"--pick", "--copy", "--copy"}, Unknown, "--copy"},
        {"a copy spelled otherwise", {"--pick", "--Copy"}, Unknown, "--Copy"},
        {"a copy of a colour", {"red", "--copy"}, Unknown, "--copy"},
        {"a copy of the recent colours", {"--recent", "--copy"}, Unknown, "--copy"},
        {"a copy of the palette", {"--copy", "--palette"}, Unknown, "--copy"},
        {"a copy of a contrast", {"--contrast", "white", "--copy", "black"}, Unknown, "--copy"},
        {"a copied pick in a form not known",
         {"--pick", "--copy", "--format=cmyk"},
         Unknown,
         "--format=cmyk"},
        {"help after a copy", {"--copy", "--help"}, Help, ""},
    };
    // Both checks let the loop go on, so a change in the reading order shows every row it moves.
    for (const Decision& row : rows) {
        const CommandLine command = ReadCommandLine(row.arguments);
        EXPECT_EQ(command.request, row.request) << row.name;
        EXPECT_EQ(command.unknown, row.unknown) << row.name;
    }
}

TEST(ReadCommandLine, OpensWithTheColourGiven)
{
    // Hue 24 lies 24/60 = 0.4 of the way from red to yellow, so green is 0.4 * 255 = 102. The last
    // row shows that a CSS name reads in mixed case.
    const std::pair<Arguments, std::optional<Colour>> rows[] = {
        {{}, std::nullopt},
        {{"ff8000"}, Colour{255, 128, 0}},
        {{"hsl(24 100% 50%)"}, Colour{255, 102, 0}},
        {{"RebeccaPurple"}, Colour{102, 51, 153}},
    };
    for (const auto& [arguments, colour] : rows) {
        const std::optional<Colour> read = ReadCommandLine(arguments).colour;
        // This must be an ASSERT: the comparison below dereferences both optionals, and may do so
        // only once they are known to agree on holding a colour.
        ASSERT_EQ(read.has_value(), colour.has_value()) << ::testing::PrintToString(arguments);
        if (colour) {
            EXPECT_TRUE(*read == *colour) << ::testing::PrintToString(arguments);
        }
    }
}

// --format names the form --pick prints in, code unless told.
TEST(ReadCommandLine, PickPrintsInTheFormTheFormatNames)
{
    // The format may stand before or after --pick, so it can't be judged until all arguments have
    // been read.
    const std::pair<Arguments, ColourForm> rows[] = {
        {{"--pick"}, ColourForm::Code},
        {{"--pick", "--format=code"}, ColourForm::Code},
        {{"--pick", "--format=hex"}, ColourForm::Hex},
        {{"--format=rgb", "--pick"}, ColourForm::Rgb},
        {{"--pick", "--format=hsl"}, ColourForm::Hsl},
        {{"--pick", "--format=oklch"}, ColourForm::Oklch},
    };
    for (const auto& [arguments, form] : rows) {
        const CommandLine command = ReadCommandLine(arguments);
        // The request is checked as well because Code is also the default form: a refused command
        // line could otherwise pass the first two rows.
        EXPECT_EQ(command.request, CommandLine::Pick) << ::testing::PrintToString(arguments);
        EXPECT_EQ(command.format, form) << ::testing::PrintToString(arguments);
    }
}

// --copy puts on the clipboard what the pick prints, in the same form.
TEST(ReadCommandLine, CopyAsksForTheClipboardInTheSameForm)
{
    // The flag and the form are expected side by side, so that --copy can neither change the form
    // nor depend on where it stands among the arguments.
    const struct {
        Arguments arguments;
        bool copy;
        ColourForm form;
    } rows[] = {
        {{"--pick"}, false, ColourForm::Code},
        {{"--pick", "--copy"}, true, ColourForm::Code},
        {{"--copy", "--pick", "--format=rgb"}, true, ColourForm::Rgb},
        {{"--format=oklch", "--copy", "--pick"}, true, ColourForm::Oklch},
    };
    for (const auto& row : rows) {
        const CommandLine command = ReadCommandLine(row.arguments);
        EXPECT_EQ(command.request, CommandLine::Pick) << ::testing::PrintToString(row.arguments);
        EXPECT_EQ(command.copy, row.copy) << ::testing::PrintToString(row.arguments);
        EXPECT_EQ(command.format, row.form) << ::testing::PrintToString(row.arguments);
    }
}

// Newest first, one a line, in the form asked; the whole palette as a file
// keeps the order it was made in.
TEST(KeptColoursListing, PrintsTheListAskedFor)
{
    // The two lists are kept in opposite orders. Recent is stored newest first and printed as it
    // stands; Palette is stored oldest first and printed backwards, so {51, 102, 153}, the first
    // one in, comes out last as 336699.
    KeptColours kept;
    kept.Recent = {{255, 128, 0}, {0, 0, 0}};
    kept.Palette = {{51, 102, 153}, {255, 0, 0}};
    const struct {
        Arguments arguments;
        std::string printed;
    } rows[] = {
        {{"--recent"}, "FF8000\n000000\n"},
        {{"--recent", "--format=rgb"}, "rgb(255, 128, 0)\nrgb(0, 0, 0)\n"},
        {{"--palette"}, "FF0000\n336699\n"},
        {{"--palette", "--format=hex"}, "#FF0000\n#336699\n"},
        {{"--palette", "--format=txt"}, WritePalette(PaletteFormat::Txt, kept.Palette, "Varnel")},
        {{"--palette", "--format=gpl"}, WritePalette(PaletteFormat::Gpl, kept.Palette, "Varnel")},
        {{"--pick"}, ""},
    };
    // A command that asks for no list, such as --pick, gives an empty string.
    for (const auto& row : rows)
        EXPECT_EQ(KeptColoursListing(ReadCommandLine(row.arguments), kept), row.printed)
            << ::testing::PrintToString(row.arguments);
    // The gpl row above takes its expected text from WritePalette itself and would agree with
    // whatever that wrote; this pins the start of the file independently.
    EXPECT_TRUE(KeptColoursListing(ReadCommandLine({"--palette", "--format=gpl"}), kept)
                    .starts_with("GIMP Palette\n"));
    // An empty list prints nothing at all, not even a line break.
    EXPECT_EQ(KeptColoursListing(ReadCommandLine({"--recent"}), KeptColours{}), "");
}

// The ratio as the label shows it, then WCAG 2's verdict; the ratios worked
// out by hand from WCAG 2's relative luminance, 008580 on white just short
// of 4.5:1 (4.49995).
TEST(ContrastListing, TheRatioThenTheVerdict)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05), so black and white give 1.05 / 0.05 = 21
    // and swapping the colours changes nothing. The rows fall on both sides of WCAG's limits:
    // below 3 fails, from 3 large text passes AA, from 4.5 all text passes AA and large text AAA,
    // from 7 all text passes AAA. The shown ratio is rounded down, so it can't claim a limit the
    // verdict denies.
    const struct {
        Arguments arguments;
        std::string printed;
    } rows[] = {
        {{"--contrast", "#777777", "white"}, "4.47:1\nAA for large text only\n"},
        {{"--contrast", "white", "#777777"}, "4.47:1\nAA for large text only\n"},
        {{"--contrast", "#000", "FFFFFF"}, "21.00:1\nAAA\n"},
        {{"--contrast", "#767676", "white"}, "4.54:1\nAA, and AAA for large text\n"},
        {{"--contrast", "008580", "#fff"}, "4.49:1\nAA for large text only\n"},
        {{"--contrast", "rgb(255 128 0)", "white"}, "2.51:1\nfails AA\n"},
        {{"--contrast", "red", "red"}, "1.00:1\nfails AA\n"},
        {{"--recent"}, ""},
        {{"white"}, ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ContrastListing(ReadCommandLine(row.arguments)), row.printed)
            << ::testing::PrintToString(row.arguments);
}

TEST(UnreadableStoreLine, NamesThePathWholeOnOneLine)
{
    // This path is 138 characters long, well past the sixty at which a quoted argument is cut. A
    // path has to stay whole, or the user couldn't find the file.
    const std::string path = "/home/" + std::string(100, 'u') + "/.local/share/varnel/colours.txt";
    const std::string line = UnreadableStoreLine(path, StoreProblem::Truncated);
    EXPECT_NE(line.find(path), std::string::npos) << line;
    // Whole doesn't mean raw: the line break in the path still shows as '?'.
    EXPECT_EQ(UnreadableStoreLine("/tmp/a\nb", StoreProblem::NewerVersion),
              "varnel: the kept colours could not be read from \"/tmp/a?b\": a newer Varnel wrote it");
}

// One short line whatever the argument holds: a line break or a megabyte
// would make more of it.
TEST(NotAColourLine, IsOneShortLine)
{
    // Both kinds of line break come first, so they lie in the part that is kept, and 1 << 20
    // further characters follow to force the cut.
    const std::string line = NotAColourLine("a\nb\r" + std::string(1 << 20, 'x'));
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    // The bound leaves room for the fixed words around the cut argument without pinning them; the
    // exact wording is checked below.
    EXPECT_LT(line.size(), 200u) << line;
    EXPECT_EQ(NotAColourLine("redd"),
              "varnel: \"redd\" is not a colour (try FF8000, #ff8000 or \"hsl(30 100% 50%)\")");
}

// Needed because std::string's repeat constructor takes a single char, while the characters
// repeated below are three bytes each in UTF-8.
std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// What both lines show of the argument: what the terminal would take as a
// line break or a command shows as '?', and past 60 characters it is cut.
TEST(ShownArgument, OneLineOfAtMostSixtyCharacters)
{
    const struct {
        const char* name;
        // Some literals are split after an escape because \x takes in every hex digit that
        // follows: in "\x9b31m" the 3 and the 1 would become part of the escape.
        std::string argument;
        std::string shown;
    } rows[] = {
        {"a line break", "--bogus\nsecond line", "--bogus?second line"},
        {"a carriage return and a tab", "--a\rb\tc", "--a?b?c"},
        {"a terminal's title escape", "--\x1b]0;title\x07", "--?]0;title?"},
        {"delete", "--\x7f", "--?"},
        {"C1's CSI, in UTF-8",
         "--\xc2\x9b"
         "31m",
         "--?31m"},
        {"C1's CSI as one byte, no UTF-8",
         "--\x9b"
         "31m",
         "--?31m"},
        {"an overlong slash", "--\xc0\xaf", "--??"},
        {"a surrogate", "--\xed\xa0\x80", "--???"},
        {"a sequence cut short", "--\xe2\x82", "--??"},
        {"other scripts stay", "--\xef\xbd\x92\xc3\xa9\xf0\x9f\x8e\xa8",
         "--\xef\xbd\x92\xc3\xa9\xf0\x9f\x8e\xa8"},
        {"a 130,000-character option", "--" + std::string(129998, 'x'), "--" + std::string(58, 'x') + "..."},
        {"fifty-nine characters whole", "--" + std::string(57, 'x'), "--" + std::string(57, 'x')},
        {"sixty characters whole", "--" + std::string(58, 'x'), "--" + std::string(58, 'x')},
        {"sixty characters of three bytes whole", "--" + repeated("\xe2\x82\xac", 58),
         "--" + repeated("\xe2\x82\xac", 58)},
        {"sixty-one characters cut after sixty", "--" + std::string(59, 'x'),
         "--" + std::string(58, 'x') + "..."},
        {"cut after sixty characters, not inside one", "--" + repeated("\xe2\x82\xac", 70),
         "--" + repeated("\xe2\x82\xac", 58) + "..."},
    };
    // Each argument goes through both lines with the same expected text, so the two can't come to
    // treat an argument differently.
    for (const auto& row : rows) {
        EXPECT_EQ(UnknownArgumentLine(row.argument), "varnel: unknown option \"" + row.shown + '"')
            << row.name;
        EXPECT_EQ(NotAColourLine(row.argument),
                  "varnel: \"" + row.shown +
                      "\" is not a colour (try FF8000, #ff8000 or \"hsl(30 100% 50%)\")")
            << row.name;
    }
    // Without a leading dash the argument is no option, and the wording changes accordingly.
    EXPECT_EQ(UnknownArgumentLine("stray"), "varnel: unexpected argument \"stray\"");
}

} // namespace
} // namespace varnel
