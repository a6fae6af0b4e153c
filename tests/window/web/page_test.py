"""The page as a whole in headless chromium: one file that needs nothing
beside it, from file:// and from a static host; the label's menu, copying
in every form, pasting and dropping colours, picking from the screen where
the browser can, a reference colour; what a screen reader is told; the
texts of every language of the translations.

Usage: page_test.py --page varnel.html --design design.json --css-colours css_colours.tsv
                    TRANSLATION.ts...
"""
import argparse
import functools
import http.server
import json
import os
import sys
import threading
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cases"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from behaviour_table import TableError, compare, decode, rgb, run_checks  # noqa: E402
from page import Page  # noqa: E402

# Bytes: the page, module and all.
BUDGET = 200 * 1000
FAKE_EYEDROPPER = "window.EyeDropper = class { async open() { return { sRGBHex: '#abcdef' }; } };"
NO_EYEDROPPER = "delete window.EyeDropper;"
NO_BASE64_DECODER = "delete Uint8Array.fromBase64;"
NO_WEBASSEMBLY = "WebAssembly.compileStreaming = () => Promise.reject(new Error('no WebAssembly here'));"
# Seconds a paste of hundreds of megabytes may take on a slow, busy machine
# before the check fails: a bound, never a measure of speed.
HUGE_PASTE_TIMEOUT = 300
# A paste made inside the page, as the browser hands one over: the text is
# built there, as hundreds of megabytes over the protocol would take minutes.
PASTE = ("((id, text) => { const target = document.getElementById(id); target.focus();"
         " const data = new DataTransfer(); data.setData('text/plain', text);"
         " target.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));"
         " })")


def read_translations(paths):
    """{language tag, from the file's name (varnel_pt_BR.ts: pt-BR): {English: translation}}."""
    out = {}
    for path in paths:
        root = ElementTree.parse(path).getroot()
        tag = os.path.basename(path).removesuffix(".ts").split("_", 1)[1].replace("_", "-")
        out[tag] = {
            m.findtext("source"): m.findtext("translation") or m.findtext("source") for m in root.iter("message")}
    return out


# Screens a visitor opens the page on, (width, height, a phone's), and
# where the window must be shown, (left, top, width, height), by hand: twice
# its size in the middle where that fits beside a 16 px margin and below
# 112 px for the title and the help line, as designed where it does not.
SCREENS = [((1280, 800, False), (536, 336, 208, 128)), ((390, 844, True), (91, 358, 208, 128)),
           ((230, 420, True), (63, 178, 104, 64))]
PAGE_GREY, BOX_FRAME = (212, 212, 212), (110, 110, 110)
# Pixels of the window, (x, y) as designed, and their colour as the page
# opens, on each side of its edges: each must be one square of screen
# pixels of its colour, so no edge falls inside a square. None is the
# label's background, read from the design.
EDGES = [((50, -1), PAGE_GREY), ((50, 0), None), ((50, 30), None), ((50, 31), (0, 0, 0)),
         ((103, 50), BOX_FRAME), ((104, 50), PAGE_GREY), ((102, 63), BOX_FRAME), ((102, 64), PAGE_GREY)]
# Touches on the label: (what, a move on the way in CSS pixels, seconds
# held, whether the menu opens). The label opens its menu after half a
# second held still.
TOUCHES = [("a long press", 0, 1.5, True), ("a short tap", 0, 0, False), ("a press that slides away", 30, 1.5, False)]
# Where a tap took longer than the long press on a busy machine, it is made
# again, this many times at most.
TAP_TRIES = 3


# A browser's language, and the page's language it must choose: a language
# alone serves every country of it, one with a country that country only.
LANGUAGE_CHOICES = [("de-DE", "de"), ("de-AT", "de"), ("ja", "ja"), ("fr-FR", "fr"), ("fr-CA", "fr"),
                    ("pt-BR", "pt-BR"), ("pt-PT", "en"), ("zh-CN", "zh-CN"), ("zh-Hans-CN", "zh-CN"),
                    ("zh-TW", "en"), ("sv-SE", "en")]


