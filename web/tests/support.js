// What the browser tests share: the engine of this run (engines/index.js),
// the page opened from the built folder, and a pupil's hands on it.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { PNG } = require('pngjs');
const { LaunchChromium } = require('./engines/chromium');
const { LaunchBrowser, engine, can, cannot } = require('./engines');

const kBuilt = path.resolve(__dirname, '../../build/web');
const kPageUrl = pathToFileURL(path.join(kBuilt, 'index.html')).href;
const kBoard = { width: 359, height: 260 };
const kTick = 500;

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

// The exercise's page in a fresh tab, its clock in the test's hands (stopped:
// time moves only when the test says so). `before` runs in the page before
// its own scripts. `settings`, the teacher's, as the link gives them
// ({ mesures: 'oui' }), after the seed.
async function OpenExercise(browser, { seed = 1, touch = false, viewport = { width: 1174, height: 670 },
                                       deviceScaleFactor = 1, url = kPageUrl, before = null, settings = {} } = {}) {
  const parameters = new URLSearchParams(seed === null ? {} : { seed: String(seed) });
  for (const [name, value] of Object.entries(settings)) parameters.append(name, value);
  const search = parameters.toString();
  const tab = await browser.OpenTab({ url: `${url}${search ? `?${search}` : ''}`, viewport,
                                      deviceScaleFactor, touch, before });
  await Started(tab);
  return new Exercise(tab);
}

// Resolves once the page in `tab` has started: its first triangle dealt, its controls answering.
async function Started(tab) {
  assert.ok(await tab.WaitFor(() => document.documentElement.dataset.ready === 'true', null, 15000),
            'the page started');
}

// A whole CSS pixel that the board takes for board pixel `index` along an
// edge that starts at `start`, `length` CSS pixels for `count` board pixels
// (as the page reckons it): the drivers but Chromium's send whole pixels
// only. Where no whole pixel is, the middle.
function WholePixelWithin(start, length, count, index) {
  const middle = start + ((index + 0.5) * length) / count;
  const fits = (p) => Math.floor(((p - start) * count) / length) === index;
  return [Math.floor(middle), Math.ceil(middle), Math.floor(middle) - 1, Math.ceil(middle) + 1].find(fits) ?? middle;
}

class Exercise {
  constructor(tab) {
    this.tab = tab;
  }

  // Closes the page; it must have raised no error and asked for nothing but
  // its own files, and `testsOwn`, what the test itself made it ask for. What
  // is written in the page (data:, which Firefox's driver names) is no request.
  async Close({ testsOwn = [] } = {}) {
    assert.deepEqual(await this.tab.Errors(), [], 'the page raised no error');
    const home = await this.tab.Evaluate(() => new URL('.', window.location.href).href);
    const Elsewhere = (url) => !url.startsWith(home) && !url.startsWith('data:') && !testsOwn.includes(url);
    assert.deepEqual((await this.tab.Requests()).filter(Elsewhere), [], `only files of ${home}`);
    await this.tab.Close();
  }

  // The vertices as the board describes them to a screen reader (a change
  // of its description waits while the board has the focus).
  async Vertices() {
    const said = await this.tab.Evaluate(() => boardDescription.text);
    const found = [...said.matchAll(/([ABC]) en \((\d+) ; (\d+)\)/g)];
    assert.equal(found.length, 3, `the board describes its vertices: ${said}`);
    return found.map((m) => [Number(m[2]), Number(m[3])]);
  }

  async Vertex(number) {
    return (await this.Vertices())[number - 1];
  }

  // A board pixel, in the page's coordinates.
  async OnScreen([x, y]) {
    const frame = await this.tab.Frame('#TableauBleu');
    return [WholePixelWithin(frame.x, frame.width, kBoard.width, x),
            WholePixelWithin(frame.y, frame.height, kBoard.height, y)];
  }

  // A mouse drag on the board: press, a few moves, release.
  async Drag(from, to, { steps = 4, button = 'left' } = {}) {
    const start = await this.OnScreen(from);
    const end = await this.OnScreen(to);
    await this.tab.MouseMove(...start);
    await this.tab.MouseDown(button);
    await this.tab.MouseMove(...end, steps);
    await this.tab.MouseUp(button);
  }

  async DragVertex(number, to) {
    await this.Drag(await this.Vertex(number), to);
  }

  // Touches as the touch screen reports them ('start', 'move', 'end',
  // 'cancel'): every finger down at once, each { id, at: [x, y] in board
  // pixels }. A finger left out of a 'move' is lifted; 'end' and 'cancel'
  // lift or cancel them all.
  async Touch(type, fingers) {
    const points = [];
    for (const { id, at } of fingers) {
      const [x, y] = await this.OnScreen(at);
      points.push({ id, x, y });
    }
    await this.tab.Touch(type, points);
  }

  // A one-finger drag on the board.
  async FingerDrag(from, to, steps = 4) {
    await this.Touch('start', [{ id: 1, at: from }]);
    for (let step = 1; step <= steps; step++) {
      const at = from.map((v, i) => Math.round(v + ((to[i] - v) * step) / steps));
      await this.Touch('move', [{ id: 1, at }]);
    }
    await this.Touch('end', []);
  }

  async FingerDragVertex(number, to) {
    await this.FingerDrag(await this.Vertex(number), to);
  }

