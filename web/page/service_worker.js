'use strict';
// Keeps the page's files where the page is served over HTTPS (or from this
// computer), so that it opens again with no network, and can be installed.
// The network comes first: a new version put on the server reaches the pupil
// at the next opening. What it answers is kept; when it does not answer,
// fails, or keeps the pupil waiting, the kept copy is used.

const kKeptFiles = 'vertiso';
// The page itself and its help, which the pupil may open for the first time
// with no network.
const kFirstKept = ['./', 'help.js'];
// A school's Wi-Fi that loses its packets would leave the pupil waiting as
// long as the connection takes to give up.
const kSlowNetwork = 3000;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kKeptFiles)
    .then((kept) => kept.addAll(kFirstKept.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

// One copy for every address of a file: "?seed=…" and "index.html" open the same page.
function KeyOf(request) {
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (url.pathname.endsWith('/index.html')) url.pathname = url.pathname.slice(0, -'index.html'.length);
  return url.href;
}

function Answer(event) {
  const key = KeyOf(event.request);
  const network = fetch(event.request, { cache: 'no-cache' });
  const fresh = network.then((response) => (response.ok ? response : Promise.reject(response)));
  // Copied as soon as it arrives, before the page reads it.
  event.waitUntil(fresh.then((response) => {
    const copy = response.clone();
    return caches.open(kKeptFiles).then((kept) => kept.put(key, copy));
  }).catch(() => {}));
  const keptElseNetwork = () => caches.match(key).then((kept) => kept || network);
  let timer;
  const late = new Promise((resolve) => { timer = setTimeout(resolve, kSlowNetwork); }).then(keptElseNetwork);
  return Promise.race([fresh, late]).catch(keptElseNetwork).finally(() => clearTimeout(timer));
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith(Answer(event));
});
