#!/usr/bin/env python3
"""The real varnel.exe under Wine as a screen reader and a user copying the code see it.

- Screen readers: after every key of a typing run, varnel_probe reads each
  control's name, role, value, description and place through
  AccessibleObjectFromWindow; the boxes are "Red", "Green", "Blue" from left
  to right and the label's name follows the code.
- Change events: a listener out of the process hears a value change of the
  box for every change of its text and a name change of the label for every
  change of the code, and nothing else.
- Copying: a click on the label focuses it, Ctrl+C and the label menu's Copy
  put the code on X's CLIPBOARD (read with xclip), Tab goes back to the
  boxes only, Select All marks the label.
- The user's language: in windows started under locales of several
  languages and countries, the boxes' names and descriptions and the
  label's description are that language's, or English where the
  translations have none for it.
- Whole values: "255" is drawn whole and right-aligned in each box with the
  insertion point at its start and at its end (the ink columns of a
  screenshot).

Each part runs in a fresh window of one Wine session (winesession.py).
"""
import subprocess
import sys
import time

from winesession import BOXES, LAYOUT, TIMEOUT, WINE, design, run_checks, run_main, wait_for

ROLE_STATIC_TEXT = "41"
ROLE_EDITABLE_TEXT = "42"
BOX_DESCRIPTION = "Takes a whole number from 0 to 255"
CHANNEL_NAMES = ("Red", "Green", "Blue")  # left to right
LAVENDER = design().label_background

# A typing run, one key a row, each with the texts and the code it ends in.
# The letter resets its box, so the label's name goes back as well as on.
TYPING = [
    ("2", ("20", "0", "0"), "140000"),
    ("5", ("250", "0", "0"), "FA0000"),
    ("Tab", ("250", "0", "0"), "FA0000"),
    ("1", ("250", "1", "0"), "FA0100"),
    ("2", ("250", "12", "0"), "FA0C00"),
    ("8", ("250", "128", "0"), "FA8000"),
    ("Tab", ("250", "128", "0"), "FA8000"),
    ("9", ("250", "128", "9"), "FA8009"),
    ("a", ("250", "128", "0"), "FA8000"),
]


def contrast(code, other):
    """WCAG 2's contrast ratio of the code's colour with another, cut (never
    rounded up) to two decimals."""
    def luminance(colour):
        linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in (v / 255 for v in colour)]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    one = luminance(int(code[i:i + 2], 16) for i in (0, 2, 4))
    lighter, darker = sorted((one, luminance(other)), reverse=True)
    return f"{int((lighter + 0.05) / (darker + 0.05) * 100) / 100:.2f}:1"


# The CSS names of the codes these tests show.
CSS_NAMES = {"000000": "black", "FFFFFF": "white"}


def label_description(code, plain="Colour code. Contrast %1 with white, %2 with black",
                      named="Colour code, named %3 in CSS. Contrast %1 with white, %2 with black"):
    text = named if code in CSS_NAMES else plain
    for n, value in enumerate((contrast(code, (255, 255, 255)), contrast(code, (0, 0, 0)), CSS_NAMES.get(code))):
        text = text.replace(f"%{n + 1}", value or "")
    return text


def accessible(session):
    """What the probe reads of each control: {control: fields} or {control: None}."""
    lines = session.probe_lines("accessible") or []
    read = {}
    for fields in lines:
        if len(fields) == 6:
            name, role, value, description, place = fields[1:]
            read[fields[0]] = {"name": name, "role": role, "value": value, "description": description,
                               "place": tuple(int(v) for v in place.split()) if place != "(none)" else None}
        elif fields:
            read[fields[0]] = None
    return read


