// The page around the exercise: the board's pixels, its size in the browser's
// window, the boxes, quitting, the help, and where it may be opened from.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { Serve } = require('../serve');
const { Colours, LaunchBrowser, OpenExercise, can, cannot, kBuilt, shapes, texts } = require('./support');

const kNavy = '0,0,128';
const kYellow = '255,255,0';

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

// The board's pixels, once they are only navy and yellow, with some yellow.
async function OnlyNavyAndYellow(vertiso) {
  const pixels = await vertiso.BoardPixels();
  const colours = Colours(pixels);
  assert.deepEqual([...colours.keys()].sort(), [kNavy, kYellow]);
  return pixels;
}

for (const deviceScaleFactor of [1, 2]) {
  test(`the board holds only navy and yellow, and moves leave no trace (density ${deviceScaleFactor})`,
       async () => {
    const vertiso = await OpenExercise(browser, { deviceScaleFactor });
    await OnlyNavyAndYellow(vertiso);
    // Vertices dragged across the other sides, and letters over lines.
    const [a, b, c] = await vertiso.Vertices();
    await vertiso.DragVertex(1, [Math.round((b[0] + c[0]) / 2), Math.round((b[1] + c[1]) / 2) - 1]);
    await vertiso.Drag(await vertiso.Vertex(1), [300, 40], { steps: 12 });
    await vertiso.DragVertex(2, [c[0] + 8, c[1] + 6]);
    await vertiso.DragVertex(3, [a[0], a[1]]);
    await vertiso.CloseBoxes();
    const moved = await OnlyNavyAndYellow(vertiso);

    // The same triangle drawn afresh: the board is started anew at another
    // size, then at this one again.
    const viewport = await vertiso.tab.Viewport();
    await vertiso.tab.SetViewport({ width: viewport.width - 101, height: viewport.height - 57 });
    await vertiso.tab.SetViewport(viewport);
    const fresh = await vertiso.BoardPixels();
    assert.equal(fresh.width, moved.width);
    assert.ok(fresh.rgb.equals(moved.rgb), 'the board after the moves is the board drawn afresh');
    await vertiso.Close();
  });
}

// The first picture after a fill is drawn straight on the canvas; what is
// drawn over it later, without wiping it, must leave it whole.
test('a triangle drawn over the first picture leaves it whole', async () => {
  const vertiso = await OpenExercise(browser, { deviceScaleFactor: 2 });
  const [a, b, c] = await vertiso.Vertices();
  const beside = [[a[0] + 1, a[1]], [b[0] + 1, b[1] + 1], [c[0], c[1] + 1]];
  await vertiso.tab.Evaluate((second) => {
    board.TraceTriplet(0x00ffff, 'ABC', second);
    board.Show();
  }, beside);
  const over = await OnlyNavyAndYellow(vertiso);
  await vertiso.tab.Evaluate(([first, second]) => {
    board.Fill();
    board.TraceTriplet(0x00ffff, 'ABC', first);
    board.TraceTriplet(0x00ffff, 'ABC', second);
    board.Show();
  }, [[a, b, c], beside]);
  const both = await OnlyNavyAndYellow(vertiso);
  assert.ok(over.rgb.equals(both.rgb), 'both triangles, as when drawn together');
  await vertiso.Close();
});

// On a quick computer the background may not have compiled the rules yet
// when the page's last script starts them: they are compiled then, at once.
test('rules not yet compiled in the background when the page was read: the exercise starts all the same', async () => {
  const vertiso = await OpenExercise(browser, {
    before: () => {
      const compile = WebAssembly.compile;
      // The background's compiling ends only once the page has been read.
      WebAssembly.compile = (bytes) => compile(bytes).then((module) => new Promise((resolve) => {
        if (document.readyState !== 'loading') resolve(module);
        else document.addEventListener('DOMContentLoaded', () => resolve(module), { once: true });
      }));
    },
  });
  await OnlyNavyAndYellow(vertiso);
  const [a, b] = await vertiso.Vertices();
  const to = [Math.round((a[0] + b[0]) / 2) + 20, Math.round((a[1] + b[1]) / 2)];
  await vertiso.DragVertex(1, to);
  await vertiso.CloseBoxes();
  assert.deepEqual(await vertiso.Vertex(1), to);
  await vertiso.Close();
});

