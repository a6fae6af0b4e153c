"""Reads behaviour.tsv, the one table of behaviour (its format is described
at its top), for the runners written in Python. The C++ runners read it
through BehaviourTable.h; both reject the same malformed lines."""

import functools
import re
import traceback

PATHS = ("logic", "offscreen", "x11", "wine", "web")
ESCAPES = {"s": " ", "t": "\t", "n": "\n", "\\": "\\"}


class TableError(Exception):
    pass


def decode(text):
    """TEXT as the table writes it, decoded."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "[":
            m = re.match(r"\[(\d+)\*([^\]]*)\]", text[i:])
            if not m:
                raise TableError(f"bad repeat in {text!r}")
            out.append(decode(m.group(2)) * int(m.group(1)))
            i += m.end()
        elif c == "\\":
            e = text[i + 1 : i + 2]
            if e == "u" and re.fullmatch(r"[0-9a-fA-F]{4}", text[i + 2 : i + 6]):
                out.append(chr(int(text[i + 2 : i + 6], 16)))
                i += 6
            elif e in ESCAPES:
                out.append(ESCAPES[e])
                i += 2
            else:
                raise TableError(f"bad escape in {text!r}")
        else:
            out.append(c)
            i += 1
    return "".join(out)


def rgb(text):
    parts = text.split(",")
    if len(parts) != 3 or not all(re.fullmatch(r"\d{1,3}", p) and int(p) <= 255 for p in parts):
        raise TableError(f"{text!r} is not r,g,b")
    return tuple(int(p) for p in parts)


def action(word):
    """(kind, value): ("key", "shift+Tab"), ("numlock", True), ("clip" |
    "paste" | "write", text)."""
    for kind in ("clip", "paste", "write"):
        if word.startswith(kind + ":"):
            return kind, decode(word[len(kind) + 1 :])
    if word in ("numlock:on", "numlock:off"):
        return "numlock", word == "numlock:on"
    if not word or ":" in word:
        raise TableError(f"input {word!r} does not read")
    return "key", word


class Row:
    def __init__(self, line, fields):
        self.line = line
        self.name, self.input = fields[0], fields[1]
        if not self.name:
            raise TableError("no name")
        # "-": nothing is done; the row is the window as it opens.
        self.actions = [] if self.input == "-" else [action(w) for w in self.input.split(" ")]
        self.texts = tuple(decode(t) for t in fields[2:5])
        self.code = fields[5]
        if not re.fullmatch(r"[0-9A-F]{6}", self.code):
            raise TableError(f"code {self.code!r} is not six upper-case hex digits")
        self.window = rgb(fields[6])
        tints = fields[7].split(" ")
        if len(tints) != 3:
            raise TableError(f"tints {fields[7]!r} are not three r,g,b")
        self.tints = tuple(rgb(t) for t in tints)
        self.not_on = {}
        if fields[8] != "-":
            for entry in fields[8].split("; "):
                path, sep, why = entry.partition(": ")
                if not sep or path not in PATHS or not why:
                    raise TableError(f'not on {entry!r} is not "path: why" with a known path')
                self.not_on[path] = why

    def left_out_by(self, path):
        return self.not_on.get(path)


def read(path):
    """The rows; raises TableError naming the first line that does not read."""
    rows = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            try:
                if len(fields) != 9:
                    raise TableError(f"{len(fields)} columns, expected 9")
                row = Row(number, fields)
            except TableError as e:
                raise TableError(f"{path}:{number}: {e}") from None
            if any(r.name == row.name for r in rows):
                raise TableError(f"{path}:{number}: the name {row.name!r} is taken")
            rows.append(row)
    if not rows:
        raise TableError(f"{path}: no rows")
    return rows


# The keypad's keys by their Num Lock off names: xdotool would toggle Num
# Lock around KP_5 itself, while the physical key reads as the digit or the
# cursor key with Num Lock as it stands.
KEYPAD = ("KP_Insert", "KP_End", "KP_Down", "KP_Next", "KP_Left", "KP_Begin", "KP_Right", "KP_Home", "KP_Up",
          "KP_Prior")


def xdotool_key(spelled):
    """A key of the table as xdotool sends it, and how many places forward
    it moves the focus along the three boxes."""
    if len(spelled) == 4 and spelled.startswith("KP_") and spelled[3].isdigit():
        return KEYPAD[int(spelled[3])], 0
    # xdotool takes a word that names one of its commands as the start of
    # the next command, whatever its case: the Help key goes by its keysym.
    if spelled == "Help":
        return "0xff6a", 0
    return spelled, {"Tab": 1, "shift+Tab": 2}.get(spelled, 0)


def compare(problems, column, actual, expected):
    """Adds a message naming the column when actual differs from expected."""
    if actual != expected:
        problems.append(f"column {column}: {actual!r}, expected {expected!r}")


def run_rows(rows, path, run_row):
    """Runs every row that path can carry through run_row(row), which gives
    the problems it found, and reports each row: ok, FAIL with its problems,
    or left out with the table's reason. Gives the number that failed."""
    checks = []
    for row in rows:
        why = row.left_out_by(path)
        if why:
            print(f"left out {row.name} ({path}: {why})")
        else:
            checks.append((row.name, functools.partial(run_row, row)))
    failed = run_checks(checks)
    left_out = len(rows) - len(checks)
    print(f"{len(rows)} rows: {len(checks) - failed} passed, {failed} failed, {left_out} left out")
    return failed


def run_checks(checks):
    """Runs each (name, check) pair, where check() gives the problems it
    found; prints each check as ok or FAIL with its problems, and gives the
    number that failed. A check that raises fails with its traceback."""
    failures = 0
    for name, check in checks:
        try:
            problems = check()
        except Exception:
            problems = [traceback.format_exc()]
        print(f"{'FAIL' if problems else 'ok  '} {name}")
        for problem in problems:
            print(f"     {problem}")
        failures += bool(problems)
    return failures
