// Opens the one window once the channel logic's module is up. The page
// resolves varnelReady then, for whoever waits to use it.
"use strict";

// The module, gzip-compressed in base64: filled in at build time.
const packedModule = /*@MODULE@*/ "";

async function moduleBytes() {
    const packed = Uint8Array.from(atob(packedModule), (c) => c.charCodeAt(0));
    const unpacked = new Blob([packed]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Uint8Array(await new Response(unpacked).arrayBuffer());
}

window.varnelReady = moduleBytes()
    .then((wasmBinary) => VarnelModule({ wasmBinary }))
    .then((module) => {
        window.varnelForm = new Form1(document, module);
        return true;
    });
