// A whole exercise played by keyboard in Chromium with Orca reading it: what
// Orca says, from its debug log. Run by web/screen_reader/run, which starts
// Orca; the page's clock is the test's, so no real 30 seconds pass.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { test } = require('node:test');
const { OrcaSpeech, Press, LaunchChromiumForOrca, FocusPage } = require('./orca');

const kPage = `${pathToFileURL(path.resolve(__dirname, '../../build/web/index.html')).href}?seed=90`;

// The seed's triangle: A (155 ; 181), B (274 ; 19), C (316 ; 159).
// Each step: what the pupil does, then what Orca must say, in that order;
// strings are said exactly so, and as many times in the whole play as the
// steps say them, patterns at least once.
const kBoxButton = 'OK push button.';
const steps = [
  { keys: ['Tab'], said: [/^Déplace un sommet du triangle ABC, construis .* en moins de 30 secondes\.$/] },
  { keys: ['Tab'], said: [/^Tableau : triangle ABC à déformer tableau/,
                          /^Au clavier : A, B ou C prend un sommet ; les flèches le déplacent .* T dit le temps qui reste\. Sommets : A en \(155 ; 181\)/] },
  { keys: ['KP_Enter'], said: [/^Tableau : triangle ABC à déformer tableau Au clavier : /] },  // where am I
  { keys: ['c'], said: ['Sommet C tenu'] },
  { keys: ['shift+Left'], said: ['C : 306 ; 159'] },
  { keys: ['space'], said: ["VERTISO dialog C'est un triangle isocèle !", kBoxButton] },
  { keys: ['Return'], said: ['Triangle isocèle obtenu'], ticked: 'Triangle isocèle' },
  { keys: ['a'], said: ['Sommet A tenu'] },
  { keys: ['space'], said: ['Côtés : AB = 201, BC = 144, CA = 153'] },
  { keys: ['a'], said: ['Sommet A tenu'] },
  ...['182', '183', '184', '185', '186', '187', '188', '189', '190', '191'].map((y) => (
    { keys: ['Down'], said: [`A : 155 ; ${y}`] })),
  { keys: ['space'], said: ["VERTISO dialog C'est un triangle rectangle !", kBoxButton] },
  { keys: ['Return'], said: ['Triangle rectangle obtenu'], ticked: 'Triangle rectangle' },
  { keys: ['Tab'], said: [/^Triangle rectangle read only check box checked/] },
  { keys: ['Tab'], said: [/^Triangle isocèle read only check box checked/] },
  { keys: ['Tab'], said: [/^Triangle équilatéral read only check box not checked/] },
  { keys: ['shift+Tab', 'shift+Tab', 'shift+Tab'], said: [/^Au clavier : /] },
  // Browse mode asked for on the board: the board takes the keys back itself.
  { keys: ['Insert+a'], said: ['Browse mode'] },
  { keys: ['Tab'], said: [/^Triangle rectangle read only check box checked/] },
  { keys: ['shift+Tab'], said: [/^Au clavier : /, /^Focus mode$/] },
  { clock: 10000, said: ['Il reste 20 secondes'] },
  { keys: ['t'], said: ['Il reste 20 secondes'] },
  { clock: 10000, said: ['Il reste 10 secondes'] },
  { clock: 10500, said: ["VERTISO dialog Tu dois réussir l'exercice en moins de 30 secondes. RECOMMENCE !", kBoxButton] },
  { keys: ['Return'], said: [/^Au clavier : /] },
  { keys: ['alt+e'], said: [/^Nouveau triangle\. Sommets : A en \(\d+ ; \d+\), B en/] },
  { keys: ['b'], said: ['Sommet B tenu'] },
];

test('a whole exercise by keyboard under Orca: every event said once, the board keeps its keys', async () => {
  const orca = new OrcaSpeech();
  const context = await LaunchChromiumForOrca();
  try {
    const page = context.pages()[0] || await context.newPage();
    await page.clock.install({ time: 0 });
    await page.clock.pauseAt(1000);
    let mark = orca.Mark();
    await page.goto(kPage);
    await page.waitForSelector('html[data-ready]');
    await orca.WaitFor(/^Finished loading VERTISO\.$/, mark);
    await FocusPage(page);

    for (const { keys, clock, said } of steps) {
      mark = orca.Mark();
      if (keys) Press(...keys);
      if (clock) await page.clock.runFor(clock);
      // In order: each after the one before it.
      for (const expected of said) mark = (await orca.WaitFor(expected, mark)) + 1;
    }
    await orca.Settle();

    const all = orca.All();
    const expectedCounts = new Map();
    for (const text of steps.flatMap((step) => step.said).filter((s) => typeof s === 'string')) {
      expectedCounts.set(text, (expectedCounts.get(text) || 0) + 1);
    }
    for (const [text, count] of expectedCounts) {
      assert.equal(all.filter((s) => s === text).length, count, `"${text}" said ${count} time(s)`);
    }
    assert.deepEqual(all.filter((s) => /percent/.test(s)), [], 'the bar is never announced by itself');
    assert.deepEqual(all.filter((s) => /Translate/.test(s)), [], 'Chromium offers no translation of a French page');
    for (const { ticked } of steps.filter((step) => step.ticked)) {
      assert.equal(orca.CountLines(new RegExp(`state-changed:checked for \\[check box \\| ${ticked}\\].* \\(1, 0, 0\\)`)), 1,
                   `"${ticked}" is ticked in place`);
    }
    assert.equal(orca.CountLines(/bad content sent to speak/), 0, 'Orca refused nothing');
    assert.ok(orca.CountLines(/id:BiGaugeTemps, valuetext:10 secondes sur 30,/) > 0, 'the bar gives Orca seconds');
    console.log(`Orca said, from the page's loading:\n${all.slice(all.indexOf('Finished loading VERTISO.')).join('\n')}`);
  } finally {
    await context.close();
  }
});
