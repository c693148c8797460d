// The page served over HTTPS, or from this computer as here: installable,
// its files kept by its service worker, so that it opens again with no
// network, and a new version on the server seen at the next opening. From
// disk and over plain HTTP, no service worker: the page as it always was.
'use strict';
const assert = require('node:assert/strict');
const http = require('node:http');
const net = require('node:net');
const { after, before, test } = require('node:test');
const { ChromiumTab, LaunchChromium } = require('./engines/chromium');
const { DecodePng, LaunchBrowser, OpenExercise, Started, engine, kPageUrl } = require('./support');
const { ChromiumWith, Served } = require('./serving');

// Service workers, new tabs of one browser context, a proxy and the
// installability of a page are within the reach of Chromium's driver only.
const onlyChromium = engine !== 'chromium' && "only Chromium's driver reaches service workers, a browser context's "
  + 'tabs, a proxy and installability';

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

// Opened once, online: resolves when its service worker has kept its files.
// The page's own clock is the test's, stopped: this one waits in Node.
async function FirstVisit(served, seed = 1) {
  const vertiso = await OpenExercise(browser, { url: served.home, seed });
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error('no service worker ready within 20 s')), 20000);
  });
  await Promise.race([vertiso.tab.Evaluate(() => navigator.serviceWorker.ready.then(() => true)), late])
    .finally(() => clearTimeout(timer));
  return vertiso;
}

// A tab opened in the browser context of another: closing it leaves the others open.
class TabBeside extends ChromiumTab {
  _Close() { return this.native.close(); }
}

// The page opened in a new tab of the same browser, as a pupil opens it again.
// Its address gives the deal (a seed, which the kept copy ignores): Plays'
// move is one that a random deal can leave outside the drag area.
function OpenAgain(vertiso, address) {
  const { context } = vertiso.tab;
  const sameBrowser = {
    async OpenTab({ url }) {
      const tab = new TabBeside(context, await context.newPage());
      await tab.native.goto(url);
      return tab;
    },
  };
  return OpenExercise(sameBrowser, { url: address, seed: null });
}

// The pupil moves a vertex; the help opens, its text there.
async function Plays(vertiso) {
  const [a, b] = await vertiso.Vertices();
  const to = [Math.round((a[0] + b[0]) / 2) + 20, Math.round((a[1] + b[1]) / 2)];
  await vertiso.DragVertex(1, to);
  await vertiso.CloseBoxes();
  assert.deepEqual(await vertiso.Vertex(1), to, 'the vertex moved');
  return vertiso.OpenHelp();
}

// Once the page has loaded, when it would ask for its service worker.
// How many colours a maskable icon has outside the circle every launcher's
// shape keeps (40 % of its width around its middle): the drawing must be
// within it, on a ground that may be cut anywhere.
function OutsideSafeZone({ width, height, rgb }) {
  const colours = new Set();
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2) <= 0.4 * width) continue;
      const at = (y * width + x) * 3;
      colours.add(`${rgb[at]},${rgb[at + 1]},${rgb[at + 2]}`);
    }
  }
  return colours.size;
}

async function Loaded(vertiso) {
  assert.ok(await vertiso.tab.WaitFor(() => document.readyState === 'complete'), 'the page loaded');
}

test('served: installable, with its French manifest and its icons', { skip: onlyChromium },
     () => Served.With(async (served) => {
  const vertiso = await FirstVisit(served);
  const page = vertiso.tab.native;
  const cdp = await vertiso.tab.context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  // A test's browser context is a private one, which a pupil's is not.
  assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), [],
                   'nothing keeps it from being installed');
  const { url, errors, data } = await cdp.send('Page.getAppManifest');
  assert.equal(url, `${served.home}vertiso.webmanifest`);
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.deepEqual([manifest.name, manifest.short_name, manifest.lang, manifest.display, manifest.start_url],
                   ['VERTISO', 'VERTISO', 'fr', 'standalone', './']);
  const icons = [];
  for (const icon of manifest.icons) {
    const response = await page.request.get(new URL(icon.src, url).href);
    assert.equal(response.status(), 200, icon.src);
    assert.equal(response.headers()['content-type'], icon.type, icon.src);
    icons.push(`${icon.sizes} ${icon.purpose ?? 'any'}`);
    if (icon.type === 'image/png') {
      const picture = DecodePng(await response.body());
      assert.equal(`${picture.width}x${picture.height}`, icon.sizes, `${icon.src}: its size as the manifest says`);
      if (icon.purpose === 'maskable') assert.equal(OutsideSafeZone(picture), 1, `${icon.src}: one colour outside its safe zone`);
    }
  }
  for (const wanted of ['any any', '256x256 any', '192x192 any', '512x512 any', '512x512 maskable']) {
    assert.ok(icons.includes(wanted), `${wanted} among ${icons}: what a launcher and a splash screen ask for`);
  }
  assert.equal(await vertiso.tab.Evaluate(() => document.querySelector('meta[name="theme-color"]')?.content),
               manifest.theme_color, 'the browser\'s bar in the manifest\'s colour before it is read');
  await vertiso.Close();
}));