def check_readers(problems, read, texts, code, what):
    missing = [name for name in ("Label1", *BOXES) if not read.get(name)]
    if missing:
        problems.append(f"{what}: no accessible object for {missing}")
        return
    boxes = sorted(BOXES, key=lambda name: read[name]["place"][0] if read[name]["place"] else -1)
    names = tuple(read[name]["name"] for name in boxes)
    if names != CHANNEL_NAMES:
        problems.append(f"{what}: boxes left to right are named {names}")
    for name, text in zip(BOXES, texts):
        found = read[name]
        expected = {"role": ROLE_EDITABLE_TEXT, "value": text, "description": BOX_DESCRIPTION}
        wrong = {key: found[key] for key in expected if found[key] != expected[key]}
        if wrong:
            problems.append(f"{what}: {name} {wrong}, expected {expected}")
    label = read["Label1"]
    expected = {"name": code, "role": ROLE_STATIC_TEXT, "description": label_description(code)}
    wrong = {key: label[key] for key in expected if label[key] != expected[key]}
    if wrong:
        problems.append(f"{what}: Label1 {wrong}, expected {expected}")


# A locale, then the boxes' names left to right, their description and the
# label's, as read in a window started under that locale. Austrian German
# and Canadian French find their language's texts; Brazil's Portuguese and
# mainland China's Chinese are those countries' own, and Swedish, which has
# none, reads English. The window opens black, a colour CSS names.
def black(named):
    return label_description("000000", named=named)


ENGLISH = (CHANNEL_NAMES, BOX_DESCRIPTION, label_description("000000"))
GERMAN = ("Rot", "Grün", "Blau"), "Nimmt eine ganze Zahl von 0 bis 255", "Farbcode, in CSS black. Kontrast 21.00:1 mit Weiß, 1.00:1 mit Schwarz"
FRENCH = (("Rouge", "Vert", "Bleu"), "Accepte un nombre entier de 0 à 255",
          black("Code couleur, nommé %3 en CSS. Contraste %1 avec le blanc, %2 avec le noir"))
LANGUAGES = [
    ("de_DE.UTF-8", *GERMAN),
    ("de_AT.UTF-8", *GERMAN),
    ("ja_JP.UTF-8", ("赤", "緑", "青"), "0 から 255 までの整数を入力します",
     "カラーコード、CSS 名 black。白とのコントラスト 21.00:1、黒とのコントラスト 1.00:1"),
    ("en_US.UTF-8", *ENGLISH),
    ("fr_FR.UTF-8", *FRENCH),
    ("fr_CA.UTF-8", *FRENCH),
    ("es_ES.UTF-8", ("Rojo", "Verde", "Azul"), "Admite un número entero de 0 a 255",
     black("Código de color, llamado %3 en CSS. Contraste %1 con el blanco, %2 con el negro")),
    ("pt_BR.UTF-8", ("Vermelho", "Verde", "Azul"), "Aceita um número inteiro de 0 a 255",
     black("Código de cor, chamado %3 em CSS. Contraste %1 com o branco, %2 com o preto")),
    ("pt_PT.UTF-8", *ENGLISH),
    ("zh_CN.UTF-8", ("红色", "绿色", "蓝色"), "接受 0 到 255 之间的整数",
     black("颜色代码，在 CSS 中名为 %3。与白色的对比度 %1，与黑色的对比度 %2")),
    ("zh_TW.UTF-8", *ENGLISH),
    ("sv_SE.UTF-8", *ENGLISH),
]


def languages(session):
    problems = []
    for locale, names, description, label in LANGUAGES:
        window = session.launch(locale)
        try:
            read = wait_for("the window's objects", lambda: complete(accessible(session)))
            boxes = sorted(BOXES, key=lambda name: read[name]["place"][0] if read[name]["place"] else -1)
            found = (tuple(read[name]["name"] for name in boxes), {read[name]["description"] for name in BOXES},
                     read["Label1"]["description"])
            if found != (names, {description}, label):
                problems.append(f"{locale}: read {found}, expected {(names, {description}, label)}")
        finally:
            window.close()
    return problems


def complete(read):
    return read if all(read.get(name) for name in ("Label1", *BOXES)) else None


