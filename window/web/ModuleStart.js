// The channel logic's module starts compiling as soon as the page is read,
// on the browser's own threads, while the rest of the page is parsed and
// painted. Its bytes, gzip-compressed in base64 (filled in at build time),
// are decoded, unpacked and compiled by the browser as they stream, with no
// byte of them handled in script: decoded at once where the browser can
// (Uint8Array.fromBase64), else read as a data: address, which is slower to
// start.
"use strict";

const varnelModuleCompiled = (() => {
    const packed = /*@MODULE@*/ "";
    const stream = Uint8Array.fromBase64 ? Promise.resolve(new Blob([Uint8Array.fromBase64(packed)]).stream())
        : fetch(`data:application/octet-stream;base64,${packed}`).then((response) => response.body);
    return stream.then((bytes) => WebAssembly.compileStreaming(new Response(bytes.pipeThrough(new DecompressionStream("gzip")),
        { headers: { "Content-Type": "application/wasm" } })));
})();
