// The service worker of the browser build: it keeps the files every start needs, one set per
// build, so the game starts without the network and a new build reaches the player whole at
// the next start, never mixed with the old one. The stages' pictures and the other parts the page
// fetches later are kept by the page itself (the "doubletake-files" cache, see pre.js).
'use strict';

const BUILD = '__BUILD_ID__';
const SHELL_CACHE = 'doubletake-shell-' + BUILD;
const SHELL = __SHELL__;

self.addEventListener('install', (event) => {
  // Every file of this build checked with the server (an unchanged one costs a short answer, not
  // its bytes again), never taken unchecked from the browser's HTTP cache, or a new build could
  // be kept with an old file.
  event.waitUntil(caches.open(SHELL_CACHE).then((cache) =>
    cache.addAll(SHELL.map((url) => new Request(url, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('doubletake-shell-') && name !== SHELL_CACHE)
    .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

// The page asks a waiting worker to take over once the page has decided to start anew.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

function shellPath(request) {
  const url = new URL(request.url);
  if (url.origin !== self.location.origin || request.method !== 'GET') return null;
  const scope = new URL(self.registration.scope);
  if (!url.pathname.startsWith(scope.pathname)) return null;
  const path = url.pathname.slice(scope.pathname.length);
  // The page's own address with its query (the game's command line) is the page.
  if (path === '' || path === 'index.html') return request.mode === 'navigate' || path ? 'index.html' : null;
  return SHELL.includes(path) ? path : null;
}

self.addEventListener('fetch', (event) => {
  const path = shellPath(event.request);
  if (!path) return;  // remote values, events and the parts go to the network as asked
  event.respondWith(caches.open(SHELL_CACHE).then((cache) =>
    cache.match(path).then((hit) => hit || fetch(event.request))));
});