test('the window fills the browser window, the board sharp at its density', async () => {
  // Upright screens are upright.test.js's.
  for (const [viewport, deviceScaleFactor, scale] of [[{ width: 587, height: 335 }, 1, 1],
                                                       [{ width: 1174, height: 900 }, 1, 2],
                                                       [{ width: 1500, height: 502 }, 2, 502 / 335],
                                                       [{ width: 800, height: 800 }, 3, 800 / 587]]) {
    const vertiso = await OpenExercise(browser, { viewport, deviceScaleFactor });
    const form = await vertiso.tab.Frame('#Form1');
    assert.ok(Math.abs(form.width - 587 * scale) < 1 && Math.abs(form.height - 335 * scale) < 1,
              `scaled by ${scale}: ${JSON.stringify(form)}`);
    assert.ok(Math.abs(form.x + form.width / 2 - viewport.width / 2) < 1, 'centred');
    const backing = await vertiso.tab.Evaluate(() => [tableauBleu.width, tableauBleu.height]);
    assert.deepEqual(backing, [Math.round(359 * scale * deviceScaleFactor), Math.round(260 * scale * deviceScaleFactor)]);
    await vertiso.Close();
  }
});

test('the message boxes and the closing screen are as large as the window is scaled', async () => {
  const heights = [];
  for (const viewport of [{ width: 587, height: 335 }, { width: 1174, height: 670 }]) {
    const vertiso = await OpenExercise(browser, { viewport });
    await vertiso.StartCount();
    await vertiso.Press('Alt+Q');
    await vertiso.TopBox({ wait: true });
    const box = await vertiso.tab.Frame('dialog[open]');
    await vertiso.Answer('Oui');
    const closing = await vertiso.tab.Frame('#Closed p');
    heights.push([box.height, closing.height]);
    await vertiso.Close();
  }
  const [[box1, closing1], [box2, closing2]] = heights;
  assert.ok(Math.abs(box2 / box1 - 2) < 0.1, `the question's box at scales 1 and 2: ${box1}, ${box2}`);
  assert.ok(Math.abs(closing2 / closing1 - 2) < 0.2, `the closing screen's text at scales 1 and 2: ${closing1}, ${closing2}`);
});

// Names as the browser's accessibility tree has them, which only
// Playwright reads here.
test('the controls have the desktop\'s French names', { skip: !can.roles && cannot.roles }, async () => {
  const vertiso = await OpenExercise(browser);
  const page = vertiso.tab.native;
  assert.equal(await page.locator('html').getAttribute('lang'), 'fr');
  assert.equal(await page.title(), 'VERTISO');
  for (const [role, name] of [['button', 'Quitter'], ['button', 'Encore : un nouveau triangle'], ['button', 'Aide'],
                              ['application', 'Tableau : triangle ABC à déformer'], ['textbox', 'Consigne'],
                              ['meter', 'Temps écoulé'], ['group', 'Résultats'],
                              ['checkbox', 'Triangle rectangle'], ['checkbox', 'Triangle isocèle'],
                              ['checkbox', 'Triangle équilatéral']]) {
    assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1, `${role} "${name}"`);
  }
  assert.equal(await page.getByRole('button', { name: 'Quitter' }).getAttribute('title'), 'Appuyer ici pour quitter');
  await vertiso.Close();
});

test('clicks on the results change nothing', async () => {
  const vertiso = await OpenExercise(browser);
  for (const box of ['#CheckRect', '#LabelIso', '#CheckEqui']) await vertiso.tab.ClickOn(box);
  assert.deepEqual(await vertiso.Results(), { rect: false, iso: false, equi: false });
  await vertiso.Close();
});

