// Readers and writers from elsewhere for the palette tests, run with node:
// ase-utils for .ase, colorjs.io for the colours of .txt, both installed into
// build/judge by scripts/test from tests/window/web/judge's lockfile.
//
//   node judges.cjs MODULES ase-read FILE     {"groups": [names], "colours": [[r, g, b] as read, 0 to 1]}
//   node judges.cjs MODULES ase-write FILE    the colours on stdin ([[r, g, b] 0 to 255], JSON) as RGB entries
//   node judges.cjs MODULES txt-read FILE     [[r, g, b] in sRGB, 0 to 1, or null where a line is no colour]
//   node judges.cjs MODULES txt-write FILE    the colours on stdin, each in three lines: hex, rgb() and hsl()
"use strict";
const fs = require("fs");
const path = require("path");

const [modules, command, file] = process.argv.slice(2);
const judge = (name) => require(path.resolve(modules, name));
const input = () => JSON.parse(fs.readFileSync(0, "utf8"));

function main() {
    if (command === "ase-read") {
        const read = judge("ase-utils").decode(fs.readFileSync(file));
        const rgb = read.colors.filter((colour) => colour.model === "RGB");
        if (rgb.length !== read.colors.length)
            throw new Error(`${read.colors.length - rgb.length} entries are not RGB`);
        console.log(JSON.stringify({ groups: read.groups.map((group) => group.name), colours: rgb.map((c) => c.color) }));
    } else if (command === "ase-write") {
        const colors = input().map(([r, g, b], i) => ({
            name: `Swatch ${i + 1}`,
            model: "RGB",
            color: [r / 255, g / 255, b / 255],
            type: "global",
        }));
        fs.writeFileSync(file, judge("ase-utils").encode({ colors }));
    } else if (command === "txt-read") {
        const Color = judge("colorjs.io").default;
        const lines = fs.readFileSync(file, "utf8").split("\n");
        if (lines.at(-1) === "")
            lines.pop();
        console.log(JSON.stringify(lines.map((line) => {
            try {
                return new Color(line).to("srgb").coords;
            } catch {
                return null;
            }
        })));
    } else if (command === "txt-write") {
        const Color = judge("colorjs.io").default;
        const forms = [(c) => c.toString({ format: "hex" }), (c) => c.toString({ format: "rgb" }),
                       (c) => c.to("hsl").toString()];
        const lines = input().flatMap(([r, g, b]) => forms.map((form) => form(new Color("srgb", [r / 255, g / 255, b / 255]))));
        fs.writeFileSync(file, lines.join("\n") + "\n");
    } else {
        throw new Error(`no command ${command}`);
    }
}

// One line for the test to show, not a stack.
try {
    main();
} catch (error) {
    console.error(error.message);
    process.exit(1);
}
