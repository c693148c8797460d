// The teacher's settings that the page's link gives, as the exercise plays
// them: a time it gets wrong leaves the exercise's 30 seconds; the same
// triangles for every pupil of a class; what an installed page keeps of the
// last link.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { LaunchBrowser, OpenExercise, texts } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

const Opened = (settings, options = {}) => OpenExercise(browser, { seed: null, settings, ...options });

// What the notice says is teacher_link.test.js's; here, the time it leaves.
test('a time the link gets wrong: the exercise runs out at 30 seconds, as without it', async () => {
  const vertiso = await Opened({ temps: '5' });
  await vertiso.tab.ClickOn('#CloseNotice');
  await vertiso.StartCount();
  await vertiso.Ticks(60);
  assert.equal(await vertiso.OpenBoxes(), 0, 'still running at 30 seconds');
  await vertiso.Ticks(1);
  assert.equal((await vertiso.Enter()).text, texts.timeOut);
  await vertiso.Close();
});

// Encore deals the next triangle while no exercise runs, as on a page just opened.
async function FirstTwoTriangles(classNumber) {
  const vertiso = await Opened({ classe: classNumber });
  const first = await vertiso.Vertices();
  await vertiso.Press('Alt+E');
  const second = await vertiso.Vertices();
  await vertiso.Close();
  return [first, second];
}

test('two pages opened with ?classe=1234 deal the same triangles, another class others', async () => {
  const [first, second] = await FirstTwoTriangles('1234');
  assert.notDeepEqual(first, second, 'Encore dealt another triangle');
  assert.deepEqual(await FirstTwoTriangles('1234'), [first, second], 'the same for the whole class');
  const other = await FirstTwoTriangles('1235');
  assert.notDeepEqual(other[0], first, 'another class, another first triangle');
});

// The page's display mode, as a browser shows a page installed as an app:
// no driver here opens a page so, so the page is told it is.
const ShownAsApp = () => {
  const mediaQuery = window.matchMedia.bind(window);
  window.matchMedia = (query) => (query === '(display-mode: standalone)'
    ? { matches: true, media: query, addEventListener() {}, removeEventListener() {} } : mediaQuery(query));
};

// The same tab at another link, as an installed page is opened again. While
// the page goes, a look at it may find none: the next one is taken.
async function OpenedAgain(vertiso, query) {
  const url = `${await vertiso.tab.Evaluate(() => window.location.href.replace(/[?#].*$/, ''))}${query}`;
  await vertiso.tab.Evaluate((address) => { window.location.assign(address); }, url);
  const Opens = () => vertiso.tab.Evaluate((address) => window.location.href === address
    && document.documentElement.dataset.ready === 'true', url).catch(() => false);
  const end = Date.now() + 15000;
  while (!(await Opens())) {
    assert.ok(Date.now() < end, `opened at ${url}`);
    await new Promise((resolve) => { setTimeout(resolve, 20); });
  }
}

const Settings = (tab) => tab.Evaluate(() => ({ title: document.title,
                                                time: Number(document.getElementById('BiGaugeTemps').getAttribute('aria-valuemax')) / 2 }));

test('installed: opened without a link, the page has the last link\'s settings', async () => {
  const vertiso = await Opened({ temps: '40' }, { before: ShownAsApp });
  const tab = vertiso.tab;
  assert.deepEqual(await Settings(tab), { title: 'VERTISO', time: 40 });
  await OpenedAgain(vertiso, '');
  assert.deepEqual(await Settings(tab), { title: 'VERTISO', time: 40 }, 'kept');
  await OpenedAgain(vertiso, '?classe=12');
  assert.deepEqual(await Settings(tab), { title: 'VERTISO - classe 12', time: 30 }, 'another link, its settings');
  await OpenedAgain(vertiso, '');
  assert.deepEqual(await Settings(tab), { title: 'VERTISO - classe 12', time: 30 }, 'the last link\'s kept');
  await OpenedAgain(vertiso, '?seed=3');
  assert.deepEqual(await Settings(tab), { title: 'VERTISO - classe 12', time: 30 }, 'a link of no setting keeps them');
  await tab.Evaluate(() => localStorage.removeItem('vertiso-link'));
  await vertiso.Close();
});

test('in a tab: the page keeps nothing of a link', async () => {
  const vertiso = await Opened({ temps: '40' });
  assert.deepEqual(await Settings(vertiso.tab), { title: 'VERTISO', time: 40 });
  assert.equal(await vertiso.tab.Evaluate(() => localStorage.getItem('vertiso-link')), null);
  await OpenedAgain(vertiso, '');
  assert.deepEqual(await Settings(vertiso.tab), { title: 'VERTISO', time: 30 });
  await vertiso.Close();
});
