#!/usr/bin/env python3
"""Makes the page, varnel.html: one self-contained file with the window's
markup and styles made from the design, the channel logic's WebAssembly
module and the front end's scripts inlined, and the design's texts in every
language from the translations.

Usage: web-page.py --design design.json --template varnel.html --style page.css
                   --module module.js --wasm module.wasm --module-start ModuleStart.js
                   --icon icon.png --out varnel.html
                   [--minify "node minify-js.js"] [--static static.html]
                   [--translation X.ts]... SCRIPT.js...

--module-start is the script that starts compiling the module, the first
the page runs. --minify names a command that minifies JavaScript from its
standard input to its standard output; the module's script and the front
end go through it. --static also writes the same markup and styles with no
script at all: the benchmark's floor for the page's first paint.
"""
import argparse
import base64
import gzip
import html
import importlib.util
import json
import os
import shlex
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

MADE_BY = "Made by tools/web-page.py at build time from the design, the translations and window/web/"


# The context of the design's texts (window/Design.h's kTextContext), the
# only ones the page shows: it has no command line, and every byte of --help
# in every language would count against the page's size.
DESIGN_CONTEXT = "varnel::design"


def read_translations(paths):
    """{language: {English: translation}} of the design's texts, read as the
    Windows program's string tables are."""
    here = os.path.dirname(os.path.abspath(__file__))
    found = importlib.util.spec_from_file_location("ts_to_rc", os.path.join(here, "ts-to-rc.py"))
    ts_to_rc = importlib.util.module_from_spec(found)
    found.loader.exec_module(ts_to_rc)
    out = {}
    for path in paths:
        language, texts = ts_to_rc.read_ts(path)
        shown = {message.findtext("source") for context in ElementTree.parse(path).getroot().iter("context")
                 if context.findtext("name") == DESIGN_CONTEXT for message in context.iter("message")}
        out[language] = {english: text for english, text in texts.items() if english in shown}
    return out


def rgb(colour):
    return f"rgb({colour[0]}, {colour[1]}, {colour[2]})"


def font(design_font, generic):
    # The faces in the design's order, then the generic family the toolkit
    # falls back to when none is there.
    faces = ", ".join(json.dumps(face, ensure_ascii=False) for face in design_font["faces"])
    weight = "bold " if design_font["bold"] else ""
    return f"{weight}{design_font['pixels']}px {faces}, {generic}"


def place(rect):
    x, y, width, height = rect
    return f"left: {x}px; top: {y}px; width: {width}px; height: {height}px;"


# The window is shown at a whole-number zoom, so that each of its pixels is
# a square of screen pixels and no edge falls between two: twice its size
# where that fits beside the page's margin and below its title and help
# line, else as designed. The room above is the title's and the help
# line's.
ZOOM = 2
MARGIN = 16
INTRO = 112


def stage_style(design):
    width, height = design["client"]
    # The window's corner on a whole pixel, as near the middle as that allows.
    return "\n".join([
        ":root { --zoom: 1; }",
        f"@media (min-width: {width * ZOOM + 2 * MARGIN}px) and (min-height: {height * ZOOM + 2 * INTRO}px) "
        f"{{ :root {{ --zoom: {ZOOM}; }} }}",
        f"#varnel-stage {{ position: relative; width: calc({width}px * var(--zoom)); "
        f"height: calc({height}px * var(--zoom)); "
        f"margin-left: max({MARGIN}px, round(down, 50% - {width}px * var(--zoom) / 2, 1px)); "
        f"margin-top: max({INTRO}px, round(down, 50dvh - {height}px * var(--zoom) / 2, 1px)); }}",
        f"#{design['window']} {{ transform: scale(var(--zoom)); transform-origin: 0 0; }}",
    ])


def design_style(design):
    controls = design["controls"]
    label = controls[design["label"]]
    boxes = ", ".join(f"#{name}" for name in design["boxes"])
    rules = [
        f"#{design['window']} {{ width: {design['client'][0]}px; height: {design['client'][1]}px; "
        f"background: {rgb(design['window_background'])}; }}",
        f"#{design['label']} {{ {place(label)} line-height: {label[3]}px; background: {rgb(design['label_background'])}; "
        f"color: {rgb(design['label_text'])}; font: {font(design['label_font'], 'serif')}; }}",
        f"{boxes} {{ background: {rgb(design['box_background'])}; color: {rgb(design['box_text'])}; "
        f"caret-color: {rgb(design['box_text'])}; font: {font(design['box_font'], 'sans-serif')}; }}",
    ]
    rules += [f"#{name} {{ {place(controls[name])} }}" for name in design["boxes"]]
    rules.append(stage_style(design))
    return "\n".join(rules)


