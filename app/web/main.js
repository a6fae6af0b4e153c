// Opens the one window once the channel logic's module is up. What the
// boxes are given before then waits for it (EarlyInput) and is handed to
// the window in order; the page resolves varnelReady once it has been, for
// whoever waits to use it.
"use strict";

const earlyInput = new EarlyInput(design.boxes.map((name) => document.getElementById(name)));

window.varnelReady = new Promise((ready, failed) => {
    VarnelModule({
        // The module ModuleStart.js has been compiling since the page was read.
        instantiateWasm(imports, done) {
            varnelModuleCompiled.then((module) => WebAssembly.instantiate(module, imports)).then(done, failed);
            return {};
        },
    }).then((module) => {
        earlyInput.stop();
        window.varnelForm = new Form1(document, module);
        earlyInput.handTo(window.varnelForm.boxes);
        // From here the window handles each key as it comes.
        performance.mark("varnel-window-up");
        ready(true);
    }).catch(failed);
});

// Without the module no key can be handled: the boxes take none from then
// on, rather than hold them for ever, and the console says why.
window.varnelReady.catch((error) => {
    earlyInput.stop();
    for (const element of earlyInput.elements)
        element.readOnly = true;
    console.error(`The channel logic's module did not come up: ${error?.message ?? error}`);
});
