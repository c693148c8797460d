// The page's first frame that shows the window shows it laid out at its
// final size, on a desktop's browser window as on a phone: a load shifts
// nothing. Read from the browser's own record of layout shifts, which only
// Chromium keeps (the Layout Instability API), over a few loads: a frame
// drawn while the page is read comes in some loads only.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { LaunchBrowser, OpenExercise, engine } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

const kLoads = 10;

for (const [name, viewport, deviceScaleFactor] of [['a desktop browser window', { width: 1350, height: 940 }, 1],
                                                   ['a phone held upright', { width: 360, height: 640 }, 3]]) {
  test(`no layout shift as the page loads, on ${name}`,
       { skip: engine !== 'chromium' && 'only Chromium records the layout shifts of a page' }, async () => {
    const shifts = [];
    for (let load = 0; load < kLoads; load++) {
      const vertiso = await OpenExercise(browser, { viewport, deviceScaleFactor, before: () => {
        window.vertisoShifts = [];
        new PerformanceObserver((list) => window.vertisoShifts.push(...list.getEntries().map((entry) => entry.value)))
          .observe({ type: 'layout-shift', buffered: true });
      } });
      await vertiso.tab.NextFrames();
      shifts.push(...(await vertiso.tab.Evaluate(() => window.vertisoShifts)));
      await vertiso.Close();
    }
    assert.deepEqual(shifts, [], `the shifts of ${kLoads} loads`);
  });
}
