#!/usr/bin/env python3
"""Writes the installed AppStream metainfo from its template
(data/org.varnel.Varnel.metainfo.xml.in):

    metainfo.py --template T --desktop D --changelog CHANGELOG.md \
                --project-url URL --version VERSION --out FILE

@VARNEL_PROJECT_URL@ becomes the project's address, @KEYWORDS@ the desktop
entry's keywords in each of its languages, @RELEASES@ one release for each
version of the changelog. The build's own version must be among them, so no
release goes out without its notes. A changelog line this does not read,
or an address that is not a plain http(s) address, fails with the reason.
"""
import argparse
import datetime
import re
import sys
import urllib.parse
from xml.sax.saxutils import escape, quoteattr

HEADING = re.compile(r"## (\d+\.\d+\.\d+) \((\d{4}-\d{2}-\d{2})\)")


def fail(message):
    sys.exit(f"metainfo: {message}")


def project_url(text):
    """The address as every other one is built on it: http(s), a host, an
    optional path, no query, fragment or trailing slash."""
    text = text.rstrip("/")
    parts = urllib.parse.urlsplit(text)
    host = parts.hostname or ""
    well_formed = (parts.scheme in ("http", "https") and re.fullmatch(r"[a-z0-9]([a-z0-9.-]*[a-z0-9])?", host)
                   and not parts.query and not parts.fragment and "@" not in parts.netloc
                   and re.fullmatch(r"(/[A-Za-z0-9._~%!$'()*+,;=:@-]+)*", parts.path))
    try:
        well_formed = well_formed and (parts.port is None or 0 < parts.port)
    except ValueError:
        well_formed = False
    if not well_formed:
        fail(f"VARNEL_PROJECT_URL {text!r} is not an http(s) address of a host and a path, with no query")
    return text


def releases(path):
    """[(version, date, paragraph, items)], as the file lists them."""
    found = []
    with open(path, encoding="utf-8") as file:
        lines = file.read().splitlines()
    current = None
    for number, line in enumerate(lines, 1):
        where = f"{path}, line {number}"
        heading = HEADING.fullmatch(line)
        if heading:
            version, date = heading.groups()
            try:
                datetime.date.fromisoformat(date)
            except ValueError:
                fail(f"{where}: {date} is no date")
            current = {"version": version, "date": date, "paragraph": [], "items": [], "line": number}
            found.append(current)
        elif current is None:
            continue  # the file's own heading and introduction
        elif not line.strip():
            if current["paragraph"] and not current["items"]:
                current["paragraph_done"] = True
        elif line.startswith("- "):
            current["items"].append(line[2:].strip())
        elif line.startswith("  ") and current["items"]:
            current["items"][-1] += " " + line.strip()
        elif not line.startswith((" ", "-", "#")) and not current["items"] and not current.get("paragraph_done"):
            current["paragraph"].append(line.strip())
        else:
            fail(f"{where}: not a line of a version's notes: {line!r}")
    if not found:
        fail(f"{path} names no version")
    for release in found:
        if not release["paragraph"]:
            fail(f"{path}, line {release['line']}: version {release['version']} has no notes")
    key = lambda r: tuple(int(n) for n in r["version"].split("."))  # noqa: E731
    for newer, older in zip(found, found[1:]):
        if key(newer) <= key(older) or newer["date"] < older["date"]:
            fail(f"{path}: {newer['version']} ({newer['date']}) is listed above {older['version']} "
                 f"({older['date']}): newest first")
    return found


def releases_xml(found, indent):
    lines = ["<releases>"]
    for release in found:
        lines.append(f"  <release version={quoteattr(release['version'])} date={quoteattr(release['date'])}>")
        lines.append("    <description>")
        lines.append(f"      <p>{escape(' '.join(release['paragraph']))}</p>")
        if release["items"]:
            lines.append("      <ul>")
            lines += [f"        <li>{escape(item)}</li>" for item in release["items"]]
            lines.append("      </ul>")
        lines.append("    </description>")
        lines.append("  </release>")
    lines.append("</releases>")
    return ("\n" + indent).join(lines)


def keywords_xml(desktop, indent):
    """The desktop entry's Keywords and Keywords[lang], as the entry lists
    them; a software centre searches both."""
    lines = ["<keywords>"]
    in_entry = False
    with open(desktop, encoding="utf-8") as file:
        for line in file.read().splitlines():
            if line.startswith("["):
                in_entry = line == "[Desktop Entry]"
                continue
            match = re.fullmatch(r"Keywords(?:\[([A-Za-z_@]+)\])?=(.*)", line)
            if not in_entry or not match:
                continue
            language, words = match.groups()
            lang = "" if language is None else f" xml:lang={quoteattr(language)}"
            lines += [f"  <keyword{lang}>{escape(word)}</keyword>" for word in words.split(";") if word]
    if len(lines) == 1:
        fail(f"{desktop} has no Keywords")
    lines.append("</keywords>")
    return ("\n" + indent).join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for name in ("template", "desktop", "changelog", "project-url", "version", "out"):
        parser.add_argument(f"--{name}", required=True)
    args = parser.parse_args()
    url = project_url(args.project_url)
    found = releases(args.changelog)
    if args.version not in [release["version"] for release in found]:
        fail(f"{args.changelog} has no notes for {args.version}, the version being built")
    with open(args.template, encoding="utf-8") as file:
        text = file.read()
    for token, make in (("@KEYWORDS@", lambda indent: keywords_xml(args.desktop, indent)),
                        ("@RELEASES@", lambda indent: releases_xml(found, indent))):
        match = re.search(r"(?m)^( *)" + token + r"$", text)
        if not match:
            fail(f"{args.template} has no line {token}")
        text = text[:match.start()] + match.group(1) + make(match.group(1)) + text[match.end():]
    leftover = re.search(r"@[A-Z_]+@", text.replace("@VARNEL_PROJECT_URL@", ""))
    if leftover:
        fail(f"{args.template} has {leftover.group(0)}, which nothing fills")
    text = text.replace("@VARNEL_PROJECT_URL@", escape(url))
    with open(args.out, "w", encoding="utf-8") as file:
        file.write(text)


if __name__ == "__main__":
    main()
