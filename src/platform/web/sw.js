// The offline copy of the game: this build's files, kept in a cache of their
// own when the page is first opened and served from it from then on, so that
// the page opens and plays without the network. A new build (its list and
// version, written in here by the build) fills a new cache and drops the
// old one.
'use strict';
var VERSION = '@KZ_VERSION@';
var FILES = [@KZ_FILES@];
var PREFIX = 'kurzovka ' + self.registration.scope + ' ';
var CACHE = PREFIX + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches.open(CACHE)
      .then(function (cache) {
        return cache.addAll(FILES.map(function (f) { return new Request(f, {cache: 'reload'}); }));
      })
      .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(
    caches.keys()
      .then(function (keys) {
        return Promise.all(keys.map(function (k) {
          return k.indexOf(PREFIX) === 0 && k !== CACHE ? caches.delete(k) : null;
        }));
      })
      .then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || request.url.indexOf(self.registration.scope) !== 0) return;
  var name = new URL(request.url).pathname.slice(new URL(self.registration.scope).pathname.length) || 'index.html';
  if (FILES.indexOf(name) < 0) return;
  event.respondWith(
    caches.open(CACHE)
      .then(function (cache) { return cache.match(name); })
      .then(function (kept) { return kept || fetch(request); }));
});
