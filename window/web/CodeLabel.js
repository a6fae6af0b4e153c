// The colour-code label, where colours go out and come in. The code can be
// selected with the mouse and copied, also in the forms CSS wants; a code
// pasted, dropped or picked from the screen becomes the mix. Every colour
// that goes out or comes in is kept among the recent colours; the palette
// is kept from here too, and goes out and comes in as palette files. It
// takes the focus only by a click: Tab never lands on it.
"use strict";

class CodeLabel {
    // readColour(text) gives [r, g, b] or null; current() the [r, g, b] the
    // label shows the code of; formatColour(form, r, g, b) the colour in a
    // form the design's menu names; description(reference) the label's
    // description of the current colour, going on with its contrast with
    // the reference [r, g, b] unless that is null; pasteColourEnabled(holds)
    // whether Paste Colour is offered when the clipboard holds a colour
    // (true, false or null: not known); chosen([r, g, b]) makes a colour that came in the mix; picker
    // is a ScreenPicker, or null; kept the module's kept colours, store the
    // KeptStore that saves them, entryText([r, g, b]) a kept colour's entry,
    // largestFile the most bytes of a palette file the module reads.
    constructor(element, { readColour, current, formatColour, description, pasteColourEnabled, chosen, picker,
                           kept, store, entryText, largestFile }) {
        this.element = element;
        this.readColour = readColour;
        this.current = current;
        this.formatColour = formatColour;
        this.description = description;
        this.pasteColourEnabled = pasteColourEnabled;
        this.chosen = chosen;
        this.picker = picker;
        this.kept = kept;
        this.store = store;
        this.entryText = entryText;
        this.largestFile = largestFile;
        this.menu = null;
        // Set as Reference's colour, for the session.
        this.reference = null;
        // Where an import's, or a full palette's, one message is shown and
        // read out.
        this.message = document.createElement("div");
        this.message.id = "varnel-message";
        this.message.setAttribute("role", "alert");
        element.parentElement.after(this.message);
        this.fileInput = document.createElement("input");
        this.fileInput.type = "file";
        this.fileInput.id = "import-palette-file";
        this.fileInput.hidden = true;
        this.fileInput.accept = design.kept_menu.file_kinds.map((kind) => kind.extension).join(",");
        this.fileInput.setAttribute("aria-label", texts.tr(design.kept_menu.import_title));
        this.fileInput.addEventListener("change", () => {
            const file = this.fileInput.files[0];
            this.fileInput.value = "";
            if (file)
                this.pending = this.importFile(file);
        });
        this.message.after(this.fileInput);
        // What the last menu entry chose is still doing (the clipboard and
        // the picker answer later): whoever waits on it, waits here.
        this.pending = Promise.resolve();

        element.addEventListener("contextmenu", (event) => {
            event.preventDefault();
            // The menu key and Shift+F10 also come as a context-menu event,
            // after the key itself has opened the menu.
            if (this.menu)
                return;
            const fromMouse = event.button === 2 || event.buttons !== 0 || event.pointerType === "mouse";
            // The browser's own long press, where it has one: at the finger.
            if (fromMouse || event.pointerType === "touch")
                this.openMenu(event.clientX, event.clientY);
            else
                this.openMenuBelow();
        });
        // A touch screen has no right button: a finger held still on the
        // label opens the menu where it is, also in browsers that raise no
        // context-menu event for it. The tap the browser may still make of
        // the release would close the menu again.
        element.addEventListener("touchstart", (event) => {
            this.endPress();
            if (event.touches.length !== 1 || this.menu)
                return;
            const { identifier, clientX, clientY } = event.touches[0];
            const press = { identifier, x: clientX, y: clientY, opened: false };
            press.timer = setTimeout(() => {
                press.opened = true;
                if (!this.menu)
                    this.openMenu(press.x, press.y);
            }, CodeLabel.longPressMs);
            this.press = press;
        }, { passive: true });
        element.addEventListener("touchmove", (event) => {
            const touch = [...event.changedTouches].find((t) => t.identifier === this.press?.identifier);
            if (touch && Math.hypot(touch.clientX - this.press.x, touch.clientY - this.press.y) > CodeLabel.longPressSlop)
                this.endPress();
        }, { passive: true });
        element.addEventListener("touchend", (event) => {
            if (this.press?.opened)
                event.preventDefault();
            this.endPress();
        });
        element.addEventListener("touchcancel", () => this.endPress());
        element.addEventListener("keydown", (event) => this.keyDown(event));
        // Ctrl+V on the focused label: the browser hands the page the
        // clipboard's text without asking, as part of the key.
        element.addEventListener("paste", (event) => {
            event.preventDefault();
            this.takeColour(event.clipboardData?.getData("text/plain"));
        });
        element.addEventListener("copy", (event) => {
            event.preventDefault();
            event.clipboardData.setData("text/plain", this.copiedText());
            this.keep(this.current());
        });
        // A page cannot read a dragged text before the drop, only its kind,
        // so any text may land; one that is no colour changes nothing.
        // A file dropped is a palette file to import.
        element.addEventListener("dragover", (event) => {
            const types = event.dataTransfer?.types ?? [];
            if (types.includes("text/plain") || types.includes("Files"))
                event.preventDefault();
        });
        element.addEventListener("drop", (event) => {
            event.preventDefault();
            const file = event.dataTransfer?.files?.[0];
            if (file)
                this.pending = this.importFile(file);
            else
                this.takeColour(event.dataTransfer?.getData("text/plain"));
        });
    }

