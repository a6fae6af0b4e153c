#!/usr/bin/env python3
"""varnel.exe's command line under Wine, as the Qt program's is read.

Each row runs the program with arguments, its stdout to a file or to a
full disk, and checks the exit status, the first line of stdout and the
lines on stderr; none of them may open the window.
"""
import os
import re
import subprocess
import sys

from winesession import TIMEOUT, WINE, run_checks, run_main

USAGE = "Usage: varnel [--help | --version | COLOUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]"
VERSION = r"varnel \d+\.\d+\.\d+"

# name, arguments, stdout to /dev/full, status, stdout's first line (a
# pattern; "" for none; a pattern over two lines reads two), stderr's first
# line (or "")
ROWS = [
    ("version", ["--version"], False, 0, VERSION, ""),
    ("help", ["--help"], False, 0, re.escape(USAGE), ""),
    ("help before the rest", ["--help", "--bogus"], False, 0, re.escape(USAGE), ""),
    ("help to a full disk", ["--help"], True, 1, "", "varnel: cannot write to standard output"),
    ("version to a full disk", ["--version"], True, 1, "", "varnel: cannot write to standard output"),
    ("an unknown long option", ["--bogus"], False, 2, "", 'varnel: unknown option "--bogus"'),
    ("-h is not --help", ["-h"], False, 2, "", 'varnel: unknown option "-h"'),
    ("a plain argument that is no colour", ["not-a-colour"], False, 2, "",
     'varnel: "not-a-colour" is not a colour (try FF8000, #ff8000 or "hsl(30 100% 50%)")'),
    ("a colour that is not opaque", ["#FF800080"], False, 2, "",
     'varnel: "#FF800080" is not a colour (try FF8000, #ff8000 or "hsl(30 100% 50%)")'),
    ("two colours", ["red", "blue"], False, 2, "", 'varnel: unexpected argument "blue"'),
    ("help after a colour", ["red", "--help"], False, 0, re.escape(USAGE), ""),
    ("a pick format not known", ["--pick", "--format=cmyk"], False, 2, "", 'varnel: unknown option "--format=cmyk"'),
    ("the first argument decides", ["-x", "--help"], False, 2, "", 'varnel: unknown option "-x"'),
    # The ratios worked out by hand from WCAG 2's relative luminance.
    ("a contrast short of 4.5:1", ["--contrast", "#777777", "white"], False, 0,
     "4\\.47:1\nAA for large text only", ""),
    ("a contrast of 21:1", ["--contrast", "black", "#FFF"], False, 0, "21\\.00:1\nAAA", ""),
    ("a contrast's text that is no colour", ["--contrast", "#777777", "whyte"], False, 2, "",
     'varnel: "whyte" is not a colour (try FF8000, #ff8000 or "hsl(30 100% 50%)")'),
    ("a contrast to a full disk", ["--contrast", "#777777", "white"], True, 1, "",
     "varnel: cannot write to standard output"),
    # One line whatever the option holds. A Windows command line ends at
    # 32,767 characters, so the long one is cut short of that.
    ("an option over two lines", ["--bogus\nsecond line"], False, 2, "",
     'varnel: unknown option "--bogus?second line"'),
    ("an option with a terminal's escape", ["--\x1b]0;title\x07"], False, 2, "",
     'varnel: unknown option "--?]0;title?"'),
    ("a 30,000-character option", ["--" + "x" * 29998], False, 2, "",
     'varnel: unknown option "--' + "x" * 58 + '..."'),
]

# The usage in the user's language: name, locale (Wine's display language
# comes from LC_ALL), stdout's first two lines.
LANGUAGE_ROWS = [
    ("help in French", "fr_FR.UTF-8",
     ["Utilisation : varnel [--help | --version | COULEUR | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]",
      "Ouvre la fenêtre du mélangeur de couleurs. Saisissez le rouge, le vert"]),
    ("help in Simplified Chinese", "zh_CN.UTF-8",
     ["用法：varnel [--help | --version | 颜色 | --pick [--copy] [--format=code|hex|rgb|hsl|oklch]]",
      "打开调色器窗口。分别输入红、绿、蓝三个值，每个值为 0 到 255。"]),
    ("help in a language without texts", "sv_SE.UTF-8",
     [USAGE, "Opens the colour mixer's window. Type red, green and blue, each 0 to 255."]),
]


def help_in(session, locale, expected):
    result = subprocess.run([WINE, session.program, "--help"], env=dict(session.env, LC_ALL=locale),
                            capture_output=True, timeout=3 * TIMEOUT)
    # Every line ended as Windows ends them.
    got = result.stdout.decode("utf-8", "replace").split("\r\n")
    if result.returncode != 0 or got[:2] != expected or got[-1] != "" or "\n" in "".join(got):
        return [f"status {result.returncode}, stdout {result.stdout[:300]!r}, expected {expected}"]
    return []


def lines(data):
    return [line.rstrip("\r") for line in data.decode("utf-8", "replace").splitlines()]


def row(session, arguments, full, status, out, err):
    target = "/dev/full" if full else os.path.join(session.folder, "out")
    with open(target, "wb") as stdout:
        # Generous: a loaded machine once took 20 s to start one; only a
        # program that opened its window instead of answering runs on.
        result = subprocess.run([WINE, session.program, *arguments], env=session.env, stdout=stdout,
                                stderr=subprocess.PIPE, timeout=3 * TIMEOUT)
    got_out = [] if full else lines(open(target, "rb").read())
    got_err = lines(result.stderr)
    problems = []
    if result.returncode != status:
        problems.append(f"status {result.returncode}, expected {status}")
    if not re.fullmatch(out, "\n".join(got_out[:out.count("\n") + 1])):
        problems.append(f"stdout {got_out[:3]}, expected it to start with {out!r}")
    if (got_err[:1] or [""])[0] != err:
        problems.append(f"stderr {got_err[:5]}, expected it to start with {err!r}")
    # An argument not understood: the line, then the usage; no colour: the
    # one line.
    if status == 2 and "is not a colour" in err and len(got_err) != 1:
        problems.append(f"more than the one line: {got_err[:5]}")
    elif status == 2 and "is not a colour" not in err and got_err[1:2] != [USAGE]:
        problems.append(f"no usage after the line: {got_err[:5]}")
    if session.probe() is not None:
        problems.append("a window opened")
    return problems


def main(session, _args):
    return run_checks([(name, lambda r=r: row(session, *r)) for name, *r in ROWS] +
                      [(name, lambda r=r: help_in(session, *r)) for name, *r in LANGUAGE_ROWS])


if __name__ == "__main__":
    sys.exit(run_main(__doc__, main))
