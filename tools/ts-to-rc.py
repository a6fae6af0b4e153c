#!/usr/bin/env python3
"""Makes the Windows program's texts from the Qt program's translations.

Usage: ts-to-rc.py OUT.rc OUT.h TRANSLATION.ts...

The texts are translated once, in Qt's .ts files; the Windows executable
carries them as resources, one per language, so that Windows picks the one
of the user's display language. OUT.rc holds them: English (the .ts files'
source texts) and one for each .ts file, each an RCDATA resource named
TEXTS holding every text in id order, in UTF-8, each ended by a NUL byte.
String tables would hold them as UTF-16, nearly twice the size for most of
these languages. OUT.h lists the English texts in the order of their ids,
for the program to find a text's id by its English wording at compile time.

A text is known by its English wording alone, whatever the context Qt files
it under; the same wording translated two ways is an error. Unfinished
translations fall back to English, as Qt's lrelease leaves them out;
obsolete and vanished ones are dropped.
"""
import sys
import xml.etree.ElementTree as ElementTree

FIRST_ID = 1
RESOURCE = "TEXTS"
MADE_BY = "// Made by tools/ts-to-rc.py from the translations at build time: edit those."

# English is US English, the language Windows falls back to when it has
# none of the user's. A .ts file named by its language alone is a neutral
# sublanguage, so that every country of that language finds it; one named
# with a country is that country's (Simplified Chinese is not Taiwan's).
ENGLISH = "LANG_ENGLISH, SUBLANG_ENGLISH_US"
LANGUAGES = {
    "de": "LANG_GERMAN, SUBLANG_NEUTRAL",
    "es": "LANG_SPANISH, SUBLANG_NEUTRAL",
    "fr": "LANG_FRENCH, SUBLANG_NEUTRAL",
    "it": "LANG_ITALIAN, SUBLANG_NEUTRAL",
    "ja": "LANG_JAPANESE, SUBLANG_NEUTRAL",
    "ko": "LANG_KOREAN, SUBLANG_NEUTRAL",
    "nl": "LANG_DUTCH, SUBLANG_NEUTRAL",
    "pl": "LANG_POLISH, SUBLANG_NEUTRAL",
    "pt_BR": "LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN",
    "ru": "LANG_RUSSIAN, SUBLANG_NEUTRAL",
    "tr": "LANG_TURKISH, SUBLANG_NEUTRAL",
    "zh_CN": "LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED",
}


def language_of(path):
    """The key of LANGUAGES a .ts file is for, from its name, as Qt finds it
    by name too: varnel_pt_BR.ts is "pt_BR", varnel_de.ts "de"."""
    stem = path.rsplit("/", 1)[-1].removesuffix(".ts")
    code = stem.split("_", 1)[1] if "_" in stem else ""
    if code not in LANGUAGES:
        sys.exit(f"{path}: no Windows language id for {code!r}; add it to {__file__}")
    return code


def read_ts(path):
    """The file's language code and its {English: translation}, in file order."""
    language = language_of(path)
    root = ElementTree.parse(path).getroot()
    texts = {}
    for message in root.iter("message"):
        if message.get("numerus") == "yes":
            sys.exit(f"{path}: plural forms have no string table equivalent")
        source = message.findtext("source")
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        if kind in ("obsolete", "vanished"):
            continue
        text = source if kind == "unfinished" or not translation.text else translation.text
        if texts.get(source, text) != text:
            sys.exit(f"{path}: {source!r} is translated both {texts[source]!r} and {text!r}")
        texts[source] = text
    return language, texts


def rc_bytes(text):
    """A narrow string of the resource compiler holding the text's UTF-8 and
    the NUL that ends it (RCDATA adds none). Every byte but printable ASCII
    as a three-digit octal escape, so that the file stays ASCII, whatever
    code page the compiler assumes; a quote is doubled, as rc wants."""
    out = []
    for byte in text.encode("utf-8") + b"\0":
        char = chr(byte)
        if char == '"':
            out.append('""')
        elif char == "\\":
            out.append("\\\\")
        elif " " <= char <= "~":
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def cpp_string(text):
    """A narrow C++ literal of the UTF-8 text, octal escapes (three digits at
    most, so a following digit cannot join them) for all but printable ASCII."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif " " <= char <= "~":
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.split("\n\n")[1])
    rc_path, header_path, ts_paths = sys.argv[1], sys.argv[2], sys.argv[3:]
    translations = [(path, *read_ts(path)) for path in ts_paths]

    english = []
    for _, _, texts in translations:
        english.extend(source for source in texts if source not in english)

    rc = [MADE_BY, "#include <windows.h>"]
    for language, texts in [(ENGLISH, {})] + [(LANGUAGES[code], texts) for _, code, texts in translations]:
        rc += ["", f"LANGUAGE {language}", f"{RESOURCE} RCDATA", "BEGIN"]
        rc.append(",\n".join(f"  {rc_bytes(texts.get(source, source))}" for source in english))
        rc.append("END")
    with open(rc_path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(rc) + "\n")

    header = [
        MADE_BY,
        "#pragma once",
        "",
        "#include <array>",
        "#include <string_view>",
        "",
        "namespace varnel::win32 {",
        "",
        "// The English texts; text i has the id kFirstTextId + i.",
        f"inline constexpr unsigned kFirstTextId = {FIRST_ID};",
        f"inline constexpr std::array<std::string_view, {len(english)}> kEnglishTexts{{",
        *[f"    {cpp_string(source)}," for source in english],
        "};",
        "",
        "} // namespace varnel::win32",
    ]
    with open(header_path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(header) + "\n")


if __name__ == "__main__":
    main()
