// Adds colours one by one through the store, as a window would on each Add
// to Palette, and prints each one's code once its save has returned: what is
// printed is what the store promised to keep.
#include "ColourStore.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Index i is the colour with code i in hex, so every index is its own colour
// and a test can write the codes it expects by hand.
varnel::Colour ColourOf(long index)
{
    return {static_cast<int>((index >> 16) & 255), static_cast<int>((index >> 8) & 255),
            static_cast<int>(index & 255)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: colour_store_driver FIRST COUNT\n");
        return 2;
    }
    long first = std::strtol(argv[1], nullptr, 10);
    long count = std::strtol(argv[2], nullptr, 10);
    varnel::qt::ColourStore store(varnel::qt::StoreFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    varnel::qt::StoreOutcome loaded = store.load();
    if (!loaded.message.empty())
        std::fprintf(stderr, "%s\n", loaded.message.c_str());
    for (long index = first; index < first + count; ++index) {
        varnel::Colour colour = ColourOf(index);
        varnel::KeepRecent(store.kept, colour);
        varnel::AddToPalette(store.kept, colour);
        // A save that fails keeps the change for the next one; only a store
        // that keeps failing ends the run.
        varnel::qt::StoreOutcome saved;
        for (int attempt = 0; attempt < 5; ++attempt) {
            saved = store.save();
            if (saved.saved)
                break;
        }
        if (!saved.saved) {
            std::fprintf(stderr, "%s\n", saved.message.c_str());
            return 1;
        }
        char line[16];
        int length = std::snprintf(line, sizeof line, "%06lX\n", index & 0xFFFFFF);
        // Unbuffered, so a kill right after leaves every finished line in the
        // pipe.
        if (::write(STDOUT_FILENO, line, static_cast<std::size_t>(length)) != length)
            return 1;
    }
    return 0;
}
