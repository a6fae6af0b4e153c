// A channel's entry box: an <input> that behaves the way the channel rules
// rely on. Every quirk of the browser's text field the rules care about is
// handled here; what the rules do is the module's.
"use strict";

class ChannelBox {
    // incoming(text, start, end, addition) gives {start, end, text}: what a
    // text from outside over the selection start..end replaces, and with
    // what (the channel logic's rule for every such text).
    constructor(element, incoming) {
        this.element = element;
        this.incoming = incoming;
        // A key went down; the box has not acted on it yet. Plain Tab and
        // Shift+Tab move the focus instead and are not reported.
        this.onKeyDown = () => {};
        // Every change of the text, whatever made it, but assign().
        this.onChanged = () => {};
        this.menuKeyDown = false;
        this.dragging = false;

        element.addEventListener("keydown", (event) => this.keyDown(event));
        element.addEventListener("keyup", () => (this.menuKeyDown = false));
        // Typing, deleting, cutting, undoing and the browser's own drag
        // within the box all end in an input event.
        element.addEventListener("input", (event) => {
            if (!event.isComposing)
                this.onChanged();
        });
        // An input method's text is in the box once the composition ends:
        // the rules see it whole, never a half-composed one.
        element.addEventListener("compositionend", () => this.onChanged());
        element.addEventListener("beforeinput", (event) => this.beforeInput(event));
        element.addEventListener("paste", (event) => {
            event.preventDefault();
            this.insertIncoming(event.clipboardData?.getData("text/plain") ?? "");
        });
        element.addEventListener("dragstart", () => (this.dragging = true));
        element.addEventListener("dragend", () => (this.dragging = false));
        element.addEventListener("drop", (event) => this.drop(event));
        element.addEventListener("contextmenu", (event) => {
            // The menu key resets the box, as any key; it opens no menu
            // there. The mouse still opens the browser's own.
            if (this.menuKeyDown)
                event.preventDefault();
        });
    }

    text() {
        return this.element.value;
    }

    // Replaces the whole text without reporting it as a change, and leaves
    // the insertion point at the start with nothing selected: a key that
    // follows a reset acts at the start, as in a native edit control.
    assign(text) {
        this.element.value = text;
        this.element.setSelectionRange(0, 0);
    }

    // Puts text from outside (a paste, a drop, an input method's or an
    // assistive tool's text) in place of the selection, as typing it would,
    // but only its first line, and a text too long to keep as its short
    // form: the box never holds more than a value needs.
    insertIncoming(text) {
        const before = this.element.value;
        const edit = this.incoming(before, this.element.selectionStart, this.element.selectionEnd, text);
        if (before.slice(0, edit.start) + edit.text + before.slice(edit.end) === before)
            return; // as an empty paste over no selection: no change
        // The insertion point after the text put in, as typing leaves it.
        this.element.setRangeText(edit.text, edit.start, edit.end, "end");
        this.onChanged();
    }

    keyDown(event) {
        if (event.key === "Tab" && !event.ctrlKey && !event.altKey && !event.metaKey)
            return;
        if (event.isComposing)
            return; // the input method's key; its text comes as incoming text
        this.menuKeyDown = event.code === "ContextMenu" || (event.code === "F10" && event.shiftKey);
        this.onKeyDown(keyCodes.virtualKeyCode(event));
    }

    // The browser's field keeps one line: it would drop the line breaks of
    // a text and join its lines. Such texts, and long ones, go in as any
    // text from outside.
    needsCare(text) {
        const longest = ChannelBox.longestKeptText;
        return /[\r\n]/.test(text) || text.length > longest || this.element.value.length > longest;
    }

    beforeInput(event) {
        const kinds = ["insertText", "insertReplacementText", "insertFromYank"];
        if (!event.cancelable || !kinds.includes(event.inputType))
            return;
        const text = event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
        if (!this.needsCare(text))
            return;
        event.preventDefault();
        this.insertIncoming(text);
    }

    drop(event) {
        // A move within the box is the browser's own; text from elsewhere
        // lands where it was dropped.
        if (this.dragging || !event.dataTransfer?.types.includes("text/plain"))
            return;
        event.preventDefault();
        const at = this.offsetAt(event.clientX);
        this.element.focus();
        this.element.setSelectionRange(at, at);
        this.insertIncoming(event.dataTransfer.getData("text/plain"));
    }

    // The character boundary nearest to a point across the box: the text
    // is right-aligned, so it is measured from the right edge.
    offsetAt(clientX) {
        const style = getComputedStyle(this.element);
        const context = (ChannelBox.measure ??= document.createElement("canvas").getContext("2d"));
        context.font = style.font;
        const rect = this.element.getBoundingClientRect();
        const right = rect.right - parseFloat(style.borderRightWidth) - parseFloat(style.paddingRight);
        const text = this.element.value;
        const width = context.measureText(text).width;
        let best = 0;
        let distance = Infinity;
        for (let k = 0; k <= text.length; ++k) {
            const x = right - width + context.measureText(text.slice(0, k)).width;
            if (Math.abs(x - clientX) < distance) {
                distance = Math.abs(x - clientX);
                best = k;
            }
        }
        return best;
    }
}

// Set from the module once it is up: the longest text a box keeps as it is.
ChannelBox.longestKeptText = 1000;
