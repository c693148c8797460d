// The teacher's settings as the page's link gives them: what a link it
// cannot read is told, where the teacher sees it; the help as it reads for
// the time given.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { LaunchBrowser, OpenExercise } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

const kTimeKept = 'le temps se donne en secondes, de 10 à 300, ou « libre » ; VERTISO garde 30 secondes.';

for (const { link, said } of [
  { link: { temps: 'abc' }, said: [`Dans le lien, « temps=abc » n'est pas compris : ${kTimeKept}`] },
  { link: { temps: '5' }, said: [`Dans le lien, « temps=5 » n'est pas compris : ${kTimeKept}`] },
  { link: { classe: '0' },
    said: ["Dans le lien, « classe=0 » n'est pas compris : le numéro de classe va de 1 à 9999 ; les triangles sont tirés au hasard."] },
  { link: { couleur: 'rouge' },
    said: ["Dans le lien, « couleur=rouge » n'est pas compris : ce réglage n'existe pas (les réglages : temps, glisser, classe, mesures)."] },
]) {
  test(`a link with ${new URLSearchParams(link)} is told in French and the exercise keeps its 30 seconds`, async () => {
    const vertiso = await OpenExercise(browser, { settings: link });
    assert.ok(await vertiso.Visible('#Notice'), 'the notice is shown');
    assert.deepEqual(await vertiso.tab.Evaluate(() => [...document.querySelectorAll('#Notice li')].map((li) => li.textContent)), said);
    assert.equal(await vertiso.tab.Evaluate(() => Number(document.getElementById('BiGaugeTemps').getAttribute('aria-valuemax'))), 60);
    assert.match(await vertiso.tab.Evaluate(() => document.getElementById('Enonce').value), /en moins de 30 \nsecondes\.$/);
    await vertiso.tab.ClickOn('#CloseNotice');
    assert.ok(!(await vertiso.Visible('#Notice')), 'closed');
    await vertiso.Close();
  });
}

test('a link the page reads says nothing, and a class shows in the title', async () => {
  const vertiso = await OpenExercise(browser, { seed: null, settings: { classe: '1234', temps: '40' } });
  assert.ok(!(await vertiso.Visible('#Notice')));
  assert.equal(await vertiso.tab.Evaluate(() => document.title), 'VERTISO - classe 1234');
  assert.equal(await vertiso.tab.Evaluate(() => document.getElementById('BiGaugeTemps').getAttribute('aria-valuetext')),
               '0 seconde sur 40');
  await vertiso.Close();
});

test('without a time limit the bar is gone, for the eye and for a screen reader', async () => {
  const vertiso = await OpenExercise(browser, { settings: { temps: 'libre' } });
  assert.ok(!(await vertiso.Visible('#BiGaugeTemps')));
  assert.match(await vertiso.tab.Evaluate(() => document.getElementById('Enonce').value), /sans limite \nde temps\.$/);
  await vertiso.Close();
});

test('the help says the time the teacher gave, and has the page\'s parts only', async () => {
  const vertiso = await OpenExercise(browser, { settings: { temps: '40' } });
  await vertiso.OpenHelp();
  const help = await vertiso.tab.Evaluate(() => document.getElementById('HelpPage').contentDocument.body.innerHTML);
  assert.match(help, /Tu as <b>40&nbsp;secondes<\/b>/);
  assert.match(help, /Les 40&nbsp;secondes/);
  assert.doesNotMatch(help, /Tu as <b>30/);
  assert.doesNotMatch(help, /vertiso:reglages/, 'the desktop\'s settings window is not the page\'s');
  await vertiso.Close();
});