    // A press that moved or ended opens nothing.
    endPress() {
        if (this.press)
            clearTimeout(this.press.timer);
        this.press = null;
    }

    text() {
        return this.element.textContent;
    }

    setText(code) {
        this.element.textContent = code;
    }

    // What a screen reader is told of the current colour, as the desktop
    // programs tell it: contrast with white and black, its CSS name, and
    // the contrast with the reference where one is kept.
    describeColour() {
        const described = document.getElementById(this.element.getAttribute("aria-describedby"));
        const text = this.description(this.reference);
        if (described && described.textContent !== text)
            described.textContent = text;
    }

    // The selected part, or the whole code when nothing of it is selected:
    // someone who clicked the label and asked for a copy wants the code.
    copiedText() {
        const selection = document.getSelection();
        const selected = selection && !selection.isCollapsed && this.element.contains(selection.anchorNode)
            ? selection.toString() : "";
        return selected || this.text();
    }

    copy() {
        const colour = this.current();
        return navigator.clipboard.writeText(this.copiedText()).then(() => this.keep(colour));
    }

    // The shown colour in one of the forms the module writes.
    copyAs(form) {
        const colour = this.current();
        return navigator.clipboard.writeText(this.formatColour(form, ...colour)).then(() => this.keep(colour));
    }

    // The clipboard's text, when it reads as a colour; else nothing happens.
    async pasteColour() {
        try {
            this.takeColour(await navigator.clipboard.readText());
        } catch {
            // The user refused the page the clipboard: nothing came in.
        }
    }

    async pickFromScreen() {
        if (this.picker)
            this.takeColour(await this.picker.pick());
    }

    selectAll() {
        document.getSelection().selectAllChildren(this.element);
    }

    setReference(colour) {
        this.reference = colour;
        this.describeColour();
    }

    takeColour(text) {
        const colour = text == null ? null : this.readColour(text);
        if (colour)
            this.takeKept(colour);
    }

    // A colour that came in, or was chosen from the kept ones: the mix, as
    // Paste Colour makes it, and the newest recent colour.
    takeKept(colour) {
        this.chosen(colour);
        this.keep(colour);
    }

    keep(colour) {
        this.kept.keepRecent(...colour);
        this.store.save();
    }

    say(text) {
        this.message.textContent = text;
    }

    addToPalette() {
        if (this.kept.addToPalette(...this.current()) === "full")
            this.say(texts.tr(design.kept_menu.palette_full));
        else
            this.store.save();
    }

    removeFromPalette() {
        if (this.kept.removeFromPalette(...this.current()))
            this.store.save();
    }

    clearRecent() {
        this.kept.clearRecent();
        this.store.save();
    }

    // The palette as a download, named after the palette with the kind's
    // extension.
    exportPalette(extension) {
        const name = design.kept_menu.palette_name;
        const bytes = this.kept.exportPalette(name + extension, name);
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
        link.download = name + extension;
        link.click();
        // The download has its own copy by the time this runs.
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }

