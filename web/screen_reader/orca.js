// What the plays with a screen reader share: Orca's log read as what it says,
// keys typed on the X display (Orca hears them first, as a pupil's keyboard),
// and Chromium shown on that display with its accessibility on.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

// Orca's log line for each utterance: SPEECH OUTPUT: 'text' then its voice.
const kUtterance = /SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?[[{]/;
const kPoll = 50;

// What Orca has said so far, in order, from its debug log.
class OrcaSpeech {
  constructor(file = process.env.ORCA_LOG) {
    assert.ok(file, 'ORCA_LOG names Orca\'s debug log (web/screen_reader/run sets it)');
    this.file = file;
  }

  All() {
    const said = [];
    for (const line of fs.readFileSync(this.file, 'utf8').split('\n')) {
      const found = kUtterance.exec(line);
      if (found) said.push(found[1].trim());
    }
    return said;
  }

  // Where the next utterance will be in All().
  Mark() {
    return this.All().length;
  }

  // Waits for an utterance after `mark` that is `expected` (a string) or
  // matches it (a pattern); returns where it is in All().
  async WaitFor(expected, mark, timeout = 20000) {
    const matches = (text) => (expected instanceof RegExp ? expected.test(text) : text === expected);
    const end = Date.now() + timeout;
    for (;;) {
      const found = this.All().findIndex((text, at) => at >= mark && matches(text));
      if (found >= 0) return found;
      if (Date.now() > end) {
        assert.fail(`Orca did not say ${expected} within ${timeout} ms; it said: ${JSON.stringify(this.All().slice(mark))}`);
      }
      await Sleep(kPoll);
    }
  }

  // Waits until Orca has said nothing more for `quiet` milliseconds.
  async Settle(quiet = 1500, timeout = 20000) {
    const end = Date.now() + timeout;
    let count = this.Mark();
    let since = Date.now();
    while (Date.now() - since < quiet && Date.now() < end) {
      await Sleep(kPoll);
      const now = this.Mark();
      if (now !== count) [count, since] = [now, Date.now()];
    }
  }

  // How many lines of the log, not only utterances, match `pattern`.
  CountLines(pattern) {
    return fs.readFileSync(this.file, 'utf8').split('\n').filter((line) => pattern.test(line)).length;
  }
}

function Sleep(milliseconds) {
  return new Promise((resolve) => setTimeout(resolve, milliseconds));
}

// Keys pressed on the X display, as xdotool names them ("a", "shift+Left", "Return").
function Press(...keys) {
  execFileSync('xdotool', ['key', '--delay', '40', ...keys]);
}

// Chromium on the display, in a profile of its own (in the session's
// temporary folder, removed with it) that reads French and never offers to
// translate it: Chromium on Linux keeps an English interface whatever --lang
// says, and offered a translation with French among the languages only. Its
// accessibility is forced on: it would also turn it on by itself on seeing
// Orca, but later.
async function LaunchChromiumForOrca() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vertiso-chromium-'));
  fs.mkdirSync(path.join(profile, 'Default'));
  fs.writeFileSync(path.join(profile, 'Default', 'Preferences'),
                   JSON.stringify({ intl: { accept_languages: 'fr-FR,fr' }, translate_blocked_languages: ['fr'] }));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.VERTISO_CHROMIUM || '/usr/bin/chromium',
    headless: false,
    viewport: null,
    args: ['--no-sandbox', '--test-type', '--force-renderer-accessibility', '--lang=fr', '--no-first-run',
      '--window-position=0,0', '--window-size=1200,760', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-default-apps', '--no-default-browser-check'],
  });
  return context;
}

// Gives the page the keyboard as a pupil's click on an empty spot of it would:
// Chromium's window gets the X focus, then the page's document.
async function FocusPage(page) {
  const chromiumWindow = execFileSync('xdotool', ['search', '--sync', '--onlyvisible', '--class', 'chromium'])
    .toString().trim().split('\n').pop();
  execFileSync('xdotool', ['windowfocus', '--sync', chromiumWindow]);
  const [x, y] = await page.evaluate(() => [window.screenX + 4, window.screenY + window.outerHeight - 6]);
  execFileSync('xdotool', ['mousemove', String(x), String(y), 'click', '1']);
  for (let i = 0; i < 100 && !(await page.evaluate(() => document.hasFocus())); i++) await Sleep(kPoll);
  assert.ok(await page.evaluate(() => document.hasFocus()), 'the page has the keyboard');
}

module.exports = { OrcaSpeech, Press, LaunchChromiumForOrca, FocusPage, Sleep };
