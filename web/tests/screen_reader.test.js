// What Chromium gives a screen reader of the page, read from its own
// accessibility tree (the DevTools protocol's): what the play with Orca
// (web/screen_reader) hears rests on it, and this runs headless.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { LaunchBrowser, OpenExercise, can, cannot, texts } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });
const skip = !can.roles && cannot.roles;

// The accessible object of the element `selector` as Chromium has it:
// ignored or not, its role, name, description and properties by name.
async function Accessible(vertiso, selector) {
  if (!vertiso.accessibility) {
    vertiso.accessibility = await vertiso.tab.context.newCDPSession(vertiso.tab.native);
    await vertiso.accessibility.send('Accessibility.enable');
  }
  const cdp = vertiso.accessibility;
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  assert.ok(nodeId, `${selector} is on the page`);
  const [node] = (await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false })).nodes;
  const value = (field) => (field ? field.value : undefined);
  return {
    ignored: node.ignored,
    role: value(node.role),
    name: value(node.name),
    description: value(node.description),
    properties: Object.fromEntries((node.properties || []).map((p) => [p.name, p.value.value])),
  };
}

const kWindow = ['#TableauBleu', '#Said', '#Enonce', '#BiGaugeTemps', '#CheckRect', '#CheckIso', '#CheckEqui'];

test('a box leaves the window in what a screen reader sees, and a tick turns the same box checked', { skip },
     async () => {
  const vertiso = await OpenExercise(browser);
  await vertiso.Focus('#TableauBleu');
  await vertiso.KeyDragVertex(3, [247, 80]);  // the seed's triangle made isosceles: BC = CA = 186
  const box = await vertiso.TopBox({ wait: true });
  assert.equal(box.text, texts.isosceles);
  const dialog = await Accessible(vertiso, 'dialog[open]');
  assert.deepEqual([dialog.role, dialog.name, dialog.description], ['dialog', 'VERTISO', texts.isosceles.trim()],
                   'a dialog, which Orca reads once, not an alert, which it reads again as it appears');
  for (const selector of kWindow) {
    assert.equal((await Accessible(vertiso, selector)).ignored, false, `${selector} is still seen under the box`);
  }
  assert.equal((await Accessible(vertiso, '#CheckIso')).properties.checked, 'false');
  await vertiso.Enter();
  assert.equal((await Accessible(vertiso, '#CheckIso')).properties.checked, 'true');
  assert.equal(await vertiso.Focused(), 'TableauBleu', 'the board has the keys back');
  await vertiso.Close();
});

test('the page is an application; the board a "tableau" that tells its keys; the time a meter; results in reach',
     { skip }, async () => {
  const vertiso = await OpenExercise(browser);
  const page = await Accessible(vertiso, '#Page');
  assert.deepEqual([page.role, page.name], ['application', 'VERTISO']);
  const board = await Accessible(vertiso, '#TableauBleu');
  assert.deepEqual([board.role, board.properties.roledescription, board.name],
                   ['application', 'tableau', 'Tableau : triangle ABC à déformer']);
  assert.match(board.description, /^Au clavier : A, B ou C .*flèches.*Maj.*Entrée ou Espace.*T dit le temps/);
  assert.match((await Accessible(vertiso, '#Enonce')).description,
               /^Déplace un sommet du triangle ABC, construis l'un des triangles demandés, .* en moins de 30 secondes\.$/,
               'the instructions in sentences, not cut at their lines');
  for (const selector of ['#CheckRect', '#CheckIso', '#CheckEqui']) {
    const result = await Accessible(vertiso, selector);
    assert.deepEqual([result.properties.disabled, result.properties.focusable], [undefined, true],
                     `${selector} within reach, not unavailable`);
  }
  const bar = await Accessible(vertiso, '#BiGaugeTemps');
  assert.deepEqual([bar.role, bar.name], ['meter', 'Temps écoulé'],
                   'a meter, which Orca does not announce by itself, as a progress bar every 10 seconds');
  await vertiso.Close();
});

test('while the board has the keys, its description waits: a screen reader would say each change', { skip },
     async () => {
  const vertiso = await OpenExercise(browser);
  await vertiso.Focus('#TableauBleu');
  const landing = (await Accessible(vertiso, '#TableauBleu')).description;
  await vertiso.KeyDragVertex(1, [60, 230]);
  await vertiso.CloseBoxes();
  assert.equal((await Accessible(vertiso, '#TableauBleu')).description, landing);
  await vertiso.Press('Tab');
  assert.match((await Accessible(vertiso, '#TableauBleu')).description, /A en \(60 ; 230\)/,
               'told once the board lost the focus, so it is read on landing again');
  await vertiso.Close();
});
