// What a screen reader is told of the controls, in the user's language: the
// boxes' names and description, and the label's description. The label
// has no name of its own: its text, the code, is what is read, and it is a
// polite live region, so each new code is announced once the user pauses.
"use strict";

const accessible = {
    describe(form) {
        // Screen readers speak the page's texts in the language they are in.
        document.documentElement.lang = texts.language;
        form.boxes.forEach((box, i) => box.element.setAttribute("aria-label", texts.tr(design.box_accessible_names[i])));
        for (const element of form.element.querySelectorAll("[data-description]"))
            element.textContent = texts.tr(element.dataset.description);
    },
};
