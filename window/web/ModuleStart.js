// The channel logic's module starts compiling as soon as the page is read,
// on the browser's own threads, while the rest of the page is parsed and
// painted. Its bytes are gzip-compressed in a data: address (filled in at
// build time), which the browser decodes, unpacks and compiles as they
// stream, with no byte of it handled in script.
"use strict";

const varnelModuleCompiled = fetch(/*@MODULE@*/ "")
    .then((response) => WebAssembly.compileStreaming(new Response(
        response.body.pipeThrough(new DecompressionStream("gzip")), { headers: { "Content-Type": "application/wasm" } })));
