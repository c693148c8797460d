// The pupils' sessions that both editions must play alike
// (tests/sessions/pupil_sessions.json), played on the real page in the
// engine of the run: the mouse, a finger (where the engine's driver has
// one) and the keyboard through the browser's own input, the page's clock
// driven, every box answered by a click on its button.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { Colours, LaunchBrowser, OpenExercise, can, cannot } = require('./support');

const table = JSON.parse(fs.readFileSync(path.resolve(__dirname, '../../tests/sessions/pupil_sessions.json'), 'utf8'));

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

const kKeys = { Enter: 'Enter', Space: 'Space', Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown' };
const kButtons = { Quitter: '#SpeedButton1', Encore: '#SpeedButton2', Aide: '#SpeedButton3' };

// "Shift+Right" as the browser names it.
// A letter comes in capitals with Shift or Caps Lock, as a keyboard types it
// (Caps Lock is no modifier the page is told of: the letter alone).
function KeyOf(name, capsLock = false) {
  const shift = name.startsWith('Shift+');
  const key = shift ? name.slice(6) : name;
  const letter = shift || capsLock ? key.toUpperCase() : key.toLowerCase();
  return `${shift ? 'Shift+' : ''}${kKeys[key] ?? letter}`;
}

// What the page shows of the exercise, as a step's `then` names it.
async function State(vertiso) {
  return vertiso.tab.Evaluate(() => {
    const description = boardDescription.text ?? '';
    const held = description.match(/^Sommet ([ABC]) tenu/);
    const vertices = [...description.matchAll(/[ABC] en \((\d+) ; (\d+)\)/g)].map((m) => [Number(m[1]), Number(m[2])]);
    return {
      open: [...document.querySelectorAll('dialog[open]')].map((box) => box.querySelector('.text').textContent),
      ticks: [['iso', 'CheckIso'], ['equi', 'CheckEqui'], ['rect', 'CheckRect']]
        .filter(([, id]) => document.getElementById(id).checked).map(([name]) => name),
      count: document.getElementById('BiGaugeTemps').value,
      running: timerChrono.IsOn(),
      held: held ? held[1] : null,
      vertices: held ? null : vertices,
      // Without the no-break space that every other text ends with, which
      // a screen reader does not say.
      said: document.getElementById('Said').textContent.replace(/\u00a0$/, ''),
      closed: !document.getElementById('Closed').hidden,
      title: document.title,
      instructions: document.getElementById('Enonce').value,
    };
  });
}

class SessionPlayer {
  constructor(vertiso) {
    this.vertiso = vertiso;
    this.tab = vertiso.tab;
    this.time = 0;  // since the page opened
    this.pointer = [0, 0];
  }

  async Play(steps) {
    for (const [index, step] of steps.entries()) {
      if (step.at !== undefined) await this.MoveClockTo(step.at, step.late);
      await this.Act(step);
      if (step.then) await this.Check(step.then, `step ${index + 1}: ${JSON.stringify(step)}`);
    }
  }

  // The timer fires on time on the way, unless it is `late`.
  async MoveClockTo(at, late) {
    assert.ok(at >= this.time, 'the clock never goes back');
    await (late ? this.tab.HoldUp(at - this.time) : this.tab.RunFor(at - this.time));
    this.time = at;
  }

  async Act(step) {
    const finger = step.with === 'finger';
    if (step.with === 'pen') return this.PenAct(step);
    if (step.press) {
      this.pointer = step.press;
      return finger ? this.vertiso.Touch('start', [{ id: 1, at: step.press }]) : this.Mouse('down', step.press);
    }
    if (step.move) {
      this.pointer = step.move;
      return finger ? this.vertiso.Touch('move', [{ id: 1, at: step.move }]) : this.Mouse('move', step.move);
    }
    if (step.release) return finger ? this.vertiso.Touch('end', []) : this.Mouse('up', this.pointer);
    if (step.focusBoard) return this.vertiso.Focus('#TableauBleu');
    if (step.key) return this.tab.Press(KeyOf(step.key, step.capsLock));
    // Pressed again before it is released, a key comes as the keyboard's repeat.
    if (step.down) return this.tab.KeyDown(KeyOf(step.down));
    if (step.up) return this.tab.KeyUp(KeyOf(step.up));
    if (step.button) return this.tab.ClickOn(kButtons[step.button]);
    if (step.choose) return this.vertiso.Answer(step.choose);
    return undefined;
  }

  async PenAct(step) {
    if (step.press || step.move) this.pointer = step.press ?? step.move;
    const type = step.press ? 'down' : step.move ? 'move' : 'up';
    return this.tab.Pen(type, ...(await this.vertiso.OnScreen(this.pointer)));
  }

  async Mouse(action, at) {
    await this.tab.MouseMove(...(await this.vertiso.OnScreen(at)));
    if (action === 'down') await this.tab.MouseDown();
    if (action === 'up') await this.tab.MouseUp();
  }

  async Check(then, where) {
    const shown = await State(this.vertiso);
    // Whether the board shows the measures: any pixel of their colour on the screenshot.
    if ('measures' in then) shown.measures = Colours(await this.vertiso.BoardPixels()).has('0,255,255');
    for (const [what, expected] of Object.entries(then)) {
      const wanted = what === 'open' ? expected.map((text) => table.texts[text] ?? text) : expected;
      const got = what === 'ticks' ? [...shown.ticks].sort() : shown[what];
      assert.deepEqual(got, what === 'ticks' ? [...wanted].sort() : wanted, `${what} after ${where}`);
    }
  }
}

for (const session of table.sessions) {
  const byFinger = session.steps.some((step) => step.with === 'finger');
  const byPen = session.steps.some((step) => step.with === 'pen');
  const skip = (byFinger && !can.touch && cannot.touch) || (byPen && !can.pen && cannot.pen);
  test(`a pupil's session: ${session.name}`, { skip }, async () => {
    const vertiso = await OpenExercise(browser, { seed: session.seed, touch: byFinger, settings: session.settings });
    assert.deepEqual(await vertiso.Vertices(), session.deal, 'the seed deals the recorded triangle');
    await new SessionPlayer(vertiso).Play(session.steps);
    await vertiso.Close();
  });
}
