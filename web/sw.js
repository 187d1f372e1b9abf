// SPDX-FileCopyrightText: 2026 Welmiar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: it keeps every file of the page in a cache named after
// this version of the folder, so that after the first visit the page works
// with the network off.  Every file but the page and this worker carries a
// content hash in its name; a new version of the folder changes this file,
// the browser installs it, and its activation removes the old version's
// cache.  The names in @…@ are filled in when the folder is assembled.
"use strict";

var CACHE = "welmiar-@VERSION@";
var FILES = [@FILES@];

self.addEventListener("install", function (event) {
  event.waitUntil(
    caches
      .open(CACHE)
      .then(function (cache) {
        // The files the page has just loaded are taken from the browser's
        // cache: each is named after its content, so a copy kept under its
        // name is the file.  The page itself is asked for again, or confirmed.
        return cache.addAll(
          FILES.map(function (name, i) {
            return new Request(name, { cache: i === 0 ? "no-cache" : "force-cache" });
          })
        );
      })
      .then(function () {
        return self.skipWaiting();
      })
  );
});

self.addEventListener("activate", function (event) {
  event.waitUntil(
    caches
      .keys()
      .then(function (names) {
        return Promise.all(
          names
            .filter(function (name) {
              return name.indexOf("welmiar-") === 0 && name !== CACHE;
            })
            .map(function (name) {
              return caches.delete(name);
            })
        );
      })
      .then(function () {
        return self.clients.claim();
      })
  );
});

// The page itself, whatever its query ("?q=…"), and every file from the
// cache; anything else, and a file the cache lacks, from the network.
self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      var key = request.mode === "navigate" ? FILES[0] : request;
      return cache.match(key, { ignoreSearch: request.mode === "navigate" }).then(function (kept) {
        return kept || fetch(request);
      });
    })
  );
});
