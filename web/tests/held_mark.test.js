// The mark of a vertex held without a pointer on it, read from the screen:
// drawn around the vertex a key or a press and release holds, erased with
// the triangle when it is let go.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { LaunchBrowser, OpenExercise } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

// Whether the board's picture is yellow at board pixel `at`.
function YellowAt(picture, [x, y]) {
  const px = Math.floor(((x + 0.5) * picture.width) / 359), py = Math.floor(((y + 0.5) * picture.height) / 260);
  const i = (py * picture.width + px) * 3;
  return picture.rgb[i] === 255 && picture.rgb[i + 1] === 255 && picture.rgb[i + 2] === 0;
}

// Seed 1's B (319, 252): the left and lower corners of its mark are clear of
// the sides and of its letter.
function MarkedAround(picture, [x, y]) {
  return YellowAt(picture, [x - 7, y]) && YellowAt(picture, [x, y + 7]) && YellowAt(picture, [x - 3, y + 4]);
}

test('a vertex held by its key is marked until it is let go', async () => {
  const vertiso = await OpenExercise(browser);
  const before = await vertiso.BoardPixels();
  const b = await vertiso.Vertex(2);
  assert.ok(!MarkedAround(before, b));
  await vertiso.Focus('#TableauBleu');
  await vertiso.tab.Press('b');
  assert.ok(MarkedAround(await vertiso.BoardPixels(), b), 'B marked');
  await vertiso.tab.Press('Shift+ArrowLeft');
  assert.ok(MarkedAround(await vertiso.BoardPixels(), [b[0] - 10, b[1]]), 'the mark follows B');
  await vertiso.tab.Press('Shift+ArrowRight');
  await vertiso.tab.Press('Enter');
  assert.ok((await vertiso.BoardPixels()).rgb.equals(before.rgb), 'let go where it was: the board as it was');
  await vertiso.Close();
});

test('moving without dragging: the press and release that hold B mark it, the next press takes it there unmarked',
     async () => {
  const vertiso = await OpenExercise(browser, { settings: { glisser: 'non' } });
  const b = await vertiso.Vertex(2);
  await vertiso.Click(b);
  assert.ok(MarkedAround(await vertiso.BoardPixels(), b), 'B marked');
  await vertiso.Click([200, 230]);
  assert.deepEqual(await vertiso.Vertex(2), [200, 230]);
  const after = await vertiso.BoardPixels();
  assert.ok(!MarkedAround(after, b));
  assert.ok(!YellowAt(after, [193, 230]) && !YellowAt(after, [200, 237]), 'no mark where B went');
  await vertiso.Close();
});
