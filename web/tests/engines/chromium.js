// Chromium, the system's, headless, driven by Playwright.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { Tab } = require('./tab');
const { kInPageScript } = require('./in_page');

// The network is closed here: Chromium is kept from looking for updates,
// sync, components and the like, and never reaches any network at all. Nor
// does it build, for each new tab, the address bar's drop-down list, which
// a headless browser never shows and which competes with the page for the
// processor while it loads.
const kChromiumFlags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-default-apps', '--disable-extensions', '--no-default-browser-check',
  '--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup'];

function LaunchChromium() {
  return chromium.launch({
    executablePath: process.env.VERTISO_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: kChromiumFlags,
  });
}

class ChromiumTab extends Tab {
  static async Open(browser, { url, viewport, deviceScaleFactor, touch, before }) {
    const context = await browser.newContext({ viewport, deviceScaleFactor, hasTouch: touch, locale: 'fr-FR' });
    await context.addInitScript(kInPageScript);
    if (before) await context.addInitScript(before);
    const tab = new ChromiumTab(context, await context.newPage());
    context.on('request', (request) => tab.requests.push(request.url()));
    await tab.native.goto(url);
    return tab;
  }

  constructor(context, page) {
    super('chromium');
    this.context = context;
    this.native = page;  // Playwright's page, for what only Chromium's driver can do
    this.requests = [];
  }

  _Evaluate(source, arg) {
    return this.native.evaluate(`(${source})(${JSON.stringify(arg)})`);
  }

  _MouseMove(x, y) { return this.native.mouse.move(x, y); }
  _MouseButton(upOrDown, button) { return this.native.mouse[upOrDown]({ button }); }

  // A key and its modifiers in one call: Playwright names keys as the tests do.
  _Press(keys) { return this.native.keyboard.press(keys); }

  async _Keys(strokes) {
    for (const [upOrDown, key] of strokes) await this.native.keyboard[upOrDown](key);
  }

  async _Touch(type, points) {
    this.cdp ??= await this.context.newCDPSession(this.native);
    const kind = { start: 'touchStart', move: 'touchMove', end: 'touchEnd', cancel: 'touchCancel' }[type];
    const touchPoints = points.map(({ id, x, y }) => ({ id, x, y, radiusX: 12, radiusY: 12, force: 1 }));
    await this.cdp.send('Input.dispatchTouchEvent', { type: kind, touchPoints });
  }

  async _Pen(type, x, y) {
    this.cdp ??= await this.context.newCDPSession(this.native);
    const kind = { down: 'mousePressed', move: 'mouseMoved', up: 'mouseReleased' }[type];
    const button = type === 'move' ? 'none' : 'left';
    await this.cdp.send('Input.dispatchMouseEvent', { type: kind, x, y, button, clickCount: 1, pointerType: 'pen' });
  }

  _Screenshot(selector) {
    return this.native.locator(selector).screenshot({ animations: 'disabled' });
  }

  _SetViewport(size) { return this.native.setViewportSize(size); }

  _Requests() { return this.requests.slice(); }

  // Closes the tab as the pupil would, the page asked first. If the browser
  // asks for confirmation, the pupil chooses to stay. Resolves to whether it asked.
  async TryClose() {
    const asked = this.native.waitForEvent('dialog').then(async (dialog) => {
      await dialog.dismiss();
      return dialog.type() === 'beforeunload';
    }).catch(() => false);
    const closed = this.native.waitForEvent('close').then(() => false);
    await this.native.close({ runBeforeUnload: true });
    return Promise.race([asked, closed]);
  }

  _Close() { return this.context.close(); }
}

// A tab of a Chromium of its own, at `zoom` (1 for 100 %) as the pupil sets
// it in the browser's settings, in a window `window` = { width, height } in
// screen pixels: a zoom is the browser's, which no driver's call sets, kept
// in its profile, made afresh here and removed as the tab closes. (Headless,
// a window is never narrower than 500 pixels.)
async function OpenZoomedTab({ url, zoom, window }) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vertiso-zoom-'));
  fs.mkdirSync(path.join(profile, 'Default'));
  const level = Math.log(zoom) / Math.log(1.2);  // Chromium's zoom levels: 1.2 to the power of the level
  fs.writeFileSync(path.join(profile, 'Default', 'Preferences'),
                   JSON.stringify({ partition: { default_zoom_level: { x: level } } }));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.VERTISO_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [...kChromiumFlags, `--window-size=${window.width},${window.height}`],
    viewport: null,
    locale: 'fr-FR',
  });
  await context.addInitScript(kInPageScript);
  const tab = new ZoomedTab(context, context.pages()[0] ?? await context.newPage(), profile);
  context.on('request', (request) => tab.requests.push(request.url()));
  await tab.native.goto(url);
  return tab;
}

class ZoomedTab extends ChromiumTab {
  constructor(context, page, profile) {
    super(context, page);
    this.profile = profile;
  }

  async _Close() {
    await this.context.close();
    fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 10 });
  }
}

async function LaunchEngine() {
  const browser = await LaunchChromium();
  return {
    OpenTab: (options) => ChromiumTab.Open(browser, options),
    Close: () => browser.close(),
  };
}

module.exports = { LaunchEngine, LaunchChromium, ChromiumTab, OpenZoomedTab };
