// What the boxes are given between the page's first paint and the module
// being up: the boxes take keys as soon as they show, and each key waits,
// in order, until the window can handle it the way it handles every later
// key. Until then a key does nothing to the box (its default is held back);
// once the window is up each is given to the box's own handling and the
// browser's editing does what the key would have done, so a key typed
// early meets the same rules, in the same order, as one typed later.
"use strict";

class EarlyInput {
    constructor(elements) {
        this.elements = elements;
        // [{element, kind, ...}] in the order they came.
        this.held = [];
        // Every box's text and selection, and the focus, as the first held
        // input found them: what the window starts from when it takes them.
        this.before = null;
        // The focus a Tab moves, which the browser moves at once.
        this.tab = null;
        this.menuKey = false;
        this.listeners = [];
        const listen = (target, type, handler) => {
            target.addEventListener(type, handler, true);
            this.listeners.push([target, type, handler]);
        };
        for (const element of elements) {
            listen(element, "keydown", (event) => this.keyDown(element, event));
            listen(element, "keyup", () => (this.menuKey = false));
            listen(element, "beforeinput", (event) => this.beforeInput(element, event));
            listen(element, "paste", (event) => {
                event.preventDefault();
                this.hold(element, { kind: "paste", text: event.clipboardData?.getData("text/plain") ?? "" });
            });
            listen(element, "drop", (event) => {
                const text = event.dataTransfer?.getData("text/plain");
                event.preventDefault();
                if (text)
                    this.hold(element, { kind: "drop", x: event.clientX, text });
            });
            listen(element, "compositionstart", () => this.hold(element, { kind: "composing" }));
            listen(element, "compositionend", (event) => {
                this.hold(element, { kind: "composed", text: event.data ?? "" });
                // Where the browser's composition left it, not a selection made.
                this.shown.set(element, EarlyInput.selectionOf(element));
            });
            // As the box does: the menu key opens no menu there.
            listen(element, "contextmenu", (event) => {
                if (this.menuKey)
                    event.preventDefault();
            });
        }
        listen(document, "focusin", (event) => {
            if (this.tab) {
                this.tab.to = event.target;
                this.tab = null;
            }
        });
    }

    static selectionOf(element) {
        return { start: element.selectionStart, end: element.selectionEnd, direction: element.selectionDirection };
    }

    hold(element, input) {
        if (!this.before) {
            this.before = {
                focus: document.activeElement,
                boxes: this.elements.map((box) => ({ text: box.value, ...EarlyInput.selectionOf(box) })),
            };
            this.shown = new Map(this.elements.map((box) => [box, EarlyInput.selectionOf(box)]));
        }
        // Held keys leave the selection as it is: one that moved since was
        // made otherwise (a Tab's landing, the mouse, a script), and goes
        // first, as the whole text or the part of it that was shown.
        const shown = this.shown.get(element);
        const now = EarlyInput.selectionOf(element);
        if (now.start !== shown.start || now.end !== shown.end || now.direction !== shown.direction) {
            this.held.push({ element, kind: "select", all: now.start === 0 && now.end === element.value.length, ...now });
            this.shown.set(element, now);
        }
        input.element = element;
        this.held.push(input);
        return input;
    }

    keyDown(element, event) {
        const { key, code, shiftKey, ctrlKey, altKey, metaKey, isComposing } = event;
        const input = this.hold(element, { kind: "key", key, code, shiftKey, ctrlKey, altKey, metaKey, isComposing });
        this.menuKey = code === "ContextMenu" || (code === "F10" && shiftKey);
        // An input method's key acts in the browser's composition; Tab moves
        // the focus where only the browser knows (out of the page, too), and
        // the window replays where it went; the clipboard's keys go to the
        // browser, which alone may use the clipboard for them, and what
        // they do to the box (a paste's text, a cut's deletion) is held.
        const plain = !ctrlKey && !altKey && !metaKey;
        if (isComposing)
            return;
        if (key === "Tab" && plain) {
            this.tab = input;
            input.to = null;
            return;
        }
        if (!EarlyInput.clipboardKey(input))
            event.preventDefault();
    }

    // Paste, copy and cut, as the browser's text field takes them (with
    // Command on a Mac).
    static clipboardKey({ key, code, shiftKey, ctrlKey, altKey, metaKey }) {
        if (metaKey && !ctrlKey && !altKey)
            return code === "KeyC" || code === "KeyX" || code === "KeyV";
        if (altKey || metaKey)
            return false;
        if (ctrlKey && !shiftKey)
            return code === "KeyC" || code === "KeyX" || code === "KeyV" || key === "Insert";
        if (ctrlKey)
            return code === "KeyV";
        return shiftKey && (key === "Insert" || key === "Delete");
    }

    // Text the browser's text input puts in without a key of its own (an
    // assistive tool, an input method's commit), and any other edit it
    // would make, held back with the keys.
    beforeInput(element, event) {
        if (!event.cancelable)
            return;
        event.preventDefault();
        const text = event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
        this.hold(element, { kind: "edit", inputType: event.inputType, text });
    }

