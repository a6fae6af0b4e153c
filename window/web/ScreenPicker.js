// Picking a pixel anywhere on the screen, where the browser lets a page do
// it (the EyeDropper API); elsewhere there is none, and the label's menu
// leaves the entry out.
"use strict";

class ScreenPicker {
    static forThisBrowser() {
        return typeof window.EyeDropper === "function" ? new ScreenPicker() : null;
    }

    // The picked colour as the browser writes it (#rrggbb), or null when the
    // user cancelled.
    async pick() {
        try {
            const result = await new window.EyeDropper().open();
            return result.sRGBHex;
        } catch {
            return null;
        }
    }
}
