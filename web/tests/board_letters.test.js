// The board's letters, drawn from the outlines of the board's font that the
// page was built with, are that font's letters: at every density nearly
// every pixel of them lies within a pixel of the engine's own drawing of
// the same letter in that font, read at half its opacity, and nearly every
// pixel of the engine's within a pixel of theirs (each engine's hinting
// moves an edge by a pixel here and there; another letter, or one a few
// pixels off, shares far less). A letter the page was not built with is the
// engine's own drawing.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { LaunchBrowser, OpenExercise } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

const kBuiltWith = 'ABC0123456789°';

// For each of `characters` at `density`: the board's pixels, and the
// engine's drawing of it in Liberation Mono 15 × density, as "x,y" keys.
function Drawn(vertiso, characters, density) {
  return vertiso.tab.Evaluate(([written, scale]) => {
    const board = new PixelBoard(document.createElement('canvas'), 1, 1, 0, { coverOutline: CoverOutline });
    board.Resize(scale);
    board.MakeLetterShapes([...written]);
    const size = 15 * scale;
    const context = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
    return [...written].map((character) => {
      context.canvas.width = Math.ceil(size * 2);
      context.canvas.height = Math.ceil(size * 1.5);
      context.font = `${size}px "Liberation Mono"`;
      context.fillStyle = '#fff';
      context.fillText(character, 0, Math.round(context.measureText(character).fontBoundingBoxAscent));
      const { width, height } = context.canvas;
      const alpha = context.getImageData(0, 0, width, height).data;
      const engine = [];
      for (let y = 0; y < height; y++) {
        for (let x = 0; x < width; x++) if (alpha[(y * width + x) * 4 + 3] >= 128) engine.push(`${x},${y}`);
      }
      const shape = board.letters.get(character), own = [];
      for (let k = 0; k < shape.length; k += 2) own.push(`${shape[k]},${shape[k + 1]}`);
      return { character, own, engine };
    });
  }, [characters, density]);
}

// The share of `pixels` within one pixel, each way, of one of `others`.
function NearShare(pixels, others) {
  const near = new Set(others);
  const close = pixels.filter((key) => {
    const [x, y] = key.split(',').map(Number);
    for (let dy = -1; dy <= 1; dy++) for (let dx = -1; dx <= 1; dx++) if (near.has(`${x + dx},${y + dy}`)) return true;
    return false;
  });
  return close.length / pixels.length;
}

test('the letters the page was built with are the board font\'s, at every density', async () => {
  const vertiso = await OpenExercise(browser);
  for (const density of [1, 1.5, 2, 2.15, 3]) {
    for (const { character, own, engine } of await Drawn(vertiso, kBuiltWith, density)) {
      const name = `"${character}" at density ${density}`;
      assert.ok(own.length > 0 && engine.length > 0, name);
      assert.ok(NearShare(own, engine) >= 0.9, `${name}: its pixels beside the font's`);
      assert.ok(NearShare(engine, own) >= 0.9, `${name}: the font's pixels beside its own`);
    }
  }
  await vertiso.Close();
});

test('another letter is drawn by the engine in the board\'s font', async () => {
  const vertiso = await OpenExercise(browser);
  for (const { character, own, engine } of await Drawn(vertiso, 'Z%', 2)) {
    assert.deepEqual(own, engine, `"${character}"`);
  }
  await vertiso.Close();
});
