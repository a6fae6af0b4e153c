#include "PaletteFile.h"
#include "ColourCode.h"
#include "CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace varnel {
namespace {

// The page's standard library has no std::bit_cast yet.
std::uint32_t floatBits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

constexpr std::string_view kGplHeader = "GIMP Palette";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestName = 256;

// The errors in English, in PaletteProblem's order from TooLarge; the front
// ends show the same from the design's translations.
constexpr std::array<std::string_view, kPaletteProblems> kEnglishProblems{
    "the file is larger than 1 MB",
    "the file holds more than 10,000 colours",
    "line %1: a GIMP palette starts with \"GIMP Palette\"",
    "line %1: \"%2\" is no colour",
    "line %1: a comment that is never closed",
    "byte %1: an ASE file starts with \"ASEF\"",
    "byte %1: version %2; only version 1 is read",
    "byte %1: %2 blocks cannot fit in the file",
    "byte %1: the file ends inside a block",
    "byte %1: a block longer than the rest of the file",
    "byte %1: a colour entry longer than its block",
    "byte %1: a %2 colour; only RGB colours are read",
    "byte %1: a colour model that is unknown",
    "byte %1: an RGB value outside 0 to 1",
    "byte %1: bytes after the last block",
};

// The pattern with %1 and %2 replaced, in whichever order a language puts
// them; any other % stays as it is.
template <typename String>
String fillIn(std::basic_string_view<typename String::value_type> pattern, const String& first,
              const String& second)
{
    String filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const auto next = i + 1 < pattern.size() ? pattern[i + 1] : 0;
        if (pattern[i] == '%' && (next == '1' || next == '2')) {
            filled += next == '1' ? first : second;
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

PaletteRead failure(PaletteProblem problem, std::size_t at = 0, std::string detail = {})
{
    const std::string_view pattern = kEnglishProblems[static_cast<std::size_t>(problem) - 1];
    std::string error = fillIn<std::string>(pattern, std::to_string(at), detail);
    return {{}, std::move(error), problem, at, std::move(detail)};
}

PaletteRead noColour(std::size_t line, std::string_view text)
{
    return failure(PaletteProblem::NoColour, line, ShownArgument(std::string(text)));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Colours are written in ASCII; any other byte stands for a character no
// colour has, so it needs no decoding to be turned down.
std::optional<Colour> readColourText(std::string_view text)
{
    if (text.size() > kLongestColourText)
        return std::nullopt;
    Text wide;
    for (char c : text)
        wide += static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'\uFFFD';
    return ReadColour(wide);
}

// Hands out the lines one by one without their line break (LF or CR LF),
// numbered from 1; a byte order mark before the first is no part of it.
class Lines {
  public:
    explicit Lines(std::string_view bytes) : rest_(bytes)
    {
        if (rest_.starts_with(kByteOrderMark))
            rest_.remove_prefix(kByteOrderMark.size());
    }
    bool next(std::string_view& line)
    {
        if (rest_.empty())
            return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        ++number_;
        return true;
    }
    std::size_t number() const { return number_; }

  private:
    std::string_view rest_;
    std::size_t number_ = 0;
};

// The palette's name as one line of at most kLongestName bytes, never cut
// inside a character.
std::string oneLine(std::string_view name)
{
    std::string line;
    for (char c : name)
        line += static_cast<unsigned char>(c) < 0x20 || c == '\x7F' ? ' ' : c;
    if (line.size() > kLongestName) {
        std::size_t end = kLongestName;
        while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        line.resize(end);
    }
    return line;
}

std::string colourName(Colour colour)
{
    return CssColourName(colour).value_or(FormatCssHex(colour));
}

// UTF-8 to UTF-16, a byte that starts no character read as U+FFFD.
std::u16string utf16(std::string_view text)
{
    std::u16string wide;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t more = lead < 0x80         ? 0
                                 : lead >> 5 == 6    ? 1
                                 : lead >> 4 == 0xE  ? 2
                                 : lead >> 3 == 0x1E ? 3
                                                     : 4;
        char32_t point = more == 0 ? lead : more == 1 ? lead & 0x1F : more == 2 ? lead & 0x0F : lead & 0x07;
        bool whole = more < 4 && i + more < text.size();
        for (std::size_t k = 1; whole && k <= more; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            point = point << 6 | (next & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (!whole || point < kLeast[more] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            wide += u'\uFFFD';
            ++i;
            continue;
        }
        if (point >= 0x10000) {
            wide += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            wide += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<char16_t>(point);
        }
        i += more + 1;
    }
    return wide;
}

// GIMP writes each row as "%3d %3d %3d\t%s": numbers padded with spaces,
// then a tab and the name, which may hold spaces or be missing.
std::optional<Colour> readGplRow(std::string_view row)
{
    int value[3] = {};
    std::size_t at = 0;
    for (int& channel : value) {
        while (at < row.size() && (row[at] == ' ' || row[at] == '\t'))
            ++at;
        const std::size_t start = at;
        for (; at < row.size() && row[at] >= '0' && row[at] <= '9' && at - start < 4; ++at)
            channel = channel * 10 + (row[at] - '0');
        if (at == start || channel > 255)
            return std::nullopt;
        if (at < row.size() && row[at] != ' ' && row[at] != '\t')
            return std::nullopt;
    }
    return Colour{value[0], value[1], value[2]};
}

std::string writeGpl(const std::vector<Colour>& colours, std::string_view name)
{
    std::string file = std::string(kGplHeader) + "\nName: " + oneLine(name) + "\n#\n";
    for (const Colour& colour : colours) {
        // Each number right-aligned in three places, as "%3d" would (a
        // printf brings 20 KB of mingw's own into the Windows program).
        for (const int value : {colour.r, colour.g, colour.b}) {
            const std::string digits = std::to_string(value);
            file.append(3 - std::min<std::size_t>(3, digits.size()), ' ').append(digits).append(1, ' ');
        }
        file.back() = '\t';
        file += colourName(colour) + "\n";
    }
    return file;
}

PaletteRead readGpl(std::string_view bytes)
{
    PaletteRead read;
    Lines lines(bytes);
    std::string_view line;
    if (!lines.next(line) || !line.starts_with(kGplHeader))
        return failure(PaletteProblem::NoGimpHeader, 1);
    while (lines.next(line)) {
        if (line.starts_with('#') || line.starts_with("Name:") || line.starts_with("Columns:") ||
            trimmed(line).empty())
            continue;
        const std::optional<Colour> colour = readGplRow(line);
        if (!colour)
            return noColour(lines.number(), trimmed(line));
        if (read.colours.size() == kMostPaletteColours)
            return failure(PaletteProblem::TooManyColours);
        read.colours.push_back(*colour);
    }
    return read;
}

std::string writeTxt(const std::vector<Colour>& colours)
{
    std::string file;
    for (const Colour& colour : colours)
        file += FormatCssHex(colour) + "\n";
    return file;
}

PaletteRead readTxt(std::string_view bytes)
{
    PaletteRead read;
    Lines lines(bytes);
    std::string_view line;
    while (lines.next(line)) {
        if (trimmed(line).empty())
            continue;
        const std::optional<Colour> colour = readColourText(line);
        if (!colour)
            return noColour(lines.number(), trimmed(line));
        if (read.colours.size() == kMostPaletteColours)
            return failure(PaletteProblem::TooManyColours);
        read.colours.push_back(*colour);
    }
    return read;
}

std::string writeCss(const std::vector<Colour>& colours, std::string_view name)
{
    std::string file;
    if (std::string comment = oneLine(name); !comment.empty()) {
        // A name holding */ would end the comment early.
        for (std::size_t at = 0; (at = comment.find("*/", at)) != std::string::npos;)
            comment.insert(++at, " ");
        file += "/* " + comment + " */\n";
    }
    file += ":root {\n";
    for (std::size_t i = 0; i < colours.size(); ++i)
        file += "  --varnel-" + std::to_string(i + 1) + ": " + FormatCssHex(colours[i]) + ";\n";
    return file + "}\n";
}

// Every custom property is a palette entry and must hold a colour; the
// selectors and any other declarations around them are passed over.
PaletteRead readCss(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    PaletteRead read;
    std::string piece;         // since the last { ; or }, comments blanked
    std::size_t pieceLine = 1; // the line the piece starts on
    std::size_t line = 1;
    const auto lineAt = [&](std::size_t offset) {
        std::size_t at = pieceLine;
        for (std::size_t i = 0; i < offset; ++i)
            at += piece[i] == '\n';
        return at;
    };
    // A failure, or nothing.
    const auto finish = [&]() -> std::optional<PaletteRead> {
        const std::string_view text = trimmed(piece);
        if (text.starts_with("--")) {
            const std::size_t colon = text.find(':');
            const std::string_view value =
                colon == std::string_view::npos ? text : trimmed(text.substr(colon + 1));
            const std::size_t valueLine =
                lineAt(static_cast<std::size_t>((value.empty() ? text.data() : value.data()) - piece.data()));
            const std::optional<Colour> colour =
                colon == std::string_view::npos ? std::nullopt : readColourText(value);
            if (!colour)
                return noColour(valueLine, value);
            if (read.colours.size() == kMostPaletteColours)
                return failure(PaletteProblem::TooManyColours);
            read.colours.push_back(*colour);
        }
        piece.clear();
        pieceLine = line;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '/' && i + 1 < bytes.size() && bytes[i + 1] == '*') {
            const std::size_t end = bytes.find("*/", i + 2);
            if (end == std::string_view::npos)
                return failure(PaletteProblem::UnclosedComment, line);
            for (; i < end + 1; ++i) {
                piece += bytes[i] == '\n' ? '\n' : ' ';
                line += bytes[i] == '\n';
            }
            piece += ' ';
            continue;
        }
        line += c == '\n';
        if (c == ';' || c == '{' || c == '}') {
            if (std::optional<PaletteRead> failed = finish())
                return *failed;
        } else {
            piece += c;
        }
    }
    if (std::optional<PaletteRead> failed = finish())
        return *failed;
    return read;
}

// Adobe Swatch Exchange, version 1.0, all numbers big-endian: "ASEF", the
// version as two 16-bit numbers, a 32-bit count of blocks, then the blocks,
// each a 16-bit type and a 32-bit length of what follows. A colour entry
// (type 1) holds its name (a 16-bit count of UTF-16 units, the terminating
// zero among them, then the units), the model in four characters ("RGB ",
// "CMYK", "LAB ", "Gray"), its values as 32-bit floats (three for RGB) and
// a 16-bit colour type (0 global, 1 spot, 2 normal). Groups start with a
// block of type 0xC001 holding their name and end with 0xC002.
constexpr std::uint16_t kColourEntry = 0x0001;
constexpr std::uint16_t kGroupStart = 0xC001;
constexpr std::uint16_t kGroupEnd = 0xC002;
constexpr std::uint16_t kNormalColour = 2;

void put16(std::string& out, std::uint16_t value)
{
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value & 0xFF);
}

void put32(std::string& out, std::uint32_t value)
{
    put16(out, static_cast<std::uint16_t>(value >> 16));
    put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
}

void putBlock(std::string& out, std::uint16_t type, const std::string& body)
{
    put16(out, type);
    put32(out, static_cast<std::uint32_t>(body.size()));
    out += body;
}

std::string aseName(const std::u16string& name)
{
    std::string body;
    put16(body, static_cast<std::uint16_t>(name.size() + 1));
    for (char16_t unit : name)
        put16(body, unit);
    put16(body, 0);
    return body;
}

std::string writeAse(const std::vector<Colour>& colours, std::string_view name)
{
    const std::string groupName = oneLine(name);
    std::string file = "ASEF";
    put16(file, 1);
    put16(file, 0);
    put32(file, static_cast<std::uint32_t>(colours.size() + (groupName.empty() ? 0 : 2)));
    if (!groupName.empty())
        putBlock(file, kGroupStart, aseName(utf16(groupName)));
    for (const Colour& colour : colours) {
        std::string body = aseName(utf16(colourName(colour))) + "RGB ";
        for (int channel : {colour.r, colour.g, colour.b})
            put32(body, floatBits(static_cast<float>(channel / 255.0)));
        put16(body, kNormalColour);
        putBlock(file, kColourEntry, body);
    }
    if (!groupName.empty())
        putBlock(file, kGroupEnd, {});
    return file;
}

class BigEndian {
  public:
    explicit BigEndian(std::string_view bytes) : bytes_(bytes) {}
    std::size_t at() const { return at_; }
    std::size_t left() const { return bytes_.size() - at_; }
    void skip(std::size_t count) { at_ += count; }
    std::uint32_t take(std::size_t count)
    {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes_[at_++]);
        return value;
    }
    std::string_view text(std::size_t count)
    {
        at_ += count;
        return bytes_.substr(at_ - count, count);
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// One colour entry's body, of `length` bytes where `in` stands; where it
// holds none, why in `failed`.
std::optional<Colour> readAseColour(BigEndian& in, std::size_t length, PaletteRead& failed)
{
    const std::size_t end = in.at() + length;
    const auto fits = [&](std::size_t count) {
        if (in.at() + count <= end)
            return true;
        failed = failure(PaletteProblem::EntryPastBlock, in.at());
        return false;
    };
    if (!fits(2))
        return std::nullopt;
    const std::size_t nameUnits = in.take(2);
    if (!fits(2 * nameUnits + 4))
        return std::nullopt;
    in.skip(2 * nameUnits);
    const std::size_t modelAt = in.at();
    const std::string_view model = in.text(4);
    if (model != "RGB ") {
        // Turning these into sRGB needs the profile the file was made
        // with, which it does not carry; a guess would change the colours.
        for (std::string_view known : {"CMYK", "LAB ", "Gray"})
            if (model == known) {
                failed = failure(PaletteProblem::NotRgb, modelAt, std::string(trimmed(model)));
                return std::nullopt;
            }
        failed = failure(PaletteProblem::UnknownColourModel, modelAt);
        return std::nullopt;
    }
    if (!fits(3 * 4 + 2))
        return std::nullopt;
    int value[3];
    for (int& channel : value) {
        const std::size_t valueAt = in.at();
        const double share = floatOf(in.take(4));
        if (!(share >= 0 && share <= 1)) {
            failed = failure(PaletteProblem::ValueOutside, valueAt);
            return std::nullopt;
        }
        channel = static_cast<int>(std::floor(share * 255 + 0.5));
    }
    in.skip(end - in.at()); // the colour type, and whatever a later version adds
    return Colour{value[0], value[1], value[2]};
}

PaletteRead readAse(std::string_view bytes)
{
    BigEndian in(bytes);
    if (in.left() < 12 || in.text(4) != "ASEF")
        return failure(PaletteProblem::NoAseHeader, 0);
    const std::uint32_t major = in.take(2);
    const std::uint32_t minor = in.take(2);
    if (major != 1)
        return failure(PaletteProblem::AseVersion, 4, std::to_string(major) + "." + std::to_string(minor));
    const std::size_t blocks = in.take(4);
    // Each block takes six bytes at least: a count that cannot fit is no
    // reason to start.
    if (blocks > in.left() / 6)
        return failure(PaletteProblem::TooManyBlocks, 8, std::to_string(blocks));
    PaletteRead read;
    for (std::size_t block = 0; block < blocks; ++block) {
        if (in.left() < 6)
            return failure(PaletteProblem::EndsInsideBlock, in.at());
        const std::uint32_t type = in.take(2);
        const std::size_t length = in.take(4);
        if (length > in.left())
            return failure(PaletteProblem::BlockPastEnd, in.at() - 4);
        if (type != kColourEntry) {
            // Groups' blocks hold only their name, and a block of a type
            // this reader does not know is passed over by its length.
            in.skip(length);
            continue;
        }
        PaletteRead failed;
        const std::optional<Colour> colour = readAseColour(in, length, failed);
        if (!colour)
            return failed;
        if (read.colours.size() == kMostPaletteColours)
            return failure(PaletteProblem::TooManyColours);
        read.colours.push_back(*colour);
    }
    if (in.left() != 0)
        return failure(PaletteProblem::BytesAfterBlocks, in.at());
    return read;
}

} // namespace

std::optional<PaletteFormat> PaletteFormatFor(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || fileName.find_first_of("/\\", dot) != std::string_view::npos)
        return std::nullopt;
    std::string extension;
    for (char c : fileName.substr(dot))
        extension += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    for (PaletteFormat format :
         {PaletteFormat::Gpl, PaletteFormat::Ase, PaletteFormat::Css, PaletteFormat::Txt})
        if (extension == PaletteExtension(format))
            return format;
    return std::nullopt;
}

std::string_view PaletteExtension(PaletteFormat format)
{
    switch (format) {
    case PaletteFormat::Gpl:
        return ".gpl";
    case PaletteFormat::Ase:
        return ".ase";
    case PaletteFormat::Css:
        return ".css";
    case PaletteFormat::Txt:
        return ".txt";
    }
    return {};
}

std::string WritePalette(PaletteFormat format, const std::vector<Colour>& colours, std::string_view name)
{
    switch (format) {
    case PaletteFormat::Gpl:
        return writeGpl(colours, name);
    case PaletteFormat::Ase:
        return writeAse(colours, name);
    case PaletteFormat::Css:
        return writeCss(colours, name);
    case PaletteFormat::Txt:
        return writeTxt(colours);
    }
    return {};
}

PaletteRead ReadPalette(PaletteFormat format, std::string_view bytes)
{
    if (bytes.size() > kLargestPaletteFile)
        return failure(PaletteProblem::TooLarge);
    switch (format) {
    case PaletteFormat::Gpl:
        return readGpl(bytes);
    case PaletteFormat::Ase:
        return readAse(bytes);
    case PaletteFormat::Css:
        return readCss(bytes);
    case PaletteFormat::Txt:
        return readTxt(bytes);
    }
    return {};
}

Text PaletteProblemText(const PaletteRead& read, const std::array<Text, kPaletteProblems>& patterns)
{
    if (read.problem == PaletteProblem::None)
        return {};
    const Text& pattern = patterns[static_cast<std::size_t>(read.problem) - 1];
    const std::string at = std::to_string(read.at);
    return fillIn<Text>(pattern, Text(at.begin(), at.end()), utf16(read.detail));
}

} // namespace varnel
