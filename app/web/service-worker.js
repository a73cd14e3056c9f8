// The game offline after the first visit: every file of the page is kept as it is fetched, and a fetch
// that fails (no network) is answered from what was kept. Fresh files win while there is a network.
"use strict";
const CACHE = "nookfinder";

self.addEventListener("install", () => self.skipWaiting());
self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

// The page, once its menu is up, names the list of content packages: each one not kept yet is fetched
// and kept, so that every story plays offline, not only those opened while online.
self.addEventListener("message", (event) => {
  const list = event.data && event.data.keep;
  if (!list) return;
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const names = await (await fetch(list)).json();
    for (const name of names) {
      if (!(await cache.match(name))) {
        const response = await fetch(name);
        if (response.ok) await cache.put(name, response);
      }
    }
  })().catch(() => {}));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request);
      if (response.ok) await cache.put(request, response.clone());
      return response;
    } catch (offline) {
      const kept = await cache.match(request, { ignoreSearch: request.mode === "navigate" });
      if (kept) return kept;
      throw offline;
    }
  })());
});
