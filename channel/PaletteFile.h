// The palette files other tools read and write: GIMP's .gpl, Adobe's .ase
// (RGB entries), CSS custom properties and plain text, one colour a line.
// Bytes in, colours out, and back; reading and writing the files themselves
// is the front ends' work.
#pragma once

#include "Channel.h"
#include "KeptColours.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

enum class PaletteFormat { Gpl, Ase, Css, Txt };

// The format a file's name asks for by its extension, in any case
// (palette.GPL is a GIMP palette); nothing for any other name.
std::optional<PaletteFormat> PaletteFormatFor(std::string_view fileName);

// ".gpl", ".ase", ".css", ".txt": what a file dialog offers and appends.
std::string_view PaletteExtension(PaletteFormat format);

// A file larger than this, or one holding more than kMostPaletteColours, is
// refused before it is read further: far more than anyone keeps, small
// enough that a wrong file dropped on the label costs nothing.
inline constexpr std::size_t kLargestPaletteFile = std::size_t{1} << 20;

// The palette's colours in order, each with its CSS name where it has one
// and its code otherwise; `name` is the palette's own, kept on one line,
// where the format has a place for it (all but .txt).
std::string WritePalette(PaletteFormat format, const std::vector<Colour>& colours, std::string_view name);

// Why a file was not read; what `at` and `detail` of PaletteRead hold for
// each.
enum class PaletteProblem {
    None,
    TooLarge,           // over kLargestPaletteFile
    TooManyColours,     // over kMostPaletteColours
    NoGimpHeader,       // line 1
    NoColour,           // a line; the text, as ShownArgument shows it
    UnclosedComment,    // the line it opens on
    NoAseHeader,        // byte 0
    AseVersion,         // byte 4; the version, "2.1"
    TooManyBlocks,      // byte 8; the count of blocks
    EndsInsideBlock,    // a byte
    BlockPastEnd,       // a byte
    EntryPastBlock,     // a byte
    NotRgb,             // a byte; the colour model, "CMYK", "LAB" or "Gray"
    UnknownColourModel, // a byte
    ValueOutside,       // a byte
    BytesAfterBlocks,   // a byte
};
inline constexpr std::size_t kPaletteProblems = 15; // all but None

// Either every colour of the file, in its order, or one error and no
// colours: "line 4: "banana" is no colour", or for .ase "byte 40: ...",
// ready to follow the file's name in a message.
struct PaletteRead {
    std::vector<Colour> colours;
    std::string error; // empty when the file was read
    // The same in parts, for the error in the user's language.
    PaletteProblem problem = PaletteProblem::None;
    std::size_t at = 0; // the line, from 1, or the byte, from 0; 0 where there is neither
    std::string detail = {};
};
PaletteRead ReadPalette(PaletteFormat format, std::string_view bytes);

// The error in the user's language: the pattern of its problem, %1 the line
// or byte and %2 the detail filled in. `patterns` holds one for each problem
// but None, in PaletteProblem's order. Empty where the file was read.
Text PaletteProblemText(const PaletteRead& read, const std::array<Text, kPaletteProblems>& patterns);

} // namespace varnel