test('served: opened again with the server gone, at any of its addresses, the help too', { skip: onlyChromium },
     () => Served.With(async (served) => {
  const vertiso = await FirstVisit(served);
  await served.Stop();
  await vertiso.tab.native.reload();
  await Started(vertiso.tab);
  assert.equal(await Plays(vertiso), 'Aide de VERTISO', 'the help, never opened online');
  for (const address of [`${served.home}index.html?seed=7`, `${served.home}?seed=8`]) {
    const again = await OpenAgain(vertiso, address);
    assert.equal(await Plays(again), 'Aide de VERTISO', address);
    await again.Close();
  }
  await vertiso.Close();
}));

test('served: a new version put on the server is the one opened next, and kept in its turn', { skip: onlyChromium },
     () => Served.With(async (served) => {
  const vertiso = await FirstVisit(served);
  served.Change('index.html', (page) => page.replace('<title>VERTISO</title>', '<title>VERTISO 2</title>'));
  served.Change('help.js', (help) => help.replace('>Aide de VERTISO</h1>', '>Aide de VERTISO 2</h1>'));
  const next = await OpenAgain(vertiso, `${served.home}?seed=1`);
  assert.equal(await next.tab.Evaluate(() => document.title), 'VERTISO 2');
  assert.equal(await Plays(next), 'Aide de VERTISO 2');
  await next.Close();
  await served.Stop();
  const offline = await OpenAgain(vertiso, `${served.home}?seed=1`);
  assert.equal(await offline.tab.Evaluate(() => document.title), 'VERTISO 2', 'the new version is the one kept');
  assert.equal(await Plays(offline), 'Aide de VERTISO 2');
  await offline.Close();
  await vertiso.Close();
}));

test('served: a network that takes connections and never answers gives the kept page after a few seconds',
     { skip: onlyChromium }, () => Served.With(async (served) => {
  const port = served.server.address().port;
  const vertiso = await FirstVisit(served);
  await served.Stop();
  const held = [];
  const silent = net.createServer((socket) => held.push(socket));
  await new Promise((resolve) => { silent.listen(port, '127.0.0.1', resolve); });
  try {
    const started = Date.now();
    const again = await OpenAgain(vertiso, `${served.home}?seed=1`);
    assert.ok(held.length > 0, 'the page was asked for');
    assert.ok(Date.now() - started < 15000, 'long before the connection gives up');
    assert.equal(await Plays(again), 'Aide de VERTISO');
    await again.Close();
    await vertiso.Close();
  } finally {
    for (const socket of held) socket.destroy();
    silent.close();
  }
}));

for (const status of [404, 500]) {
  test(`served: a server that answers ${status} leaves the kept page and its help, kept still`, { skip: onlyChromium },
       () => Served.With(async (served) => {
    const port = served.server.address().port;
    const vertiso = await FirstVisit(served);
    await served.Stop();
    const failing = http.createServer((request, response) => {
      response.writeHead(status, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(`<!doctype html><title>Erreur ${status}</title><p>Erreur ${status}</p>`);
    });
    await new Promise((resolve) => { failing.listen(port, '127.0.0.1', resolve); });
    try {
      const again = await OpenAgain(vertiso, `${served.home}?seed=1`);
      assert.equal(await again.tab.Evaluate(() => document.title), 'VERTISO');
      assert.equal(await Plays(again), 'Aide de VERTISO');
      await again.Close();
    } finally {
      failing.closeAllConnections();
      await new Promise((resolve) => { failing.close(resolve); });
    }
    const gone = await OpenAgain(vertiso, `${served.home}?seed=1`);
    assert.equal(await Plays(gone), 'Aide de VERTISO', 'the kept copy is still the page, the server gone');
    await gone.Close();
    await vertiso.Close();
  }));
}

test('from disk, no service worker is asked for, and the page works as it always did', async () => {
  const fromDisk = await OpenExercise(browser, { url: kPageUrl });
  await Loaded(fromDisk);
  assert.equal(await Plays(fromDisk), 'Aide de VERTISO');
  assert.equal((await fromDisk.tab.Requests()).filter((url) => url.endsWith('service_worker.js')).length, 0);
  await fromDisk.Close();
});

test('over plain HTTP, no service worker is asked for, and the page works as it always did', { skip: onlyChromium },
     () => Served.With(async (served) => {
  // The school's server by its name, over plain HTTP: this server stands
  // for it as the browser's proxy, in a Chromium of the test's own.
  const chromium = await LaunchChromium();
  try {
    const overHttp = await OpenExercise(ChromiumWith(chromium, { proxy: { server: served.home } }),
                                        { url: 'http://vertiso.ecole.example/' });
    await Loaded(overHttp);
    assert.equal(await overHttp.tab.Evaluate(() => window.isSecureContext), false, 'plain HTTP');
    assert.equal(await Plays(overHttp), 'Aide de VERTISO');
    assert.deepEqual(served.asked, ['http://vertiso.ecole.example/?seed=1', 'http://vertiso.ecole.example/help.js']);
    await overHttp.Close();
  } finally {
    await chromium.close();
  }
}));
