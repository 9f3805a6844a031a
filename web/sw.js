// Keeps every file of the page, so that after one visit it opens and searches with no network.
// It stores nothing else and asks no other origin for anything.
// One origin may serve several copies of the page (/1.0/ and /1.1/, or a team's two folders),
// each with a worker of its own: a copy's kept files are named with its scope as well as with
// what they hold, and a new version of a copy deletes only that copy's earlier ones. Other tools
// served from the same origin keep theirs. A name without a scope comes from an earlier worker;
// it is this copy's only if everything in it is.
const CACHE_PREFIX = "{{cachePrefix}}";
const CACHE = "{{cache}}";
const FILES = {{files}};
const SCOPE = self.registration.scope;
const KEPT = `${CACHE} ${SCOPE}`;

async function ownEarlier(name) {
  if (name === KEPT || !name.startsWith(CACHE_PREFIX)) return false;
  if (name.includes(" ")) return name.endsWith(` ${SCOPE}`);
  const requests = await (await caches.open(name)).keys();
  return requests.every((request) => request.url.startsWith(SCOPE));
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(KEPT).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.map(async (name) => {
        if (await ownEarlier(name)) await caches.delete(name);
      })))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(KEPT)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((kept) => kept ?? fetch(request)));
});
