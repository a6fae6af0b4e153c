// The window's kept colours: the store read once as the window opens and
// written after every change, what the submenus say about it, and the
// palette files that go out and come in through the system's file dialogs.
#pragma once

#include "ColourStore.h"

#include <windows.h>

#include <string>

namespace varnel::win32 {

class KeptStore {
  public:
    // Reads the store in folder (empty: nowhere to keep it); a problem is
    // said on standard error, once.
    explicit KeptStore(std::wstring folder);

    const KeptColours& kept() const { return store_.kept; }
    // The disabled line both submenus show for the session, empty while
    // there is nothing to tell.
    std::wstring problemLine() const;

    void keep(Colour colour);
    void clearRecent();
    // False where the palette is full; a colour already there is not added
    // again, and that is no failure.
    bool addToPalette(Colour colour);
    void removeFromPalette(Colour colour);

    // Each asks for a file with owner's dialog and says a failure in a
    // message box over owner.
    void exportPalette(HWND owner);
    void importPalette(HWND owner);

  private:
    void save();

    ColourStore store_;
    // Where an unreadable store was kept aside (or left, where it could not
    // be moved); said for the whole session.
    std::wstring unreadable_;
    bool notSaved_ = false;
    // Each message goes to standard error once.
    std::string lastTold_;
};

} // namespace varnel::win32
