"""The page as its tests drive it: opened fresh in a browser of its own,
keys sent as real key events (Input.dispatchKeyEvent) spelled the way the
table of behaviour spells them, texts read from the DOM and colours from
the page's pixels."""
import json
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402

SHIFT, CTRL, ALT = 8, 2, 1

# The keypad's keys with Num Lock off: the cursor keys printed on them.
KEYPAD_CURSOR = [("Insert", 45), ("End", 35), ("ArrowDown", 40), ("PageDown", 34), ("ArrowLeft", 37),
                 ("Clear", 12), ("ArrowRight", 39), ("Home", 36), ("ArrowUp", 38), ("PageUp", 33)]

# Keysym names of the table: (key, code, Windows virtual key, text).
NAMED = {
    "BackSpace": ("Backspace", "Backspace", 8, None),
    "Tab": ("Tab", "Tab", 9, None),
    "Return": ("Enter", "Enter", 13, "\r"),
    "Escape": ("Escape", "Escape", 27, None),
    "space": (" ", "Space", 32, " "),
    "Delete": ("Delete", "Delete", 46, None),
    "Insert": ("Insert", "Insert", 45, None),
    "Left": ("ArrowLeft", "ArrowLeft", 37, None),
    "Right": ("ArrowRight", "ArrowRight", 39, None),
    "Up": ("ArrowUp", "ArrowUp", 38, None),
    "Down": ("ArrowDown", "ArrowDown", 40, None),
    "Home": ("Home", "Home", 36, None),
    "End": ("End", "End", 35, None),
    "Prior": ("PageUp", "PageUp", 33, None),
    "Next": ("PageDown", "PageDown", 34, None),
    "Shift_L": ("Shift", "ShiftLeft", 16, None),
    "Shift_R": ("Shift", "ShiftRight", 16, None),
    "Control_L": ("Control", "ControlLeft", 17, None),
    "Control_R": ("Control", "ControlRight", 17, None),
    "Alt_L": ("Alt", "AltLeft", 18, None),
    "Menu": ("ContextMenu", "ContextMenu", 93, None),
    "Help": ("Help", "Help", 47, None),
    "Num_Lock": ("NumLock", "NumLock", 144, None),
    "F10": ("F10", "F10", 121, None),
    "minus": ("-", "Minus", 189, "-"),
    "period": (".", "Period", 190, "."),
    # A dead key is the key it sits on, giving no character of its own.
    "dead_acute": ("Dead", "Quote", 222, None),
    # The compose key has no place of its own on a PC keyboard.
    "Multi_key": ("Compose", "", 0, None),
}
MODIFIER_KEYS = {SHIFT: NAMED["Shift_L"], CTRL: NAMED["Control_L"], ALT: NAMED["Alt_L"]}


def spell(name, modifiers, num_lock):
    """(key, code, virtual key, text, location) of one key of the table."""
    if len(name) == 4 and name.startswith("KP_") and name[3].isdigit():
        digit = int(name[3])
        if num_lock:
            return str(digit), f"Numpad{digit}", 96 + digit, str(digit), 3
        key, vk = KEYPAD_CURSOR[digit]
        return key, f"Numpad{digit}", vk, None, 3
    if len(name) == 1 and name.isdigit():
        return name, f"Digit{name}", ord(name), name, 0
    if len(name) == 1 and name.isalpha():
        letter = name.upper() if modifiers & SHIFT else name.lower()
        return letter, f"Key{name.upper()}", ord(name.upper()), letter, 0
    if name in NAMED:
        key, code, vk, text = NAMED[name]
        return key, code, vk, text, 0
    raise KeyError(f"no key {name!r} for the page")


# Put in every page before its own scripts when the module is held back:
# every way of making a WebAssembly instance waits until the test lets it.
HOLD_MODULE = """(() => {
    let release;
    const released = new Promise((done) => (release = done));
    window.varnelTestReleaseModule = release;
    for (const name of ["instantiate", "instantiateStreaming"]) {
        const made = WebAssembly[name];
        WebAssembly[name] = (...args) => released.then(() => made.apply(WebAssembly, args));
    }
})();"""

