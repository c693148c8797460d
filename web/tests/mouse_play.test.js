// Whole exercises played with the mouse, in the engine of the run, the page
// opened from disk, its clock driven by the test.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { LaunchBrowser, OpenExercise, shapes, texts } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

test('three kinds with the mouse end the exercise with the time taken', async () => {
  const vertiso = await OpenExercise(browser);
  await vertiso.Arrange(shapes.right);
  const award = await vertiso.TopBox({ wait: true });
  assert.deepEqual(award, { caption: 'VERTISO', text: texts.rightAngled, buttons: ['OK'], open: 1, modal: true,
                            focusInside: true });
  assert.equal((await vertiso.Results()).rect, false, 'ticked only once the pupil has read it');
  await vertiso.Enter();
  assert.deepEqual(await vertiso.Results(), { rect: true, iso: false, equi: false });

  await vertiso.Ticks(7);
  await vertiso.Arrange(shapes.isosceles);
  assert.equal((await vertiso.Enter()).text, texts.isosceles);
  await vertiso.Arrange(shapes.equilateral);
  assert.equal((await vertiso.Enter()).text, texts.equilateral);
  assert.equal((await vertiso.Enter()).text, texts.succeeded(3));
  assert.deepEqual(await vertiso.Results(), { rect: true, iso: true, equi: true });
  assert.equal(await vertiso.Count(), 7);

  // Finished: the count stays, a press does not start it again, releases are not judged.
  await vertiso.Ticks(3);
  await vertiso.DragVertex(1, [90, 200]);
  assert.deepEqual(await vertiso.Vertex(1), [90, 200]);
  await vertiso.Ticks(3);
  assert.equal(await vertiso.Count(), 7);
  assert.equal(await vertiso.OpenBoxes(), 0);
  await vertiso.Close();
});

test('the mouse reaches 3 pixels, not 4; the board keeps it until the release, wherever that is', async () => {
  const vertiso = await OpenExercise(browser);
  const [ax, ay] = await vertiso.Vertex(1);
  const inward = ax < 180 ? 1 : -1;
  await vertiso.Drag([ax + 4 * inward, ay], [200, 150]);
  await vertiso.CloseBoxes();
  assert.deepEqual(await vertiso.Vertex(1), [ax, ay], 'out of reach at 4');
  const [start, inside, outside] = await Promise.all([[ax + 3 * inward, ay - 3], [200, 150], [420, 150]]
    .map((at) => vertiso.OnScreen(at)));
  await vertiso.tab.MouseMove(...start);
  await vertiso.tab.MouseDown();
  await vertiso.tab.MouseMove(...inside, 3);
  await vertiso.tab.MouseMove(...outside);  // in one step, over the results beside the board
  await vertiso.tab.MouseUp();
  await vertiso.CloseBoxes();
  assert.deepEqual(await vertiso.Vertex(1), [200, 150], 'held at 3, waiting at the edge of the drag area');
  await vertiso.Drag([300, 30], [320, 40]);  // from no vertex: moves only a vertex still held
  await vertiso.CloseBoxes();
  assert.deepEqual(await vertiso.Vertex(1), [200, 150], 'let go by the release beside the board');
  await vertiso.Close();
});

// The quit question asked with Alt+Q while a vertex is dragged: the box takes
// the pointer. Once it is gone, the vertex no longer follows, and the button's
// release, which the board never saw pressed since, is not judged.
test('a box opened mid-drag takes the pointer from the board', async () => {
  const vertiso = await OpenExercise(browser);
  const [a, b] = await vertiso.Vertices();
  const besideB = [b[0] + (b[0] < 180 ? 20 : -20), b[1]];  // too close to B, were it judged
  await vertiso.tab.MouseMove(...(await vertiso.OnScreen(a)));
  await vertiso.tab.MouseDown();
  await vertiso.tab.MouseMove(...(await vertiso.OnScreen(besideB)), 3);
  await vertiso.Press('Alt+q');
  assert.equal((await vertiso.TopBox({ wait: true })).text, texts.question);
  await vertiso.Press('Escape');  // no
  await vertiso.tab.MouseMove(...(await vertiso.OnScreen([180, 130])), 3);
  await vertiso.tab.MouseUp();
  assert.deepEqual(await vertiso.Vertex(1), besideB, 'the vertex stayed where the box found it');
  assert.equal(await vertiso.OpenBoxes(), 0, 'the release was not judged');
  await vertiso.Close();
});

