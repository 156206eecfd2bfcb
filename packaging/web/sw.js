// The offline copy of the app. The page and the program are copied when this worker is installed, and every
// pack as the page first fetches it; after that the app starts and plays without a network. A new version of
// the site comes with a new worker, which drops the copies of the old one.
'use strict';

const VERSION = '@VERSION@';
const CACHE = 'daybook-' + VERSION;
const SHELL = @SHELL@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('daybook-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }).then(
    (copy) => copy || fetch(request).then((response) => {
      if (response.ok)
        cache.put(request, response.clone());
      return response;
    }))));
});

// The page names every pack once it has them all, for those that it fetched before this worker was there.
self.addEventListener('message', (event) => {
  const files = event.data && event.data.keep;
  if (!Array.isArray(files))
    return;
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(files.map(
    (file) => cache.match(file).then((copy) => copy || cache.add(file).catch(() => {}))))));
});
