#!/usr/bin/env python3
"""varnel.exe carries every text of the translations, in every language.

Reads the string tables out of the executable's resources (no Wine needed)
and the .ts files, and checks that there is a US English table and one per
.ts file, that each string id holds the same text in English as a source of
the translations, and in each other language that source's translation
(its English where the translation is unfinished), and that every text the
translations hold has an id. The Wine test hears a few of them through a
screen reader; this covers the rest, the label menu's among them.

Usage: string_tables_test.py VARNEL.EXE TRANSLATION.ts...
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_STRING = 6
ENGLISH = 0x0409
LANGUAGE_IDS = {"de": 0x0007, "ja": 0x0011}  # neutral sublanguages


def string_tables(path):
    """{language id: {string id: text}} from a PE file's resources."""
    data = open(path, "rb").read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe : pe + 4] != b"PE\0\0":
        sys.exit(f"{path} is not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    directories = optional + (112 if struct.unpack_from("<H", data, optional)[0] == 0x20B else 96)
    resources = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    for i in range(sections):
        size, address, raw_size, raw = struct.unpack_from("<IIII", data, optional + optional_size + 40 * i + 8)
        if address <= resources < address + max(size, raw_size):
            base, rva_to_file = raw + resources - address, raw - address
            break
    else:
        sys.exit(f"{path} has no resources")

    def entries(offset):
        named, numbered = struct.unpack_from("<HH", data, base + (offset & 0x7FFFFFFF) + 12)
        for j in range(named + numbered):
            yield struct.unpack_from("<II", data, base + (offset & 0x7FFFFFFF) + 16 + 8 * j)

    tables = {}
    for kind, names in entries(0):
        if kind != RT_STRING:
            continue
        for block, languages in entries(names):
            for language, leaf in entries(languages):
                at = struct.unpack_from("<I", data, base + leaf)[0] + rva_to_file
                # A block holds 16 strings, each its length in UTF-16 units
                # and those units; ids (block - 1) * 16 onwards.
                for k in range(16):
                    length = struct.unpack_from("<H", data, at)[0]
                    if length:
                        text = data[at + 2 : at + 2 + 2 * length].decode("utf-16-le")
                        tables.setdefault(language, {})[(block - 1) * 16 + k] = text
                    at += 2 + 2 * length
    return tables


def translations(path):
    """The file's language id and {source: translation}."""
    root = ElementTree.parse(path).getroot()
    texts = {}
    for message in root.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type")
        if kind not in ("obsolete", "vanished"):
            texts[message.findtext("source")] = message.findtext("source") if kind == "unfinished" else translation.text
    return LANGUAGE_IDS[root.get("language").split("_")[0]], texts


def main():
    tables = string_tables(sys.argv[1])
    files = [translations(path) for path in sys.argv[2:]]
    problems = []
    expected_languages = {ENGLISH, *(language for language, _ in files)}
    if set(tables) != expected_languages:
        problems.append(f"string tables for languages {sorted(map(hex, tables))}, "
                        f"expected {sorted(map(hex, expected_languages))}")
    english = tables.get(ENGLISH, {})
    sources = set().union(*(texts for _, texts in files))
    if set(english.values()) != sources:
        problems.append(f"English texts without a translation: {sorted(set(english.values()) - sources)}; "
                        f"translated texts missing: {sorted(sources - set(english.values()))}")
    for language, texts in files:
        table = tables.get(language, {})
        for number, source in sorted(english.items()):
            if table.get(number) != texts.get(source, source):
                problems.append(f"{language:#06x} string {number} ({source!r}) is {table.get(number)!r}, "
                                f"expected {texts.get(source, source)!r}")
        for number in sorted(set(table) - set(english)):
            problems.append(f"{language:#06x} string {number} has no English original")
    print(f"{len(english)} texts in {len(tables)} languages")
    for problem in problems:
        print(f"FAIL {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
