// Where the keyboard is: the window's buttons are pressed without taking it
// from the board, and a box, the quit question or the help give it back to
// the board they took it from.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { LaunchBrowser, OpenExercise, texts } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

// The board has the keyboard when its keys work: A takes hold of vertex A.
async function KeysReachTheBoard(vertiso, why) {
  assert.equal(await vertiso.Focused(), 'TableauBleu', why);
  await vertiso.Press('a');
  const said = await vertiso.tab.Evaluate(() => boardDescription.text);
  assert.equal(said, 'Sommet A tenu', why);
}

// Brings the vertex held from FROM to TO with the arrows, ten pixels at a time, then one.
async function BringHeld(vertiso, from, to) {
  for (const [axis, less, more] of [[0, 'ArrowLeft', 'ArrowRight'], [1, 'ArrowUp', 'ArrowDown']]) {
    let gap = to[axis] - from[axis];
    for (; Math.abs(gap) >= 10; gap -= Math.sign(gap) * 10) await vertiso.Press(`Shift+${gap < 0 ? less : more}`);
    for (; gap !== 0; gap -= Math.sign(gap)) await vertiso.Press(gap < 0 ? less : more);
  }
}

async function HelpOpen(vertiso) {
  return vertiso.tab.WaitFor(() => !document.getElementById('Help').hidden);
}

const kWays = [
  {
    name: 'a click on "Encore"',
    async Do(vertiso) { await vertiso.tab.ClickOn('#SpeedButton2'); },
  },
  {
    name: 'a click on "Quitter", answered "Non"',
    async Do(vertiso) {
      await vertiso.StartCount();
      await vertiso.Focus('#TableauBleu');
      await vertiso.tab.ClickOn('#SpeedButton1');
      assert.equal((await vertiso.Answer('Non')).text, texts.question);
    },
  },
  {
    name: 'a message closed with its button',
    async Do(vertiso) {
      await vertiso.Click([5, 250]);  // the count starts; the release is judged
      await vertiso.CloseBoxes();
      await vertiso.Focus('#TableauBleu');
      await vertiso.Drag(await vertiso.Vertex(1), await vertiso.Vertex(2));  // too close
      assert.equal((await vertiso.Answer('OK')).text, texts.tooClose);
    },
  },
  {
    name: 'a message closed with Enter',
    async Do(vertiso) {
      const [, b, c] = await vertiso.Vertices();
      await vertiso.Press('b');
      await BringHeld(vertiso, b, [c[0] + 20, c[1]]);  // beside C: too close
      await vertiso.Press('Enter');  // lets go, and the box says so
      assert.equal((await vertiso.TopBox({ wait: true })).text, texts.tooClose);
      await vertiso.CloseBoxes();
    },
  },
  {
    name: 'the help opened with "Aide" and closed with its button',
    async Do(vertiso) {
      await vertiso.tab.ClickOn('#SpeedButton3');
      assert.ok(await HelpOpen(vertiso));
      await vertiso.tab.ClickOn('#CloseHelp');
    },
  },
  {
    name: 'the help opened with Alt+A and closed with Escape on the board',
    async Do(vertiso) {
      await vertiso.Press('Alt+a');
      assert.ok(await HelpOpen(vertiso));
      await vertiso.Focus('#TableauBleu');
      await vertiso.Press('Escape');
      assert.ok(await vertiso.tab.Evaluate(() => document.getElementById('Help').hidden), 'Escape closed the help');
    },
  },
];

for (const way of kWays) {
  test(`the board keeps the keyboard after ${way.name}`, async () => {
    const vertiso = await OpenExercise(browser);
    await vertiso.Focus('#TableauBleu');
    await way.Do(vertiso);
    await KeysReachTheBoard(vertiso, way.name);
    await vertiso.Close();
  });
}