test('a message box: modal, "VERTISO", its line break, one "OK" in the middle, the focus kept in it', async () => {
  const vertiso = await OpenExercise(browser);
  await vertiso.StartCount();
  await vertiso.Ticks(61);
  const tab = vertiso.tab;
  const box = await tab.Evaluate(() => [...document.querySelectorAll('dialog[open]')].map((d) => ({
    role: d.getAttribute('role') ?? d.localName,  // a <dialog>'s own role, unless told otherwise
    name: document.getElementById(d.getAttribute('aria-labelledby')).textContent,
    said: document.getElementById(d.getAttribute('aria-describedby')).textContent,
  })));
  assert.deepEqual(box, [{ role: 'dialog', name: 'VERTISO', said: texts.timeOut }]);
  assert.equal((await vertiso.TopBox()).modal, true);
  const frame = await tab.Frame('dialog[open]');
  const viewport = await tab.Viewport();
  assert.ok(Math.abs(frame.x + frame.width / 2 - viewport.width / 2) < 2, 'centred across');
  assert.ok(Math.abs(frame.y + frame.height / 2 - viewport.height / 2) < 2, 'centred down');
  const ok = await tab.Frame('dialog[open] .buttons button');
  assert.ok(Math.abs(ok.x + ok.width / 2 - (frame.x + frame.width / 2)) < 2, 'OK in the middle');
  const lines = await tab.Evaluate(() => {
    const text = document.createRange();
    text.selectNodeContents(document.querySelector('dialog[open] .text'));
    return new Set([...text.getClientRects()].map((line) => Math.round(line.top))).size;
  });
  assert.equal(lines, 2, 'two lines');
  for (let i = 0; i < 3; i++) await vertiso.Press('Tab');
  assert.equal((await vertiso.TopBox()).focusInside, true, 'Tab stays in the box');
  // Presses beside the box, on the board under the backdrop, on the box's text.
  const presses = { beside: () => tab.Click(frame.x / 2, frame.y / 2), 'on the board': () => vertiso.Click([100, 100]),
                    'on its text': () => tab.Click(frame.x + 5, frame.y + frame.height / 2) };
  for (const [where, Press] of Object.entries(presses)) {
    await Press();
    assert.equal((await vertiso.TopBox()).focusInside, true, `a press ${where} keeps the keyboard in the box`);
  }
  await vertiso.Press('Alt+E');
  assert.equal(await vertiso.OpenBoxes(), 1, 'the buttons wait for the box');
  await vertiso.Press('Enter');
  assert.equal(await vertiso.OpenBoxes(), 0);
  await vertiso.Close();
});

test('quitting while the exercise runs: "Non" resumes with a fresh half-second, "Oui" closes', async () => {
  const vertiso = await OpenExercise(browser);
  const tab = vertiso.tab;
  await vertiso.StartCount();
  await vertiso.Ticks(2);
  await tab.RunFor(300);  // within a half-second
  await vertiso.Press('Alt+Q');
  assert.deepEqual(await vertiso.TopBox({ wait: true }), { caption: 'Information', text: texts.question,
    buttons: ['Oui', 'Non'], open: 1, modal: true, focusInside: true });
  const focused = [];
  for (const key of ['Tab', 'Tab', 'Shift+Tab', 'Shift+Tab']) {
    await vertiso.Press(key);
    focused.push(await tab.Evaluate(() => document.activeElement.textContent));
  }
  assert.deepEqual(focused, ['Non', 'Oui', 'Non', 'Oui'], 'Tab and Shift+Tab go round the two buttons');
  await vertiso.Ticks(4);
  assert.equal(await vertiso.Count(), 2, 'the count pauses while the question is open');
  await vertiso.Answer('Non');
  await tab.RunFor(499);
  assert.equal(await vertiso.Count(), 2, 'a fresh half-second');
  await tab.RunFor(1);
  assert.equal(await vertiso.Count(), 3);

  await tab.ClickOn('#SpeedButton1');
  await vertiso.Answer('Oui');
  assert.equal(await vertiso.Visible('#Closed'), true, 'the closing screen');
  assert.equal(await vertiso.Visible('#Form1'), false);
  await vertiso.Ticks(4);
  await tab.ClickOn('#StartAgain');
  assert.equal(await vertiso.Visible('#Form1'), true);
  assert.equal(await vertiso.Count(), 0, 'a fresh exercise');
  await vertiso.Ticks(4);
  assert.equal(await vertiso.Count(), 0, 'ready, not running');
  await tab.ClickOn('#SpeedButton1');
  assert.equal(await vertiso.OpenBoxes(), 0, 'no question when no exercise runs');
  assert.equal(await vertiso.Visible('#Closed'), true);
  await vertiso.Close();
});

