// WebKitGTK: its MiniBrowser under an X server of its own (it has no
// headless mode), driven by WebKitWebDriver through classic WebDriver.
//
// That driver has no way to run a script before the page's own, so the
// test clock (in_page.js) is written into a copy of the page, as the first
// thing in its <head>; the copy is what the tab opens, from disk or from a
// server (PageFolder). Each driver holds one session, on an X server of its
// own, and a density is the browser's (GDK_SCALE): a tab is opened by a
// driver of its density, kept for the next tab of that density.
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { fileURLToPath, pathToFileURL } = require('node:url');
const { PNG } = require('pngjs');
const { Tab } = require('./tab');
const { kInPageScript } = require('./in_page');
const { WebDriver, kKeyCodes } = require('./webdriver');
const { StartXvfb } = require('./xvfb');

const kMiniBrowser = process.env.VERTISO_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

class WebKitTab extends Tab {
  constructor(driver, release) {
    super('webkit');
    Object.assign(this, { driver, release });
  }

  // When WebKit's web process crashes under a test, the action under way fails
  // with an "unknown error" and every script after it with "Could not parse
  // script result", since the page is gone: the failure says so.
  async Command(method, path, body) {
    try {
      return await this.driver.Command(method, path, body);
    } catch (error) {
      if (await this.Crashed()) throw new Error(`WebKit's web process crashed (${error.message})`);
      throw error;
    }
  }

  async Crashed() {
    try {
      await this.driver.Command('POST', '/execute/sync', { script: 'return 1', args: [] });
      return false;
    } catch (error) {
      return /Could not parse script result/.test(error.message);
    }
  }

  async Open(url, viewport) {
    await this.Command('POST', '/url', { url: 'about:blank' });
    await this.SetViewport(viewport);
    await this.Command('POST', '/url', { url });
  }

  async _Evaluate(source, arg) {
    const { result, error } = await this.Command('POST', '/execute/sync', {
      script: `return Promise.resolve((${source})(arguments[0])).then((result) => ({ result }),
                 (error) => ({ error: String(error && error.stack || error) }));`,
      args: [arg],
    });
    if (error) throw new Error(error);
    return result;
  }

  _Actions(source) {
    return this.Command('POST', '/actions', { actions: [source] });
  }

  _MouseMove(x, y) {
    return this._Actions({ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
                           actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 }] });
  }

  _MouseButton(upOrDown, button) {
    return this._Actions({ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
                           actions: [{ type: upOrDown === 'down' ? 'pointerDown' : 'pointerUp',
                                       button: { left: 0, middle: 1, right: 2 }[button] }] });
  }

  _Keys(strokes) {
    const actions = strokes.map(([upOrDown, key]) => (
      { type: upOrDown === 'down' ? 'keyDown' : 'keyUp', value: kKeyCodes[key] ?? key }));
    return this._Actions({ type: 'key', id: 'keyboard', actions });
  }

  // WebKitGTK's driver takes touch actions but sends them as a mouse's.
  _Touch() {
    throw new Error("WebKitGTK's WebDriver sends no touch events");
  }

  // Its element screenshots are in CSS pixels: the element is cut out of the
  // viewport's, which are in device pixels. On a loaded machine its screen
  // can lag a frame or two behind the page's own frames: the picture is the
  // one that two screenshots in a row agree on.
  async _Screenshot(selector) {
    const [frame, ratio] = await this.Evaluate((css) => {
      const { x, y, width, height } = document.querySelector(css).getBoundingClientRect();
      return [{ x, y, width, height }, window.devicePixelRatio];
    }, selector);
    const [left, top] = [Math.round(frame.x * ratio), Math.round(frame.y * ratio)];
    const [width, height] = [Math.round(frame.width * ratio), Math.round(frame.height * ratio)];
    let last = null;
    for (let shot = 0; shot < 10; shot++) {
      const whole = PNG.sync.read(Buffer.from(await this.Command('GET', '/screenshot'), 'base64'));
      const part = new PNG({ width, height });
      PNG.bitblt(whole, part, left, top, width, height, 0, 0);
      if (last && part.data.equals(last.data)) break;
      last = part;
      await this.NextFrames();
    }
    return PNG.sync.write(last);
  }

  // The window is the viewport and the browser's bar above it.
  async _SetViewport({ width, height }) {
    await this.Command('POST', '/window/rect', { width, height: height + this.driver.bar });
  }

  // Its driver sees no requests: the page's resource timing says them.
  _Requests() { return []; }

  async _Close() {
    await this.Command('POST', '/url', { url: 'about:blank' });
    await this.Command('DELETE', '/actions');
    this.release();
  }
}

