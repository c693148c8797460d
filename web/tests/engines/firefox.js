// Firefox ESR, the system's, headless, driven through WebDriver BiDi by
// puppeteer-core.
'use strict';
const puppeteer = require('puppeteer-core');
const { Tab } = require('./tab');
const { kInPageScript } = require('./in_page');

// No network here: Firefox is kept from fetching its experiments, remote
// settings and the like, which would only wait on a network that is not there.
const kPreferences = {
  'app.normandy.enabled': false,
  'messaging-system.rsexperimentloader.enabled': false,
  'browser.backup.enabled': false,
  'browser.backup.scheduled.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'intl.accept_languages': 'fr-FR, fr',
};

class FirefoxTab extends Tab {
  static async Open(browser, { url, viewport, deviceScaleFactor, touch, before }) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const tab = new FirefoxTab(context, page);
    await page.setViewport({ ...viewport, deviceScaleFactor, hasTouch: touch });
    await page.evaluateOnNewDocument(kInPageScript);
    if (before) await page.evaluateOnNewDocument(before);
    page.on('request', (request) => tab.requests.push(request.url()));
    await page.goto(url);
    return tab;
  }

  constructor(context, page) {
    super('firefox');
    Object.assign(this, { context, page, requests: [], fingers: new Map() });
  }

  _Evaluate(source, arg) {
    return this.page.evaluate(`(${source})(${JSON.stringify(arg)})`);
  }

  _MouseMove(x, y) { return this.page.mouse.move(x, y); }
  _MouseButton(upOrDown, button) { return this.page.mouse[upOrDown]({ button }); }

  async _Keys(strokes) {
    for (const [upOrDown, key] of strokes) await this.page.keyboard[upOrDown](key === 'Space' ? ' ' : key);
  }

  // A BiDi touch pointer for each finger; a touch cannot be cancelled through it.
  async _Touch(type, points) {
    if (type === 'cancel') throw new Error('WebDriver BiDi cannot cancel a touch');
    const down = type === 'end' ? [] : points;
    for (const [id, finger] of this.fingers) {
      const at = down.find((point) => point.id === id);
      if (at) {
        await finger.move(at.x, at.y);
      } else {
        await finger.end();
        this.fingers.delete(id);
      }
    }
    for (const { id, x, y } of down) {
      if (!this.fingers.has(id)) this.fingers.set(id, await this.page.touchscreen.touchStart(x, y));
    }
  }

  async _Screenshot(selector) {
    return Buffer.from(await (await this.page.$(selector)).screenshot());
  }

  async _SetViewport({ width, height }) {
    await this.page.setViewport({ ...this.page.viewport(), width, height });
  }

  _Requests() { return this.requests.slice(); }

  // As Chromium's (chromium.js).
  async TryClose() {
    const asked = new Promise((resolve) => {
      this.page.once('dialog', async (dialog) => {
        await dialog.dismiss();
        resolve(dialog.type() === 'beforeunload');
      });
    });
    const closed = new Promise((resolve) => this.page.once('close', () => resolve(false)));
    this.page.close({ runBeforeUnload: true }).catch(() => {});
    return Promise.race([asked, closed]);
  }

  _Close() { return this.context.close(); }
}

async function LaunchEngine() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.VERTISO_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: kPreferences,
  });
  return {
    OpenTab: (options) => FirefoxTab.Open(browser, options),
    Close: () => browser.close(),
  };
}

module.exports = { LaunchEngine };
