// The help's form that composes a teacher's link, used as a teacher would:
// the link for each choice, what a wrong choice is told, the copy button
// (the link pasted back with the keyboard), and the QR code on the screen
// read back by a decoder (Debian's zbarimg); then the settings that an
// installed page keeps from the last link.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { LaunchBrowser, OpenExercise, TemporaryFolder, can, cannot, kBuilt } = require('./support');
const { Served } = require('./serving');

let browser;
let pictures;
before(async () => {
  browser = await LaunchBrowser();
  pictures = TemporaryFolder();
});
after(async () => {
  await browser.Close();
  fs.rmSync(pictures, { recursive: true, force: true });
});

// The help's page, in its frame.
function InHelp(tab, fn, arg = null) {
  return tab.Evaluate(`(value) => (${fn})(document.getElementById('HelpPage').contentDocument, value)`, arg);
}

// The page with its help open at the form, the link composed.
async function OpenForm(options = {}) {
  const vertiso = await OpenExercise(browser, options);
  await vertiso.OpenHelp();
  assert.ok(await vertiso.tab.WaitFor(() => Boolean(document.getElementById('HelpPage').contentDocument
    .getElementById('LinkText')?.value)), 'the form composed a link');
  return vertiso;
}

// Clicks the middle of a control of the form, brought into view first.
async function ClickInHelp(tab, id) {
  const middle = await InHelp(tab, (help, name) => {
    const control = help.getElementById(name);
    control.scrollIntoView({ block: 'center' });
    const { x, y, width, height } = control.getBoundingClientRect();
    return [x + width / 2, y + height / 2];
  }, id);
  const frame = await tab.Frame('#HelpPage');
  await tab.Click(Math.round(frame.x + middle[0]), Math.round(frame.y + middle[1]));
}

// Types `text` over what a field of the form holds.
async function TypeInHelp(tab, id, text) {
  await ClickInHelp(tab, id);
  await tab.Press('Control+a');
  await tab.Press('Backspace');
  for (const character of text) await tab.Press(character);
}

