// The exercise played with a finger (real touch events through the browser,
// where the engine's driver can send them) and with the keyboard alone.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { LaunchBrowser, OpenExercise, PlayToSuccess, can, cannot, texts } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

test('a whole exercise with a finger', { skip: !can.touch && cannot.touch }, async () => {
  const vertiso = await OpenExercise(browser, { touch: true });
  assert.equal(await vertiso.tab.Evaluate(() => getComputedStyle(document.getElementById('TableauBleu')).touchAction),
               'none', 'a drag on the board neither scrolls nor zooms the page');
  await PlayToSuccess(vertiso, (number, to) => vertiso.FingerDragVertex(number, to));
  await vertiso.Close();
});

test('a finger holds the vertex within 16 board pixels, and not at 17', { skip: !can.touch && cannot.touch },
     async () => {
  const vertiso = await OpenExercise(browser, { touch: true });
  const [ax, ay] = await vertiso.Vertex(1);
  const away = ax < 180 ? 1 : -1;  // towards the middle of the board
  await vertiso.FingerDrag([ax + 17 * away, ay], [180, 130]);
  await vertiso.CloseBoxes();
  assert.deepEqual(await vertiso.Vertex(1), [ax, ay], 'out of reach at 17');
  await vertiso.FingerDrag([ax + 16 * away, ay - 16 * away], [180, 130]);
  await vertiso.CloseBoxes();
  assert.deepEqual(await vertiso.Vertex(1), [180, 130], 'held at 16 on each axis');
  await vertiso.Close();
});

test('a pen holds the vertex within 16 board pixels, as a finger does', { skip: !can.pen && cannot.pen }, async () => {
  const vertiso = await OpenExercise(browser);
  const [ax, ay] = await vertiso.Vertex(1);
  const away = ax < 180 ? 1 : -1;  // towards the middle of the board
  await vertiso.tab.Pen('down', ...(await vertiso.OnScreen([ax + 16 * away, ay - 16 * away])));
  await vertiso.tab.Pen('move', ...(await vertiso.OnScreen([180, 130])));
  await vertiso.tab.Pen('up', ...(await vertiso.OnScreen([180, 130])));
  await vertiso.CloseBoxes();
  assert.deepEqual(await vertiso.Vertex(1), [180, 130], 'held at 16 on each axis');
  await vertiso.Close();
});

test('a second finger changes nothing, and a cancelled touch lets go without judging',
     { skip: !can.touchCancel && (can.touch ? cannot.touchCancel : cannot.touch) }, async () => {
  const vertiso = await OpenExercise(browser, { touch: true });
  const [a, b] = await vertiso.Vertices();
  await vertiso.Touch('start', [{ id: 1, at: a }]);
  await vertiso.Touch('start', [{ id: 1, at: a }, { id: 2, at: b }]);
  await vertiso.Touch('move', [{ id: 1, at: a }, { id: 2, at: [200, 200] }]);
  await vertiso.Touch('move', [{ id: 1, at: a }]);  // the second finger lifted
  assert.equal(await vertiso.OpenBoxes(), 0, 'lifting the second finger judges nothing');
  const besideB = [b[0] + (b[0] < 180 ? 24 : -24), b[1]];  // towards the middle of the board
  await vertiso.Touch('move', [{ id: 1, at: besideB }]);
  await vertiso.Touch('end', []);
  assert.deepEqual((await vertiso.Vertices()).slice(0, 2), [besideB, b], 'A followed the first finger only');
  assert.equal((await vertiso.Enter()).text, texts.tooClose, 'lifting the first finger is judged');

  const cancelledAt = [besideB[0], besideB[1] + (besideB[1] < 130 ? 30 : -30)];
  await vertiso.Touch('start', [{ id: 3, at: besideB }]);
  await vertiso.Touch('move', [{ id: 3, at: cancelledAt }]);
  await vertiso.Touch('cancel', []);
  assert.equal(await vertiso.OpenBoxes(), 0, 'a cancelled touch is not judged, though A and B are too close');
  assert.deepEqual(await vertiso.Vertex(1), cancelledAt);
  await vertiso.Touch('start', [{ id: 4, at: [300, 200] }]);  // out of every vertex's reach
  await vertiso.Touch('move', [{ id: 4, at: [310, 210] }]);
  await vertiso.Touch('end', []);
  await vertiso.CloseBoxes();
  assert.deepEqual(await vertiso.Vertex(1), cancelledAt, 'A was let go');
  await vertiso.Close();
});

test('a whole exercise with the keyboard alone, from the first Tab', async () => {
  const vertiso = await OpenExercise(browser);
  await vertiso.Press('Tab');
  assert.equal(await vertiso.Focused(), 'Enonce');
  await vertiso.Press('Tab');
  assert.equal(await vertiso.Focused(), 'TableauBleu');
  await PlayToSuccess(vertiso, (number, to) => vertiso.KeyDragVertex(number, to));
  assert.equal(await vertiso.Focused(), 'TableauBleu',
               'the board has the keyboard again once the boxes are closed');
  await vertiso.Close();
});

test('keys: the arrows stop at the drag area, Enter and a second letter let go and judge', async () => {
  const vertiso = await OpenExercise(browser);
  await vertiso.Focus('#TableauBleu');
  await vertiso.Press('a');
  assert.equal(await vertiso.tab.Evaluate(() => document.getElementById('Said').textContent), 'Sommet A tenu');
  for (let i = 0; i < 40; i++) await vertiso.Press('Shift+ArrowLeft');
  for (let i = 0; i < 30; i++) await vertiso.Press('Shift+ArrowUp');
  await vertiso.Press('Enter');
  await vertiso.CloseBoxes();
  assert.deepEqual(await vertiso.Vertex(1), [4, 4]);

  await vertiso.Press('c');
  for (let i = 0; i < 40; i++) await vertiso.Press('Shift+ArrowRight');
  for (let i = 0; i < 30; i++) await vertiso.Press('Shift+ArrowDown');
  await vertiso.Press('ArrowLeft');
  await vertiso.Press('b');  // lets go of C, judged, then holds B
  assert.ok(await vertiso.OpenBoxes() <= 1);
  await vertiso.CloseBoxes();
  await vertiso.Press('Space');
  await vertiso.CloseBoxes();
  assert.deepEqual(await vertiso.Vertex(3), [354, 256], 'C stopped at the right and bottom edges');
  assert.equal(await vertiso.Count(), 0, 'the clock did not move');
  await vertiso.Ticks(2);
  assert.equal(await vertiso.Count(), 2, 'taking hold with a key started the count');
  await vertiso.Close();
});

test('the board shows that it has the keyboard around it, not on it', async () => {
  const vertiso = await OpenExercise(browser);
  const frame = () => vertiso.tab.Evaluate(() => getComputedStyle(document.getElementById('PanelTableau')).borderTopColor);
  const unfocused = await frame();
  const before = await vertiso.BoardPixels();
  await vertiso.Focus('#TableauBleu');
  assert.notEqual(await frame(), unfocused);
  const after = await vertiso.BoardPixels();
  assert.ok(after.rgb.equals(before.rgb), 'the board itself is unchanged');
  await vertiso.Close();
});
