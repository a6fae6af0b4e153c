// A store of kept colours for the start-up rows of scripts/bench, in the
// text the programs read (channel's WriteStore), on stdout:
//
//   varnel_seed_store RECENT PALETTE
//
// RECENT recent colours and PALETTE palette colours, each list its own
// colours, no colour twice, so that nothing is dropped on reading.
#include "KeptColours.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    const long recent = argc == 3 ? std::strtol(argv[1], nullptr, 10) : -1;
    const long palette = argc == 3 ? std::strtol(argv[2], nullptr, 10) : -1;
    if (recent < 0 || recent > static_cast<long>(varnel::kMostRecentColours) || palette < 0 ||
        palette > static_cast<long>(varnel::kMostPaletteColours)) {
        std::fprintf(stderr, "usage: varnel_seed_store RECENT PALETTE (at most %zu and %zu)\n",
                     varnel::kMostRecentColours, varnel::kMostPaletteColours);
        return 2;
    }
    varnel::KeptColours kept;
    // An odd multiplier spreads the colours over the cube; the palette's
    // come after the recent ones'.
    const auto colour = [](long i) {
        const unsigned long n = (static_cast<unsigned long>(i) * 2654435761u) & 0xFFFFFF;
        return varnel::Colour{static_cast<int>(n >> 16), static_cast<int>(n >> 8 & 255),
                              static_cast<int>(n & 255)};
    };
    for (long i = 0; i < recent; ++i)
        kept.Recent.push_back(colour(i));
    for (long i = 0; i < palette; ++i)
        kept.Palette.push_back(colour(recent + i));
    std::cout << varnel::WriteStore(kept);
    return std::cout.flush() ? 0 : 1;
}