const Link = (tab) => InHelp(tab, (help) => help.getElementById('LinkText').value);
const PageAddress = (tab) => tab.Evaluate(() => window.location.href.replace(/[?#].*$/, ''));

const kChoices = [
  { name: 'untouched: the page\'s own address', choose: [], query: '' },
  { name: '30 seconds typed: no setting', choose: [['type', 'LinkSeconds', '30']], query: '' },
  { name: 'the "tiers-temps"', choose: [['type', 'LinkSeconds', '40']], query: '?temps=40' },
  { name: 'no time limit', choose: [['click', 'LinkFree']], query: '?temps=libre' },
  { name: 'moving without dragging', choose: [['click', 'LinkWithoutDragging']], query: '?glisser=non' },
  { name: 'a class', choose: [['type', 'LinkClass', '1234']], query: '?classe=1234' },
  { name: 'the measures', choose: [['click', 'LinkMeasures']], query: '?mesures=oui' },
  { name: 'all of them', query: '?temps=300&glisser=non&classe=9999&mesures=oui',
    choose: [['type', 'LinkSeconds', '300'], ['click', 'LinkWithoutDragging'], ['type', 'LinkClass', '9999'],
             ['click', 'LinkMeasures']] },
  { name: 'chosen, then taken back', query: '?temps=libre',
    choose: [['click', 'LinkMeasures'], ['type', 'LinkClass', '12'], ['click', 'LinkFree'], ['click', 'LinkMeasures'],
             ['type', 'LinkClass', '']] },
];

async function Choose(tab, choices) {
  for (const [how, id, text] of choices) {
    if (how === 'type') await TypeInHelp(tab, id, text);
    else await ClickInHelp(tab, id);
  }
}

test('the form composes the link of each choice, with only what differs from no setting', async () => {
  for (const { name, choose, query } of kChoices) {
    const vertiso = await OpenForm();
    await Choose(vertiso.tab, choose);
    assert.equal(await Link(vertiso.tab), (await PageAddress(vertiso.tab)) + query, name);
    await vertiso.Close();
  }
});

// The link opens the page where the teacher opened it, not the settings it
// was opened with; one from disk opens it only on that computer, and says so.
const FromDiskSaid = (tab) => InHelp(tab, (help) => !help.getElementById('LinkFromDisk').hidden);
test('the link is the page\'s own address, from a web server as from disk', async () => {
  const fromDisk = await OpenForm({ settings: { temps: '40', classe: '3' } });
  assert.match(await Link(fromDisk.tab), /^file:\/\/\/[^?#]*\/index\.html$/);
  assert.equal(await FromDiskSaid(fromDisk.tab), true, 'from disk: said');
  await fromDisk.Close();
  await Served.With(async (served) => {
    const vertiso = await OpenForm({ url: served.home, settings: { temps: '40', classe: '3' } });
    assert.equal(await Link(vertiso.tab), served.home);
    assert.equal(await FromDiskSaid(vertiso.tab), false, 'served: nothing to say');
    await ClickInHelp(vertiso.tab, 'LinkFree');
    assert.equal(await Link(vertiso.tab), `${served.home}?temps=libre`);
    await vertiso.Close();
  }, browser.PageFolder(kBuilt));
});

test('a choice that cannot be read is told beside its field, and left out of the link', async () => {
  const vertiso = await OpenForm();
  const tab = vertiso.tab;
  const Problems = () => InHelp(tab, (help) => ['LinkSeconds', 'LinkClass'].map((id) => [
    help.getElementById(id).getAttribute('aria-invalid'), help.getElementById(`${id}Problem`).textContent]));
  await TypeInHelp(tab, 'LinkSeconds', '5');
  await TypeInHelp(tab, 'LinkClass', '0');
  await ClickInHelp(tab, 'LinkMeasures');
  const [[timeWrong, timeSaid], [classWrong, classSaid]] = await Problems();
  assert.equal(timeWrong, 'true');
  assert.match(timeSaid, /« temps=5 » n'est pas compris : le temps se donne en secondes, de 10 à 300/);
  assert.equal(classWrong, 'true');
  assert.match(classSaid, /« classe=0 » n'est pas compris : le numéro de classe va de 1 à 9999/);
  assert.equal(await Link(tab), `${await PageAddress(tab)}?mesures=oui`, 'the rest of the link stands');

  await TypeInHelp(tab, 'LinkSeconds', '40');
  await TypeInHelp(tab, 'LinkClass', '7');
  assert.deepEqual(await Problems(), [['false', ''], ['false', '']], 'mended, nothing more is said');
  assert.equal(await Link(tab), `${await PageAddress(tab)}?temps=40&classe=7&mesures=oui`);
  await vertiso.Close();
});

test('the form is used with the keyboard alone', async () => {
  const vertiso = await OpenForm();
  const tab = vertiso.tab;
  const Focused = () => InHelp(tab, (help) => help.activeElement.id);
  await ClickInHelp(tab, 'LinkLimited');
  await tab.Press('ArrowDown');
  assert.equal(await Focused(), 'LinkFree');
  for (const [key, reached] of [['Tab', 'LinkWithoutDragging'], ['Space', 'LinkWithoutDragging'], ['Tab', 'LinkClass'],
                                ['1', 'LinkClass'], ['2', 'LinkClass'], ['Tab', 'LinkMeasures'], ['Space', 'LinkMeasures'],
                                ['Tab', 'LinkText'], ['Tab', 'CopyLink'], ['Enter', 'CopyLink']]) {
    await tab.Press(key);
    assert.equal(await Focused(), reached, `after ${key}`);
  }
  const link = `${await PageAddress(tab)}?temps=libre&glisser=non&classe=12&mesures=oui`;
  assert.equal(await Link(tab), link);
  assert.ok(await tab.WaitFor(() => document.getElementById('HelpPage').contentDocument
    .getElementById('CopyStatus').textContent === 'Lien copié.'), 'copied');
  assert.equal(await Pasted(tab), link);
  await vertiso.Close();
});

test('each control of the form has its role and its name for a screen reader', { skip: !can.roles && cannot.roles },
     async () => {
  const vertiso = await OpenForm();
  const help = vertiso.tab.native.frameLocator('#HelpPage');
  const link = await Link(vertiso.tab);
  for (const [role, name] of [['form', 'Composer le lien des élèves'], ['group', 'Temps pour réussir'],
                              ['radio', 'Temps limité'], ['textbox', 'Nombre de secondes'],
                              ['radio', 'Sans limite de temps'], ['checkbox', 'Déplacer sans glisser'],
                              ['textbox', 'Numéro de classe (facultatif)'], ['checkbox', 'Montrer les mesures'],
                              ['textbox', 'Le lien à donner aux élèves'], ['button', 'Copier le lien'],
                              ['img', `Code QR du lien ${link}`]]) {
    assert.equal(await help.getByRole(role, { name, exact: true }).count(), 1, `${role} "${name}"`);
  }
  assert.match(await help.getByRole('textbox', { name: 'Nombre de secondes' }).getAttribute('aria-describedby'),
               /LinkSecondsHint/, 'the seconds field says what it takes');
  assert.equal(await help.getByRole('status').count(), 1, 'the copy is said');
  await vertiso.Close();
});

// Pasted with the keyboard into a field the test puts in the page.
async function Pasted(tab) {
  await tab.Evaluate(() => {
    const field = Object.assign(document.createElement('textarea'), { id: 'PastedHere' });
    document.body.append(field);
    field.focus();
  });
  await tab.Press('Control+v');
  return tab.Evaluate(() => document.getElementById('PastedHere').value);
}

for (const [way, before] of [['by the browser\'s clipboard', null],
                             ['without one, as a selection', () => {
                               Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined });
                             }]]) {
  test(`"Copier le lien" copies the link, ${way}`, async () => {
    const vertiso = await OpenForm({ before });
    const tab = vertiso.tab;
    await ClickInHelp(tab, 'LinkWithoutDragging');
    await ClickInHelp(tab, 'CopyLink');
    assert.ok(await tab.WaitFor(() => document.getElementById('HelpPage').contentDocument
      .getElementById('CopyStatus').textContent !== ''), 'the copy is said');
    assert.equal(await InHelp(tab, (help) => help.getElementById('CopyStatus').textContent), 'Lien copié.');
    assert.equal(await Pasted(tab), `${await PageAddress(tab)}?glisser=non`);
    await vertiso.Close();
  });
}

// What a camera reads in the QR code as the screen shows it.
async function QrCodeRead(tab, name) {
  await InHelp(tab, (help) => help.getElementById('LinkQrCode').scrollIntoView({ block: 'center' }));
  const file = path.join(pictures, `${name}.png`);
  fs.writeFileSync(file, await tab.Screenshot('#HelpPage'));
  return execFileSync('zbarimg', ['--quiet', '--raw', file], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] })
    .trim();
}

test('the QR code on the screen reads as the link, and follows the choices', async () => {
  const vertiso = await OpenForm();
  const tab = vertiso.tab;
  assert.equal(await QrCodeRead(tab, 'untouched'), await Link(tab));
  await TypeInHelp(tab, 'LinkSeconds', '40');
  await ClickInHelp(tab, 'LinkWithoutDragging');
  await TypeInHelp(tab, 'LinkClass', '1234');
  await ClickInHelp(tab, 'LinkMeasures');
  const link = await Link(tab);
  assert.equal(link, `${await PageAddress(tab)}?temps=40&glisser=non&classe=1234&mesures=oui`);
  assert.equal(await QrCodeRead(tab, 'chosen'), link);
  assert.equal(await InHelp(tab, (help) => help.querySelector('#LinkQrCode svg').getAttribute('aria-label')),
               `Code QR du lien ${link}`, 'named for a screen reader');
  await vertiso.Close();
});