    // A palette file's colours added to the palette; one that cannot be
    // read changes nothing and says why, with its name. Only as much as the
    // reader takes is read: past that the file is refused for its size.
    async importFile(file) {
        // Both filled in at once, and as they stand: a file's name may hold
        // "%2", or "$&", which replace() would read as its own.
        const tell = (why) => this.say(texts.tr(design.kept_menu.import_failed)
            .replace(/%([12])/g, (mark, n) => (n === "1" ? file.name : why)));
        let bytes;
        try {
            bytes = new Uint8Array(await file.slice(0, this.largestFile + 1).arrayBuffer());
        } catch (error) {
            tell(String(error?.message ?? error));
            return;
        }
        const result = this.kept.importPalette(file.name, bytes);
        if (result.unknownKind) {
            tell(texts.tr(design.kept_menu.import_unknown_kind));
        } else if (result.error) {
            tell(result.error);
        } else if (result.full) {
            this.say(texts.tr(design.kept_menu.palette_full));
        } else {
            this.say("");
            this.store.save();
        }
    }

    // Whether the clipboard holds a colour: true or false where the page may
    // read it without asking, null where only asking would tell.
    async clipboardHoldsColour() {
        try {
            const permission = await navigator.permissions.query({ name: "clipboard-read" });
            if (permission.state !== "granted")
                return null;
            return this.readColour(await navigator.clipboard.readText()) !== null;
        } catch {
            return null;
        }
    }

    keyDown(event) {
        const plain = !event.altKey && !event.metaKey;
        if (plain && event.ctrlKey && !event.shiftKey && event.code === "KeyC") {
            event.preventDefault();
            this.copy().catch(() => {});
        } else if (event.code === "ContextMenu" || (event.code === "F10" && event.shiftKey && plain && !event.ctrlKey)) {
            // Not every browser turns these into a context-menu event; the
            // menu opens under the label, where the focus is.
            event.preventDefault();
            if (!this.menu)
                this.openMenuBelow();
        }
    }

    openMenuBelow() {
        const rect = this.element.getBoundingClientRect();
        return this.openMenu(rect.left, rect.bottom);
    }

    // The menu a right click or the menu key opens, at a point of the page:
    // the design's entries, in its order, each with its action here.
    openMenu(x, y) {
        this.menu?.close();
        const actions = {
            "edit-copy": { shortcut: "Ctrl+C", run: () => this.copy() },
            "paste-colour": { shortcut: "Ctrl+V", run: () => this.pasteColour() },
            "pick-from-screen": { run: () => this.pickFromScreen(), present: Boolean(this.picker) },
            "select-all": { shortcut: "Ctrl+A", run: () => this.selectAll() },
            "set-reference": { run: () => this.setReference(this.current()) },
            "clear-reference": { run: () => this.setReference(null), disabled: !this.reference },
        };
        const entries = [];
        for (const entry of design.label_menu) {
            const action = entry && (entry.form ? { run: () => this.copyAs(entry.form) } : actions[entry.name]);
            if (!entry) {
                entries.push(null);
            } else if (action && action.present !== false) {
                entries.push({
                    id: entry.name, text: entry.text, shortcut: action.shortcut,
                    needsColour: entry.needs_colour_on_clipboard, disabled: action.disabled,
                    run: () => (this.pending = Promise.resolve(action.run()).catch(() => {})),
                });
            }
        }
        entries.push(null, ...this.keptEntries());
        this.say("");
        this.menu = new LabelMenu(entries, x, y, () => {
            this.menu = null;
            this.element.focus();
        });
        // Where the page may not look at the clipboard without asking, an
        // entry that needs a colour there stays enabled, and asks when chosen.
        this.clipboardHoldsColour().then((holds) => this.menu?.settle(this.pasteColourEnabled(holds)));
        return this.menu;
    }