async function LaunchEngine() {
  const idle = new Map();  // density → drivers ready for a tab
  const all = [];
  const screens = [];  // one X server a driver, where its window alone is
  const copies = new Map();  // the source of `before` → the page's folder, copied with the clock in it
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'vertiso-webkit-'));
  process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));
  // The browser's bar as small as it goes: its buttons and address field
  // would keep the window from being as narrow as a phone.
  fs.mkdirSync(path.join(scratch, 'gtk-3.0'));
  fs.writeFileSync(path.join(scratch, 'gtk-3.0', 'gtk.css'),
                   '* { min-width: 0; min-height: 0; margin: 0; padding: 0; border-width: 0; font-size: 1px; }\n');

  async function Driver(density) {
    const ready = idle.get(density) ?? [];
    if (ready.length) return ready.pop();
    const screen = await StartXvfb();
    screens.push(screen);
    const driver = await WebDriver.Start('WebKitWebDriver', { ...process.env, DISPLAY: screen.display,
                                                              GDK_SCALE: String(density), XDG_CONFIG_HOME: scratch });
    all.push(driver);
    await driver.NewSession({ 'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] } });
    // The driver times its scripts with the page's setTimeout, which the test clock holds.
    await driver.Command('POST', '/timeouts', { script: null });
    await driver.Command('POST', '/window/rect', { width: 800, height: 600 });
    const inner = await driver.Command('POST', '/execute/sync', { script: 'return window.innerHeight', args: [] });
    driver.bar = 600 - inner;
    // No window manager gives the browser's window the keyboard's focus: without
    // it, the page's document never has the focus (no :focus-within).
    execFileSync('xdotool', ['search', '--sync', '--onlyvisible', '--class', 'MiniBrowser', 'windowfocus', '--sync'],
                 { env: { ...process.env, DISPLAY: screen.display }, stdio: 'ignore', timeout: 10000 });
    return driver;
  }

  // The built page's folder again, with the clock (and `before`) run first in its page.
  function PageFolder(folder, before = null) {
    const key = `${folder}\n${before ?? ''}`;
    if (copies.has(key)) return copies.get(key);
    const copy = path.join(scratch, `page-${copies.size}`);
    fs.cpSync(folder, copy, { recursive: true });
    const page = path.join(copy, 'index.html');
    const first = `<script>${kInPageScript}${before ? `(${before})();` : ''}</script>`;
    fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace(/<head>/i, (head) => `${head}\n${first}`));
    copies.set(key, copy);
    return copy;
  }

  return {
    PageFolder,
    async OpenTab({ url, viewport, deviceScaleFactor, touch, before }) {
      if (touch) throw new Error("WebKitGTK's WebDriver sends no touch events");
      let opened = new URL(url);
      if (opened.protocol === 'file:') {
        const file = fileURLToPath(opened);
        const copy = PageFolder(path.dirname(file), before && `${before}`);
        opened = Object.assign(pathToFileURL(path.join(copy, path.basename(file))), { search: opened.search });
      }
      const driver = await Driver(deviceScaleFactor);
      const tab = new WebKitTab(driver, () => {
        if (!idle.has(deviceScaleFactor)) idle.set(deviceScaleFactor, []);
        idle.get(deviceScaleFactor).push(driver);
      });
      await tab.Open(opened.href, viewport);
      return tab;
    },
    async Close() {
      await Promise.all(all.map((driver) => driver.Stop()));
      await Promise.all(screens.map((screen) => screen.Stop()));
      fs.rmSync(scratch, { recursive: true, force: true });
    },
  };
}

module.exports = { LaunchEngine };
