// The page's service worker: it keeps every file of one build of the game in a cache of that
// build's own and answers from it first, so the game starts and plays with no network. The
// build writes its version and its files into this script, so every new build is a new worker:
// it fills a cache of its own, takes over, and drops the caches of older builds; the page that
// is open when it arrives keeps what it has loaded, and the next start is the new build's.
'use strict';

const version = '@VERSION@';
const files = @FILES@;
const cacheName = 'snowbound-' + version;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // The page puts what it fetched itself into this cache as it loads; only the rest is fetched.
    for (const file of files) {
      const url = new URL(file, self.registration.scope).href;
      if (!(await cache.match(url))) await cache.add(new Request(url, {cache: 'no-cache'}));
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('snowbound-') && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    // The page's own address answers with the page, whatever follows it.
    const hit = await cache.match(request, {ignoreSearch: request.mode === 'navigate'});
    return hit || fetch(request);
  })());
});