def read_css_colours(path):
    """css_colours.tsv (its format is described at its top) as ([(written,
    text, [r, g, b] or None)], problems): every line that is neither a
    comment nor a row is a problem, as in CssColourTable.h."""
    rows, problems = [], []
    with open(path, encoding="utf-8", newline="") as table:
        content = table.read()
    # The line break that ends the last line starts no line of its own.
    for number, line in enumerate(content.removesuffix("\n").split("\n"), 1):
        if line.startswith(";"):
            continue
        fields = line.split("\t")
        try:
            if len(fields) != 3:
                raise TableError("not three fields")
            text, colour, _ = fields
            rows.append((text, decode(text), None if colour == "-" else list(rgb(colour))))
        except TableError as error:
            problems.append(f"{path} line {number}: {error}")
    return rows, problems


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Checks:
    def __init__(self, page, page_path, design, translations):
        self.page = page
        self.page_path = page_path
        self.design = design
        self.translations = translations

    def mix(self, r, g, b):
        """The mix typed into the boxes: Text1 focused with its text selected,
        as a click and Ctrl+A would leave it, then each box typed over and the
        next one's text selected by Tab. No Tab leaves the page: where the
        focus goes out of it and back, the browser moves it on its own time,
        and keys sent meanwhile land wherever it is."""
        first = json.dumps(self.design["boxes"][0])
        self.page.evaluate(f"(() => {{ const box = document.getElementById({first}); box.focus(); box.select(); }})()")
        for i, value in enumerate((r, g, b)):
            for digit in str(value):
                self.page.key(digit)
            if i < 2:
                self.page.key("Tab")

    def one_file(self):
        problems = []
        size = os.path.getsize(self.page_path)
        if size >= BUDGET:
            problems.append(f"the page is {size} bytes, the budget {BUDGET}")
        self.page.browser.call("Network.enable")
        self.page.open()
        # data: addresses are the page's own inline parts.
        requests = [e["params"]["request"]["url"] for e in self.page.browser.events
                    if e["method"] == "Network.requestWillBeSent"
                    and not e["params"]["request"]["url"].startswith("data:")]
        self.page.browser.call("Network.disable")
        if requests != [self.page.url]:
            problems.append(f"the page asked for more than itself: {requests}")
        icon = self.page.evaluate("document.querySelector('link[rel=icon]')?.href ?? ''")
        if not icon.startswith("data:image/png;base64,"):
            problems.append(f"the page's icon is {icon[:60]!r}, not its own picture")
        return problems

    def typed(self, url):
        """Tab 1 2 8 shows 008000, in the label and in the pixels."""
        self.page.url = url
        self.page.open()
        for key in ("Tab", "1", "2", "8"):
            self.page.key(key)
        problems = []
        compare(problems, "texts", self.page.texts(), ("0", "128", "0"))
        compare(problems, "code", self.page.code(), "008000")
        compare(problems, "window", self.page.pixel(*self.page.band_spot()), (0, 128, 0))
        compare(problems, "tint of Text2", self.page.pixel(*self.page.tint_spot(1)), (0, 128, 0))
        return problems

    def from_file(self):
        return self.typed(self.file_url)

    def without_base64_decoder(self):
        """Where the browser has no Uint8Array.fromBase64, the module's bytes
        come from a data: address."""
        browser = self.page.browser
        script = browser.call("Page.addScriptToEvaluateOnNewDocument", source=NO_BASE64_DECODER)["identifier"]
        try:
            problems = self.typed(self.file_url)
            compare(problems, "Uint8Array.fromBase64 in the page", self.page.evaluate("typeof Uint8Array.fromBase64"),
                    "undefined")
            return problems
        finally:
            browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script)

    def without_module(self):
        """Where the module cannot come up, the boxes take no key, and the
        console says why."""
        browser = self.page.browser
        script = browser.call("Page.addScriptToEvaluateOnNewDocument", source=NO_WEBASSEMBLY)["identifier"]
        try:
            browser.events.clear()
            browser.open(self.file_url)
            failed = browser.evaluate("window.varnelReady.then(() => 'up', (error) => String(error))")
            problems = []
            compare(problems, "the page's varnelReady", failed, "Error: no WebAssembly here")
            compare(problems, "the boxes read-only",
                    browser.evaluate("[...document.querySelectorAll('input[type=text]')].map((box) => box.readOnly)"),
                    [True, True, True])
            said = [" ".join(str(a.get("value", "")) for a in e["params"]["args"]) for e in browser.events
                    if e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] == "error"]
            compare(problems, "what the console was told", said,
                    ["The channel logic's module did not come up: no WebAssembly here"])
            return problems
        finally:
            browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script)

    def from_static_host(self):
        handler = functools.partial(QuietHandler, directory=os.path.dirname(self.page_path))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            return self.typed(f"http://127.0.0.1:{server.server_address[1]}/{os.path.basename(self.page_path)}")
        finally:
            server.shutdown()
            server.server_close()
            self.page.url = self.file_url

    def expected_menu(self, language, picker):
        """The design's menu, [(name, text)] ("-" a separator), in a
        language; Pick from Screen only where the browser can pick; the
        kept colours' part after a separator."""
        table = self.translations.get(language, {})
        out = []
        for entry in self.design["label_menu"]:
            if entry is None:
                out.append(("-", ""))
            elif entry["name"] != "pick-from-screen" or picker:
                out.append((entry["name"], table.get(entry["text"], entry["text"]).replace("&", "")))
        out.append(("-", ""))
        for entry in self.design["kept_menu"]["entries"]:
            out.append((entry["name"], table.get(entry["text"], entry["text"]).replace("&", "")))
        return out

    def open_menu(self, how):
        label = self.design["label"]
        if how == "right click":
            self.page.click_element(label, "right")
        else:
            self.page.click_element(label)
            self.page.key(how)
        return self.page.menu()

    def menu_opens(self):
        problems = []
        picker = self.page.evaluate("typeof window.EyeDropper === 'function'")
        for how in ("right click", "Menu", "shift+F10"):
            self.page.open()
            menu = self.open_menu(how)
            if menu is None:
                problems.append(f"{how}: no menu")
                continue
            compare(problems, f"{how}: entries", [(i, t) for i, t, _ in menu], self.expected_menu("en", picker))
            self.page.key("Escape")
            if self.page.menu() is not None:
                problems.append(f"{how}: Escape left the menu open")
        return problems

    def choose(self, entry):
        """Opens the label's menu and clicks an entry; gives whether it was
        enabled."""
        menu = self.open_menu("right click")
        enabled = {i: e for i, _, e in menu}.get(entry)
        self.page.click_element(entry)
        self.page.evaluate("varnelForm.label.pending")
        return enabled

    def copies(self):
        problems = []
        self.page.open()
        self.mix(255, 128, 0)
        compare(problems, "code", self.page.code(), "FF8000")
        for entry, text in (("edit-copy", "FF8000"), ("copy-css-hex", "#FF8000"),
                            ("copy-css-rgb", "rgb(255, 128, 0)")):
            self.page.set_clipboard("before")
            self.choose(entry)
            compare(problems, entry, self.page.clipboard(), text)
        self.page.set_clipboard("before")
        self.page.click_element(self.design["label"])
        self.page.key("ctrl+c")
        compare(problems, "ctrl+c on the label", self.page.clipboard(), "FF8000")
        return problems

    def incoming(self):
        """Texts from outside the keyboard: a megabyte by Ctrl+V, an input
        method's composition and its commit, lines ended by LF or a lone
        CR."""
        problems = []
        self.page.open()
        self.page.set_clipboard("0" * 1000000 + "7\n8")
        self.page.key("ctrl+v")
        compare(problems, "a megabyte of zeros and 7 by Ctrl+V", self.page.texts()[0], "70")
        self.page.key("Tab")
        browser = self.page.browser
        browser.call("Input.imeSetComposition", text="\uff11", selectionStart=1, selectionEnd=1)
        browser.call("Input.imeSetComposition", text="\uff11\uff12", selectionStart=2, selectionEnd=2)
        browser.call("Input.insertText", text="\uff11\uff12")
        compare(problems, "full-width digits from an input method", self.page.texts()[1], "0")
        self.page.key("Tab")
        browser.call("Input.imeSetComposition", text="12", selectionStart=2, selectionEnd=2)
        browser.call("Input.insertText", text="12")
        compare(problems, "digits from an input method over the selected 0", self.page.texts()[2], "12")
        browser.call("Input.insertText", text="3\n4")
        compare(problems, "two lines from an input method", self.page.texts()[2], "123")
        # A lone CR typed ends the line as LF does: the browser's field
        # would make it a space and keep what follows.
        browser.call("Input.insertText", text="\r4")
        compare(problems, "a lone CR and 4 typed after 123", self.page.texts()[2], "123")
        # A composition's commit is held to the same rule, though the
        # browser has put it in by then.
        self.page.evaluate("document.activeElement.select()")
        browser.call("Input.imeSetComposition", text="4", selectionStart=1, selectionEnd=1)
        browser.call("Input.imeSetComposition", text="4\r5", selectionStart=3, selectionEnd=3)
        browser.call("Input.insertText", text="4\r5")
        compare(problems, "an input method's commit of two lines over the selected 123", self.page.texts()[2], "4")
        compare(problems, "the code", self.page.code(), "460004")
        # A lone CR ends a line as a line feed does; the browser's field
        # would drop it and join the lines.
        self.page.evaluate(f"(() => {{ const box = document.getElementById({json.dumps(self.design['boxes'][0])});"
                           " box.focus(); box.select(); })()")
        browser.call("Input.insertText", text="9\r8")
        compare(problems, "9, a CR and 8 from an input method over Text1's text", self.page.texts()[0], "9")
        browser.call("Input.insertText", text="\r5")
        compare(problems, "a CR and 5 from an input method after Text1's 9", self.page.texts()[0], "9")
        compare(problems, "the code after the CRs", self.page.code(), "090004")
        return problems

    def huge_pastes(self):
        """200 MB of digits pasted into a box are over 255, and 400 MB on the
        label are past the longest colour text: neither is copied into the
        module's memory, which would run it out of memory."""
        problems = []
        self.page.open()
        browser = self.page.browser
        memory = "varnelForm.module.HEAP8.length"
        before = self.page.evaluate(memory)
        browser.events.clear()
        box, label = self.design["boxes"][0], self.design["label"]
        self.page.evaluate(f"{PASTE}({json.dumps(box)}, '9'.repeat(200e6))", timeout=HUGE_PASTE_TIMEOUT)
        compare(problems, "200 MB of digits pasted into Text1", self.page.texts(), ("255", "0", "0"))
        compare(problems, "the code after them", self.page.code(), "FF0000")
        # Blanks around a colour are allowed: only the length refuses it.
        self.page.evaluate(f"{PASTE}({json.dumps(label)}, '#123456' + ' '.repeat(400e6 - 7))",
                           timeout=HUGE_PASTE_TIMEOUT)
        self.state(problems, "400 MB of a colour and blanks pasted on the label", ("255", "0", "0"), "FF0000")
        grown = self.page.evaluate(memory) - before
        if grown > 64 << 20:
            problems.append(f"the module's memory grew by {grown >> 20} MB: the pasted text was copied into it")
        for event in browser.events:
            if event["method"] == "Runtime.exceptionThrown":
                details = event["params"]["exceptionDetails"]
                problems.append(f"the page threw: {details.get('exception', {}).get('description', details)}")
        # The module still runs the rules.
        self.page.evaluate(f"document.getElementById({json.dumps(self.design['boxes'][1])}).select()")
        self.page.key("7")
        self.state(problems, "7 typed over Text2's text after them", ("255", "7", "0"), "FF0700")
        return problems

    def selects(self):
        """A part of the code selected with the mouse is what Ctrl+C copies;
        Select All selects the whole code."""
        problems = []
        self.page.open()
        self.mix(255, 128, 0)
        left, top, width, height = self.page.rect(self.design["label"])
        browser = self.page.browser
        # From the middle of the code past its end: the second half.
        y = top + height / 2
        browser.call("Input.dispatchMouseEvent", type="mousePressed", x=left + width / 2 + 1, y=y, button="left",
                     clickCount=1)
        browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=left + width - 1, y=y, button="left",
                     buttons=1)
        browser.call("Input.dispatchMouseEvent", type="mouseReleased", x=left + width - 1, y=y, button="left",
                     clickCount=1)
        compare(problems, "the selection", self.page.evaluate("document.getSelection().toString()"), "000")
        self.page.set_clipboard("before")
        self.page.key("ctrl+c")
        compare(problems, "ctrl+c of the selected part", self.page.clipboard(), "000")
        self.choose("select-all")
        compare(problems, "Select All", self.page.evaluate("document.getSelection().toString()"), "FF8000")
        return problems

    def whole(self):
        """Every value shows whole in its box: none is wider than the box
        leaves room for, which would scroll it."""
        problems = []
        self.page.open()
        for value in (255, 188, 200):
            self.mix(value, value, value)
            widths = self.page.evaluate("[...document.querySelectorAll('input')].map((e) => [e.scrollWidth, e.clientWidth])")
            for i, (needed, room) in enumerate(widths):
                if needed > room:
                    problems.append(f"{value} in Text{i + 1} needs {needed} px, the box has {room}")
        return problems

    def state(self, problems, what, texts, code):
        compare(problems, f"{what}: texts", self.page.texts(), texts)
        compare(problems, f"{what}: code", self.page.code(), code)
        colour = tuple(int(code[i : i + 2], 16) for i in (0, 2, 4))
        compare(problems, f"{what}: window", self.page.pixel(*self.page.band_spot()), colour)

    def pastes(self):
        problems = []
        self.page.open()
        self.page.set_clipboard(" #123456\n")
        compare(problems, "Paste Colour with a colour on the clipboard", self.choose("paste-colour"), True)
        self.state(problems, "Paste Colour", ("18", "52", "86"), "123456")
        for junk in ("abc", "123", "#12345", "transparent", "rgb(1 2 3 / 0.5)"):
            self.page.set_clipboard(junk)
            compare(problems, f"Paste Colour with {junk!r} on the clipboard", self.choose("paste-colour"), False)
            self.page.key("Escape")
            self.state(problems, f"after {junk!r}", ("18", "52", "86"), "123456")
        self.page.set_clipboard("rgb(1, 2, 3)")
        self.page.click_element(self.design["label"])
        self.page.key("ctrl+v")
        self.state(problems, "ctrl+v on the label", ("1", "2", "3"), "010203")
        # The channel logic's other notations reach the page with it, and the
        # label's description follows the colour (contrasts by hand from
        # WCAG's relative luminance).
        described = f"document.getElementById({json.dumps(self.design['label'] + '-description')}).textContent"
        for text, texts, code, description in (
                ("hsl(30 100% 50%)", ("255", "128", "0"), "FF8000",
                 "Colour code. Contrast 2.51:1 with white, 8.33:1 with black"),
                ("RebeccaPurple", ("102", "51", "153"), "663399",
                 "Colour code, named rebeccapurple in CSS. Contrast 8.40:1 with white, 2.49:1 with black")):
            self.page.set_clipboard(text)
            self.choose("paste-colour")
            self.state(problems, f"Paste Colour of {text!r}", texts, code)
            compare(problems, f"the label's description after {text!r}", self.page.evaluate(described), description)
        return problems

    def reference(self):
        """Set as Reference keeps the mix of that moment: each new mix is then
        described with its contrast with it and WCAG 2's verdict, to screen
        readers too, until Clear Reference, which is disabled while none is
        kept. 777777 is 4.47:1 with white (WCAG's relative luminance, worked
        out by hand), AA for large text only."""
        problems = []
        self.page.open()
        grey = "Colour code. Contrast 4.47:1 with white, 4.68:1 with black"
        against_white = "Contrast 4.47:1 with the reference FFFFFF: AA for large text only"
        described = f"document.getElementById({json.dumps(self.design['label'] + '-description')}).textContent"
        self.mix(255, 255, 255)
        compare(problems, "Clear Reference with none kept", self.choose("clear-reference"), False)
        self.page.key("Escape")
        # Chosen by its letter.
        marked = next(e["text"] for e in self.design["label_menu"] if e and e["name"] == "set-reference")
        self.open_menu("right click")
        self.page.key(marked[marked.index("&") + 1].lower())
        compare(problems, "the menu after Set as Reference's letter", self.page.menu(), None)
        self.mix(10, 200, 30)
        self.mix(119, 119, 119)
        self.state(problems, "the grey after Set as Reference", ("119", "119", "119"), "777777")
        compare(problems, "the grey's description against white", self.page.evaluate(described),
                f"{grey}. {against_white}")
        nodes = self.page.browser.call("Accessibility.getFullAXTree")["nodes"]
        heard = [(n.get("description") or {}).get("value") for n in nodes
                 if any(p["name"] == "live" and p["value"]["value"] == "polite" for p in n.get("properties", []))]
        compare(problems, "what a screen reader hears of the grey's label", heard, [f"{grey}. {against_white}"])
        compare(problems, "Clear Reference with one kept", self.choose("clear-reference"), True)
        compare(problems, "the grey's description after Clear Reference", self.page.evaluate(described), grey)
        compare(problems, "Clear Reference once cleared", self.choose("clear-reference"), False)
        self.page.key("Escape")
        return problems

    def paste_not_yet_allowed(self):
        """Paste Colour while the browser has not yet said whether the page
        may read the clipboard: the page cannot know what it holds, so the
        entry stays enabled and asks when chosen; refused, nothing changes."""
        problems = []
        self.page.open()
        self.page.set_clipboard("#123456")
        browser = self.page.browser
        browser.send("Browser.setPermission", permission={"name": "clipboard-read"}, setting="prompt")
        try:
            self.page.open()
            compare(problems, "the page's permission to read the clipboard",
                    self.page.evaluate("navigator.permissions.query({ name: 'clipboard-read' }).then((p) => p.state)"),
                    "prompt")
            compare(problems, "Paste Colour enabled", self.choose("paste-colour"), True)
            # Headless chromium refuses where a browser would ask the user.
            self.state(problems, "Paste Colour refused", ("0", "0", "0"), "000000")
        finally:
            browser.grant_clipboard()
        return problems

    def module(self):
        """The channel logic's colour texts as the page's module gives them:
        compiled to WebAssembly, on the browser's own mathematics, every row
        of the table of colour texts reads as on the desktop."""
        self.page.open()
        rows, problems = read_css_colours(self.css_colours)
        read = self.page.evaluate(f"{json.dumps([t for _, t, _ in rows])}.map((t) => varnelForm.module.readColour(t))")
        for (written, _, expected), colour in zip(rows, read):
            compare(problems, f"readColour of {written}", colour, expected)
        if len(rows) < 100:
            problems.append(f"only {len(rows)} rows in {self.css_colours}")
        for call, expected in (("formatColour('code', 255, 128, 0)", "FF8000"), ("formatColour('hex', 255, 128, 0)", "#FF8000"),
                               ("formatColour('rgb', 255, 128, 0)", "rgb(255, 128, 0)"),
                               ("formatColour('hsl', 255, 128, 0)", "hsl(30 100% 50%)"),
                               ("formatColour('oklch', 255, 128, 0)", "oklch(73.2% 0.186 53)"),
                               ("formatColour('cmyk', 255, 128, 0)", None),
                               ("readColour('oklch(73.2% 0.186 53)')", [255, 128, 0])):
            compare(problems, call, self.page.evaluate(f"varnelForm.module.{call}"), expected)
        # The label's figures, from the tests' own module beside the page's.
        with open(self.test_module, encoding="utf-8") as script:
            self.page.evaluate(script.read())
        self.page.evaluate("VarnelTestModule().then((module) => { window.varnelTest = module; })")
        for call, expected in (("formatContrastRatio(varnelTest.contrastRatio([0, 0, 0], [255, 255, 255]))", "21.00:1"),
                               ("relativeLuminance([255, 255, 255])", 1),
                               ("cssColourName(102, 51, 153)", "rebeccapurple"), ("cssColourName(1, 2, 3)", None)):
            compare(problems, call, self.page.evaluate(f"varnelTest.{call}"), expected)
        return problems

    def drops(self):
        problems = []
        self.page.open()
        left, top, width, height = self.page.rect(self.design["label"])
        self.page.drag_text(left + width / 2, top + height / 2, "#0000ff")
        self.state(problems, "a colour dropped on the label", ("0", "0", "255"), "0000FF")
        self.page.drag_text(left + width / 2, top + height / 2, "not a colour")
        self.state(problems, "a text dropped on the label", ("0", "0", "255"), "0000FF")
        left, top, width, height = self.page.rect(self.design["boxes"][1])
        self.page.drag_text(left + 3, top + height / 2, "12\n34")
        self.state(problems, "two lines dropped in front of Text2's 0", ("0", "120", "255"), "0078FF")
        return problems

    def picks(self):
        problems = []
        self.page.browser.call("Page.addScriptToEvaluateOnNewDocument", source=FAKE_EYEDROPPER)
        self.page.open()
        compare(problems, "Pick from Screen", self.choose("pick-from-screen"), True)
        self.state(problems, "a picked pixel", ("171", "205", "239"), "ABCDEF")
        self.page.browser.call("Page.addScriptToEvaluateOnNewDocument", source=NO_EYEDROPPER)
        self.page.open()
        menu = self.open_menu("right click")
        if any(i == "pick-from-screen" for i, _, _ in menu):
            problems.append("Pick from Screen offered where the browser cannot pick")
        return problems

    def reader(self, language):
        """What a screen reader is told, from the browser's accessibility
        tree."""
        table = self.translations.get(language, {})
        tr = lambda text: table.get(text, text)  # noqa: E731
        nodes = self.page.browser.call("Accessibility.getFullAXTree")["nodes"]
        problems = []

        def value(node, key):
            return (node.get(key) or {}).get("value")

        boxes = [n for n in nodes if value(n, "role") == "textbox"]
        compare(problems, "the boxes' names", [value(n, "name") for n in boxes],
                [tr(n) for n in self.design["box_accessible_names"]])
        compare(problems, "the boxes' descriptions", [value(n, "description") for n in boxes],
                [tr(self.design["box_accessible_description"])] * 3)
        live = [n for n in nodes if any(p["name"] == "live" and p["value"]["value"] == "polite"
                                        for p in n.get("properties", []))]
        if len(live) != 1:
            problems.append(f"{len(live)} polite live regions, expected the label alone")
        else:
            # The page opens on 000000: black, whose contrast is 21:1 with
            # white and 1:1 with black by WCAG's definition.
            expected = tr(self.design["named_label_description"])
            for mark, fact in (("%1", "21.00:1"), ("%2", "1.00:1"), ("%3", "black")):
                expected = expected.replace(mark, fact)
            compare(problems, "the label's description", value(live[0], "description"), expected)
        return problems

    def accessible(self):
        self.page.open()
        return self.reader("en")

    def screen(self, width, height, phone):
        """The page opened in English on a screen of that size."""
        self.page.browser.call("Emulation.setUserAgentOverride", userAgent="Mozilla/5.0", acceptLanguage="en")
        self.page.browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                               mobile=phone)
        self.page.open()

    def visitor(self):
        """The page as a visitor meets it on each screen: the window in the
        middle at a whole-number zoom, each of its pixels a square of
        screen pixels, under the title and the line of what to do."""
        problems = []
        browser = self.page.browser
        try:
            for (width, height, phone), place in SCREENS:
                what = f"{width} x {height}"
                try:
                    self.screen(width, height, phone)
                except AssertionError as error:
                    problems.append(f"{what}: {error}")
                    continue
                window = self.page.rect(self.design["window"])
                compare(problems, f"{what}: the window", window, place)
                for (x, y), colour in EDGES:
                    try:
                        compare(problems, f"{what}: the window's pixel ({x}, {y})", self.page.pixel(x, y),
                                tuple(colour or self.design["label_background"]))
                    except AssertionError as error:
                        problems.append(f"{what}: {error}")
                texts = self.page.evaluate("""[...document.querySelectorAll("#varnel-intro > *")].map((e) => {
                    const r = e.getBoundingClientRect(); return [e.tagName, e.textContent, r.top, r.bottom]; })""")
                compare(problems, f"{what}: the title and the help line", [t[:2] for t in texts],
                        [["H1", self.design["title"]], ["P", self.design["page_help"]]])
                if texts and (texts[0][2] < 0 or texts[-1][3] > window[1]):
                    problems.append(f"{what}: the title and the help line are at {texts}, not above the window")
        finally:
            browser.call("Emulation.clearDeviceMetricsOverride")
        return problems

    def touch(self):
        """On a phone's screen, a finger held still on the label opens its
        menu; a tap or a press that slides away does not."""
        problems = []
        browser = self.page.browser
        browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        try:
            for what, move, held, opens in TOUCHES:
                for _ in range(TAP_TRIES):
                    self.screen(390, 844, True)
                    self.page.evaluate("""window.held = []; for (const kind of ["touchstart", "touchend"])
                        document.addEventListener(kind, (e) => held.push(e.timeStamp), true)""")
                    left, top, width, height = self.page.rect(self.design["label"])
                    x, y = left + width / 2, top + height / 2
                    browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
                    if move:
                        browser.call("Input.dispatchTouchEvent", type="touchMove",
                                     touchPoints=[{"x": x + move, "y": y}])
                    time.sleep(held)
                    browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
                    # Past the long press, with time to spare: a timer
                    # never fires early, only late.
                    time.sleep(1.0)
                    held_for = self.page.evaluate("held.length === 2 ? held[1] - held[0] : null")
                    if held_for is None:
                        problems.append(f"{what}: the page saw no touch start and end")
                        break
                    if opens or held_for < self.page.evaluate("CodeLabel.longPressMs"):
                        break
                menu = self.page.menu()
                if opens:
                    compare(problems, f"{what}: the menu", [(i, t) for i, t, _ in menu or []],
                            self.expected_menu("en", self.page.evaluate("typeof window.EyeDropper === 'function'")))
                elif menu is not None:
                    problems.append(f"{what} opened the menu")
        finally:
            browser.call("Emulation.setTouchEmulationEnabled", enabled=False)
            browser.call("Emulation.clearDeviceMetricsOverride")
        return problems

    def languages(self):
        problems = []
        picker = self.page.evaluate("typeof window.EyeDropper === 'function'")
        for tag, language in LANGUAGE_CHOICES + [(l, l) for l in self.translations]:
            self.page.browser.call("Emulation.setUserAgentOverride", userAgent="Mozilla/5.0", acceptLanguage=tag)
            self.page.open()
            problems += [f"{tag}: {p}" for p in self.reader(language)]
            compare(problems, f"{tag}: the page's language", self.page.evaluate("document.documentElement.lang"),
                    language)
            compare(problems, f"{tag}: the help line",
                    self.page.evaluate("document.getElementById('varnel-help').textContent"),
                    self.translations.get(language, {}).get(self.design["page_help"], self.design["page_help"]))
            menu = self.open_menu("right click")
            compare(problems, f"{tag}: the menu", [(i, t) for i, t, _ in menu], self.expected_menu(language, picker))
        return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--design", required=True)
    parser.add_argument("--css-colours", required=True)
    parser.add_argument("--test-module", required=True)
    parser.add_argument("translations", nargs="*")
    args = parser.parse_args()
    with open(args.design, encoding="utf-8") as file:
        design = json.load(file)
    page = Page(args.page)
    checks = Checks(page, os.path.abspath(args.page), design, read_translations(args.translations))
    checks.file_url = page.url
    checks.css_colours = args.css_colours
    checks.test_module = args.test_module
    try:
        failed = run_checks([
            ("one file under the budget that needs nothing beside it", checks.one_file),
            ("every value shows whole in its box", checks.whole),
            ("Tab 1 2 8 from file:// shows 008000", checks.from_file),
            ("Tab 1 2 8 where the browser cannot decode base64 itself", checks.without_base64_decoder),
            ("no module, no keys taken, and the console says why", checks.without_module),
            ("Tab 1 2 8 from a static host shows 008000", checks.from_static_host),
            ("the label's menu by right click, Menu key and Shift+F10", checks.menu_opens),
            ("copying the code in every form", checks.copies),
            ("pasting colours on the label", checks.pastes),
            ("a reference colour from the label's menu", checks.reference),
            ("dropping texts on the label and in a box", checks.drops),
            ("a megabyte and input methods' texts in the boxes", checks.incoming),
            ("hundreds of megabytes pasted into a box and on the label", checks.huge_pastes),
            ("the channel logic's colour texts in the page", checks.module),
            ("selecting the code, part of it or all", checks.selects),
            ("what a screen reader is told", checks.accessible),
            ("the texts in each language of the translations", checks.languages),
            ("picking from the screen where the browser can", checks.picks),
            ("Paste Colour before the page may read the clipboard", checks.paste_not_yet_allowed),
            ("the window in the middle at a whole zoom, under the title and help, on each screen", checks.visitor),
            ("a long press on the label opens its menu on a touch screen", checks.touch),
        ])
    finally:
        page.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
