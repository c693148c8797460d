// What the tests of the served page share: a copy of a folder served on
// 127.0.0.1 (a copy, so that a test may put a new version on the server),
// every address it was asked for, and its stop, which takes the network away;
// and Chromium's tabs in a browser context of the test's own making.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { Serve } = require('../serve');
const { ChromiumTab } = require('./engines/chromium');
const { TemporaryFolder, kBuilt } = require('./support');

class Served {
  // Runs `use` with a served copy of `folder`, stopped and removed at the end whatever happens.
  static async With(use, folder = kBuilt) {
    const copy = TemporaryFolder();
    fs.cpSync(folder, copy, { recursive: true });
    const served = new Served(copy, await Serve(copy, 0));
    try {
      await use(served);
    } finally {
      if (served.server.listening) await served.Stop();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  }

  constructor(folder, server) {
    Object.assign(this, { folder, server, asked: [], home: `http://127.0.0.1:${server.address().port}/` });
    server.on('request', (request) => this.asked.push(request.url));
  }

  // Refuses every connection from now on, the open ones too: as a server gone.
  async Stop() {
    const closed = new Promise((resolve) => { this.server.close(resolve); });
    this.server.closeAllConnections();
    await closed;
  }

  // A file of the served folder changed, as a teacher puts a new version on the server.
  Change(name, change) {
    const file = path.join(this.folder, name);
    fs.writeFileSync(file, change(fs.readFileSync(file, 'utf8')));
  }
}

// A browser for OpenExercise whose tabs open in `playwright`, Playwright's
// Chromium, each in a context made with `options` (a proxy, the page's
// policy bypassed...), otherwise as the engine layer opens them, the test's
// clock in the page (ChromiumTab.Open asks its browser for a context only).
function ChromiumWith(playwright, options) {
  const withOptions = { newContext: (own) => playwright.newContext({ ...own, ...options }) };
  return { OpenTab: (tab) => ChromiumTab.Open(withOptions, tab) };
}

module.exports = { ChromiumWith, Served };
