// A pupil who zooms gets larger text: at 200 % the instructions, the
// results, the buttons and the boxes are at least 1.8 times as large on the
// screen as at 100 %, the window turned to a column that scrolls where the
// design no longer fits, nothing cut, the board sharp; at 400 % (320 CSS
// pixels across) nothing lost and nothing to scroll sideways. Measured in
// the page, in device pixels, in Chromium zoomed as by its settings: the
// other engines' drivers set no zoom, and their pages are told none.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { OpenZoomedTab } = require('./engines/chromium');
const { Exercise, Started, engine, kPageUrl } = require('./support');

const skip = engine !== 'chromium' && "only Chromium's zoom is set here, from its profile";

// What the pupil reads and presses, each as large as it is on the screen, in device pixels.
const Sizes = () => {
  const OnScreen = (css) => css * window.devicePixelRatio;
  const font = (selector) => OnScreen(parseFloat(getComputedStyle(document.querySelector(selector)).fontSize));
  const tall = (selector) => OnScreen(document.querySelector(selector).getBoundingClientRect().height);
  return { instructions: font('#Enonce'), results: font('#LabelIso'), tick: tall('#CheckIso'),
           buttons: font('#SpeedButton2'), buttonHeight: tall('#SpeedButton2') };
};

// What is cut or out of reach: a text past its box, a part past the
// screen's sides, the page wider than the screen.
const Lost = () => {
  const lost = [];
  for (const text of document.querySelectorAll('#Enonce, #GroupBox1 label, #GroupBox1 legend, #PanelTop button, '
                                               + 'dialog[open] .text, dialog[open] button')) {
    if (text.scrollWidth > text.clientWidth + 1 || text.scrollHeight > text.clientHeight + 1) lost.push(`${text.id || text.className || text.textContent} cut`);
  }
  for (const part of document.querySelectorAll('#GroupBox1, #Enonce, #BiGaugeTemps, #PanelTop, #TableauBleu, dialog[open]')) {
    const { left, right } = part.getBoundingClientRect();
    if (left < -0.5 || right > window.innerWidth + 0.5) lost.push(`${part.id || part.localName} past the sides`);
  }
  if (document.documentElement.scrollWidth > window.innerWidth + 1) lost.push('the page scrolls sideways');
  return lost;
};

// The board's picture in whole device pixels: its image as large as the screen shows it.
const Sharp = () => {
  const board = document.getElementById('TableauBleu');
  const { width } = board.getBoundingClientRect();
  return Math.abs(board.width - width * window.devicePixelRatio) < 1;
};

async function Zoomed(zoom, window) {
  const tab = await OpenZoomedTab({ url: `${kPageUrl}?seed=1`, zoom, window });
  await Started(tab);
  return new Exercise(tab);
}

// The sizes at `zoom`, the box's text among them, after checking that nothing is lost.
async function Measure(zoom, window) {
  const vertiso = await Zoomed(zoom, window);
  const { tab } = vertiso;
  assert.equal(await tab.Evaluate(() => window.devicePixelRatio), zoom, 'zoomed');
  const sizes = await tab.Evaluate(Sizes);
  assert.deepEqual(await tab.Evaluate(Lost), [], `at ${zoom * 100} %, nothing lost`);
  assert.ok(await tab.Evaluate(Sharp), `at ${zoom * 100} %, the board sharp`);
  await vertiso.StartCount();
  await vertiso.Ticks(61);
  assert.ok(await vertiso.TopBox({ wait: true }), 'the time-out\'s box');
  sizes.box = await tab.Evaluate(() => parseFloat(getComputedStyle(document.querySelector('dialog[open] .text')).fontSize)
                                       * window.devicePixelRatio);
  assert.deepEqual(await tab.Evaluate(Lost), [], `at ${zoom * 100} %, nothing of the box lost`);
  await vertiso.Close();
  return sizes;
}

for (const [name, window] of [['a 1280 × 720 window', { width: 1280, height: 720 }],
                              ['an upright window (500 × 900, as narrow as Chromium goes)', { width: 500, height: 900 }]]) {
  test(`zoomed to 200 %, in ${name}: all 1.8 times as large on the screen at least, nothing lost`, { skip },
       async () => {
    const [normal, zoomed] = [await Measure(1, window), await Measure(2, window)];
    for (const [part, size] of Object.entries(normal)) {
      assert.ok(zoomed[part] >= 1.8 * size, `${part}: ${zoomed[part]} device pixels, against ${size} at 100 %`);
    }
  });
}

test('zoomed to 400 % in a 1280 × 720 window, 320 CSS pixels across: nothing lost, the page scrolls down only', { skip },
     async () => {
  const vertiso = await Zoomed(4, { width: 1280, height: 720 });
  const { tab } = vertiso;
  assert.equal(await tab.Evaluate(() => window.innerWidth), 320);
  assert.deepEqual(await tab.Evaluate(Lost), []);
  assert.ok(await tab.Evaluate(Sharp), 'the board sharp');
  assert.ok(await tab.Evaluate(() => document.documentElement.scrollHeight > window.innerHeight), 'a column that scrolls');
  await vertiso.Arrange([[60, 60], [260, 60], [160, 130]]);
  assert.match((await vertiso.Enter()).text, /isocèle/, 'played at 400 %');
  await vertiso.Close();
});