def check_places(problems, read, state):
    """Each object's place is its control's client area, on the screen."""
    left, top = state["window"][1][:2]
    for name in BOXES:
        x, y, width, height = LAYOUT[name]
        place = read[name]["place"]
        # Inside the control's rectangle, the sunken edge not counted.
        if not place or not (left + x <= place[0] and top + y <= place[1]
                             and place[0] + place[2] <= left + x + width
                             and place[1] + place[3] <= top + y + height and place[2] > width // 2):
            problems.append(f"{name} is at {place}, outside its box at {(left + x, top + y, width, height)}")


def screen_readers(session):
    window = session.launch()
    try:
        problems = []
        wait_for("the window's objects", lambda: accessible(session) or None)
        read = accessible(session)
        check_readers(problems, read, ("0", "0", "0"), "000000", "on opening")
        if not problems:
            check_places(problems, read, window.state)
        for key, texts, code in TYPING:
            window.keys([key])
            if not expect_window(problems, window, texts, code, f"after {key}"):
                break
            check_readers(problems, accessible(session), texts, code, f"after {key}")
        return problems
    finally:
        window.close()


# Keys into Text1, the box's texts they lead through and the codes.
EVENT_KEYS = ["2", "5", "a"]
TEXT_CHANGES = 5  # 20, 250; the letter: 0 (the reset), a0, 0
CODE_CHANGES = 3  # 140000, FA0000, 000000, each with a description of its own


def change_events(session):
    window = session.launch()
    listener = subprocess.Popen([WINE, session.probe_exe, "events", "4000"], env=session.env,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        problems = []
        if listener.stdout.readline().strip() != "ready":
            return ["the event listener did not start"]
        for key in EVENT_KEYS:
            window.keys([key])
            time.sleep(0.3)
        heard = [line.strip().replace("\t", " ") for line in listener.communicate(timeout=TIMEOUT)[0].splitlines()]
        values = heard.count("valuechange Text1")
        names = heard.count("namechange Label1")
        descriptions = heard.count("descriptionchange Label1")
        # A rewrite to the text the box already holds may be announced too;
        # a code is announced only when it changes.
        if (values < TEXT_CHANGES or names != CODE_CHANGES or descriptions != CODE_CHANGES
                or values + names + descriptions != len(heard)):
            problems.append(f"heard {heard}: expected at least {TEXT_CHANGES} value changes of Text1, "
                            f"{CODE_CHANGES} name and description changes of Label1 and nothing else")
        return problems
    finally:
        if listener.poll() is None:
            listener.kill()
            listener.wait()
        window.close()


def clipboard(session):
    result = session.run("xclip", "-selection", "clipboard", "-o")
    return result.stdout if result.returncode == 0 else None


def expect_clipboard(problems, session, code, what):
    try:
        wait_for(f"{code} on the clipboard", lambda: True if clipboard(session) == code else None)
    except AssertionError:
        problems.append(f"{what}: the clipboard holds {clipboard(session)!r}, expected {code!r}")


def expect_window(problems, window, texts, code, what):
    """Waits for the window to show the texts and the code; False, with the problem noted, if it does not."""
    try:
        wait_for(what, lambda: True if window.texts() == (texts, code) else None)
        return True
    except AssertionError:
        problems.append(f"{what}: the window shows {window.texts()}, expected {(texts, code)}")
        return False


def focus(session):
    return session.state()["focus"]


def label_point(window):
    x, y, width, height = LAYOUT["Label1"]
    return x + width // 2, y + height // 2


def copying(session):
    window = session.launch()
    try:
        problems = []
        window.keys(["2", "5", "5"])  # Text1 ends at 255 (2550 rewritten)
        if not expect_window(problems, window, ("255", "0", "0"), "FF0000", "typing 255"):
            return problems

        window.click(*label_point(window))
        try:
            wait_for("the label's focus", lambda: True if focus(session) == "Label1" else None)
        except AssertionError:
            problems.append(f"a click on the label left the focus in {focus(session)}")
        window.keys(["ctrl+c"])
        expect_clipboard(problems, session, "FF0000", "click and Ctrl+C")
        if not expect_window(problems, window, ("255", "0", "0"), "FF0000", "after the copy"):
            return problems

        # Tab leaves the label for the boxes and never comes back to it.
        walked = []
        for _ in range(4):
            window.keys(["Tab"])
            time.sleep(0.2)
            walked.append(focus(session))
        if walked != ["Text1", "Text2", "Text3", "Text1"]:
            problems.append(f"Tab from the label walks {walked}")

        window.keys(["7"])  # Text1 was selected whole by Tab: 7
        if not expect_window(problems, window, ("7", "0", "0"), "070000", "typing 7 after Tab"):
            return problems
        x, y = label_point(window)
        window.click(x, y, button=3)
        time.sleep(0.5)
        window.keys(["Down", "Return"])  # the menu's first entry, Copy
        expect_clipboard(problems, session, "070000", "the menu's Copy")

        # Select All marks the whole label; a click elsewhere unmarks it.
        origin = window.state["window"][1][:2]
        corner = (origin[0] + 2, origin[1] + 2)
        window.click(x, y, button=3)
        time.sleep(0.5)
        # Up from none lands on the last of the kept colours' five entries,
        # below the design's part; disabled entries are stepped on too.
        names = [entry.name for entry in design().label_menu]
        window.keys(["Up"] * (len(names) - names.index("select-all") + 5) + ["Return"])
        time.sleep(0.5)
        if session.screenshot()(*corner) == LAVENDER:
            problems.append("Select All left the label unmarked")
        box = LAYOUT["Text2"]
        window.click(box[0] + box[2] // 2, box[1] + box[3] // 2)
        time.sleep(0.5)
        if session.screenshot()(*corner) != LAVENDER:
            problems.append(f"the label stays marked after a click in a box: {session.screenshot()(*corner)}")
        return problems
    finally:
        window.close()


def ink_columns(at, origin, box):
    """The columns of the box's client area (inside the 2 px sunken edge)
    that hold any white of the digits, counted from the client's left."""
    x, y, width, height = box
    columns = []
    for column in range(width - 4):
        for row in range(height - 4):
            if min(at(origin[0] + x + 2 + column, origin[1] + y + 2 + row)) >= 128:
                columns.append(column)
                break
    return columns


def runs(columns):
    return sum(1 for i, column in enumerate(columns) if i == 0 or columns[i - 1] != column - 1)


def whole_values(session):
    window = session.launch()
    try:
        problems = []
        # 2550 in Text1 becomes 255; Tab selects the next box's 0 for the
        # digits to replace.
        window.keys(["2", "5", "5", "Tab", "2", "5", "5", "Tab", "2", "5", "5"])
        if not expect_window(problems, window, ("255", "255", "255"), "FFFFFF", "255 typed in every box"):
            return problems
        origin = window.state["window"][1][:2]
        for name in BOXES:
            box = LAYOUT[name]
            seen = {}
            # A click puts the insertion point at the end or the start with
            # no key going down; a click on the label then takes the focus,
            # so no caret is drawn into the digits.
            for where, x in (("end", box[0] + box[2] - 4), ("start", box[0] + 3)):
                window.click(x, box[1] + box[3] // 2)
                time.sleep(0.2)
                window.click(*label_point(window))
                # Off the label, whose tooltip would cover the boxes.
                session.park_pointer()
                seen[where] = ink_columns(session.screenshot(), origin, box)
            room = box[2] - 4
            for where, columns in seen.items():
                # Whole: three digits, clear of both edges of the client
                # area (a cut digit runs into the edge). Right-aligned: the
                # last digit ends near the right edge.
                if runs(columns) != 3 or columns[0] < 1 or columns[-1] > room - 2 or columns[-1] < room - 5:
                    problems.append(f"{name}, insertion point at the {where}: ink in columns {columns} of {room}")
            if seen["start"] != seen["end"]:
                problems.append(f"{name}: drawn at {seen['start']} with the insertion point at the start, "
                                f"at {seen['end']} at the end")
        return problems
    finally:
        window.close()


def main(session, _args):
    parts = (("screen readers", screen_readers), ("change events", change_events),
             ("copying the code", copying), ("the user's language", languages),
             ("255 whole in every box", whole_values))
    return run_checks((name, lambda part=part: part(session)) for name, part in parts)


if __name__ == "__main__":
    sys.exit(run_main(__doc__, main))
