// The palette files other tools read and write: GIMP's .gpl, Adobe's .ase
// (RGB entries), CSS custom properties and plain text, one colour a line.
// Bytes in, colours out, and back; reading and writing the files themselves
// is the front ends' work.
#pragma once

#include "Channel.h"
#include "KeptColours.h"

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

// Either every colour of the file, in its order, or one error and no
// colours: "line 4: "banana" is no colour", or for .ase "byte 40: ...",
// ready to follow the file's name in a message.
struct PaletteRead {
    std::vector<Colour> colours;
    std::string error; // empty when the file was read
};
PaletteRead ReadPalette(PaletteFormat format, std::string_view bytes);

} // namespace varnel
