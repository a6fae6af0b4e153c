/*
 * Holds palettes to four formats, GPL, ASE, CSS and plain text, both ways: what is written must
 * match byte for byte, and what is read must give the colours in order or the exact reason for
 * refusing. The expected files are put together by Hex, AseHeader and the ASE constants, without
 * the writer, so that an error shared by WritePalette and ReadPalette cannot hide; only the round
 * trip joins the two. A read carries colours, an English error and a problem number, and
 * PaletteProblemText words the same failure from patterns, so the tests compare both wordings. The
 * shared strings are constants, which lets the tests run in any order.
 */
#include "PaletteFile.h"
#include "Design.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

// googletest finds PrintTo by argument-dependent lookup, which does not look through the using
// directive of an unnamed namespace; that is why it stands in varnel itself. The static keeps it
// local to this translation unit all the same.
static void PrintTo(const Colour& colour, std::ostream* os)
{
    *os << "(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}

namespace {

// Bytes written as hex pairs, blanks between them for the reader's eye.
std::string Hex(std::string_view pairs)
{
    std::string bytes;
    // The first digit of a pair waits here; -1 means none is waiting, since 0 is a digit like the
    // others.
    int high = -1;
    for (char c : pairs) {
        // Only capitals count as hex letters: a small one comes out as -1 and is passed over like
        // a blank, which would shift the pairs after it.
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0)
            continue;
        if (high < 0) {
            high = digit;
        } else {
            // "C0" leaves 12 waiting, then gives 12 * 16 + 0 = 192. A zero byte is appended like
            // the rest, which a plain string literal turned into a std::string would end at.
            bytes += static_cast<char>(high * 16 + digit);
            high = -1;
        }
    }
    // An odd digit at the end is dropped without a word, so the pairs have to be complete.
    return bytes;
}

// Used only in failure messages. There is no default case, so that a compiler can warn when a
// format is added without a name; the return after the switch covers a value that is none of the
// four.
const char* FormatName(PaletteFormat format)
{
    switch (format) {
    case PaletteFormat::Gpl:
        return "gpl";
    case PaletteFormat::Ase:
        return "ase";
    case PaletteFormat::Css:
        return "css";
    case PaletteFormat::Txt:
        return "txt";
    }
    return "?";
}

// The tests on extensions, the round trip and the bounds loop over this list, so a format added to
// the enum is covered there only once it is added here too.
constexpr PaletteFormat kFormats[] = {PaletteFormat::Gpl, PaletteFormat::Ase, PaletteFormat::Css,
                                      PaletteFormat::Txt};

// The ASE header for `blocks` blocks: "ASEF", version 1.0, the count.
std::string AseHeader(std::uint32_t blocks)
{
    std::string header = Hex("41 53 45 46  00 01 00 00");
    // Most significant byte first, as ASE stores its numbers: 4 blocks end the header in 00 00 00
    // 04. The header is 12 bytes long, and the byte offsets in the error rows build on that.
    for (int shift : {24, 16, 8, 0})
        header += static_cast<char>((blocks >> shift) & 0xFF);
    return header;
}

// Colour entries as Adobe's layout has them, assembled by hand: type 1, the
// body's length, the name's count of UTF-16 units with its zero, the units,
// "RGB ", three float32 (1.0 is 3F800000; 0.2, 0.4 and 0.6 are 3E4CCCCD,
// 3ECCCCCD and 3F19999A) and type 2, normal.
const std::string kAseRed = Hex("00 01  00 00 00 1C  00 04  00 72 00 65 00 64 00 00  52 47 42 20"
                                "3F 80 00 00  00 00 00 00  00 00 00 00  00 02");
// The length 24 is 36 in decimal: 2 bytes for the name's count, 16 for seven characters and the
// zero, 4 for the model, 12 for the floats and 2 for the type. The name is the colour's code
// because 336699 has no CSS name.
const std::string kAse336699 =
    Hex("00 01  00 00 00 24  00 08  00 23 00 33 00 33 00 36 00 36 00 39 00 39 00 00"
        "52 47 42 20  3E 4C CC CD  3E CC CC CD  3F 19 99 9A  00 02");
// A group named "Web" around them: its start block holds the name, its
// end block nothing.
const std::string kAseWebStart = Hex("C0 01  00 00 00 0A  00 04  00 57 00 65 00 62 00 00");
// Group blocks count in the header as colours do, so two colours in a group need AseHeader(4).
const std::string kAseGroupEnd = Hex("C0 02  00 00 00 00");

TEST(PaletteFormatFor, KnowsTheFourExtensionsInAnyCase)
{
    const struct {
        const char* name;
        std::optional<PaletteFormat> format;
    } rows[] = {
        {"palette.gpl", PaletteFormat::Gpl},
        {"Mock-up.GPL", PaletteFormat::Gpl},
        {"swatches.v2.ase", PaletteFormat::Ase},
        {"/home/ann/colours.css", PaletteFormat::Css},
        {"C:\\Users\\Ann\\list.Txt", PaletteFormat::Txt},
        {".gpl", PaletteFormat::Gpl},
        {"palette", std::nullopt},
        {"palette.gpl.bak", std::nullopt},
        {"palette.gplx", std::nullopt},
        {"palette.json", std::nullopt},
        {"old.gpl/palette", std::nullopt},
        {"old.css\\palette", std::nullopt},
        {"palette.", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PaletteFormatFor(row.name), row.format) << row.name;
    // The extension has to bring its own dot, since "agpl" would be a name without one.
    for (PaletteFormat format : kFormats)
        EXPECT_EQ(PaletteFormatFor(std::string("a") + std::string(PaletteExtension(format))), format);
}

// Each file written by hand from the format's published layout (GIMP's rows
// are "%3d %3d %3d\t%s"); a colour is named by its CSS name where it has
// one and by its code otherwise.
TEST(WritePalette, WritesEachFormatsPublishedLayout)
{
    // The first and last colours have no CSS name and appear in GPL by their code; the middle one
    // appears as "blue". Their channels have one, two and three digits, which shows the padding to
    // three places.
    const std::vector<Colour> mockUp = {{255, 128, 0}, {0, 0, 255}, {51, 102, 153}};
    const struct {
        const char* name;
        PaletteFormat format;
        std::vector<Colour> colours;
        const char* paletteName;
        // A std::string and not a const char*, because ASE files hold zero bytes. In the UTF-16
        // row the painter's palette lies beyond U+FFFF and takes two units, D83C DFA8, so the name
        // counts 7 units with its zero and the body is 2 + 14 = 16 bytes, written 10.
        std::string bytes;
    } rows[] = {
        {"gpl", PaletteFormat::Gpl, mockUp, "Mock-up",
         "GIMP Palette\nName: Mock-up\n#\n255 128   0\t#FF8000\n  0   0 255\tblue\n 51 102 153\t#336699\n"},
        {"gpl name kept on one line",
         PaletteFormat::Gpl,
         {},
         "Two\nlines\r\tand a tab",
         "GIMP Palette\nName: Two lines  and a tab\n#\n"},
        {"css", PaletteFormat::Css, mockUp, "Mock-up",
         "/* Mock-up */\n:root {\n  --varnel-1: #FF8000;\n  --varnel-2: #0000FF;\n  --varnel-3: "
         "#336699;\n}\n"},
        {"css name cannot end its comment",
         PaletteFormat::Css,
         {{0, 0, 0}},
         "a */ b*/",
         "/* a * / b* / */\n:root {\n  --varnel-1: #000000;\n}\n"},
        {"css without a name", PaletteFormat::Css, {}, "", ":root {\n}\n"},
        {"txt", PaletteFormat::Txt, mockUp, "Mock-up", "#FF8000\n#0000FF\n#336699\n"},
        {"txt empty", PaletteFormat::Txt, {}, "Mock-up", ""},
        {"ase without a name",
         PaletteFormat::Ase,
         {{255, 0, 0}, {51, 102, 153}},
         "",
         AseHeader(2) + kAseRed + kAse336699},
        {"ase in a group of the palette's name",
         PaletteFormat::Ase,
         {{255, 0, 0}, {51, 102, 153}},
         "Web",
         AseHeader(4) + kAseWebStart + kAseRed + kAse336699 + kAseGroupEnd},
        {"ase name in UTF-16",
         PaletteFormat::Ase,
         {},
         "\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xA8",
         AseHeader(2) + Hex("C0 01  00 00 00 10  00 07  00 E9 00 74 00 E9 00 20 D8 3C DF A8 00 00") +
             kAseGroupEnd},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WritePalette(row.format, row.colours, row.paletteName), row.bytes) << row.name;
}

// Files as other tools write them: GIMP pads its numbers and may leave a
// name out, Windows ends lines with CR LF, a style sheet holds more than
// its custom properties.
TEST(ReadPalette, ReadsWhatOtherToolsWrite)
{
    const struct {
        const char* name;
        PaletteFormat format;
        std::string bytes;
        // In file order, repeats kept. The first CSS row expects three: "color: red" is no custom
        // property and is skipped, and the semicolon inside the comment does not end the
        // declaration of --a. #f80 doubles its digits to FF8800, hence 136.
        std::vector<Colour> colours;
    } rows[] = {
        {"gpl as GIMP writes it",
         PaletteFormat::Gpl,
         "GIMP Palette\nName: Web\nColumns: 4\n#\n255 128   0\tOrange peel\n  0   0   0\tUntitled\n",
         {{255, 128, 0}, {0, 0, 0}}},
        {"gpl with CR LF, comments and blank lines",
         PaletteFormat::Gpl,
         "GIMP Palette\r\nName: x\r\n# a comment\r\n\r\n 51 102 153\tsteel blue\r\n",
         {{51, 102, 153}}},
        {"gpl names missing, spaces or tabs between",
         PaletteFormat::Gpl,
         "GIMP Palette\n255 255 255\n1\t2\t3\n4 5 6 a name with  spaces\n7 8 9",
         {{255, 255, 255}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"gpl with CR LF and no names",
         PaletteFormat::Gpl,
         "GIMP Palette\r\n0 0 255\r\n  1   2   3\r\n",
         {{0, 0, 255}, {1, 2, 3}}},
        {"gpl after a byte order mark",
         PaletteFormat::Gpl,
         "\xEF\xBB\xBFGIMP Palette\n0 0 255\tblue\n",
         {{0, 0, 255}}},
        {"gpl empty", PaletteFormat::Gpl, "GIMP Palette\nName: none\n", {}},
        {"txt any colour a paste takes",
         PaletteFormat::Txt,
         "#FF8000\nrgb(0 0 255)\n\n  336699  \r\n   \nhsl(120 100% 25%)\nrebeccapurple",
         {{255, 128, 0}, {0, 0, 255}, {51, 102, 153}, {0, 128, 0}, {102, 51, 153}}},
        {"txt empty", PaletteFormat::Txt, "", {}},
        {"css as a style sheet has it",
         PaletteFormat::Css,
         ":root{--brand:#f80;--ink: rgb(0, 0, 255)}\n.x { color: red; --a /* c; */ : blue; }\n",
         {{255, 136, 0}, {0, 0, 255}, {0, 0, 255}}},
        {"css declarations over lines, the last without ;",
         PaletteFormat::Css,
         "/* --x: banana; */\n:root {\n  --a:\n    hsl(0 100% 50%)\n}",
         {{255, 0, 0}}},
        {"ase in a group",
         PaletteFormat::Ase,
         AseHeader(4) + kAseWebStart + kAseRed + kAse336699 + kAseGroupEnd,
         {{255, 0, 0}, {51, 102, 153}}},
        {"ase type global and a spare byte in the block",
         PaletteFormat::Ase,
         AseHeader(1) +
             Hex("00 01  00 00 00 17  00 01 00 00  52 47 42 20  3F 80 00 00 3F 80 00 00 3F 80 00 00"
                 "00 00 FF"),
         {{255, 255, 255}}},
        // 0.5, 0.25 and 0.75 of 255 are 127.5, 63.75 and 191.25.
        {"ase values between steps rounded to nearest, halves up",
         PaletteFormat::Ase,
         AseHeader(1) +
             Hex("00 01  00 00 00 16  00 01 00 00  52 47 42 20  3F 00 00 00 3E 80 00 00 3F 40 00 00"
                 "00 02"),
         {{128, 64, 191}}},
        {"ase a block of an unknown type passed over",
         PaletteFormat::Ase,
         AseHeader(2) + Hex("00 07  00 00 00 02  AB CD") + kAseRed,
         {{255, 0, 0}}},
        {"ase empty", PaletteFormat::Ase, AseHeader(0), {}},
    };
    for (const auto& row : rows) {
        const PaletteRead read = ReadPalette(row.format, row.bytes);
        // The empty error is what tells success, not the number of colours: a valid file may hold
        // none, as the empty rows show.
        EXPECT_EQ(read.error, "") << row.name;
        EXPECT_EQ(read.colours, row.colours) << row.name;
    }
}

// The error as a front end shows it in English, from the design's texts.
Text EnglishText(const PaletteRead& read)
{
    // Problems are numbered from 1, so the pattern at index i belongs to problem i + 1. The tests
    // below index by the problem less one for the same reason.
    std::array<Text, kPaletteProblems> patterns;
    for (std::size_t i = 0; i < kPaletteProblems; ++i)
        patterns[i] = Text(design::kPaletteProblemTexts[i].begin(), design::kPaletteProblemTexts[i].end());
    return PaletteProblemText(read, patterns);
}

// Widens byte by byte, which is right for ASCII alone; a UTF-8 sequence would come out as several
// wrong characters. The errors passed in below are all ASCII.
Text Ascii(const std::string& text)
{
    return Text(text.begin(), text.end());
}

// Every problem but the bounds', below; in the design's English words too.
TEST(ReadPalette, NamesTheLineOrByteAndWhy)
{
    // The ValueOutside rows hold 2.0, a NaN and -1.0 in the red, green and blue places in turn.
    // The NaN matters: it is neither below 0 nor above 1, so a check written as those two
    // comparisons would let it through.
    const struct {
        PaletteProblem problem;
        PaletteFormat format;
        // Offsets count from the start of the file. After the 12-byte header the first block has
        // its type at 12, its length at 14 and its body at 18, where the name's count stands; the
        // name starts at 20. A name of 2 units puts the colour model at 24, one of 4 puts it at 28
        // and the floats at 32, 36 and 40. kAseRed takes 34 bytes, so a second block starts at 46
        // with its length at 48.
        std::string bytes;
        std::string error;
    } rows[] = {
        {PaletteProblem::NoColour, PaletteFormat::Txt, "#FF8000\n\nbanana\n",
         "line 3: \"banana\" is no colour"},
        {PaletteProblem::NoColour, PaletteFormat::Txt, "#FF8000\r\n  #FF800080  \r\n",
         "line 2: \"#FF800080\" is no colour"},
        {PaletteProblem::NoColour, PaletteFormat::Txt, "red\x1B[2Jblue",
         "line 1: \"red?[2Jblue\" is no colour"},
        {PaletteProblem::NoColour, PaletteFormat::Txt, "#" + std::string(300, '0'),
         "line 1: \"#" + std::string(59, '0') + "...\" is no colour"},
        {PaletteProblem::NoGimpHeader, PaletteFormat::Gpl, "",
         "line 1: a GIMP palette starts with \"GIMP Palette\""},
        {PaletteProblem::NoGimpHeader, PaletteFormat::Gpl, "Name: x\n0 0 0\n",
         "line 1: a GIMP palette starts with \"GIMP Palette\""},
        {PaletteProblem::NoColour, PaletteFormat::Gpl, "GIMP Palette\n255 0\n",
         "line 2: \"255 0\" is no colour"},
        {PaletteProblem::NoColour, PaletteFormat::Gpl, "GIMP Palette\n0 0 0\n256 0 0\tover\n",
         "line 3: \"256 0 0?over\" is no colour"},
        {PaletteProblem::NoColour, PaletteFormat::Gpl, "GIMP Palette\n255,0,0 red\n",
         "line 2: \"255,0,0 red\" is no colour"},
        {PaletteProblem::NoColour, PaletteFormat::Gpl, "GIMP Palette\n-1 0 0\n",
         "line 2: \"-1 0 0\" is no colour"},
        {PaletteProblem::NoColour, PaletteFormat::Gpl, "GIMP Palette\n0 0 00001\n",
         "line 2: \"0 0 00001\" is no colour"},
        {PaletteProblem::NoColour, PaletteFormat::Css, ":root {\n  --a: #000;\n  --b: banana;\n}\n",
         "line 3: \"banana\" is no colour"},
        {PaletteProblem::NoColour, PaletteFormat::Css, ":root {\n  --a:\n    10px;\n}",
         "line 3: \"10px\" is no colour"},
        {PaletteProblem::NoColour, PaletteFormat::Css, ":root { --a; }", "line 1: \"--a\" is no colour"},
        {PaletteProblem::NoColour, PaletteFormat::Css, ":root { --a: ; }", "line 1: \"\" is no colour"},
        {PaletteProblem::UnclosedComment, PaletteFormat::Css, ":root {\n--a: #000 }\n/* open",
         "line 3: a comment that is never closed"},
        {PaletteProblem::NoAseHeader, PaletteFormat::Ase, "ASE", "byte 0: an ASE file starts with \"ASEF\""},
        {PaletteProblem::NoAseHeader, PaletteFormat::Ase, Hex("41 53 45 46 00 01 00"),
         "byte 0: an ASE file starts with \"ASEF\""},
        {PaletteProblem::NoAseHeader, PaletteFormat::Ase, "GIMP Palette\n",
         "byte 0: an ASE file starts with \"ASEF\""},
        {PaletteProblem::AseVersion, PaletteFormat::Ase, Hex("41 53 45 46  00 02 00 01  00 00 00 00"),
         "byte 4: version 2.1; only version 1 is read"},
        {PaletteProblem::TooManyBlocks, PaletteFormat::Ase, AseHeader(3),
         "byte 8: 3 blocks cannot fit in the file"},
        {PaletteProblem::TooManyBlocks, PaletteFormat::Ase, AseHeader(0xFFFFFFFF) + kAseRed,
         "byte 8: 4294967295 blocks cannot fit in the file"},
        {PaletteProblem::EndsInsideBlock, PaletteFormat::Ase, AseHeader(2) + kAseRed + Hex("00 01 00 00"),
         "byte 46: the file ends inside a block"},
        {PaletteProblem::BlockPastEnd, PaletteFormat::Ase, AseHeader(2) + kAseRed + Hex("00 01 00 00 00 1C"),
         "byte 48: a block longer than the rest of the file"},
        {PaletteProblem::BytesAfterBlocks, PaletteFormat::Ase, AseHeader(1) + kAseRed + Hex("00"),
         "byte 46: bytes after the last block"},
        {PaletteProblem::NotRgb, PaletteFormat::Ase,
         AseHeader(1) + Hex("00 01  00 00 00 1C  00 02 00 63 00 00  43 4D 59 4B  00 00 00 00 00 00 00 00"
                            "00 00 00 00 3F 80 00 00  00 02"),
         "byte 24: a CMYK colour; only RGB colours are read"},
        {PaletteProblem::NotRgb, PaletteFormat::Ase,
         AseHeader(1) + Hex("00 01  00 00 00 18  00 02 00 6C 00 00  4C 41 42 20  42 C8 00 00 00 00 00 00"
                            "00 00 00 00 00 02"),
         "byte 24: a LAB colour; only RGB colours are read"},
        {PaletteProblem::NotRgb, PaletteFormat::Ase,
         AseHeader(1) + Hex("00 01  00 00 00 10  00 02 00 67 00 00  47 72 61 79  3F 00 00 00 00 02"),
         "byte 24: a Gray colour; only RGB colours are read"},
        {PaletteProblem::UnknownColourModel, PaletteFormat::Ase,
         AseHeader(1) + Hex("00 01  00 00 00 10  00 02 00 67 00 00  48 53 42 20  3F 00 00 00 00 02"),
         "byte 24: a colour model that is unknown"},
        {PaletteProblem::ValueOutside, PaletteFormat::Ase,
         AseHeader(1) + Hex("00 01  00 00 00 1C  00 04  00 72 00 65 00 64 00 00  52 47 42 20"
                            "40 00 00 00  00 00 00 00  00 00 00 00  00 02"),
         "byte 32: an RGB value outside 0 to 1"},
        {PaletteProblem::ValueOutside, PaletteFormat::Ase,
         AseHeader(1) + Hex("00 01  00 00 00 1C  00 04  00 72 00 65 00 64 00 00  52 47 42 20"
                            "00 00 00 00  7F C0 00 00  00 00 00 00  00 02"),
         "byte 36: an RGB value outside 0 to 1"},
        {PaletteProblem::ValueOutside, PaletteFormat::Ase,
         AseHeader(1) + Hex("00 01  00 00 00 1C  00 04  00 72 00 65 00 64 00 00  52 47 42 20"
                            "00 00 00 00  00 00 00 00  BF 80 00 00  00 02"),
         "byte 40: an RGB value outside 0 to 1"},
        {PaletteProblem::EntryPastBlock, PaletteFormat::Ase,
         AseHeader(1) + Hex("00 01  00 00 00 10  00 04  00 72 00 65 00 64 00 00  52 47 42 20"
                            "3F 80 00 00  00 00 00 00  00 00 00 00  00 02"),
         "byte 32: a colour entry longer than its block"},
        {PaletteProblem::EntryPastBlock, PaletteFormat::Ase,
         AseHeader(1) + Hex("00 01  00 00 00 06  FF FF 00 00 00 00"),
         "byte 20: a colour entry longer than its block"},
    };
    std::set<PaletteProblem> named;
    for (const auto& row : rows) {
        const PaletteRead read = ReadPalette(row.format, row.bytes);
        EXPECT_EQ(read.error, row.error) << FormatName(row.format) << ": " << row.bytes;
        // A refused file gives no colours at all, not even the good ones before the fault, as in
        // the first row, where #FF8000 comes ahead of banana.
        EXPECT_TRUE(read.colours.empty()) << FormatName(row.format) << ": " << row.error;
        EXPECT_EQ(read.problem, row.problem) << row.error;
        // The reader's own error and the design's pattern are two separate wordings; this fails if
        // one is changed without the other.
        EXPECT_EQ(EnglishText(read), Ascii(row.error));
        named.insert(row.problem);
    }
    // Runs from 1 up to and including kPaletteProblems, so that a problem added to the enum fails
    // here until it has a row. The two left out have their own test, as their files are too big to
    // write in a table.
    for (std::size_t i = 1; i <= kPaletteProblems; ++i) {
        const auto problem = static_cast<PaletteProblem>(i);
        if (problem != PaletteProblem::TooLarge && problem != PaletteProblem::TooManyColours) {
            EXPECT_TRUE(named.count(problem)) << "no row for problem " << i;
        }
    }
}

// Another language may put the detail before the place; a detail that is
// not ASCII, or holds a %, is shown as it stands.
TEST(PaletteProblemText, FillsInThePlaceAndTheDetailWhereThePatternHasThem)
{
    std::array<Text, kPaletteProblems> patterns;
    // A question mark for every other problem makes a pattern taken from the wrong index show in
    // the result.
    patterns.fill(u"?");
    patterns[static_cast<std::size_t>(PaletteProblem::NoColour) - 1] =
        u"« %2 » n'est pas une couleur (ligne %1)";
    patterns[static_cast<std::size_t>(PaletteProblem::NotRgb) - 1] = u"%1 バイト目: %2 の色";
    patterns[static_cast<std::size_t>(PaletteProblem::TooLarge) - 1] = u"größer als 1 MB";
    const struct {
        PaletteFormat format;
        std::string bytes;
        // The first row's detail itself holds %1, which must stay: filling in one placeholder and
        // then searching the result for the next would put the line number there too. The last row
        // reads without a problem and gives an empty text.
        Text shown;
    } rows[] = {
        {PaletteFormat::Txt, "#000\ngr\xC3\xBCn 100%1\n", u"« grün 100%1 » n'est pas une couleur (ligne 2)"},
        {PaletteFormat::Ase,
         AseHeader(1) + Hex("00 01  00 00 00 10  00 02 00 67 00 00  47 72 61 79  3F 00 00 00 00 02"),
         u"24 バイト目: Gray の色"},
        {PaletteFormat::Txt, std::string(kLargestPaletteFile + 1, ' '), u"größer als 1 MB"},
        {PaletteFormat::Txt, "#000\n", u""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PaletteProblemText(ReadPalette(row.format, row.bytes), patterns), row.shown)
            << row.bytes.size();
}

// Exact both ways for every channel value, and whatever the colour's name.
TEST(ReadPalette, GivesBackWhatWasWritten)
{
    std::vector<Colour> colours;
    // Each channel takes all 256 values once: 7 is odd, so v * 7 + 3 does not repeat modulo 256.
    // It gives 3 for v = 0, 255 for 36 and wraps to 6 for 37.
    for (int v = 0; v < 256; ++v)
        colours.push_back({v, 255 - v, (v * 7 + 3) % 256});
    colours.push_back({255, 0, 0});
    colours.push_back({255, 0, 0}); // the palette's rules keep repeats out, not the files
    for (PaletteFormat format : kFormats) {
        // The palette's name holds a quote, a comment's end and a semicolon, so a writer that let
        // it out of its comment or its line would spoil the colours read back.
        const PaletteRead read = ReadPalette(format, WritePalette(format, colours, "Every value \"*/ ;"));
        EXPECT_EQ(read.error, "") << FormatName(format);
        EXPECT_EQ(read.colours, colours) << FormatName(format);
    }
}

// A file of `count` black entries in the format, assembled without the
// writer, and `padding` blank bytes that no reader counts as a colour.
std::string BlackEntries(PaletteFormat format, std::size_t count, std::size_t padding = 0)
{
    std::string bytes;
    switch (format) {
    case PaletteFormat::Gpl:
        bytes = "GIMP Palette\n";
        for (std::size_t i = 0; i < count; ++i)
            bytes += "0 0 0\n";
        break;
    case PaletteFormat::Ase:
        // The padding travels in a block of its own, which the header has to count, because bytes
        // after the last counted block are an error in ASE.
        bytes = AseHeader(static_cast<std::uint32_t>(count + (padding > 0 ? 1 : 0)));
        for (std::size_t i = 0; i < count; ++i)
            bytes += Hex(
                "00 01  00 00 00 16  00 01 00 00  52 47 42 20  00 00 00 00 00 00 00 00 00 00 00 00 00 02");
        // Padding as the body of a block of unknown type.
        if (padding > 0) {
            // The block's type and length take 6 of the padding bytes, so the file grows by
            // exactly the padding asked for. The size is unsigned: a padding from 1 to 5 would
            // wrap round to a huge number, so callers must ask for 6 or more, or none.
            padding -= 6;
            bytes += Hex("00 07");
            for (int shift : {24, 16, 8, 0})
                bytes += static_cast<char>((padding >> shift) & 0xFF);
            return bytes + std::string(padding, '\0');
        }
        return bytes;
    case PaletteFormat::Css:
        bytes = ":root {";
        for (std::size_t i = 0; i < count; ++i)
            bytes += "--a:#000;";
        bytes += "}";
        break;
    case PaletteFormat::Txt:
        for (std::size_t i = 0; i < count; ++i)
            bytes += "#000\n";
        break;
    }
    // For the three text formats blanks at the end are harmless: they make a blank last line, or
    // white space after the closing brace.
    return bytes + std::string(padding, ' ');
}

TEST(ReadPalette, RefusesOverOneMegabyteOrTenThousandColours)
{
    for (PaletteFormat format : kFormats) {
        const std::string most = BlackEntries(format, kMostPaletteColours);
        // Were this file over the size limit, the one with a colour more would be refused for its
        // size, and the count would go untested. ASE is the largest here, 12 + 10,000 * 28 =
        // 280,012 bytes, well under the limit.
        ASSERT_LE(most.size(), kLargestPaletteFile) << FormatName(format);
        const PaletteRead read = ReadPalette(format, most);
        EXPECT_EQ(read.error, "") << FormatName(format);
        // Written as a number, like the 1 << 20 below, so that changing the constants without
        // meaning to change the limits, or without changing the messages that state them, fails
        // here.
        EXPECT_EQ(read.colours.size(), 10000u) << FormatName(format);

        const PaletteRead tooMany = ReadPalette(format, BlackEntries(format, kMostPaletteColours + 1));
        EXPECT_EQ(tooMany.error, "the file holds more than 10,000 colours") << FormatName(format);
        EXPECT_EQ(tooMany.problem, PaletteProblem::TooManyColours) << FormatName(format);
        EXPECT_EQ(EnglishText(tooMany), u"the file holds more than 10,000 colours") << FormatName(format);
        EXPECT_TRUE(tooMany.colours.empty()) << FormatName(format);

        const std::size_t small = BlackEntries(format, 1).size();
        // Brings the file to exactly 1,048,576 bytes, the largest size still read. For plain text
        // one entry is 5 bytes, which leaves 1,048,571 of padding.
        const PaletteRead largest = ReadPalette(format, BlackEntries(format, 1, (1 << 20) - small));
        EXPECT_EQ(largest.error, "") << FormatName(format);
        EXPECT_EQ(largest.colours.size(), 1u) << FormatName(format);

        // One byte more is refused, although the file still holds a single colour, so the size
        // alone decides.
        const PaletteRead tooLarge = ReadPalette(format, BlackEntries(format, 1, (1 << 20) - small + 1));
        EXPECT_EQ(tooLarge.error, "the file is larger than 1 MB") << FormatName(format);
        EXPECT_EQ(tooLarge.problem, PaletteProblem::TooLarge) << FormatName(format);
        EXPECT_EQ(EnglishText(tooLarge), u"the file is larger than 1 MB") << FormatName(format);
        EXPECT_TRUE(tooLarge.colours.empty()) << FormatName(format);
    }
}

} // namespace
} // namespace varnel