def markup(design):
    e = html.escape
    label = design["label"]
    lines = [f'<div id="{e(design["window"])}">',
             f'<div id="{e(label)}" tabindex="-1" aria-live="polite" aria-describedby="{e(label)}-description">'
             f'{e(design["initial_code"])}</div>']
    for i, name in enumerate(design["boxes"]):
        focus = " autofocus" if i == 0 else ""
        lines.append(f'<input id="{e(name)}" type="text" value="{e(design["initial_box_text"])}"{focus} '
                     f'aria-label="{e(design["box_accessible_names"][i])}" aria-describedby="box-description" '
                     'autocomplete="off" spellcheck="false">')
    for element, text in (("box-description", design["box_accessible_description"]),
                          (f"{label}-description", design["label_accessible_description"])):
        lines.append(f'<div id="{e(element)}" data-description="{e(text)}" hidden>{e(text)}</div>')
    lines.append("</div>")
    return "\n".join(lines)


def inline_script(source, name):
    # Inside <script> only "</script" would end the element early.
    if "<!--" in source:
        sys.exit(f"{name}: '<!--' would change how the page's script is parsed")
    return "<script>\n" + source.replace("</script", "<\\/script") + "\n</script>"


def minified(source, command, name):
    if not command:
        return source
    done = subprocess.run(shlex.split(command), input=source, capture_output=True, text=True, encoding="utf-8")
    if done.returncode != 0:
        sys.exit(f"{name}: the minifier failed: {done.stderr.strip()}")
    return done.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--design", required=True)
    parser.add_argument("--template", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--module", required=True)
    parser.add_argument("--wasm", required=True)
    parser.add_argument("--module-start", required=True)
    parser.add_argument("--minify")
    parser.add_argument("--icon", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--static")
    parser.add_argument("--translation", action="append", default=[])
    parser.add_argument("scripts", nargs="+")
    args = parser.parse_args()

    with open(args.design, encoding="utf-8") as file:
        design = json.load(file)
    with open(args.template, encoding="utf-8") as file:
        template = file.read()
    with open(args.style, encoding="utf-8") as file:
        style = file.read().replace("@WINDOW@", design["window"]).replace("@LABEL@", design["label"])
    style = f"/* {MADE_BY} */\n{design_style(design)}\n{style}"

    translations = json.dumps(read_translations(args.translation), ensure_ascii=False, sort_keys=True)
    front_end = [f"// {MADE_BY}", '"use strict";',
                 "const design = " + json.dumps(design, ensure_ascii=False) + ";"]
    for path in args.scripts:
        with open(path, encoding="utf-8") as file:
            source = file.read()
        source = source.replace("/*@TRANSLATIONS@*/ {}", translations)
        front_end.append(f"// {os.path.basename(path)}\n{source}")
    with open(args.module, encoding="utf-8") as file:
        module = file.read()
    # The module compressed (the browser unpacks it with its own
    # DecompressionStream), in base64, which the browser decodes itself:
    # half the size of the module as it is.
    with open(args.wasm, "rb") as file:
        packed = base64.b64encode(gzip.compress(file.read(), compresslevel=9, mtime=0)).decode("ascii")
    with open(args.module_start, encoding="utf-8") as file:
        start = file.read()
    if '/*@MODULE@*/ ""' not in start:
        sys.exit(f"{args.module_start}: no place for the module's bytes")
    start = start.replace('/*@MODULE@*/ ""', f'"{packed}"')

    with open(args.icon, "rb") as file:
        icon = "data:image/png;base64," + base64.b64encode(file.read()).decode("ascii")

    def page(script):
        return (template.replace("@TITLE@", html.escape(design["title"])).replace("@HELP@", html.escape(design["page_help"])).replace("@ICON@", icon)
                .replace("@STYLE@", style)
                .replace("@FORM@", markup(design)).replace("@SCRIPT@", script))

    with open(args.out, "w", encoding="utf-8", newline="\n") as out:
        out.write(page("\n".join((
            inline_script(minified(start, args.minify, args.module_start), args.module_start),
            inline_script(minified(module, args.minify, args.module), args.module),
            inline_script(minified("\n".join(front_end), args.minify, "front end"), "front end")))))
    if args.static:
        with open(args.static, "w", encoding="utf-8", newline="\n") as out:
            out.write(page(""))


if __name__ == "__main__":
    main()
