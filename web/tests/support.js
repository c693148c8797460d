// What the browser tests share: the system's Chromium driven by Playwright,
// the page opened from the built folder, and a pupil's hands on it.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const zlib = require('node:zlib');
const { chromium } = require('playwright-core');

const kBuilt = path.resolve(__dirname, '../../build/web');
const kPageUrl = pathToFileURL(path.join(kBuilt, 'index.html')).href;
const kBoard = { width: 359, height: 260 };
const kTick = 500;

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

const texts = {
  tooClose: '   Des points sont trop proches !   ',
  isosceles: "   C'est un triangle isocèle !   ",
  equilateral: "   C'est un triangle équilatéral !   ",
  rightAngled: "   C'est un triangle rectangle !   ",
  timeOut: "   Tu dois réussir l'exercice en moins de 30 secondes.   \n   RECOMMENCE !",
  question: "   L'exercice n'est pas terminé,   \n   veux-tu vraiment quitter ?",
  succeeded: (seconds) => `   Exercice réussi en ${seconds} secondes   `,
};

// The desktop tests' triangles, in board pixels.
const shapes = {
  // Right angle at A, sides 140, 236 and 190: neither isosceles nor equilateral.
  right: [[60, 60], [60, 200], [250, 60]],
  // Sides 200, 122, 122, apex 110°: isosceles only.
  isosceles: [[60, 60], [260, 60], [160, 130]],
  // With the isosceles A and B: sides 200, 184, 98, 84.5° facing AB: no kind at all.
  neutralC: [100, 150],
  // Sides 200, 200, 200.
  equilateral: [[60, 200], [260, 200], [160, 27]],
};

// The exercise's page in a fresh browser context, its clock in the test's
// hands (paused: time moves only when the test says so). Every request the
// page makes is kept in `requests`. `before` runs in the page before its own
// scripts.
async function OpenExercise(browser, { seed = 1, touch = false, viewport = { width: 1174, height: 670 },
                                       deviceScaleFactor = 1, url = kPageUrl, before = null } = {}) {
  const context = await browser.newContext({ viewport, deviceScaleFactor, hasTouch: touch, locale: 'fr-FR' });
  if (before) await context.addInitScript(before);
  const requests = [];
  context.on('request', (request) => requests.push(request.url()));
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.goto(`${url}${seed === null ? '' : `?seed=${seed}`}`);
  await page.waitForSelector('html[data-ready]');
  return new Exercise(context, page, requests, errors);
}

class Exercise {
  constructor(context, page, requests, errors) {
    Object.assign(this, { context, page, requests, errors });
    this.mouse = page.mouse;
  }

  // Closes the page; it must have raised no error and asked for nothing but
  // its own files.
  async Close() {
    assert.deepEqual(this.errors, [], 'the page raised no error');
    const home = new URL('.', this.page.url()).href;
    assert.deepEqual(this.requests.filter((url) => !url.startsWith(home)), [], `only files of ${home}`);
    await this.context.close();
  }

  // The vertices as the board describes them to a screen reader (a change
  // of its description waits while the board has the focus).
  async Vertices() {
    const said = await this.page.evaluate(() => boardDescription.text);
    const found = [...said.matchAll(/([ABC]) en \((\d+) ; (\d+)\)/g)];
    assert.equal(found.length, 3, `the board describes its vertices: ${said}`);
    return found.map((m) => [Number(m[2]), Number(m[3])]);
  }

  async Vertex(number) {
    return (await this.Vertices())[number - 1];
  }

  // The middle of a board pixel, in the page's coordinates.
  async OnScreen([x, y]) {
    const frame = await this.page.locator('#TableauBleu').boundingBox();
    return [frame.x + ((x + 0.5) * frame.width) / kBoard.width, frame.y + ((y + 0.5) * frame.height) / kBoard.height];
  }

  // A mouse drag on the board: press, a few moves, release.
  async Drag(from, to, { steps = 4, button = 'left' } = {}) {
    const start = await this.OnScreen(from);
    const end = await this.OnScreen(to);
    await this.mouse.move(...start);
    await this.mouse.down({ button });
    await this.mouse.move(...end, { steps });
    await this.mouse.up({ button });
  }

