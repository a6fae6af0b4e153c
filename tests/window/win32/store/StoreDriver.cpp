// Adds colours one by one through the Windows program's store, as a window
// would on each Add to Palette, and prints each one's code once its save has
// returned: what is printed is what the store promised to keep.
//
//   varnel_store_driver FOLDER FIRST COUNT
//
// FOLDER is the store's folder as a Windows path (any letters); index i is
// the colour with code i in hex, so a test can write the codes it expects by
// hand.
#include "ColourStore.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

varnel::Colour ColourOf(long index)
{
    return {static_cast<int>((index >> 16) & 255), static_cast<int>((index >> 8) & 255),
            static_cast<int>(index & 255)};
}

// Straight to the handle, unbuffered, so a kill right after leaves every
// finished line in the pipe.
bool Say(HANDLE handle, const std::string& text)
{
    DWORD written = 0;
    return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (argc != 4) {
        Say(err, "usage: varnel_store_driver FOLDER FIRST COUNT\n");
        return 2;
    }
    const long first = std::wcstol(argv[2], nullptr, 10);
    const long count = std::wcstol(argv[3], nullptr, 10);
    varnel::win32::ColourStore store(argv[1]);
    const varnel::win32::StoreOutcome loaded = store.load();
    if (!loaded.message.empty())
        Say(err, loaded.message + "\n");
    for (long index = first; index < first + count; ++index) {
        const varnel::Colour colour = ColourOf(index);
        varnel::KeepRecent(store.kept, colour);
        varnel::AddToPalette(store.kept, colour);
        // A save that fails keeps the change for the next one; only a store
        // that keeps failing ends the run.
        varnel::win32::StoreOutcome saved;
        for (int attempt = 0; attempt < 5; ++attempt) {
            saved = store.save();
            if (saved.saved)
                break;
        }
        if (!saved.saved) {
            Say(err, saved.message + "\n");
            return 1;
        }
        char line[16];
        std::snprintf(line, sizeof line, "%06lX\n", index & 0xFFFFFF);
        if (!Say(out, line))
            return 1;
    }
    return 0;
}
