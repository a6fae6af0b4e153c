#!/usr/bin/env python3
"""varnel.exe carries every text of the translations, in every language.

Reads the texts out of the executable's resources (no Wine needed), one
RCDATA resource named TEXTS per language holding the texts in id order, in
UTF-8, each ended by a NUL, and the .ts files; checks that there is a US
English resource and one per .ts file, that each id (1 onwards) holds the
same text in English as a source of the translations, and in each other
language that source's translation (its English where the translation is
unfinished), and that every text the translations hold has an id; and that
the version resource describes the file in English and in each of those
languages. The Wine test hears a few of the texts through a screen reader;
this covers the rest, the label menu's among them.

Usage: string_tables_test.py VARNEL.EXE TRANSLATION.ts...
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_RCDATA = 10
TEXTS = "TEXTS"
FIRST_ID = 1
RT_VERSION = 16
ENGLISH = 0x0409
# By the .ts file's name, as Qt finds them: a language alone is its neutral
# sublanguage, a language with a country that country's.
LANGUAGE_IDS = {"de": 0x0007, "es": 0x000A, "fr": 0x000C, "it": 0x0010, "ja": 0x0011, "ko": 0x0012,
                "nl": 0x0013, "pl": 0x0015, "pt_BR": 0x0416, "ru": 0x0019, "tr": 0x001F, "zh_CN": 0x0804}


def resources(path):
    """{(type, name, language id): data} of a PE file's resources."""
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
        """(name: a number, or a text where the high bit says so, offset)."""
        named, numbered = struct.unpack_from("<HH", data, base + (offset & 0x7FFFFFFF) + 12)
        for j in range(named + numbered):
            name, at = struct.unpack_from("<II", data, base + (offset & 0x7FFFFFFF) + 16 + 8 * j)
            if name & 0x80000000:
                length = struct.unpack_from("<H", data, base + (name & 0x7FFFFFFF))[0]
                start = base + (name & 0x7FFFFFFF) + 2
                name = data[start : start + 2 * length].decode("utf-16-le")
            yield name, at

    found = {}
    for kind, names in entries(0):
        for name, languages in entries(names):
            for language, leaf in entries(languages):
                at, size = struct.unpack_from("<II", data, base + leaf)
                found[(kind, name, language)] = data[at + rva_to_file : at + rva_to_file + size]
    return found


def string_tables(found, problems):
    """{language id: {text id: text}}."""
    tables = {}
    for (kind, name, language), data in found.items():
        if kind != RT_RCDATA or name != TEXTS:
            continue
        texts = data.split(b"\0")
        if texts[-1]:
            problems.append(f"{language:#06x}: the last text is not ended: {texts[-1]!r}")
        try:
            tables[language] = {FIRST_ID + i: text.decode("utf-8") for i, text in enumerate(texts[:-1])}
        except UnicodeDecodeError as error:
            problems.append(f"{language:#06x}: not UTF-8: {error}")
    return tables


def version_strings(found):
    """({block key: {name: value}} of the StringFileInfo, [language ids] of
    the VarFileInfo's Translation) of the version resource."""
    data = next(data for (kind, _, _), data in found.items() if kind == RT_VERSION)

    def node(at):
        # Each node: its length, its value's length, its type (1: text),
        # its key, then, each on a 4-byte boundary, its value and children.
        length, value_length, kind = struct.unpack_from("<HHH", data, at)
        end = data.index(b"\0\0", at + 6)
        while (end - at - 6) % 2:
            end = data.index(b"\0\0", end + 1)
        key = data[at + 6 : end].decode("utf-16-le")
        value_at = (end + 2 + 3) & ~3
        value_size = value_length * 2 if kind == 1 else value_length
        value = data[value_at : value_at + value_size]
        children, child = [], (value_at + value_size + 3) & ~3
        while child < at + length:
            children.append(node(child))
            child = (child + children[-1][3] + 3) & ~3
        return key, value, children, length

    _, _, children, _ = node(0)
    strings, languages = {}, []
    for key, _, blocks, _ in children:
        if key == "StringFileInfo":
            for block, _, values, _ in blocks:
                strings[block] = {name: value.decode("utf-16-le").rstrip("\0") for name, value, _, _ in values}
        elif key == "VarFileInfo":
            for name, value, _, _ in blocks:
                if name == "Translation":
                    languages = [struct.unpack_from("<H", value, i)[0] for i in range(0, len(value), 4)]
    return strings, languages


def translations(path):
    """The file's language id and {source: translation}."""
    root = ElementTree.parse(path).getroot()
    texts = {}
    for message in root.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type")
        if kind not in ("obsolete", "vanished"):
            texts[message.findtext("source")] = message.findtext("source") if kind == "unfinished" else translation.text
    return LANGUAGE_IDS[path.rsplit("/", 1)[-1].removesuffix(".ts").split("_", 1)[1]], texts


def check_version(problems, found, languages):
    """A block of version strings for English and for each language, in the
    Translation list too, each describing the file in its own words."""
    strings, listed = version_strings(found)
    english = strings.get("040904B0", {}).get("FileDescription")
    if not english:
        problems.append(f"no English file description in the version: {sorted(strings)}")
    for language in languages:
        # The version names countries: a neutral language is any of its own.
        def of_language(block):
            return block == language or (language < 0x400 and block & 0x3FF == language)

        descriptions = [values.get("FileDescription") for key, values in strings.items()
                        if key.endswith("04B0") and of_language(int(key[:4], 16))]
        if len(descriptions) != 1 or not descriptions[0] or descriptions[0] == english:
            problems.append(f"{language:#06x}: version's file descriptions {descriptions}")
        if not any(of_language(listed_language) for listed_language in listed):
            problems.append(f"{language:#06x}: not in the version's Translation list {[hex(i) for i in listed]}")


def main():
    found = resources(sys.argv[1])
    problems = []
    tables = string_tables(found, problems)
    files = [translations(path) for path in sys.argv[2:]]
    check_version(problems, found, [language for language, _ in files])
    expected_languages = {ENGLISH, *(language for language, _ in files)}
    if set(tables) != expected_languages:
        problems.append(f"texts for languages {sorted(map(hex, tables))}, "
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
                problems.append(f"{language:#06x} text {number} ({source!r}) is {table.get(number)!r}, "
                                f"expected {texts.get(source, source)!r}")
        for number in sorted(set(table) - set(english)):
            problems.append(f"{language:#06x} text {number} has no English original")
    print(f"{len(english)} texts in {len(tables)} languages")
    for problem in problems:
        print(f"FAIL {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
