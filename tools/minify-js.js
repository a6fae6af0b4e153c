// Minifies the JavaScript read from standard input to standard output with
// Debian's terser (node-terser): the page carries every byte of its scripts.
// Names at the top level are kept, since the page's scripts and whoever
// looks into the page (its tests, a developer's console) meet there.
"use strict";

const terser = require("terser");

let source = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => (source += chunk));
process.stdin.on("end", async () => {
    try {
        const result = await terser.minify(source, { ecma: 2020, compress: { passes: 2 }, mangle: true });
        process.stdout.write(result.code);
    } catch (error) {
        process.stderr.write(`minify-js.js: ${error.message ?? error}\n`);
        process.exit(1);
    }
});
