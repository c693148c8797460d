// Where the keyboard is: the window's buttons are pressed without taking it
// from the board, and a box, the quit question or the help give it back to
// the board they took it from.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { LaunchChromium, OpenExercise, texts } = require('./support');

let browser;
before(async () => { browser = await LaunchChromium(); });
after(async () => { await browser.close(); });

async function Focused(vertiso) {
  return vertiso.page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
}

// The board has the keyboard when its keys work: A takes hold of vertex A.
async function KeysReachTheBoard(vertiso, why) {
  assert.equal(await Focused(vertiso), 'TableauBleu', why);
  await vertiso.page.keyboard.press('a');
  assert.equal(await vertiso.page.locator('#TableauBleu').getAttribute('aria-description'), 'Sommet A tenu', why);
  await vertiso.page.keyboard.press('Escape');  // nothing on the board, and not the help's
}

const kWays = [
  {
    name: 'a click on "Encore"',
    async Do(vertiso) { await vertiso.page.click('#SpeedButton2'); },
  },
  {
    name: 'a click on "Quitter", answered "Non"',
    async Do(vertiso) {
      await vertiso.StartCount();
      await vertiso.page.focus('#TableauBleu');
      await vertiso.page.click('#SpeedButton1');
      assert.equal((await vertiso.Answer('Non')).text, texts.question);
    },
  },
  {
    name: 'a message closed with its button',
    async Do(vertiso) {
      await vertiso.Click([5, 250]);  // the count starts; the release is judged
      await vertiso.page.focus('#TableauBleu');
      await vertiso.Drag(await vertiso.Vertex(1), await vertiso.Vertex(2));  // too close
      assert.equal((await vertiso.Answer('OK')).text, texts.tooClose);
    },
  },
  {
    name: 'a message closed with Enter',
    async Do(vertiso) {
      await vertiso.page.keyboard.press('b');
      await vertiso.page.keyboard.press('Enter');  // lets go; judged, maybe refused as too close
      while (await vertiso.OpenBoxes()) await vertiso.Enter();
    },
  },
  {
    name: 'the help opened with "Aide" and closed with its button',
    async Do(vertiso) {
      await vertiso.page.click('#SpeedButton3');
      await vertiso.page.waitForSelector('#Help:not([hidden])');
      await vertiso.page.click('#CloseHelp');
    },
  },
  {
    name: 'the help opened with Alt+A and closed with Escape on the board',
    async Do(vertiso) {
      await vertiso.page.keyboard.press('Alt+a');
      await vertiso.page.waitForSelector('#Help:not([hidden])');
      await vertiso.page.focus('#TableauBleu');
      await vertiso.page.keyboard.press('Escape');
      assert.ok(await vertiso.page.locator('#Help').isHidden(), 'Escape closed the help');
    },
  },
];

for (const way of kWays) {
  test(`the board keeps the keyboard after ${way.name}`, async () => {
    const vertiso = await OpenExercise(browser);
    await vertiso.page.focus('#TableauBleu');
    await way.Do(vertiso);
    await KeysReachTheBoard(vertiso, way.name);
    await vertiso.Close();
  });
}
