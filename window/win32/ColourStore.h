// The kept colours' file on Windows: where it lives, reading it within
// bounds, setting aside one that cannot be read, and writing it whole under
// a lock so two windows lose nothing. The window decides when to load and
// save and shows the messages; paths are UTF-16 throughout, so a profile
// folder with any letters in its name works.
#pragma once

#include "KeptColours.h"

#include <string>

namespace varnel::win32 {

// %APPDATA%\Varnel: the variable where it names an absolute folder, as the
// user's scripts see it, else the roaming application data folder the shell
// knows. Empty where neither gives one.
std::wstring StoreFolder();

struct StoreOutcome {
    bool saved = true;
    // One line for the user (a few, where more than one thing happened), in
    // English as the program's other console lines; empty when there is
    // nothing to say.
    std::string message;
    // Where a store that could not be read was kept aside; empty where none
    // was.
    std::wstring keptAside;
};

class ColourStore {
  public:
    explicit ColourStore(std::wstring folder);

    const std::wstring& folder() const { return folder_; }
    std::wstring storePath() const;

    // Replaces kept with what the store holds. A store that cannot be read
    // whole is moved aside first, and the message names both files.
    StoreOutcome load();
    // Merges kept's unsaved changes into the store as it is now and writes
    // the result; where that fails, kept stays as it was, changes and all.
    StoreOutcome save();

    KeptColours kept;

  private:
    std::wstring folder_;
};

// What --recent and --palette read: the store as it is, nothing moved, no
// lock taken (a write replaces the file whole, so a reader sees the old
// store or the new one). An absent store is an empty one.
struct StoreListing {
    bool readable = true;
    KeptColours kept;
    // Where not readable: what was wrong, None where the file could not be
    // opened or read at all.
    StoreProblem problem = StoreProblem::None;
};
StoreListing ReadStoreAsItIs(const std::wstring& path);

std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view text);

} // namespace varnel::win32
