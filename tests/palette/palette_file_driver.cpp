// The palette files' writer and reader on the command line, for the tests
// that hold them against readers and writers from elsewhere:
//
//   palette_file_driver write FORMAT NAME < codes   the file, on stdout
//   palette_file_driver read FORMAT < file          the codes, or the error and status 1
//
// FORMAT is a file's extension without its dot (gpl, ase, css, txt); codes
// are six hex digits, one a line.
#include "PaletteFile.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

std::optional<varnel::Colour> colourOfCode(const std::string& code)
{
    if (code.size() != 6 || code.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    const unsigned long n = std::stoul(code, nullptr, 16);
    return varnel::Colour{static_cast<int>(n >> 16 & 255), static_cast<int>(n >> 8 & 255),
                          static_cast<int>(n & 255)};
}

int usage()
{
    std::fprintf(stderr, "usage: palette_file_driver write FORMAT NAME < codes\n"
                         "       palette_file_driver read FORMAT < file\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string command = argv[1];
    const std::optional<varnel::PaletteFormat> format =
        varnel::PaletteFormatFor(std::string("palette.") + argv[2]);
    if (!format) {
        std::fprintf(stderr, "palette_file_driver: no format %s\n", argv[2]);
        return 2;
    }
    std::ios::sync_with_stdio(false);
    if (command == "write" && argc == 4) {
        std::vector<varnel::Colour> colours;
        for (std::string line; std::getline(std::cin, line);) {
            const std::optional<varnel::Colour> colour = colourOfCode(line);
            if (!colour) {
                std::fprintf(stderr, "palette_file_driver: \"%s\" is no code\n", line.c_str());
                return 2;
            }
            colours.push_back(*colour);
        }
        std::cout << varnel::WritePalette(*format, colours, argv[3]);
        return std::cout.flush() ? 0 : 1;
    }
    if (command == "read" && argc == 3) {
        const std::string bytes{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        const varnel::PaletteRead read = varnel::ReadPalette(*format, bytes);
        if (!read.error.empty()) {
            std::fprintf(stderr, "%s\n", read.error.c_str());
            return 1;
        }
        for (const varnel::Colour& colour : read.colours) {
            char code[8];
            std::snprintf(code, sizeof code, "%02X%02X%02X", colour.r, colour.g, colour.b);
            std::cout << code << '\n';
        }
        return std::cout.flush() ? 0 : 1;
    }
    return usage();
}
