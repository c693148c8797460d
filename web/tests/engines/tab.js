// A page open in one engine, as every test sees it, whatever the engine and
// its driver. Each engine's module (chromium.js, firefox.js, webkit.js)
// extends Tab with a handful of primitives, each named with a leading
// underscore; everything else is written here once.
//
// Coordinates are CSS pixels from the viewport's top left corner. Keys are
// named as KeyboardEvent.key names them ('a', 'Enter', 'ArrowLeft', 'Tab',
// 'Escape'; 'Space' for the space bar), modifiers joined with '+'
// ('Shift+ArrowLeft', 'Alt+E').
'use strict';

class Tab {
  constructor(engine) {
    this.engine = engine;  // 'chromium', 'firefox' or 'webkit'
    this.mouseAt = [0, 0];
  }

  // fn(arg) run in the page; its result (awaited if a promise) must survive JSON.
  async Evaluate(fn, arg = null) {
    return this._Evaluate(`${fn}`, arg);
  }

  // Waits until fn(arg), run in the page, is true; false if it never was within `timeout` ms.
  async WaitFor(fn, arg = null, timeout = 5000) {
    const end = Date.now() + timeout;
    for (;;) {
      if (await this.Evaluate(fn, arg)) return true;
      if (Date.now() > end) return false;
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  // --- the mouse ---

  // Moves in `steps` equal steps from where the mouse is, each move an event.
  async MouseMove(x, y, steps = 1) {
    const [fromX, fromY] = this.mouseAt;
    for (let step = 1; step <= steps; step++) {
      await this._MouseMove(fromX + ((x - fromX) * step) / steps, fromY + ((y - fromY) * step) / steps);
    }
    this.mouseAt = [x, y];
  }

  async MouseDown(button = 'left') { await this._MouseButton('down', button); }
  async MouseUp(button = 'left') { await this._MouseButton('up', button); }

  async Click(x, y) {
    await this.MouseMove(x, y);
    await this.MouseDown();
    await this.MouseUp();
  }

  // The middle of the element `selector` names, or null when it takes no room.
  async Middle(selector) {
    const frame = await this.Frame(selector);
    return frame && frame.width && frame.height ? [frame.x + frame.width / 2, frame.y + frame.height / 2] : null;
  }

  // Clicks the middle of the element, as a pupil would.
  async ClickOn(selector) {
    const middle = await this.Middle(selector);
    if (!middle) throw new Error(`${selector} is not on the screen`);
    await this.Click(...middle);
  }

  // The element's { x, y, width, height } in CSS pixels, or null if there is none.
  async Frame(selector) {
    return this.Evaluate((css) => {
      const element = document.querySelector(css);
      if (!element) return null;
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height };
    }, selector);
  }

  // --- the keyboard ---

  // Presses and releases a key, its modifiers held around it.
  async Press(keys) {
    const names = keys === '+' ? ['+'] : keys.split('+');
    const strokes = [...names.map((key) => ['down', key]), ...names.reverse().map((key) => ['up', key])];
    await (this._Press ? this._Press(keys) : this._Keys(strokes));
  }

  // A key pressed and held, then released. Pressed again before it is
  // released, it comes as the keyboard's own repeat (event.repeat).
  async KeyDown(key) { await this._Keys([['down', key]]); }
  async KeyUp(key) { await this._Keys([['up', key]]); }

  // --- touch: where `can.touch` (see index.js) ---

  // As a touch screen reports its fingers: 'start', 'move', 'end' or 'cancel',
  // with every finger down at that moment, each { id, x, y }. A finger
  // that is new in a 'start' is put down; a finger left out of a 'move' is
  // lifted; 'end' and 'cancel' lift or cancel them all.
  async Touch(type, points) {
    await this._Touch(type, points);
  }

  // --- a pen: where `can.pen` ---

  // The pen's tip put down, moved or lifted at (x, y).
  async Pen(type, x, y) {
    await this._Pen(type, x, y);
  }

  // --- the clock (in_page.js) ---

  async RunFor(ms) {
    await this.Evaluate((time) => window.vertisoTest.RunFor(time), ms);
  }

  async FastForward(ms) {
    await this.Evaluate((time) => window.vertisoTest.FastForward(time), ms);
  }

  async HoldUp(ms) {
    await this.Evaluate((time) => window.vertisoTest.HoldUp(time), ms);
  }

  // --- what is on the screen ---

  // The element as it is on the screen, in device pixels: a PNG. Taken
  // once what the page last did is drawn (WebKit's shows the last frame).
  async Screenshot(selector) {
    await this.NextFrames();
    return this._Screenshot(selector);
  }

  // The viewport's size in CSS pixels, as the page sees it.
  async Viewport() {
    return this.Evaluate(() => ({ width: window.innerWidth, height: window.innerHeight }));
  }

  // The viewport resized, as by a window's resizing or a device turned over;
  // waits until the page has seen it.
  async SetViewport({ width, height }) {
    await this._SetViewport({ width, height });
    const seen = await this.WaitFor((size) => window.innerWidth === size.width && window.innerHeight === size.height,
                                    { width, height });
    if (!seen) throw new Error(`the viewport is not ${width} × ${height}: ${JSON.stringify(await this.Viewport())}`);
    await this.NextFrames();
  }

  // Resolves once the page has drawn twice more: whatever the last event
  // changed (a resize's handlers among them) is then on the screen.
  async NextFrames() {
    await this.Evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  }

  // --- what the page did ---

  // The page's uncaught errors, as messages.
  async Errors() {
    return this.Evaluate(() => window.vertisoTest.errors.slice());
  }

  // Every address the page asked for: what the driver saw (none in WebKit,
  // no file in Firefox) and what the page's resource timing holds.
  async Requests() {
    const timed = await this.Evaluate(() => [window.location.href,
                                            ...performance.getEntriesByType('resource').map((entry) => entry.name)]);
    return [...new Set([...(await this._Requests()), ...timed])];
  }

  async Close() {
    await this._Close();
  }
}

module.exports = { Tab };