    // Nothing more is held: the window is being made, and takes what comes
    // from now on itself.
    stop() {
        for (const [target, type, handler] of this.listeners)
            target.removeEventListener(type, handler, true);
        this.listeners = [];
    }

    // The window is up: every held input goes to its boxes (ChannelBox), in
    // order, as it would have then.
    handTo(boxes) {
        this.stop();
        if (!this.before)
            return;
        const boxOf = (element) => boxes.find((box) => box.element === element);
        // An input method's composition changed its box's text meanwhile:
        // the window starts from the texts as the first held input found them.
        this.elements.forEach((element, i) => {
            const was = this.before.boxes[i];
            if (element.value !== was.text)
                element.value = was.text;
            element.setSelectionRange(was.start, was.end, was.direction);
        });
        EarlyInput.focus(this.before.focus);
        for (const input of this.held) {
            const box = boxOf(input.element);
            if (document.activeElement !== input.element)
                EarlyInput.focus(input.element);
            this.replay(box, input);
        }
        this.held = [];
    }

    static focus(element) {
        if (element && element !== document.body)
            element.focus({ preventScroll: true });
        else
            document.activeElement?.blur();
    }

    replay(box, input) {
        switch (input.kind) {
        case "key":
            box.keyDown(input);
            box.menuKeyDown = false;
            if (input.key === "Tab" && !input.ctrlKey && !input.altKey && !input.metaKey) {
                // Where the browser moved the focus; landing in a box by Tab
                // selects its whole text.
                EarlyInput.focus(input.to);
                if (this.elements.includes(input.to))
                    input.to.select();
            } else if (!input.isComposing) {
                EarlyInput.keyAction(box, input);
            }
            break;
        case "paste":
            box.insertIncoming(input.text);
            break;
        case "drop": {
            const at = box.offsetAt(input.x);
            box.element.setSelectionRange(at, at);
            box.insertIncoming(input.text);
            break;
        }
        case "select":
            if (input.all)
                box.element.select();
            else
                box.element.setSelectionRange(input.start, input.end, input.direction);
            break;
        case "composing":
            box.composing = box.textAndSelection();
            break;
        case "composed": {
            // The browser puts the commit in first; the box then holds it to
            // the rule for incoming text.
            const { start, end } = box.textAndSelection();
            box.element.setRangeText(input.text, start, end, "end");
            box.compositionEnd({ data: input.text });
            break;
        }
        case "edit":
            EarlyInput.edit(box, input.inputType, input.text);
            break;
        }
    }

    // What the browser's single-line text field does with a key, done now
    // by its own editing: moving and selecting, deleting, undoing, typing.
    static keyAction(box, { key, code, shiftKey, ctrlKey, altKey, metaKey }) {
        const element = box.element;
        if (altKey || metaKey || EarlyInput.clipboardKey({ key, code, shiftKey, ctrlKey, altKey, metaKey }))
            return;
        const selection = document.getSelection();
        const alter = shiftKey ? "extend" : "move";
        const lineStart = key === "ArrowUp" || key === "Home";
        const lineEnd = key === "ArrowDown" || key === "End";
        if (key === "ArrowLeft" || key === "ArrowRight") {
            selection.modify(alter, key === "ArrowLeft" ? "backward" : "forward", ctrlKey ? "word" : "character");
        } else if (lineStart || lineEnd) {
            selection.modify(alter, lineStart ? "backward" : "forward", "lineboundary");
        } else if (key === "Backspace") {
            // Ctrl deletes a word, Ctrl+Shift back to the line's start.
            if (ctrlKey && element.selectionStart === element.selectionEnd)
                selection.modify("extend", "backward", shiftKey ? "lineboundary" : "word");
            EarlyInput.edit(box, "deleteContentBackward", "");
        } else if (key === "Delete") {
            // Ctrl deletes a word, and Ctrl+Shift nothing.
            if (!shiftKey) {
                if (ctrlKey && element.selectionStart === element.selectionEnd)
                    selection.modify("extend", "forward", "word");
                EarlyInput.edit(box, "deleteContentForward", "");
            }
        } else if (ctrlKey) {
            if (code === "KeyA" && !shiftKey)
                element.select();
            else if (code === "KeyZ")
                EarlyInput.edit(box, shiftKey ? "historyRedo" : "historyUndo", "");
            else if (code === "KeyY" && !shiftKey)
                EarlyInput.edit(box, "historyRedo", "");
        } else if ([...key].length === 1) {
            EarlyInput.edit(box, "insertText", key);
        }
    }

    // An edit of the browser's text input, made by its own editing, which
    // the box meets as it meets the browser's: text to put in by the rule
    // for incoming text, the rest as the browser does it.
    static edit(box, inputType, text) {
        // A cut has put the selection on the clipboard already; what is
        // selected now goes.
        const commands = { deleteContentBackward: "delete", deleteContentForward: "forwardDelete",
                           deleteByCut: "delete", historyUndo: "undo", historyRedo: "redo" };
        if (inputType === "deleteByCut" && box.element.selectionStart === box.element.selectionEnd)
            return;
        if (["insertText", "insertReplacementText", "insertFromYank"].includes(inputType))
            box.type(text);
        else if (commands[inputType])
            document.execCommand(commands[inputType]);
    }
}

