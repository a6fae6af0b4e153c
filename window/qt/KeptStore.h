// The window's kept colours: the lists' rules applied to the store, read
// when first needed and written after each change, on the window's thread
// (a write is a few milliseconds; another window's lock is waited for two
// seconds at most). What cannot be read or written is told once on stderr
// and kept for the menus to show; the colours stay in memory whatever
// happens to the file.
#pragma once

#include "ColourStore.h"
#include "KeptColours.h"

#include <cstddef>
#include <string>
#include <vector>

namespace varnel::qt {

class KeptStore {
  public:
    explicit KeptStore(std::string folder);

    // Read from the store on the first call, so that a window never asked
    // for its kept colours never reads them.
    const KeptColours& kept();
    // Read again, with what other windows have saved since, unless this one
    // has changes it could not save yet.
    const KeptColours& latest();

    void keepRecent(Colour colour);
    void clearRecent();
    PaletteAdding addToPalette(Colour colour);
    void removeFromPalette(Colour colour);
    // Each colour not yet there, in order; false when the palette filled up
    // before the last.
    bool addAllToPalette(const std::vector<Colour>& colours);

    // The unreadable store's path, where one was found; empty otherwise.
    const std::string& unreadable() const { return unreadable_; }
    // Whether the last change could not be written: its colours are kept
    // for this session only.
    bool notSaved() const { return notSaved_; }
    const std::string& folder() const { return store_.folder(); }

  private:
    void load();
    void save();
    void take(const StoreOutcome& outcome);

    ColourStore store_;
    bool loaded_ = false;
    std::string unreadable_;
    bool notSaved_ = false;
    bool toldNotSaved_ = false;
};

} // namespace varnel::qt
