// The kept colours in the browser's storage: one text under one key, as the
// module writes it, read and merged before every write and whenever another
// tab of the page writes it. The lists' rules and the merge are the
// module's; here the text is only fetched and put back.
"use strict";

class KeptStore {
    // kept is the module's Kept; changed() is called whenever the lists
    // changed from outside (another tab).
    constructor(module, kept, changed) {
        this.module = module;
        this.kept = kept;
        this.changed = changed;
        // What the menu tells of the store, for the session: null, or the
        // text of kStoreUnreadable or kStoreNotSaved, filled in.
        this.problem = null;
        this.unreadableTold = false;
        // A store that could not be kept aside is never written over.
        this.frozen = false;
        this.merge(this.read(), true);
        addEventListener("storage", (event) => {
            if (event.storageArea !== this.storage() || (event.key !== null && event.key !== KeptStore.key))
                return;
            if (event.key === null || event.newValue === null)
                this.restore();
            else
                this.merge(event.newValue, false, true);
            this.changed();
        });
    }

    // localStorage itself may throw (storage turned off for the site).
    storage() {
        try {
            return window.localStorage;
        } catch {
            return null;
        }
    }

    // The stored text, null where there is none, undefined where the
    // storage cannot be read at all. Only as much as a store may hold goes
    // to the module: past that it is refused for its length alone.
    read() {
        try {
            const text = this.storage().getItem(KeptStore.key);
            return text !== null && text.length > this.module.largestStore
                ? text.slice(0, this.module.largestStore + 1) : text;
        } catch {
            return undefined;
        }
    }

    write(text) {
        if (this.frozen)
            return false;
        try {
            this.storage().setItem(KeptStore.key, text);
            return true;
        } catch {
            return false;
        }
    }

    notSaved() {
        if (!this.problem)
            this.problem = texts.tr(design.kept_menu.store_not_saved).replace("%1", "localStorage");
    }

    // An unreadable store stays, under a key of its own that no earlier one
    // holds, before anything is written over it; false where it could not.
    keepAside() {
        try {
            const storage = this.storage();
            const whole = storage.getItem(KeptStore.key);
            let aside = `${KeptStore.key}-unreadable`;
            for (let n = 2; storage.getItem(aside) !== null; ++n)
                aside = `${KeptStore.key}-unreadable-${n}`;
            storage.setItem(aside, whole);
            if (!this.unreadableTold) {
                this.unreadableTold = true;
                this.problem = texts.tr(design.kept_menu.store_unreadable).replace("%1", `localStorage "${aside}"`);
                console.error(this.problem);
            }
            return true;
        } catch {
            return false;
        }
    }

    // Merges a version of the store (as this page reads it, or as another
    // tab wrote it) with this page's changes and writes the result where it
    // differs from that version.
    merge(stored, reading, fromOtherTab = false) {
        if (stored === undefined) {
            this.notSaved();
            return;
        }
        const result = this.kept.merge(stored, performance.now());
        if (result.problem && stored !== null && !this.keepAside()) {
            // Kept for the session only: the unreadable store stays as it is.
            this.frozen = true;
            this.notSaved();
        }
        if (!result.changed && !result.problem) {
            // Another tab's version that holds all this page wrote.
            if (fromOtherTab)
                this.kept.answered();
            this.kept.taken();
        } else if (this.write(result.text)) {
            this.kept.written(performance.now());
        } else if (reading || this.frozen) {
            // What could be read is shown, though not saved.
            this.kept.taken();
        } else {
            this.notSaved();
        }
    }

    // After a change made in this page.
    save() {
        this.merge(this.read(), false);
    }

    // Another tab removed the store: what this page keeps is written back.
    restore() {
        if (!this.write(this.kept.storeText()))
            this.notSaved();
    }
}

KeptStore.key = "varnel-colours";