  async DragVertex(number, to) {
    await this.Drag(await this.Vertex(number), to);
  }

  // Touches as the touch screen reports them: every finger down at once,
  // each { id, at: [x, y] in board pixels }. A finger left out of a
  // touchMove is lifted; touchEnd and touchCancel lift or cancel them all.
  async Touch(type, fingers) {
    if (!this.cdp) this.cdp = await this.context.newCDPSession(this.page);
    const touchPoints = [];
    for (const { id, at } of fingers) {
      const [x, y] = await this.OnScreen(at);
      touchPoints.push({ x, y, id, radiusX: 12, radiusY: 12, force: 1 });
    }
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  // A one-finger drag on the board.
  async FingerDrag(from, to, steps = 4) {
    await this.Touch('touchStart', [{ id: 1, at: from }]);
    for (let step = 1; step <= steps; step++) {
      const at = from.map((v, i) => Math.round(v + ((to[i] - v) * step) / steps));
      await this.Touch('touchMove', [{ id: 1, at }]);
    }
    await this.Touch('touchEnd', []);
  }

  async FingerDragVertex(number, to) {
    await this.FingerDrag(await this.Vertex(number), to);
  }

  // Takes hold of a vertex with its letter, brings it to `to` with the arrow
  // keys (by ten with Shift, then by one) and lets go with Space.
  async KeyDragVertex(number, to) {
    const from = await this.Vertex(number);
    const keyboard = this.page.keyboard;
    await keyboard.press('abc'[number - 1]);
    for (const [axis, less, more] of [[0, 'ArrowLeft', 'ArrowRight'], [1, 'ArrowUp', 'ArrowDown']]) {
      const distance = to[axis] - from[axis];
      const key = distance < 0 ? less : more;
      for (let i = 0; i < Math.floor(Math.abs(distance) / 10); i++) await keyboard.press(`Shift+${key}`);
      for (let i = 0; i < Math.abs(distance) % 10; i++) await keyboard.press(key);
    }
    await keyboard.press('Space');
  }

  async Click(at) {
    await this.mouse.click(...(await this.OnScreen(at)));
  }

  // The box on top, as the pupil sees it: null when none is open.
  async TopBox({ wait = false } = {}) {
    if (wait) await this.page.waitForSelector('dialog[open]', { timeout: 2000 }).catch(() => {});
    return this.page.evaluate(() => {
      const open = [...document.querySelectorAll('dialog[open]')];
      const top = open[open.length - 1];
      if (!top) return null;
      return {
        caption: top.querySelector('.caption').textContent,
        text: top.querySelector('.text').textContent,
        buttons: [...top.querySelectorAll('.buttons button')].map((b) => b.textContent),
        open: open.length,
        // Modal: the boxes under it are inert, and the pointer reaches none of the window's controls.
        modal: open.slice(0, -1).every((under) => under.inert)
          && [...document.querySelectorAll('#TableauBleu, #PanelTop button, #GroupBox1 input')].every((control) => {
            const frame = control.getBoundingClientRect();
            return !control.contains(document.elementFromPoint(frame.x + frame.width / 2, frame.y + frame.height / 2));
          }),
        focusInside: top.contains(document.activeElement),
      };
    });
  }

  // Closes every box open, as the pupil would, with Enter.
  async CloseBoxes() {
    while (await this.OpenBoxes()) await this.page.keyboard.press('Enter');
  }

  // A click on no vertex: the count starts; whatever the judge says of the
  // click's release is read and closed.
  async StartCount() {
    await this.Click([5, 250]);
    await this.CloseBoxes();
  }

  async OpenBoxes() {
    return this.page.locator('dialog[open]').count();
  }

  // Answers the box on top as a pupil at the keyboard does: Enter presses the
  // button that has the focus, the first one.
  async Enter() {
    const box = await this.TopBox({ wait: true });
    assert.ok(box, 'a box is open');
    await this.page.keyboard.press('Enter');
    return box;
  }

  // Answers the box on top with the button of that label; returns what it said.
  async Answer(label) {
    const box = await this.TopBox({ wait: true });
    assert.ok(box, 'a box is open');
    await this.page.locator('dialog[open]').last().getByRole('button', { name: label }).click();
    return box;
  }

  async Ticks(count) {
    await this.page.clock.runFor(count * kTick);
  }

  async Count() {
    return this.page.locator('#BiGaugeTemps').evaluate((bar) => bar.value);
  }

  async Results() {
    return this.page.evaluate(() => ({
      rect: document.getElementById('CheckRect').checked,
      iso: document.getElementById('CheckIso').checked,
      equi: document.getElementById('CheckEqui').checked,
    }));
  }

  // Brings the triangle to A, B, C as the desktop's tests do: each drag but
  // the last leaves two vertices 20 pixels apart, so that its release is only
  // refused as too close (the test closes that box); the last one makes the
  // wanted triangle and is judged like any other, its boxes left open.
  // `drag` moves a vertex as the hand under test does.
  async Arrange([a, b, c], drag = (number, to) => this.DragVertex(number, to)) {
    const inward = ([x, y]) => [x < kBoard.width / 2 ? 20 : -20, y < kBoard.height / 2 ? 20 : -20];
    const nearB = await this.Vertex(2);
    const step = inward(nearB);
    const moves = [
      [3, [nearB[0] + step[0], nearB[1]]],
      [1, [nearB[0], nearB[1] + step[1]]],
      [3, c],
      [2, [c[0] + inward(c)[0], c[1]]],
      [1, [c[0], c[1] + inward(c)[1]]],
      [1, a],
    ];
    for (const [number, to] of moves) {
      await drag(number, to);
      assert.deepEqual(await this.Vertex(number), to, `vertex ${number} reached its place`);
      assert.equal((await this.Enter()).text, texts.tooClose);
      assert.equal(await this.OpenBoxes(), 0);
    }
    await drag(2, b);
    assert.deepEqual(await this.Vertices(), [a, b, c]);
  }

  // The board as it is on the screen, as RGB triples, from a screenshot.
  async BoardPixels() {
    const png = await this.page.locator('#TableauBleu').screenshot({ animations: 'disabled' });
    return DecodePng(png);
  }
}

// Reads the 8-bit RGB or RGBA, non-interlaced PNG that Chromium's
// screenshots are into { width, height, rgb: [r, g, b, r, g, b, …] }.
function DecodePng(png) {
  let at = 8;
  let header = null;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('ascii', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9],
                 interlace: body[12] };
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  assert.ok(header && header.depth === 8 && header.interlace === 0 && [2, 6].includes(header.colour),
            'an 8-bit RGB(A) PNG');
  const channels = header.colour === 6 ? 4 : 3;
  const stride = header.width * channels;
  const raw = zlib.inflateSync(Buffer.concat(data));
  const out = Buffer.alloc(header.height * stride);
  for (let y = 0; y < header.height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? out[y * stride + x - channels] : 0;
      const up = y > 0 ? out[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      out[y * stride + x] = value & 0xff;
    }
  }
  const rgb = Buffer.alloc(header.width * header.height * 3);
  for (let i = 0, j = 0; i < out.length; i += channels, j += 3) out.copy(rgb, j, i, i + 3);
  return { width: header.width, height: header.height, rgb };
}

// How many pixels of each colour, keyed "r,g,b".
function Colours({ rgb }) {
  const counts = new Map();
  for (let i = 0; i < rgb.length; i += 3) {
    const key = `${rgb[i]},${rgb[i + 1]},${rgb[i + 2]}`;
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  return counts;
}

function TemporaryFolder() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'vertiso-web-'));
}

module.exports = { LaunchChromium, OpenExercise, Exercise, Colours, DecodePng, TemporaryFolder, texts, shapes,
                   kBuilt, kPageUrl, kBoard, kTick };