test('the count runs out on the sixty-first tick, and the exercise stays dead', async () => {
  const vertiso = await OpenExercise(browser);
  await vertiso.StartCount();
  await vertiso.Ticks(60);
  assert.equal(await vertiso.Count(), 60);
  assert.equal(await vertiso.OpenBoxes(), 0);
  await vertiso.Ticks(1);
  assert.deepEqual(await vertiso.Enter(), { caption: 'VERTISO', text: texts.timeOut, buttons: ['OK'], open: 1,
                                            modal: true, focusInside: true });
  // The vertex still drags; nothing is judged or counted any more.
  await vertiso.DragVertex(1, [180, 130]);
  assert.deepEqual(await vertiso.Vertex(1), [180, 130]);
  await vertiso.Ticks(4);
  assert.equal(await vertiso.Count(), 60);
  assert.equal(await vertiso.OpenBoxes(), 0);
  await vertiso.Close();
});

test('a timer that wakes late counts every half-second it missed', async () => {
  const vertiso = await OpenExercise(browser);
  await vertiso.StartCount();
  await vertiso.tab.FastForward(5200);  // the page's timer fires once, five seconds late
  assert.equal(await vertiso.Count(), 10);
  await vertiso.tab.FastForward(60000);
  assert.equal(await vertiso.Count(), 60);
  assert.equal((await vertiso.Enter()).text, texts.timeOut);
  assert.equal(await vertiso.OpenBoxes(), 0, 'one time-out');
  await vertiso.Close();
});

test('a tick under an award counts, and a time-out over an award forfeits it', async () => {
  const vertiso = await OpenExercise(browser);
  const [a, b, c] = shapes.isosceles;
  await vertiso.Arrange([a, b, shapes.neutralC]);
  assert.equal(await vertiso.OpenBoxes(), 0, 'no kind yet');
  await vertiso.Ticks(59);
  await vertiso.DragVertex(3, c);
  assert.equal((await vertiso.TopBox({ wait: true })).text, texts.isosceles);
  await vertiso.Ticks(1);  // the box is open; the count goes on
  assert.equal(await vertiso.Count(), 60);
  await vertiso.Ticks(1);  // time out, over the award's box
  const timeOut = await vertiso.TopBox();
  assert.equal(timeOut.text, texts.timeOut);
  assert.equal(timeOut.open, 2, 'the time-out stands over the award');
  assert.equal(timeOut.focusInside, true);
  await vertiso.Enter();
  assert.equal((await vertiso.Enter()).text, texts.isosceles);
  assert.deepEqual(await vertiso.Results(), { rect: false, iso: false, equi: false });
  await vertiso.Close();
});

test('"Encore" deals nothing while an exercise runs, and a new exercise afterwards', async () => {
  const vertiso = await OpenExercise(browser);
  await vertiso.StartCount();
  await vertiso.Ticks(3);
  const before = await vertiso.Vertices();
  await vertiso.tab.ClickOn('#SpeedButton2');
  assert.deepEqual(await vertiso.Vertices(), before);
  assert.equal(await vertiso.Count(), 3);

  await vertiso.Ticks(58);
  assert.equal((await vertiso.Enter()).text, texts.timeOut);
  await vertiso.Press('Alt+E');
  assert.notDeepEqual(await vertiso.Vertices(), before);
  assert.equal(await vertiso.Count(), 0);
  assert.deepEqual(await vertiso.Results(), { rect: false, iso: false, equi: false });
  await vertiso.Close();
});
