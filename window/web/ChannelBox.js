// A channel's entry box: an <input> that behaves the way the channel rules
// rely on. Every quirk of the browser's text field the rules care about is
// handled here; what the rules do is the module's.
"use strict";

class ChannelBox {
    // incoming(text, start, end, addition) gives {start, end, text, asIs}:
    // what a text from outside over the selection start..end replaces, and
    // with what, and whether that is the text itself over the selection (the
    // channel logic's rule for every such text).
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
        // The box's text and selection when an input method began composing.
        this.composing = null;

        element.addEventListener("keydown", (event) => this.keyDown(event));
        element.addEventListener("keyup", () => (this.menuKeyDown = false));
        // Typing, deleting, cutting, undoing and the browser's own drag
        // within the box all end in an input event.
        element.addEventListener("input", (event) => {
            if (!event.isComposing)
                this.onChanged();
        });
        // An input method's text is in the box once the composition ends:
        // the rules see it whole, never a half-composed one, and it is held
        // to the rule for incoming text against the box as it was before.
        element.addEventListener("compositionstart", () => (this.composing = this.textAndSelection()));
        element.addEventListener("compositionend", (event) => this.compositionEnd(event));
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
        const { text: before, start, end } = this.textAndSelection();
        this.apply(before, this.incoming(before, start, end, text));
    }

    apply(before, edit) {
        if (before.slice(0, edit.start) + edit.text + before.slice(edit.end) === before)
            return; // as an empty paste over no selection: no change
        this.replace(edit);
        this.onChanged();
    }

    // The insertion point after the text put in, as typing leaves it.
    replace(edit) {
        this.element.setRangeText(edit.text, edit.start, edit.end, "end");
    }

    textAndSelection() {
        return { text: this.element.value, start: this.element.selectionStart, end: this.element.selectionEnd };
    }

    // The browser has put the input method's text in already; where the
    // rule wants something else, the box gets that over its text as it was.
    compositionEnd(event) {
        const before = this.composing;
        this.composing = null;
        // Without its start, what the box held before is not known: the
        // text stays as the browser left it, for the rules to edit.
        const edit = before && this.incoming(before.text, before.start, before.end, event.data ?? "");
        if (edit && !edit.asIs) {
            this.element.value = before.text;
            this.replace(edit);
        }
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

    // Typed text, a spelling fix, a yank: the browser inserts it itself
    // (keeping its undo) only where the rule says it goes in as it is. Its
    // field would join a text's lines, where the rule keeps the first.
    beforeInput(event) {
        const kinds = ["insertText", "insertReplacementText", "insertFromYank"];
        if (!event.cancelable || !kinds.includes(event.inputType))
            return;
        const text = event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
        const { text: before, start, end } = this.textAndSelection();
        const edit = this.incoming(before, start, end, text);
        if (edit.asIs)
            return;
        event.preventDefault();
        this.apply(before, edit);
    }

    // The same text typed now, by the browser's own editing where it goes
    // in as it is: a key that came before the window was up.
    type(text) {
        const { text: before, start, end } = this.textAndSelection();
        const edit = this.incoming(before, start, end, text);
        if (edit.asIs)
            document.execCommand("insertText", false, text);
        else
            this.apply(before, edit);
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

