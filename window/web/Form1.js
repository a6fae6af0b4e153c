// The one window: the colour-code label over the three channel boxes, on a
// background that shows the mixed colour. It is the display the channel
// rules act through; the rules and the state are the module's.
"use strict";

class Form1 {
    constructor(document, module) {
        this.element = document.getElementById(design.window);
        // The channel logic, for whoever needs its colour texts.
        this.module = module;

        // The kept colours, as the browser's storage holds them; another
        // tab's changes show in the next menu opened.
        this.kept = new module.Kept();
        this.store = new KeptStore(module, this.kept, () => {});
        // A colour that comes in through the label is typed into the boxes,
        // as the user would: the rules alone set the mix.
        this.label = new CodeLabel(document.getElementById(design.label), {
            readColour: (text) => module.readColour(Form1.colourTextPart(module, text)),
            current: () => this.rules.colour(),
            formatColour: (form, r, g, b) => module.formatColour(form, r, g, b),
            description: (reference) => (reference
                ? module.referenceDescription(...this.rules.colour(), texts.tr(design.label_description),
                    texts.tr(design.named_label_description), reference, texts.tr(design.reference_description),
                    design.contrast_verdicts.map((verdict) => texts.tr(verdict)))
                : module.labelDescription(...this.rules.colour(), texts.tr(design.label_description),
                    texts.tr(design.named_label_description))),
            pasteColourEnabled: (holds) => module.pasteColourEnabled(holds),
            chosen: ([r, g, b]) => this.rules.setMixColour(r, g, b),
            picker: ScreenPicker.forThisBrowser(),
            kept: this.kept,
            store: this.store,
            entryText: ([r, g, b]) => module.keptEntryText(r, g, b),
            largestFile: module.largestPaletteFile,
        });
        this.boxes = design.boxes.map((name) => new ChannelBox(document.getElementById(name),
            (text, start, end, addition) => Form1.incomingEdit(module, text, start, end, addition)));
        this.rules = new module.Rules(this);
        this.boxes.forEach((box, channel) => {
            box.onKeyDown = (code) => this.rules.filterKey(channel, code);
            box.onChanged = () => {
                this.rules.editChannel(channel);
                Form1.markFirstEdit();
            };
        });
        accessible.describe(this);
        this.label.describeColour();
        this.StartUp();
    }

    // A text from outside goes to the module a piece at a time: a paste may
    // be hundreds of megabytes, more than the module's memory takes in one
    // copy, and the rule needs none past the first line break.
    static incomingEdit(module, text, start, end, addition) {
        if (addition.length <= Form1.pieceLength)
            return module.incomingEdit(text, start, end, addition);
        const pieces = new module.IncomingText(text, start, end);
        try {
            for (let at = 0; at < addition.length; at += Form1.pieceLength) {
                if (!pieces.append(addition.slice(at, at + Form1.pieceLength)))
                    break;
            }
            return pieces.finish();
        } finally {
            pieces.delete();
        }
    }

    // Of a text that may be a colour, what the module needs to read it: a
    // text past the longest a colour may be is refused for its length alone,
    // and one character past that bound is as long as the module needs.
    static colourTextPart(module, text) {
        return text.length > module.longestColourText ? text.slice(0, module.longestColourText + 1) : text;
    }

    // The controls already show the all-zero state, and the module's state
    // starts reset; the boxes have taken keys since they showed.
    StartUp() {
        if (!this.element.contains(document.activeElement))
            this.boxes[0].element.focus();
    }

    // When the rules first handled an edit of a box, as the page's own
    // timeline shows it: how soon after the first paint a key takes effect.
    static markFirstEdit() {
        if (Form1.firstEditMarked)
            return;
        Form1.firstEditMarked = true;
        performance.mark("varnel-first-edit");
    }

    boxText(channel) {
        return this.boxes[channel].text();
    }

    assignBoxText(channel, text) {
        this.boxes[channel].assign(text);
    }

    setBoxColour(channel, [r, g, b]) {
        this.boxes[channel].element.style.backgroundColor = `rgb(${r}, ${g}, ${b})`;
    }

    setWindowColour([r, g, b]) {
        this.element.style.backgroundColor = `rgb(${r}, ${g}, ${b})`;
    }

    setLabelCaption(caption) {
        this.label.setText(caption);
        this.label.describeColour();
    }

    // The browser paints what changed once the event that changed it has
    // returned, all of it in one frame: nothing to ask for.
    refreshBox() {}
    refreshLabel() {}
    refreshWindow() {}
}

// Characters handed to the module at once: a few megabytes of its memory.
Form1.pieceLength = 1 << 20;
Form1.firstEditMarked = false;