    // The kept colours' part of the menu, as the design orders it.
    keptEntries() {
        const menu = design.kept_menu;
        const mix = this.current();
        const recent = this.kept.recent();
        const palette = this.kept.palette();
        const problem = this.store.problem;
        const run = (action) => () => (this.pending = Promise.resolve(action()).catch(() => {}));
        const colours = (list, prefix) => list.map((colour) => ({
            id: `${prefix}-${this.formatColour("code", ...colour)}`, literal: this.entryText(colour), swatch: colour,
            run: run(() => this.takeKept(colour)),
        }));
        const ending = (list, prefix, last) => [...colours(list, prefix),
            ...(problem ? [{ id: `${prefix}-problem`, literal: problem, disabled: true }] : []), null, last];
        const actions = {
            "recent-colours": {
                disabled: recent.length === 0 && !problem,
                submenu: () => ending(recent, "recent", {
                    id: menu.clear_recent.name, text: menu.clear_recent.text, run: run(() => this.clearRecent()) }),
            },
            "palette": {
                disabled: palette.length === 0 && !problem,
                submenu: () => ending(palette, "palette", {
                    id: menu.remove_from_palette.name, text: menu.remove_from_palette.text,
                    disabled: !this.kept.paletteHas(...mix), run: run(() => this.removeFromPalette()) }),
            },
            "add-to-palette": { run: run(() => this.addToPalette()) },
            "export-palette": {
                disabled: palette.length === 0, label: texts.tr(menu.export_title),
                submenu: () => menu.file_kinds.map((kind) => ({
                    id: `export-${kind.extension.slice(1)}`, literal: `${texts.tr(kind.text)} (${kind.extension})`,
                    run: run(() => this.exportPalette(kind.extension)) })),
            },
            "import-palette": { run: () => this.fileInput.click() },
        };
        return menu.entries.map((entry) => ({ id: entry.name, text: entry.text, ...actions[entry.name] }));
    }
}

// How long a finger rests on the label to open its menu, as touch screens'
// long press goes, and how far it may stray meanwhile, in CSS pixels.
CodeLabel.longPressMs = 500;
CodeLabel.longPressSlop = 10;

// A popup menu of the page's own, as the desktop's: arrows move, Enter or a
// click takes an entry, its underlined letter takes it at once, Escape or a
// click elsewhere closes it. An entry with a submenu opens it by the same
// means and by the right arrow; the left arrow or Escape closes it again.
class LabelMenu {
    // entries: {id, text (English, with its mnemonic) or literal (shown as
    // it is), shortcut, swatch [r, g, b], disabled, needsColour, run or
    // submenu() giving the submenu's entries}, null for a separator. parent
    // is the menu a submenu opens from.
    constructor(entries, x, y, closed, parent = null) {
        this.closed = closed;
        this.parent = parent;
        this.submenu = null;
        this.element = document.createElement("div");
        this.element.className = "menu";
        this.element.setAttribute("role", "menu");
        this.element.tabIndex = -1;
        this.items = [];
        for (const entry of entries) {
            if (!entry) {
                const line = document.createElement("div");
                line.setAttribute("role", "separator");
                this.element.append(line);
                continue;
            }
            const item = document.createElement("div");
            item.setAttribute("role", "menuitem");
            item.id = entry.id;
            item.tabIndex = -1;
            if (entry.disabled)
                item.setAttribute("aria-disabled", "true");
            if (entry.submenu) {
                item.setAttribute("aria-haspopup", "menu");
                item.setAttribute("aria-expanded", "false");
            }
            if (entry.swatch) {
                const swatch = document.createElement("span");
                swatch.className = "swatch";
                swatch.setAttribute("aria-hidden", "true");
                swatch.style.backgroundColor = `rgb(${entry.swatch.join(", ")})`;
                item.append(swatch);
            }
            const wording = entry.literal !== undefined ? { text: entry.literal, letter: "", at: -1 }
                : texts.mnemonic(texts.tr(entry.text));
            const name = document.createElement("span");
            name.className = "name";
            if (wording.at >= 0) {
                const letter = document.createElement("u");
                letter.textContent = wording.text[wording.at];
                name.append(wording.text.slice(0, wording.at), letter, wording.text.slice(wording.at + 1));
            } else {
                name.textContent = wording.text;
            }
            item.append(name);
            if (entry.shortcut) {
                const shortcut = document.createElement("span");
                shortcut.className = "shortcut";
                shortcut.textContent = entry.shortcut;
                item.append(shortcut);
            }
            item.addEventListener("click", () => this.take(item));
            item.addEventListener("mousemove", () => {
                if (document.activeElement !== item)
                    this.highlight(item);
            });
            this.items.push({ item, entry, letter: wording.letter });
            this.element.append(item);
        }
        this.element.addEventListener("keydown", (event) => this.keyDown(event));
        this.element.addEventListener("contextmenu", (event) => event.preventDefault());
        if (parent) {
            // Inside its parent's element: a click on it is no click
            // outside the menu, and its keys stop there.
            this.element.setAttribute("aria-label", entries.label ?? "");
            parent.element.append(this.element);
        } else {
            this.outside = (event) => {
                if (!this.element.contains(event.target))
                    this.close();
            };
            document.addEventListener("mousedown", this.outside, true);
            document.body.append(this.element);
        }
        // Inside the page, as near the point as the menu fits.
        const width = this.element.offsetWidth;
        const height = this.element.offsetHeight;
        this.element.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
        this.element.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
        this.element.focus();
    }

