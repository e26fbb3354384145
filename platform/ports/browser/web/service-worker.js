// Plays the game without a network. Installed, it keeps every file of this build in a cache
// named for the build (web.sh writes the name and the list in); taking over, it drops the
// caches of other builds. Each request goes to the network while there is one, so that a page
// never mixes the files of two builds, and to the cache when there is none.
'use strict';

const build = '@BUILD@';
const files = ['@FILES@'];
const cachePrefix = 'shooter-';
const cacheName = cachePrefix + build;

self.addEventListener('install', (event) => {
  // Past the browser's HTTP cache, so that what is kept is this build's own.
  const requests = files.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(requests))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).catch(async () => {
    const kept = await caches.match(event.request, { cacheName, ignoreSearch: true });
    return kept ?? Response.error();
  }));
});
