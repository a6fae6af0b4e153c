// The kept colours' file on a Linux desktop: where it lives, reading it
// within bounds, setting aside one that cannot be read, and writing it whole
// under a lock so two windows lose nothing. Plain POSIX, no Qt: the window
// decides when to load and save and shows the messages.
#pragma once

#include "KeptColours.h"

#include <string>

namespace varnel::qt {

// $XDG_DATA_HOME/varnel, or $HOME/.local/share/varnel where XDG_DATA_HOME is
// unset, empty or relative (the XDG base directory rules ignore a relative
// one). Empty where neither gives an absolute folder.
std::string StoreFolder(const char* xdgDataHome, const char* home);

struct StoreOutcome {
    bool saved = true;
    // One line for the user, empty when there is nothing to say.
    std::string message;
    // The unreadable store's path as it is now, kept aside or left where it
    // was; empty when the store read well.
    std::string unreadable;
};

// The store as it is, for a look that changes nothing: nothing is moved
// aside and nothing locked, which the whole-file writes make safe. Where
// the store cannot be read, readable is false and problem says why (None
// where the file could not be opened at all); an absent store is an empty
// one.
struct StoreReading {
    KeptColours kept;
    bool readable = true;
    StoreProblem problem = StoreProblem::None;
};
StoreReading ReadStoreOnly(const std::string& folder);

class ColourStore {
  public:
    explicit ColourStore(std::string folder);

    const std::string& folder() const { return folder_; }
    std::string storePath() const;

    // Replaces kept with what the store holds. A store that cannot be read
    // whole is moved aside first, and the message names both files.
    StoreOutcome load();
    // Merges kept's unsaved changes into the store as it is now and writes
    // the result; where that fails, kept stays as it was, changes and all.
    StoreOutcome save();

    KeptColours kept;

  private:
    std::string folder_;
};

} // namespace varnel::qt
