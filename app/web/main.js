// Opens the one window once the channel logic's module is up. The page
// resolves varnelReady then, for whoever waits to use it.
"use strict";

window.varnelReady = VarnelModule().then((module) => {
    window.varnelForm = new Form1(document, module);
    return true;
});
