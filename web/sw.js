// Keeps the page offline: everything of the first visit is cached when the worker installs, and whatever else the
// page loads (the other language's or the denser pictures) as it is first fetched; each version its own cache.
const version = '__VERSION__';
const precache = __PRECACHE__;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(version).then((cache) => cache.addAll(precache)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) => Promise.all(names.filter((name) => name !== version).map((name) => caches.delete(name))))
            .then(() => self.clients.claim()),
    );
});

self.addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
    event.respondWith(
        caches.open(version).then(async (cache) => {
            const cached = await cache.match(event.request, { ignoreSearch: true });
            if (cached) return cached;
            const response = await fetch(event.request);
            if (response.ok) await cache.put(event.request, response.clone());
            return response;
        }),
    );
});
