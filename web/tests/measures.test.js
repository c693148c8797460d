// The measures the teacher may have the board show (the link's mesures=oui),
// read from screenshots: after a release each side's length beside it and
// the angle facing the longest side at its vertex, in light blue, as the
// board's font writes them; gone at the next press, the board then holding
// the triangle alone; never there unasked.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { Colours, LaunchBrowser, OpenExercise, texts } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

const kNavy = '0,0,128';
const kYellow = '255,255,0';
const kMeasures = [0, 255, 255];
// The right angle at A: sides 120, 200, 160, the angle at A 90 degrees.
const kTriangle = [[10, 10], [10, 130], [170, 10]];

// The device pixels that `text` covers as the board writes it at `density`
// device pixels a board pixel, its top-left corner at (0, 0): each
// character's own pixels (board_letters.test.js holds them to the font's),
// a character every 9 board pixels: [x, y] pairs.
async function Glyphs(vertiso, text, density) {
  return vertiso.tab.Evaluate(([written, scale]) => {
    const letters = new PixelBoard(document.createElement('canvas'), 1, 1, 0, { coverOutline: CoverOutline });
    letters.Resize(scale);
    letters.MakeLetterShapes([...written]);
    return [...written].flatMap((character, i) => {
      const shape = letters.letters.get(character), left = Math.round(i * 9 * scale), covered = [];
      for (let k = 0; k < shape.length; k += 2) covered.push([left + shape[k], shape[k + 1]]);
      return covered;
    });
  }, [text, density]);
}

function IsMeasure({ width, height, rgb }, x, y) {
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  const at = (y * width + x) * 3;
  return rgb[at] === kMeasures[0] && rgb[at + 1] === kMeasures[1] && rgb[at + 2] === kMeasures[2];
}

// Where `glyphs` stand written in the measures' colour, each of their pixels
// and nothing else within their bounds, their corner within `range` board
// pixels of `near`; in device pixels, or null.
function Written(shot, glyphs, density, near, range) {
  const xs = glyphs.map(([x]) => x), ys = glyphs.map(([, y]) => y);
  const [left, right, top, bottom] = [Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys)];
  const reach = Math.round(range * density);
  const [cx, cy] = near.map((v) => Math.round(v * density));
  for (let dy = -reach; dy <= reach; dy++) {
    for (let dx = -reach; dx <= reach; dx++) {
      const [ax, ay] = [cx + dx, cy + dy];
      if (!glyphs.every(([x, y]) => IsMeasure(shot, ax + x, ay + y))) continue;
      let inBounds = 0;
      for (let y = top; y <= bottom; y++) for (let x = left; x <= right; x++) inBounds += IsMeasure(shot, ax + x, ay + y);
      if (inBounds === glyphs.length) return [ax, ay];
    }
  }
  return null;
}

function MeasurePixels(shot) {
  let count = 0;
  for (let y = 0; y < shot.height; y++) for (let x = 0; x < shot.width; x++) count += IsMeasure(shot, x, y);
  return count;
}

// The triangle made by drags whose last release earns the right angle; its box read and closed.
async function RightAngleAtA(settings, deviceScaleFactor = 1) {
  const vertiso = await OpenExercise(browser, { settings, deviceScaleFactor });
  await vertiso.Arrange(kTriangle);
  assert.equal((await vertiso.Enter()).text, texts.rightAngled);
  return vertiso;
}

for (const deviceScaleFactor of [1, 2]) {
  test(`the sides and the angle stand beside the triangle, in their colour alone (density ${deviceScaleFactor})`,
       async () => {
    const vertiso = await RightAngleAtA({ mesures: 'oui' }, deviceScaleFactor);
    const shot = await vertiso.BoardPixels();
    const density = await vertiso.tab.Evaluate(() => board.density);
    assert.equal(shot.width, Math.round(359 * density), 'one screenshot pixel a device pixel');
    const [a, b, c] = kTriangle;
    const middle = (p, q) => [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2];
    let pixels = 0;
    for (const [text, beside] of [['120', middle(a, b)], ['200', middle(b, c)], ['160', middle(c, a)], ['90°', a]]) {
      const glyphs = await Glyphs(vertiso, text, density);
      // A label of 27 × 15 board pixels beside the point: its corner within 32 of it.
      const at = Written(shot, glyphs, density, [beside[0] - 13, beside[1] - 7], 32);
      assert.ok(at, `"${text}" is written beside its place`);
      pixels += glyphs.length;
    }
    assert.equal(MeasurePixels(shot), pixels, 'no other pixel in the measures\' colour');
    assert.equal(await vertiso.tab.Evaluate(() => document.getElementById('Said').textContent.replace(/\u00a0$/, '')),
                 'Triangle rectangle obtenu');
    await vertiso.Close();
  });
}

test('the next press wipes them out: the board holds the triangle alone', async () => {
  const vertiso = await RightAngleAtA({ mesures: 'oui' });
  const shown = await vertiso.BoardPixels();
  assert.ok(MeasurePixels(shown) > 100);
  // Drawn afresh at another size and then at this one again, the board shows them again.
  const viewport = await vertiso.tab.Viewport();
  const Afresh = async () => {
    await vertiso.tab.SetViewport({ width: viewport.width - 101, height: viewport.height - 57 });
    await vertiso.tab.SetViewport(viewport);
    return vertiso.BoardPixels();
  };
  assert.ok((await Afresh()).rgb.equals(shown.rgb), 'the measures drawn afresh with the triangle');
  const [x, y] = await vertiso.OnScreen([300, 200]);
  await vertiso.tab.MouseMove(x, y);
  await vertiso.tab.MouseDown();
  const pressed = await vertiso.BoardPixels();
  assert.deepEqual([...Colours(pressed).keys()].sort(), [kNavy, kYellow]);
  assert.ok((await Afresh()).rgb.equals(pressed.rgb), 'the board is the triangle drawn afresh');
  await vertiso.tab.MouseUp();
  assert.ok(MeasurePixels(await vertiso.BoardPixels()) > 100, 'the release is judged again');
  await vertiso.Close();
});

test('unasked, the board holds only the triangle after a release', async () => {
  const vertiso = await RightAngleAtA({});
  assert.deepEqual([...Colours(await vertiso.BoardPixels()).keys()].sort(), [kNavy, kYellow]);
  await vertiso.Close();
});
