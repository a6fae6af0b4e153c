// The service worker that keeps the page for use without the network. Where
// it cannot be registered the page still works, online.
if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("Varnel works online only:", error));
