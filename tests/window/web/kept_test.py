"""The colours the page keeps, in headless chromium: copies, pastes, drops
and picks become recent colours and choosing one sets the mix; the palette,
exported as a download and imported from a file chooser or a drop, for
every kind of file; a bad file changes nothing; two tabs adding at once lose
nothing; a storage that refuses leaves the page working and says so; a
stored text that cannot be read is kept aside. Every check opens a browser
of its own, with an empty profile, and ends it.

Usage: kept_test.py --page varnel.html --design design.json
"""
import argparse
import json
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cases"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
from behaviour_table import compare, run_checks  # noqa: E402
from page import Page  # noqa: E402

KEY = "varnel-colours"
FAKE_EYEDROPPER = "window.EyeDropper = class { async open() { return { sRGBHex: '#abcdef' }; } };"
# Two ways a browser refuses a page its storage: none at all (storage turned
# off for the site), and none for writing (a full quota).
REFUSALS = [
    ("no localStorage at all", "Object.defineProperty(window, 'localStorage', { get() {"
     " throw new DOMException('The operation is insecure.', 'SecurityError'); } });"),
    ("a full quota", "Storage.prototype.setItem = function () {"
     " throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };"),
]
# Stored texts the page cannot read whole: what it must still read of them,
# and the store it writes in their place (by hand from the store's format).
UNREADABLE = [
    ("a text that is no store", "hello\n", [], []),
    ("a store cut short", "varnel-colours 1\nrecent FF0000\npalette 00FF", ["FF0000"], []),
    ("a newer version's store", "varnel-colours 2\nrecent 0000FF\nshade 12\npalette 336699\nend\n", ["0000FF"],
     ["336699"]),
    ("a control character", "varnel-colours 1\nrecent 00FF00\n\x01\nend\n", ["00FF00"], []),
    # Refused whole for its size: nothing of it is read.
    ("a store over a megabyte", "varnel-colours 1\nrecent 00FF00\n" + " " * (1 << 20) + "\nend\n", [], []),
]
# Colours of a palette to export, by hand: a named one, one without a name,
# black and white at the ends of the range.
PALETTE = ["FF0000", "123456", "000000", "FFFFFF", "6495ED"]
# Files the import refuses whole, and what the message must name: the file
# and, where the reader can tell, the line.
BAD_FILES = [
    ("colours.txt", b"#ff0000\nbanana\n#00ff00\n", "colours.txt was not imported: line 2"),
    ("broken.gpl", b"GIMP Palette\nName: x\n#\n255 0\n", "broken.gpl was not imported: line 4"),
    ("short.ase", b"ASEF\x00\x01", "short.ase was not imported: byte"),
    ("notes.doc", b"#ff0000\n", "notes.doc was not imported: its name ends in none of .gpl, .ase, .css, .txt"),
    # A name that holds what the message's pattern and JavaScript's replace
    # read as their own marks is shown as it stands.
    ("50%2 $& off.txt", b"banana\n", "50%2 $& off.txt was not imported: line 1"),
    # Refused for its size, though every line is a colour.
    ("big.txt", b"#000000\n" * ((1 << 20) // 8 + 1), "big.txt was not imported: the file is larger than 1 MB"),
    # 10,000 new colours do not fit beside the one there.
    ("many.txt", "".join(f"#{n:06x}\n" for n in range(2, 10002)).encode(),
     "The palette is full: it holds 10,000 colours"),
]
WAIT = 20.0  # seconds any one change may take to show; a bound, never a measure


def code_of(rgb):
    return "".join(f"{c:02X}" for c in rgb)


def rgb_of(code):
    return [int(code[i : i + 2], 16) for i in (0, 2, 4)]


class KeptPage(Page):
    def menu_ids(self, menu_selector=".menu .menu"):
        """[(id, text, enabled)] of the open submenu."""
        return self.evaluate(f"""[...document.querySelectorAll({json.dumps(menu_selector + " > [role=menuitem]")})]
            .map((item) => [item.id, item.querySelector('.name').textContent,
                            item.getAttribute('aria-disabled') !== 'true'])""")

    def type_mix(self, r, g, b):
        """The mix typed into the boxes, each box's text selected and typed
        over."""
        self.evaluate(f"(() => {{ const box = document.getElementById({json.dumps(self.design['boxes'][0])});"
                      " box.focus(); box.select(); })()")
        for i, value in enumerate((r, g, b)):
            for digit in str(value):
                self.key(digit)
            if i < 2:
                self.key("Tab")

    def open_label_menu(self):
        self.click_element(self.design["label"], "right")
        if self.menu() is None:
            raise AssertionError("the label's menu did not open")

    def submenu(self, entry):
        """The entries of one of the kept colours' submenus, as they show."""
        self.open_label_menu()
        self.click_element(entry)
        items = self.menu_ids()
        self.key("Escape")
        self.key("Escape")
        return items

    def choose(self, *path):
        """Takes an entry of the label's menu, through its submenus."""
        self.open_label_menu()
        for entry in path:
            self.click_element(entry)
        self.evaluate("varnelForm.label.pending")

    def colours(self, entry, prefix):
        """The codes a submenu lists."""
        return [i.removeprefix(prefix + "-") for i, _, _ in self.submenu(entry)
                if i.startswith(prefix + "-") and i != prefix + "-problem"]

    def recent(self):
        return self.colours("recent-colours", "recent")

    def palette(self):
        return self.colours("palette", "palette")

    def stored(self, key=KEY):
        return self.evaluate(f"localStorage.getItem({json.dumps(key)})")

    def paste(self, text):
        self.set_clipboard(text)
        self.choose("paste-colour")

    def wait_for(self, expression, what):
        """Polls a condition in the page for up to WAIT seconds."""
        if not self.evaluate(f"""(async () => {{
                for (const end = Date.now() + {WAIT * 1000}; Date.now() < end;
                     await new Promise((done) => setTimeout(done, 20)))
                    if ({expression})
                        return true;
                return false;
            }})()""", timeout=WAIT + 10):
            raise AssertionError(f"no {what} in {WAIT:g} s")

    def state(self, problems, what, code):
        compare(problems, f"{what}: texts", self.texts(), tuple(str(c) for c in rgb_of(code)))
        compare(problems, f"{what}: code", self.code(), code)
        compare(problems, f"{what}: window", self.pixel(*self.band_spot()), tuple(rgb_of(code)))

    def message(self):
        return self.evaluate("document.getElementById('varnel-message')?.textContent ?? null")

    def exceptions(self, problems):
        for event in self.browser.events:
            if event["method"] == "Runtime.exceptionThrown":
                details = event["params"]["exceptionDetails"]
                problems.append(f"the page threw: {details.get('exception', {}).get('description', details)}")


def fresh(page_path, before=None):
    """A page in a browser of its own; before is a script to run ahead of
    the page's own."""
    page = KeptPage(page_path)
    try:
        if before:
            page.browser.call("Page.addScriptToEvaluateOnNewDocument", source=before)
        page.open()
    except BaseException:
        page.close()
        raise
    return page


class Checks:
    def __init__(self, page_path, design):
        self.page_path = page_path
        self.design = design

    def tr_unreadable(self, aside):
        return self.design["kept_menu"]["store_unreadable"].replace("%1", f'localStorage "{aside}"')

    def recent_colours(self):
        """Every way a colour leaves or enters through the label keeps it,
        newest first; choosing one sets the mix as Paste Colour does, by
        mouse and by keyboard; Clear Recent Colours empties the list."""
        problems = []
        page = fresh(self.page_path, FAKE_EYEDROPPER)
        try:
            page.open_label_menu()
            compare(problems, "Recent Colours enabled with none", {i: e for i, _, e in page.menu()}["recent-colours"],
                    False)
            page.key("Escape")
            # Typed into the boxes, a colour is not kept; copied, it is.
            page.type_mix(1, 2, 3)
            page.choose("edit-copy")
            page.paste("rgb(18, 52, 86)")
            page.type_mix(4, 5, 6)
            page.choose("copy-css-hex")
            left, top, width, height = page.rect(self.design["label"])
            page.drag_text(left + width / 2, top + height / 2, "red")
            page.type_mix(7, 8, 9)
            page.click_element(self.design["label"])
            page.key("ctrl+c")
            page.type_mix(10, 11, 12)
            page.choose("pick-from-screen")
            page.set_clipboard("#00ff00")
            page.click_element(self.design["label"])
            page.key("ctrl+v")
            # Kept again, it moves up and stands once.
            page.paste("#010203")
            compare(problems, "after Copy, paste, Copy as, drop, Ctrl+C, pick, Ctrl+V, paste", page.recent(),
                    ["010203", "00FF00", "ABCDEF", "070809", "FF0000", "040506", "123456"])
            compare(problems, "the entries' texts, as a screen reader hears them",
                    [t for _, t, _ in page.submenu("recent-colours")],
                    ["010203", "00FF00 lime", "ABCDEF", "070809", "FF0000 red", "040506", "123456",
                     "Clear Recent Colours"])
            page.choose("recent-colours", "recent-FF0000")
            page.state(problems, "FF0000 chosen by mouse", "FF0000")
            compare(problems, "the chosen colour on top", page.recent()[:3], ["FF0000", "010203", "00FF00"])
            # By keyboard: the menu key, the letter of Recent Colours, down
            # to the fourth entry, Enter.
            page.click_element(self.design["label"])
            for key in ("Menu", "n", "Down", "Down", "Down", "Return"):
                page.key(key)
            page.evaluate("varnelForm.label.pending")
            page.state(problems, "ABCDEF chosen by keyboard", "ABCDEF")
            page.open_label_menu()
            page.click_element("recent-colours")
            names = [n.get("name", {}).get("value") for n in page.browser.call("Accessibility.getFullAXTree")["nodes"]
                     if n.get("role", {}).get("value") == "menuitem"]
            if "FF0000 red" not in names:
                problems.append(f"no menu item named 'FF0000 red' for a screen reader: {names}")
            page.key("Escape")
            page.key("Escape")
            compare(problems, "the store", page.stored(),
                    "".join(["varnel-colours 1\n"] + [f"recent {c}\n" for c in (
                        "ABCDEF", "FF0000", "010203", "00FF00", "070809", "040506", "123456")] + ["end\n"]))
            page.choose("recent-colours", "clear-recent-colours")
            compare(problems, "after Clear Recent Colours", page.recent(), [])
            compare(problems, "the store after it", page.stored(), "varnel-colours 1\nend\n")
            # Kept across a reload, as the browser keeps the page's storage.
            page.paste("#336699")
            page.open()
            compare(problems, "after a reload", page.recent(), ["336699"])
            page.exceptions(problems)
        finally:
            page.close()
        return problems

    def palette(self):
        """Add to Palette keeps the mix once; Remove from Palette, offered
        while the mix is in the palette, takes it out; a palette colour
        chosen becomes the mix."""
        problems = []
        page = fresh(self.page_path)
        try:
            for code in ("123456", "FF0000", "123456"):
                page.paste(f"#{code}")
                page.choose("add-to-palette")
            compare(problems, "palette after adding 123456, FF0000, 123456", page.palette(), ["123456", "FF0000"])
            page.choose("palette", "palette-123456")
            page.state(problems, "123456 chosen from the palette", "123456")
            compare(problems, "Remove from Palette with 123456 in it",
                    page.submenu("palette")[-1], ["remove-from-palette", "Remove from Palette", True])
            page.choose("palette", "remove-from-palette")
            compare(problems, "palette after removing 123456", page.palette(), ["FF0000"])
            compare(problems, "Remove from Palette with 123456 not in it",
                    page.submenu("palette")[-1], ["remove-from-palette", "Remove from Palette", False])
            compare(problems, "the store", page.stored(),
                    "varnel-colours 1\nrecent 123456\nrecent FF0000\npalette FF0000\nend\n")
            page.exceptions(problems)
        finally:
            page.close()
        return problems

    def export(self, page, folder, extension):
        """Exports the palette as one kind of file into folder; its path."""
        page.browser.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder, eventsEnabled=True)
        page.choose("export-palette", f"export-{extension}")
        begun = page.browser.wait_event("Browser.downloadWillBegin")["params"]
        deadline = time.monotonic() + WAIT
        while True:
            event = page.browser.wait_event("Browser.downloadProgress")["params"]
            if event["state"] == "completed":
                break
            if event["state"] == "canceled" or time.monotonic() > deadline:
                raise AssertionError(f"the download of {begun['suggestedFilename']} ended {event['state']}")
        return begun["suggestedFilename"], os.path.join(folder, event.get("filePath", begun["suggestedFilename"]))

    def import_file(self, page, path):
        """Import Palette… and the file chosen in the file chooser."""
        page.browser.call("Page.setInterceptFileChooserDialog", enabled=True)
        page.events_before = len(page.browser.events)
        page.choose("import-palette")
        chooser = page.browser.wait_event("Page.fileChooserOpened")["params"]
        page.browser.call("DOM.setFileInputFiles", files=[path], backendNodeId=chooser["backendNodeId"])
        page.evaluate("varnelForm.label.pending")

    def round_trips(self):
        """The palette exported as each kind of file, as a download named
        after the palette, and imported into an empty palette in a browser
        of its own, gives the same colours in the same order."""
        problems = []
        with tempfile.TemporaryDirectory(prefix="varnel-palettes-") as folder:
            page = fresh(self.page_path)
            try:
                for code in PALETTE:
                    page.paste(f"#{code}")
                    page.choose("add-to-palette")
                files = {}
                for kind in self.design["kept_menu"]["file_kinds"]:
                    extension = kind["extension"][1:]
                    name, path = self.export(page, folder, extension)
                    compare(problems, f"the {extension} download's name", name, f"Varnel.{extension}")
                    files[extension] = path
                page.exceptions(problems)
            finally:
                page.close()
            for extension, path in files.items():
                page = fresh(self.page_path)
                try:
                    page.paste("#010203")
                    page.choose("add-to-palette")
                    self.import_file(page, path)
                    page.wait_for(f"varnelForm.kept.palette().length === {len(PALETTE) + 1}", "imported palette")
                    compare(problems, f"the palette after importing Varnel.{extension}", page.palette(),
                            ["010203"] + PALETTE)
                    compare(problems, f"the message after importing Varnel.{extension}", page.message(), "")
                    # Once more: every colour is there already.
                    self.import_file(page, path)
                    compare(problems, f"Varnel.{extension} imported twice", page.palette(), ["010203"] + PALETTE)
                    page.exceptions(problems)
                finally:
                    page.close()
        return problems

    def bad_files(self):
        """A file that cannot be read, chosen or dropped on the label, changes
        nothing and gets one message that names it and says where and why."""
        problems = []
        with tempfile.TemporaryDirectory(prefix="varnel-bad-") as folder:
            page = fresh(self.page_path)
            try:
                page.paste("#010203")
                page.choose("add-to-palette")
                store = page.stored()
                for how in ("chosen", "dropped"):
                    for name, content, message in BAD_FILES:
                        path = os.path.join(folder, name)
                        with open(path, "wb") as file:
                            file.write(content)
                        page.evaluate("document.getElementById('varnel-message').textContent = ''")
                        if how == "chosen":
                            self.import_file(page, path)
                        else:
                            left, top, width, height = page.rect(self.design["label"])
                            data = {"items": [], "files": [path], "dragOperationsMask": 1}
                            for kind in ("dragEnter", "dragOver", "drop"):
                                page.browser.call("Input.dispatchDragEvent", type=kind, x=left + width / 2,
                                                  y=top + height / 2, data=data)
                        page.wait_for("document.getElementById('varnel-message').textContent !== ''",
                                      f"message for {name} {how}")
                        said = page.message()
                        if not said.startswith(message) or said.count(name) != message.count(name):
                            problems.append(f"{name} {how}: the message is {said!r}, expected {message!r}…")
                        compare(problems, f"{name} {how}: the palette", page.palette(), ["010203"])
                        compare(problems, f"{name} {how}: the store", page.stored(), store)
                page.exceptions(problems)
            finally:
                page.close()
        return problems

    def two_tabs(self):
        """Two tabs of the page adding 50 colours each, in turns of five with
        no wait between, end with all 100 in the palette, in both tabs and
        in the store: each merges the other's version, as its storage
        events bring it, before it writes. Clear Recent Colours in one
        clears both."""
        problems = []
        page = fresh(self.page_path)
        try:
            browser = page.browser
            target = browser.send("Target.createTarget", url=page.url, newWindow=True)["targetId"]
            other = browser.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
            browser.send("Runtime.enable", session=other)

            def evaluate(session, expression):
                result = browser.send("Runtime.evaluate", session=session, timeout=WAIT + 10,
                                      expression=expression, returnByValue=True, awaitPromise=True)
                if "exceptionDetails" in result:
                    raise AssertionError(f"{expression[:60]}: {result['exceptionDetails']}")
                return result["result"].get("value")

            deadline = time.monotonic() + WAIT
            while evaluate(other, "document.readyState === 'complete' && window.varnelReady") is not True:
                if time.monotonic() > deadline:
                    raise AssertionError(f"the second tab did not come up in {WAIT:g} s")
                time.sleep(0.05)
            # Tab 1 adds reds 1..50, tab 2 blues 1..50: what Add to Palette
            # runs on a colour pasted on the label.
            add = ("(() => {{ for (const n of {0}) {{ varnelForm.label.takeColour('#' + {1});"
                   " varnelForm.label.addToPalette(); }} }})()")
            for turn in range(10):
                numbers = json.dumps(list(range(turn * 5 + 1, turn * 5 + 6)))
                evaluate(browser.session, add.format(numbers, "n.toString(16).padStart(2, '0') + '0000'"))
                evaluate(other, add.format(numbers, "'0000' + n.toString(16).padStart(2, '0')"))
            expected = sorted([f"{n:02X}0000" for n in range(1, 51)] + [f"0000{n:02X}" for n in range(1, 51)])
            count = "varnelForm.kept.palette().length === 100"
            for session, tab in ((browser.session, "tab 1"), (other, "tab 2")):
                if not evaluate(session, f"""(async () => {{
                        for (const end = Date.now() + {WAIT * 1000}; Date.now() < end;
                             await new Promise((done) => setTimeout(done, 20)))
                            if ({count}) return true;
                        return false; }})()"""):
                    problems.append(f"{tab} has {evaluate(session, 'varnelForm.kept.palette().length')} colours")
                codes = evaluate(session, "varnelForm.kept.palette().map(([r, g, b]) =>"
                                          " varnelForm.module.formatColour('code', r, g, b))")
                compare(problems, f"{tab}'s palette", sorted(codes), expected)
            stored = [line.split()[1] for line in page.stored().splitlines() if line.startswith("palette ")]
            compare(problems, "the stored palette", sorted(stored), expected)
            # A clear in one tab clears the other's list too, and stays done.
            evaluate(other, "varnelForm.label.clearRecent()")
            if not evaluate(browser.session, f"""(async () => {{
                    for (const end = Date.now() + {WAIT * 1000}; Date.now() < end;
                         await new Promise((done) => setTimeout(done, 20)))
                        if (varnelForm.kept.recent().length === 0) return true;
                    return false; }})()"""):
                problems.append(f"tab 1 still has {evaluate(browser.session, 'varnelForm.kept.recent().length')}"
                                " recent colours after tab 2 cleared them")
            compare(problems, "the store after the clear", "recent " in page.stored(), False)
            page.exceptions(problems)
        finally:
            page.close()
        return problems

    def refused(self):
        """A storage that refuses the page: the page works, keeps the
        colours for the session and says they are not saved."""
        problems = []
        said = self.design["kept_menu"]["store_not_saved"].replace("%1", "localStorage")
        for what, script in REFUSALS:
            page = fresh(self.page_path, script)
            try:
                page.paste("#123456")
                page.state(problems, f"{what}: Paste Colour", "123456")
                page.choose("add-to-palette")
                for entry, prefix, last in (("recent-colours", "recent", "clear-recent-colours"),
                                            ("palette", "palette", "remove-from-palette")):
                    items = [tuple(item) for item in page.submenu(entry)]
                    compare(problems, f"{what}: {entry}", items[:2],
                            [(f"{prefix}-123456", "123456", True), (f"{prefix}-problem", said, False)])
                    compare(problems, f"{what}: {entry}'s last entry", [i for i, _, _ in items[2:]], [last])
                page.exceptions(problems)
            finally:
                page.close()
        return problems

    def unreadable(self):
        """A stored text the page cannot read whole is kept aside, verbatim,
        under a key of its own, before the page writes what it could read;
        the submenus say where it is; a second load finds nothing to keep
        aside."""
        problems = []
        for what, text, recent, palette in UNREADABLE:
            page = fresh(self.page_path)
            try:
                page.evaluate(f"localStorage.setItem({json.dumps(KEY)}, {json.dumps(text)})")
                page.open()
                aside = f"{KEY}-unreadable"
                compare(problems, f"{what}: kept aside", page.stored(aside), text)
                compare(problems, f"{what}: recent colours", page.recent(), recent)
                compare(problems, f"{what}: palette", page.palette(), palette)
                written = "".join(["varnel-colours 1\n"] + [f"recent {c}\n" for c in recent] +
                                  [f"palette {c}\n" for c in palette] + ["end\n"])
                compare(problems, f"{what}: the store written", page.stored(), written)
                shown = [t for i, t, _ in page.submenu("recent-colours") if i == "recent-problem"]
                compare(problems, f"{what}: what the submenu says", shown, [self.tr_unreadable(aside)])
                page.open()
                compare(problems, f"{what}: kept aside again after a reload", page.stored(f"{aside}-2"), None)
                compare(problems, f"{what}: the submenu after a reload",
                        [i for i, _, _ in page.submenu("recent-colours") if i == "recent-problem"], [])
                page.exceptions(problems)
            finally:
                page.close()
        return problems


def with_message(check):
    """A check whose wait ran out, or whose page did not answer, fails with
    what it waited for, not with a traceback."""
    def run():
        try:
            return check()
        except (AssertionError, devtools.ProtocolError) as error:
            return [f"{type(error).__name__}: {error}"]
    return run


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--design", required=True)
    args = parser.parse_args()
    with open(args.design, encoding="utf-8") as file:
        design = json.load(file)
    checks = Checks(os.path.abspath(args.page), design)
    failed = run_checks([(name, with_message(check)) for name, check in [
        ("copies, pastes, drops and picks are recent colours; choosing one sets the mix", checks.recent_colours),
        ("Add to Palette, Remove from Palette, a palette colour chosen", checks.palette),
        ("each kind of palette file exported and imported gives the palette back", checks.round_trips),
        ("a file that cannot be imported changes nothing and says why", checks.bad_files),
        ("two tabs adding 50 colours each end with 100", checks.two_tabs),
        ("a storage that refuses: the page works and says the colours are not saved", checks.refused),
        ("a stored text that cannot be read is kept aside and reported", checks.unreadable),
    ]])
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
