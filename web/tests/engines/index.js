// The browser engines the tests run in, behind one small interface, so that
// each test is written once and run in every engine:
//
//   const { engine, can, LaunchBrowser } = require('./engines');
//   const browser = await LaunchBrowser();          // the engine of this run ({ own: true }: not shared)
//   const tab = await browser.OpenTab({ url, viewport: { width, height },
//                                       deviceScaleFactor, touch, before });
//   await tab.Evaluate(fn, arg);  tab.WaitFor(fn, arg);  tab.Frame(selector);
//   await tab.MouseMove(x, y, steps);  tab.MouseDown();  tab.MouseUp();  tab.Click(x, y);
//   await tab.ClickOn(selector);  tab.Press('Shift+ArrowLeft');  tab.KeyDown('Enter');  tab.KeyUp('Enter');
//   await tab.Touch('start' | 'move' | 'end' | 'cancel', [{ id, x, y }]);   // where can.touch
//   await tab.Pen('down' | 'move' | 'up', x, y);                             // where can.pen
//   await tab.RunFor(ms);  tab.FastForward(ms);  tab.HoldUp(ms);  // the page's clock, stopped until then
//   await tab.Screenshot(selector);                 // PNG, device pixels
//   await tab.SetViewport({ width, height });  tab.Viewport();  tab.NextFrames();
//   await tab.Errors();  tab.Requests();  tab.Close();
//   await tab.TryClose();                           // where can.closePrompt
//   tab.native                                      // Chromium only: Playwright's page (can.roles)
//   browser.PageFolder(folder);                     // the folder to serve over HTTP
//   await browser.Close();
//
// tab.js says what each does; `before`, a function, runs in the page before
// its own scripts. The engine is VERTISO_ENGINE's: chromium (the default),
// firefox or webkit. A test of something an engine's driver cannot do is
// skipped there: `test(name, { skip: !can.touch && cannot.touch }, ...)`.
'use strict';

const kEngines = ['chromium', 'firefox', 'webkit'];
const engine = process.env.VERTISO_ENGINE || 'chromium';
if (!kEngines.includes(engine)) throw new Error(`VERTISO_ENGINE: one of ${kEngines.join(', ')}, not ${engine}`);

// What each engine's driver can do beyond the mouse, the keys and the screen.
const kAbilities = {
  chromium: { touch: true, touchCancel: true, coarsePointer: true, closePrompt: true, roles: true, pen: true },
  firefox: { touch: true, touchCancel: false, coarsePointer: false, closePrompt: true, roles: false, pen: false },
  webkit: { touch: false, touchCancel: false, coarsePointer: false, closePrompt: false, roles: false, pen: false },
};
const can = kAbilities[engine];

// Why, where a driver cannot.
const cannot = {
  touch: "WebKitGTK's WebDriver sends touch actions as a mouse's",
  touchCancel: 'WebDriver cannot cancel a touch; only Chromium\'s own protocol can',
  coarsePointer: 'this engine\'s driver cannot make a tab\'s pointer coarse (a touch screen\'s)',
  closePrompt: 'classic WebDriver answers the page\'s leaving confirmation itself',
  roles: 'only Playwright reads the accessibility tree here',
  pen: 'only Chromium\'s own protocol sends a pen\'s pointer here',
};

async function Launch() {
  const { LaunchEngine } = require(`./${engine}`);
  const launched = await LaunchEngine();
  return {
    PageFolder: (folder) => (launched.PageFolder ? launched.PageFolder(folder) : folder),
    OpenTab: ({ url, viewport = { width: 1174, height: 670 }, deviceScaleFactor = 1, touch = false, before = null }) =>
      launched.OpenTab({ url, viewport, deviceScaleFactor, touch, before }),
    Close: () => launched.Close(),
  };
}

// Where every test file runs in one process (all_in_one.js), they share one
// browser, closed once at the end; `own` asks for a browser of one's own.
let shared = null;

async function LaunchBrowser({ own = false } = {}) {
  if (own || !process.env.VERTISO_ONE_BROWSER) return Launch();
  shared ??= Launch();
  return { ...(await shared), Close: async () => {} };
}

async function CloseSharedBrowser() {
  if (shared) await (await shared).Close();
  shared = null;
}

module.exports = { engine, kEngines, can, cannot, LaunchBrowser, CloseSharedBrowser };
