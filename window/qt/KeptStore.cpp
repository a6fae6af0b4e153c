#include "KeptStore.h"

#include <cstdio>
#include <utility>

namespace varnel::qt {

KeptStore::KeptStore(std::string folder) : store_(std::move(folder)) {}

const KeptColours& KeptStore::kept()
{
    if (!loaded_)
        load();
    return store_.kept;
}

const KeptColours& KeptStore::latest()
{
    // Unsaved changes are in memory only: a read would drop them.
    if (!loaded_ || store_.kept.Unsaved == KeptChanges{})
        load();
    return store_.kept;
}

void KeptStore::load()
{
    loaded_ = true;
    const StoreOutcome loaded = store_.load();
    // A store that could not even be moved aside is not written over:
    // every save until it is moved says so, and this is the once.
    if (!loaded.saved) {
        notSaved_ = true;
        if (toldNotSaved_)
            return;
        toldNotSaved_ = true;
    }
    take(loaded);
}

void KeptStore::keepRecent(Colour colour)
{
    kept();
    KeepRecent(store_.kept, colour);
    save();
}

void KeptStore::clearRecent()
{
    kept();
    ClearRecent(store_.kept);
    save();
}

PaletteAdding KeptStore::addToPalette(Colour colour)
{
    kept();
    const PaletteAdding added = AddToPalette(store_.kept, colour);
    if (added == PaletteAdding::Added)
        save();
    return added;
}

void KeptStore::removeFromPalette(Colour colour)
{
    kept();
    if (RemoveFromPalette(store_.kept, colour))
        save();
}

bool KeptStore::addAllToPalette(const std::vector<Colour>& colours)
{
    kept();
    bool fitted = true;
    bool added = false;
    for (const Colour& colour : colours) {
        const PaletteAdding adding = AddToPalette(store_.kept, colour);
        added = added || adding == PaletteAdding::Added;
        if (adding == PaletteAdding::Full) {
            fitted = false;
            break;
        }
    }
    // One write for the whole file, not one a colour.
    if (added)
        save();
    return fitted;
}

void KeptStore::save()
{
    const StoreOutcome saved = store_.save();
    notSaved_ = !saved.saved;
    // A store that keeps failing is said once, not once a colour.
    if (notSaved_ && toldNotSaved_) {
        if (!saved.unreadable.empty())
            unreadable_ = saved.unreadable;
        return;
    }
    toldNotSaved_ = toldNotSaved_ || notSaved_;
    take(saved);
}

void KeptStore::take(const StoreOutcome& outcome)
{
    if (!outcome.unreadable.empty())
        unreadable_ = outcome.unreadable;
    if (!outcome.message.empty())
        std::fprintf(stderr, "%s\n", outcome.message.c_str());
}

} // namespace varnel::qt
