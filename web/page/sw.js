// The page's service worker: it keeps every file of one build of the game in a cache of that
// build's own and answers from it first, so the game starts and plays with no network. The
// build writes its version and its files into this script, so every new build is a new worker:
// it fills a cache of its own, takes over, and drops the caches of older builds; the page that
// is open when it arrives keeps what it has loaded, and the next start is the new build's.
// Only a file of the game is answered from the cache; anything else goes to the network.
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

// The page that is open keeps going as it started (its music, say, keeps coming from where it
// came); the worker answers from the next start on.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('snowbound-') && name !== cacheName) await caches.delete(name);
  })());
});

// A media element asks for a range of bytes; the cache holds the whole file.
async function part(whole, range) {
  const m = /^bytes=(\d+)-(\d*)$/.exec(range.trim());
  const body = await whole.blob();
  if (!m || Number(m[1]) >= body.size) {
    return new Response(null, {status: 416, headers: {'Content-Range': 'bytes */' + body.size}});
  }
  const start = Number(m[1]);
  const end = m[2] ? Math.min(Number(m[2]), body.size - 1) : body.size - 1;
  return new Response(body.slice(start, end + 1), {
    status: 206,
    headers: {
      'Content-Type': whole.headers.get('Content-Type') || 'application/octet-stream',
      'Content-Range': 'bytes ' + start + '-' + end + '/' + body.size,
      'Content-Length': String(end - start + 1),
    },
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    // The page's own address answers with the page, whatever follows it.
    const hit = await cache.match(request, {ignoreSearch: request.mode === 'navigate'});
    if (!hit) return fetch(request);
    const range = request.headers.get('range');
    return range ? part(hit, range) : hit;
  })());
});