    // Whether the entries that need a colour on the clipboard are offered,
    // once the clipboard has answered. Until then the menu is not settled.
    settle(offered) {
        for (const { item, entry } of this.items) {
            if (entry.needsColour)
                item.setAttribute("aria-disabled", String(!offered));
        }
        this.element.dataset.settled = "true";
    }

    enabledItems() {
        return this.items.filter(({ item }) => item.getAttribute("aria-disabled") !== "true");
    }

    highlight(item) {
        for (const { item: other } of this.items)
            other.classList.toggle("highlighted", other === item);
        if (this.submenu && this.submenu.opener !== item)
            this.closeSubmenu();
        item.focus();
    }

    take(item) {
        const found = this.items.find((candidate) => candidate.item === item);
        if (!found || item.getAttribute("aria-disabled") === "true")
            return;
        if (found.entry.submenu) {
            this.openSubmenu(found);
            return;
        }
        this.root().close();
        found.entry.run();
    }

    root() {
        return this.parent ? this.parent.root() : this;
    }

    // Beside its entry, its first entry highlighted.
    openSubmenu({ item, entry }) {
        if (this.submenu?.opener === item) {
            this.submenu.highlightFirst();
            return;
        }
        this.closeSubmenu();
        const rect = item.getBoundingClientRect();
        const entries = entry.submenu();
        entries.label = entry.label ?? item.querySelector(".name").textContent;
        this.submenu = new LabelMenu(entries, rect.right, rect.top, () => {}, this);
        this.submenu.opener = item;
        this.submenu.settle(true);
        item.setAttribute("aria-expanded", "true");
        this.submenu.highlightFirst();
    }

    closeSubmenu() {
        if (!this.submenu)
            return;
        this.submenu.opener.setAttribute("aria-expanded", "false");
        this.submenu.closeSubmenu();
        this.submenu.element.remove();
        this.submenu = null;
    }

    highlightFirst() {
        const first = this.enabledItems()[0];
        if (first)
            this.highlight(first.item);
        else
            this.element.focus();
    }

    keyDown(event) {
        event.stopPropagation();
        const enabled = this.enabledItems();
        const at = enabled.findIndex(({ item }) => item === document.activeElement);
        if (event.key === "Escape" || (event.key === "ArrowLeft" && this.parent)) {
            if (this.parent) {
                const opener = this.opener;
                this.parent.closeSubmenu();
                this.parent.highlight(opener);
            } else {
                this.close();
            }
        } else if (event.key === "ArrowRight" && at >= 0 && enabled[at].entry.submenu) {
            this.openSubmenu(enabled[at]);
        } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
            const step = event.key === "ArrowDown" ? 1 : -1;
            const next = enabled[(at + step + enabled.length + (at < 0 && step < 0 ? 1 : 0)) % enabled.length];
            if (next)
                this.highlight(next.item);
        } else if ((event.key === "Enter" || event.key === " ") && at >= 0) {
            this.take(enabled[at].item);
        } else {
            const letter = event.key.length === 1 ? event.key.toLowerCase() : "";
            const found = letter && enabled.find((candidate) => candidate.letter === letter);
            if (found)
                this.take(found.item);
            else
                return;
        }
        event.preventDefault();
    }

    close() {
        if (!this.element.isConnected)
            return;
        this.closeSubmenu();
        document.removeEventListener("mousedown", this.outside, true);
        this.element.remove();
        this.closed();
    }
}