test('closing the tab while the exercise runs asks the browser\'s confirmation',
     { skip: !can.closePrompt && cannot.closePrompt }, async () => {
  // A browser of its own: headless Chromium has been seen to crash when a
  // page that was kept open this way is closed with its context.
  const own = await LaunchBrowser({ own: true });
  try {
    const ready = await OpenExercise(own);
    await ready.StartCount();  // the pupil has used the page; the count starts
    await ready.Ticks(61);
    await ready.Enter();  // timed out: nothing runs any more
    assert.deepEqual(await ready.tab.Errors(), []);
    assert.equal(await ready.tab.TryClose(), false, 'no confirmation once the exercise is over');

    const running = await OpenExercise(own);
    await running.StartCount();
    assert.equal(await running.tab.TryClose(), true, 'the browser asks');
    assert.equal(await running.Count(), 0, 'the pupil chose to stay');
    assert.deepEqual(await running.tab.Errors(), []);
  } finally {
    await own.Close();
  }
});

// The help's page, in its frame.
function InHelp(tab, fn, arg = null) {
  return tab.Evaluate(`(value) => (${fn})(document.getElementById('HelpPage').contentDocument, value)`, arg);
}

function HelpShown(tab) {
  return tab.WaitFor(() => Boolean(document.getElementById('HelpPage').contentDocument?.querySelector('h1')));
}

test('the help beside the exercise, which goes on', async () => {
  const vertiso = await OpenExercise(browser);
  const tab = vertiso.tab;
  await vertiso.StartCount();
  await vertiso.Press('Alt+A');
  assert.ok(await HelpShown(tab));
  assert.equal(await InHelp(tab, (help) => help.querySelector('h1').textContent), 'Aide de VERTISO');
  const source = fs.readFileSync(path.join(__dirname, '../../window/help/VERTISO.HLP'), 'utf8');
  const helpText = await InHelp(tab, (help) => help.body.textContent);
  for (const heading of source.matchAll(/<h2 id="\w+">([^<]+)<\/h2>/g)) {
    assert.ok(helpText.includes(heading[1].replace(/&nbsp;/g, '\u00a0')), heading[1]);
  }
  const [helpBox, formBox] = [await tab.Frame('#Help'), await tab.Frame('#Form1')];
  assert.ok(formBox.x + formBox.width <= helpBox.x + 1, 'beside the exercise');

  await vertiso.Ticks(3);
  assert.equal(await vertiso.Count(), 3, 'the count goes on');
  await vertiso.Arrange(shapes.right);
  assert.equal((await vertiso.Enter()).text, texts.rightAngled, 'the exercise is played with the help open');
  const link = await InHelp(tab, (help, name) => {
    const found = [...help.querySelectorAll('a[href]')].find((a) => a.textContent === name);
    found.scrollIntoView();
    const { x, y, width, height } = found.getBoundingClientRect();
    return { x: x + width / 2, y: y + height / 2 };
  }, 'Les 30\u00a0secondes');
  const frame = await tab.Frame('#HelpPage');
  await tab.Click(Math.round(frame.x + link.x), Math.round(frame.y + link.y));
  assert.equal(await vertiso.Visible('#Help'), true, 'a link within the help stays in it');
  await vertiso.Press('Escape');
  assert.equal(await vertiso.Visible('#Help'), false, 'Escape closes it');
  await vertiso.Close();
});

test('from a web server as from disk, nothing fetched from anywhere else', async () => {
  const server = await Serve(browser.PageFolder(kBuilt), 0);
  const served = [];
  server.on('request', (request) => served.push(new URL(request.url, 'http://host').pathname));
  try {
    const home = `http://127.0.0.1:${server.address().port}/`;
    const vertiso = await OpenExercise(browser, { url: home });
    await vertiso.Arrange(shapes.isosceles);
    assert.equal((await vertiso.Enter()).text, texts.isosceles);
    await vertiso.Press('Alt+A');
    assert.ok(await HelpShown(vertiso.tab));
    // The browser's own look for an icon is none of the page's doing.
    assert.deepEqual([...new Set(served)].filter((file) => file !== '/favicon.ico').sort(),
                     ['/', '/help.js', '/service_worker.js'],
                     'the page, its service worker (which keeps the page and its help), then its help when asked for');
    const requests = await vertiso.tab.Requests();
    assert.ok(requests.every((url) => url.startsWith(home) || url.startsWith('data:')), requests.join(' '));
    await vertiso.Close();
  } finally {
    server.close();
  }
});