# The page's first paint, as its own paint timing reports it.
FIRST_PAINT = """new Promise((done) => {
    const look = () => {
        const paint = performance.getEntriesByName("first-paint")[0];
        if (paint) done(paint.startTime); else requestAnimationFrame(look);
    };
    look();
})"""


class Page:
    def __init__(self, page_path, hold_module=False):
        self.url = pathlib.Path(page_path).resolve().as_uri()
        self.browser = devtools.Browser()
        self.browser.grant_clipboard()
        self.num_lock = False
        self.design = None
        # Each page opened waits, from its first paint, for release() to
        # bring its module up.
        self.hold_module = hold_module
        if hold_module:
            self.browser.call("Page.addScriptToEvaluateOnNewDocument", source=HOLD_MODULE)

    def module_up(self):
        return self.browser.evaluate("window.varnelForm !== undefined")

    def open(self):
        self.browser.open(self.url)
        if self.hold_module:
            self.browser.evaluate(FIRST_PAINT)
            if self.module_up():
                raise AssertionError("the module came up though it was held back")
        elif self.browser.evaluate("window.varnelReady") is not True:
            raise AssertionError("the page did not come up")
        self.design = self.browser.evaluate("design")
        self.num_lock = False
        left, top, width, height = self.rect(self.design["window"])
        self.origin = (left, top)
        # The window is shown at a whole-number zoom: each of its pixels a
        # square of screen pixels, with its corner on a screen pixel.
        self.zoom = width / self.design["client"][0]
        if (self.zoom != int(self.zoom) or self.zoom < 1 or height != self.design["client"][1] * self.zoom
                or left != int(left) or top != int(top)):
            raise AssertionError(f"the window is {width} x {height} at ({left}, {top}), "
                                 f"not its {self.design['client']} at a whole zoom on whole pixels")
        self.zoom = int(self.zoom)

    def release(self):
        """Lets the held module come up, and waits until the window has it."""
        if self.module_up():
            raise AssertionError("the module came up while it was held back")
        self.browser.evaluate("window.varnelTestReleaseModule()")
        if self.browser.evaluate("window.varnelReady") is not True:
            raise AssertionError("the page did not come up")

    def close(self):
        self.browser.close()

    def evaluate(self, expression, gesture=False, timeout=devtools.TIMEOUT):
        return self.browser.evaluate(expression, gesture, timeout)

    def raw_key(self, kind, key, code, vk, text, location, modifiers):
        params = dict(type=kind, key=key, code=code, windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk,
                      modifiers=modifiers, location=location)
        if text and kind == "keyDown" and not modifiers & (CTRL | ALT):
            params["text"] = params["unmodifiedText"] = text
        elif kind == "keyDown":
            params["type"] = "rawKeyDown"
        self.browser.call("Input.dispatchKeyEvent", **params)

    def key(self, spelled):
        """A key as the table spells it: "5", "shift+Tab", "ctrl+v", "KP_5"."""
        *held, name = spelled.split("+")
        modifiers = 0
        for word in held:
            modifiers |= {"shift": SHIFT, "ctrl": CTRL, "alt": ALT}[word.lower()]
        down = 0
        for flag in (CTRL, SHIFT, ALT):
            if modifiers & flag:
                down |= flag
                key, code, vk, _ = MODIFIER_KEYS[flag]
                self.raw_key("keyDown", key, code, vk, None, 0, down)
        key, code, vk, text, location = spell(name, modifiers, self.num_lock)
        self.raw_key("keyDown", key, code, vk, text, location, modifiers)
        self.raw_key("keyUp", key, code, vk, None, location, modifiers)
        for flag in (ALT, SHIFT, CTRL):
            if modifiers & flag:
                down &= ~flag
                key, code, vk, _ = MODIFIER_KEYS[flag]
                self.raw_key("keyUp", key, code, vk, None, 0, down)
        if name == "Num_Lock":
            self.num_lock = not self.num_lock

    def set_num_lock(self, on):
        """Num Lock by its key, pressed in the focused box, unless it already is."""
        if self.num_lock != on:
            self.key("Num_Lock")

    def set_clipboard(self, text):
        self.evaluate(f"navigator.clipboard.writeText({json.dumps(text)})", gesture=True)

    def clipboard(self):
        return self.evaluate("navigator.clipboard.readText()", gesture=True)

    def texts(self):
        return tuple(self.evaluate(f"[{', '.join(f'document.getElementById({json.dumps(n)}).value' for n in self.design['boxes'])}]"))

    def code(self):
        return self.evaluate(f"document.getElementById({json.dumps(self.design['label'])}).textContent")

    def focused(self):
        """The index of the focused box, or None."""
        focused = self.evaluate("document.activeElement?.id ?? null")
        return self.design["boxes"].index(focused) if focused in self.design["boxes"] else None

    def pixel(self, x, y):
        """The pixel at (x, y) of the window: the colour of the square of
        screen pixels it is shown as, which must be one colour."""
        zoom = self.zoom
        square = self.browser.pixels(self.origin[0] + x * zoom, self.origin[1] + y * zoom, zoom, zoom)
        colours = {colour for row in square for colour in row}
        if len(colours) != 1:
            raise AssertionError(f"the window's pixel ({x}, {y}) is shown in {len(colours)} colours: {sorted(colours)}")
        return colours.pop()

    def band_spot(self):
        return tuple(self.design["spots"]["band"])

    def tint_spot(self, i):
        place = self.design["controls"][self.design["boxes"][i]]
        corner = self.design["spots"]["box_corner"]
        return place[0] + corner[0], place[1] + corner[1]

    def menu_paste(self, text):
        """What the box's own context menu's Paste does: a paste event with
        the clipboard's text at the insertion point, no key going down."""
        self.evaluate("""(async () => {
            const data = new DataTransfer();
            data.setData("text/plain", await navigator.clipboard.readText());
            document.activeElement.dispatchEvent(new ClipboardEvent("paste",
                { clipboardData: data, bubbles: true, cancelable: true }));
        })()""", gesture=True)

    def write(self, text):
        """An assistive tool's write of the focused box's whole text: the
        text replaces it all through the browser's own text input."""
        self.evaluate("document.activeElement.select()")
        self.browser.call("Input.insertText", text=text)

    def rect(self, element_id):
        """(left, top, width, height) of an element of the page, in the page."""
        return tuple(self.evaluate(f"(() => {{ const r = document.getElementById({json.dumps(element_id)})"
                                   ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()"))

    def click(self, x, y, button="left"):
        """A mouse click at a point of the page."""
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button if kind != "mouseMoved" else "none",
                              clickCount=0 if kind == "mouseMoved" else 1)

    def click_element(self, element_id, button="left"):
        left, top, width, height = self.rect(element_id)
        self.click(left + width / 2, top + height / 2, button)

    def menu(self):
        """The open menu's entries, [(id, text, enabled)], or None; waits for
        it to know whether its entries are enabled."""
        return self.evaluate("""(async () => {
            const menu = document.querySelector("[role=menu]");
            if (!menu)
                return null;
            for (let i = 0; i < 100 && menu.dataset.settled !== "true"; ++i)
                await new Promise((done) => setTimeout(done, 10));
            return [...menu.querySelectorAll("[role=menuitem], [role=separator]")].map((item) =>
                item.getAttribute("role") === "separator" ? ["-", "", false]
                    : [item.id, item.firstChild.textContent, item.getAttribute("aria-disabled") !== "true"]);
        })()""")

    def drag_text(self, x, y, text):
        """A text dragged in from elsewhere and dropped at a point."""
        data = {"items": [{"mimeType": "text/plain", "data": text}], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.browser.call("Input.dispatchDragEvent", type=kind, x=x, y=y, data=data)
