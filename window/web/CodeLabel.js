// The colour-code label, where colours go out and come in. The code can be
// selected with the mouse and copied, also in the forms CSS wants; a code
// pasted, dropped or picked from the screen becomes the mix. It takes the
// focus only by a click: Tab never lands on it.
"use strict";

class CodeLabel {
    // readColour(text) gives [r, g, b] or null; current() the [r, g, b] the
    // label shows the code of; formatColour(form, r, g, b) the colour in a
    // form the design's menu names; description() the label's description of
    // the current colour; pasteColourEnabled(holds) whether Paste Colour is
    // offered when the clipboard holds a colour (true, false or null: not
    // known); chosen([r, g, b]) makes a colour that came in the mix; picker
    // is a ScreenPicker, or null.
    constructor(element, { readColour, current, formatColour, description, pasteColourEnabled, chosen, picker }) {
        this.element = element;
        this.readColour = readColour;
        this.current = current;
        this.formatColour = formatColour;
        this.description = description;
        this.pasteColourEnabled = pasteColourEnabled;
        this.chosen = chosen;
        this.picker = picker;
        this.menu = null;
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
            if (fromMouse)
                this.openMenu(event.clientX, event.clientY);
            else
                this.openMenuBelow();
        });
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
        });
        // A page cannot read a dragged text before the drop, only its kind,
        // so any text may land; one that is no colour changes nothing.
        element.addEventListener("dragover", (event) => {
            if (event.dataTransfer?.types.includes("text/plain"))
                event.preventDefault();
        });
        element.addEventListener("drop", (event) => {
            event.preventDefault();
            this.takeColour(event.dataTransfer?.getData("text/plain"));
        });
    }

    text() {
        return this.element.textContent;
    }

    setText(code) {
        this.element.textContent = code;
    }

    // What a screen reader is told of the current colour, as the desktop
    // programs tell it: contrast with white and black, and its CSS name.
    describeColour() {
        const described = document.getElementById(this.element.getAttribute("aria-describedby"));
        const text = this.description();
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
        return navigator.clipboard.writeText(this.copiedText());
    }

    // The shown colour in one of the forms the module writes.
    copyAs(form) {
        return navigator.clipboard.writeText(this.formatColour(form, ...this.current()));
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

    takeColour(text) {
        const colour = text == null ? null : this.readColour(text);
        if (colour)
            this.chosen(colour);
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
        };
        const entries = [];
        for (const entry of design.label_menu) {
            const action = entry && (entry.form ? { run: () => this.copyAs(entry.form) } : actions[entry.name]);
            if (!entry) {
                entries.push(null);
            } else if (action && action.present !== false) {
                entries.push({
                    id: entry.name, text: entry.text, shortcut: action.shortcut,
                    needsColour: entry.needs_colour_on_clipboard,
                    run: () => (this.pending = Promise.resolve(action.run()).catch(() => {})),
                });
            }
        }
        this.menu = new LabelMenu(entries, x, y, () => {
            this.menu = null;
            this.element.focus();
        });
        // Where the page may not look at the clipboard without asking, an
        // entry that needs a colour there stays enabled, and asks when chosen.
        this.clipboardHoldsColour().then((holds) => this.menu?.settle(this.pasteColourEnabled(holds)));
        return this.menu;
    }
}

// A popup menu of the page's own, as the desktop's: arrows move, Enter or a
// click takes an entry, its underlined letter takes it at once, Escape or a
// click elsewhere closes it.
class LabelMenu {
    constructor(entries, x, y, closed) {
        this.closed = closed;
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
            const wording = texts.mnemonic(texts.tr(entry.text));
            const name = document.createElement("span");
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
            item.addEventListener("mousemove", () => this.highlight(item));
            this.items.push({ item, entry, letter: wording.letter });
            this.element.append(item);
        }
        this.element.addEventListener("keydown", (event) => this.keyDown(event));
        this.element.addEventListener("contextmenu", (event) => event.preventDefault());
        this.outside = (event) => {
            if (!this.element.contains(event.target))
                this.close();
        };
        document.addEventListener("mousedown", this.outside, true);
        document.body.append(this.element);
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
        item.focus();
    }

    take(item) {
        const found = this.items.find((candidate) => candidate.item === item);
        if (!found || item.getAttribute("aria-disabled") === "true")
            return;
        this.close();
        found.entry.run();
    }

    keyDown(event) {
        event.stopPropagation();
        const enabled = this.enabledItems();
        const at = enabled.findIndex(({ item }) => item === document.activeElement);
        if (event.key === "Escape") {
            this.close();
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
        document.removeEventListener("mousedown", this.outside, true);
        this.element.remove();
        this.closed();
    }
}