  // Takes hold of a vertex with its letter, brings it to `to` with the arrow
  // keys (by ten with Shift, then by one) and lets go with Space.
  async KeyDragVertex(number, to) {
    const from = await this.Vertex(number);
    await this.Press('abc'[number - 1]);
    for (const [axis, less, more] of [[0, 'ArrowLeft', 'ArrowRight'], [1, 'ArrowUp', 'ArrowDown']]) {
      const distance = to[axis] - from[axis];
      const key = distance < 0 ? less : more;
      for (let i = 0; i < Math.floor(Math.abs(distance) / 10); i++) await this.Press(`Shift+${key}`);
      for (let i = 0; i < Math.abs(distance) % 10; i++) await this.Press(key);
    }
    await this.Press('Space');
  }

  async Press(keys) {
    await this.tab.Press(keys);
  }

  // Opens the help as the pupil does, with its key; resolves to its title once it is shown.
  async OpenHelp() {
    await this.Press('Alt+A');
    const Title = () => document.getElementById('HelpPage').contentDocument?.querySelector('h1')?.textContent;
    assert.ok(await this.tab.WaitFor(Title, null, 15000), 'the help opened');
    assert.ok(await this.Visible('#Help'), 'the help is shown');
    return this.tab.Evaluate(Title);
  }

  async Click(at) {
    await this.tab.Click(...(await this.OnScreen(at)));
  }

  // The id of the element that has the keyboard.
  async Focused() {
    return this.tab.Evaluate(() => document.activeElement && document.activeElement.id);
  }

  async Focus(selector) {
    await this.tab.Evaluate((css) => document.querySelector(css).focus(), selector);
  }

  async Visible(selector) {
    return this.tab.Evaluate((css) => {
      const element = document.querySelector(css);
      return Boolean(element) && element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
    }, selector);
  }

  // The box on top, as the pupil sees it: null when none is open.
  async TopBox({ wait = false } = {}) {
    if (wait) await this.tab.WaitFor(() => document.querySelector('dialog[open]') !== null, null, 2000);
    return this.tab.Evaluate(() => {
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

  // Closes every box open, as the pupil would, with Enter; fails, rather
  // than pressing for ever, if Enter stops closing them (a box closed may
  // let the count open one more: the time-out's).
  async CloseBoxes() {
    const open = await this.OpenBoxes();
    for (let presses = 0; await this.OpenBoxes(); presses++) {
      assert.ok(presses <= open + 2, `Enter no longer closes the boxes (${open} were open)`);
      await this.Press('Enter');
    }
  }

  // A click on no vertex: the count starts; whatever the judge says of the
  // click's release is read and closed.
  async StartCount() {
    await this.Click([5, 250]);
    await this.CloseBoxes();
  }

  async OpenBoxes() {
    return this.tab.Evaluate(() => document.querySelectorAll('dialog[open]').length);
  }

  // Answers the box on top as a pupil at the keyboard does: Enter presses the
  // button that has the focus, the first one.
  async Enter() {
    const box = await this.TopBox({ wait: true });
    assert.ok(box, 'a box is open');
    await this.Press('Enter');
    return box;
  }

  // Answers the box on top with a click on the button of that label; returns what it said.
  async Answer(label) {
    const box = await this.TopBox({ wait: true });
    assert.ok(box, 'a box is open');
    const index = box.buttons.indexOf(label);
    assert.ok(index >= 0, `a button "${label}" in ${box.buttons}`);
    await this.tab.ClickOn(`dialog[open]:last-of-type .buttons button:nth-child(${index + 1})`);
    return box;
  }

  async Ticks(count) {
    await this.tab.RunFor(count * kTick);
  }

  async Count() {
    return this.tab.Evaluate(() => document.getElementById('BiGaugeTemps').value);
  }

  async Results() {
    return this.tab.Evaluate(() => ({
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
    return DecodePng(await this.tab.Screenshot('#TableauBleu'));
  }
}

// Plays the three kinds with `drag` and checks the exercise ends in success.
async function PlayToSuccess(vertiso, drag) {
  await vertiso.Arrange(shapes.right, drag);
  assert.equal((await vertiso.Enter()).text, texts.rightAngled);
  await vertiso.Arrange(shapes.isosceles, drag);
  assert.equal((await vertiso.Enter()).text, texts.isosceles);
  await vertiso.Ticks(5);
  await vertiso.Arrange(shapes.equilateral, drag);
  assert.equal((await vertiso.Enter()).text, texts.equilateral);
  assert.equal((await vertiso.Enter()).text, texts.succeeded(2));
  assert.deepEqual(await vertiso.Results(), { rect: true, iso: true, equi: true });
}

// A PNG as { width, height, rgb: [r, g, b, r, g, b, …] }.
function DecodePng(png) {
  const { width, height, data } = PNG.sync.read(png);
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0, j = 0; i < data.length; i += 4, j += 3) data.copy(rgb, j, i, i + 3);
  return { width, height, rgb };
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

module.exports = { LaunchBrowser, LaunchChromium, OpenExercise, Started, Exercise, PlayToSuccess, Colours,
                   DecodePng, TemporaryFolder, texts, shapes, engine, can, cannot, kBuilt, kPageUrl, kBoard, kTick };
