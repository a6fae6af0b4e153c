// Every colour's hsl() and oklch() copy, one colour a line in the order of
// its number (red the low byte), written to the file named: a change to
// the writers that must leave every copy as it was is checked with cmp
// against the dump made before it.

#include "ColourCode.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    constexpr unsigned parts = 256;
    constexpr unsigned perPart = (1u << 24) / parts;
    std::vector<std::string> texts(parts);
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&texts, t, threads] {
            for (unsigned part = t; part < parts; part += threads) {
                std::string& text = texts[part];
                for (unsigned n = part * perPart; n < (part + 1) * perPart; ++n) {
                    const varnel::Colour colour{static_cast<int>(n & 0xFF), static_cast<int>(n >> 8 & 0xFF),
                                                static_cast<int>(n >> 16 & 0xFF)};
                    text += varnel::FormatCssHsl(colour);
                    text += ' ';
                    text += varnel::FormatCssOklch(colour);
                    text += '\n';
                }
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    bool written = true;
    for (const std::string& text : texts)
        written = written && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "%s: not written in full\n", argv[1]);
        return 1;
    }
    return 0;
}
