// The installed page's service worker. It keeps this build's files for use
// without the network and serves them from there, so the page opens as it
// was last seen; when a new build is served, the browser installs its worker
// beside this one, which keeps that build's files under a name of their own,
// takes over and deletes the old ones: the next visit opens the new page.
"use strict";

// Filled in at build time: the cache's name, made from the build's content,
// and each file it keeps with the SHA-256 of its bytes.
const CACHE = /*@CACHE@*/ "";
const FILES = /*@FILES@*/ {};
const PREFIX = "varnel-app-";

function hex(buffer) {
    return [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, "0")).join("");
}

self.addEventListener("install", (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(CACHE);
        try {
            for (const [path, digest] of Object.entries(FILES)) {
                // Past the browser's own cache, and checked: a host still
                // serving an old file beside the new worker would otherwise
                // have it kept as the new build's. The install fails, the old
                // build stays, and the next visit tries again.
                const response = await fetch(new Request(path, { cache: "reload" }));
                const bytes = await response.clone().arrayBuffer();
                if (!response.ok || hex(await crypto.subtle.digest("SHA-256", bytes)) !== digest)
                    throw new Error(`${path} is not this build's`);
                await cache.put(path, response);
            }
        } catch (error) {
            await caches.delete(CACHE);
            throw error;
        }
        await self.skipWaiting();
    })());
});

self.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith(PREFIX) && name !== CACHE)
                await caches.delete(name);
        }
        await self.clients.claim();
    })());
});

self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET")
        return;
    event.respondWith((async () => {
        const cache = await caches.open(CACHE);
        // The page by any of its addresses: the folder, or index.html in it.
        const url = new URL(event.request.url);
        const folder = new URL("./", location).pathname;
        const page = url.origin === location.origin && (url.pathname === folder || url.pathname === `${folder}index.html`);
        return (await cache.match(page ? "./" : event.request, { ignoreSearch: page })) ?? fetch(event.request);
    })());
});
