// Screens taller than wide: the window stands as a column, the board as
// wide as the screen allows, the rest below it, readable and large enough
// for a finger; and turning the device over loses nothing.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { LaunchBrowser, OpenExercise, PlayToSuccess, can, cannot, kBoard, shapes } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

const kBelowBoard = ['#GroupBox1', '#Enonce', '#BiGaugeTemps', '#PanelTop'];
const kButtons = ['#SpeedButton1', '#SpeedButton2', '#SpeedButton3'];

// The smallest font, in CSS pixels, of the texts the pupil reads.
async function SmallestText(vertiso) {
  return vertiso.tab.Evaluate(() => Math.min(...['#Enonce', '#GroupBox1 legend', '#LabelRect', '#SpeedButton2',
                                                  '#SpeedButton3']
    .map((css) => parseFloat(getComputedStyle(document.querySelector(css)).fontSize))));
}

// Each case: the viewport, its density, and the CSS pixels a board pixel takes.
for (const [name, viewport, deviceScaleFactor, boardScale] of [
  ['a phone', { width: 360, height: 640 }, 3, 1],
  ['a narrow phone', { width: 440, height: 800 }, 2, 440 / 373],
  ['a tablet', { width: 768, height: 1024 }, 2, 1024 / 519],
]) {
  test(`upright on ${name}: the board as wide as it goes, the rest below, readable`, async () => {
    const vertiso = await OpenExercise(browser, { viewport, deviceScaleFactor, touch: can.touch });
    const tab = vertiso.tab;
    const board = await tab.Frame('#TableauBleu');
    assert.ok(Math.abs(board.width - kBoard.width * boardScale) < 1, `the board ${board.width} wide`);
    assert.ok(board.width / kBoard.width >= 1, 'a finger\'s reach of 16 board pixels is at least 16 CSS pixels');
    assert.ok(board.x >= -0.5 && board.x + board.width <= viewport.width + 0.5, 'the whole board on the screen');
    for (const part of kBelowBoard) {
      const frame = await tab.Frame(part);
      assert.ok(frame.y >= board.y + board.height, `${part} below the board`);
      assert.ok(frame.x >= 0 && frame.x + frame.width <= viewport.width && frame.y + frame.height <= viewport.height,
                `${part} on the screen`);
    }
    assert.ok(await SmallestText(vertiso) >= 12, 'text of 12 CSS pixels at least');
    for (const button of kButtons) {
      const frame = await tab.Frame(button);
      assert.ok(frame.width >= 44 && frame.height >= 44, `${button}: ${frame.width} × ${frame.height}`);
    }
    const backing = await tab.Evaluate(() => [tableauBleu.width, tableauBleu.height]);
    assert.deepEqual(backing, [Math.round(kBoard.width * boardScale * deviceScaleFactor),
                               Math.round(kBoard.height * boardScale * deviceScaleFactor)], 'sharp at its density');
    await vertiso.Close();
  });
}

test('upright on a touch screen: the box\'s buttons and the help\'s are large enough for a finger',
     { skip: !can.coarsePointer && cannot.coarsePointer }, async () => {
  const vertiso = await OpenExercise(browser, { viewport: { width: 360, height: 640 }, touch: true });
  const tab = vertiso.tab;
  assert.equal(await tab.Evaluate(() => matchMedia('(pointer: coarse)').matches), true, 'a coarse pointer');
  await vertiso.StartCount();
  await vertiso.Press('Alt+Q');
  await vertiso.TopBox({ wait: true });
  for (const index of [1, 2]) {
    const button = await tab.Frame(`dialog[open] .buttons button:nth-child(${index})`);
    assert.ok(button.width >= 44 && button.height >= 44, `the box's button ${index}: ${JSON.stringify(button)}`);
  }
  await vertiso.Answer('Non');
  await vertiso.Press('Alt+A');
  assert.ok(await tab.WaitFor(() => !document.getElementById('Help').hidden));
  const close = await tab.Frame('#CloseHelp');
  assert.ok(close.width >= 44 && close.height >= 44, `the help's "Fermer": ${JSON.stringify(close)}`);
  const [help, board] = [await tab.Frame('#Help'), await tab.Frame('#TableauBleu')];
  assert.ok(board.y + board.height <= help.y, 'the help under the exercise');
  await vertiso.Close();
});

test('a whole exercise on a phone held upright', async () => {
  const vertiso = await OpenExercise(browser, { viewport: { width: 360, height: 640 }, touch: can.touch });
  const drag = can.touch ? (number, to) => vertiso.FingerDragVertex(number, to)
                         : (number, to) => vertiso.DragVertex(number, to);
  await PlayToSuccess(vertiso, drag);
  await vertiso.Close();
});

test('turning the device over mid-drag loses nothing: the count, the results, the triangle', async () => {
  const landscape = { width: 1174, height: 670 };
  const upright = { width: 670, height: 1174 };
  const vertiso = await OpenExercise(browser, { viewport: landscape });
  const tab = vertiso.tab;
  await vertiso.Arrange(shapes.right);
  await vertiso.Enter();
  await vertiso.Ticks(5);
  const [a, b, c] = await vertiso.Vertices();

  await tab.MouseMove(...(await vertiso.OnScreen(a)));
  await tab.MouseDown();
  await tab.MouseMove(...(await vertiso.OnScreen([100, 120])), 3);
  await tab.SetViewport(upright);
  assert.equal(await tab.Evaluate(() => document.documentElement.classList.contains('upright')), true);
  await vertiso.Ticks(2);
  await tab.MouseMove(...(await vertiso.OnScreen([110, 130])), 3);
  await tab.MouseUp();
  assert.deepEqual(await vertiso.Vertices(), [[110, 130], b, c], 'A held through the turn, B and C kept');
  await vertiso.CloseBoxes();
  assert.equal(await vertiso.Count(), 7, 'the count went on');
  assert.deepEqual(await vertiso.Results(), { rect: true, iso: false, equi: false });

  await tab.SetViewport(landscape);
  await vertiso.Ticks(1);
  assert.equal(await vertiso.Count(), 8);
  assert.deepEqual(await vertiso.Vertices(), [[110, 130], b, c]);
  assert.deepEqual(await vertiso.Results(), { rect: true, iso: false, equi: false });
  await vertiso.Close();
});
