// Screenshots of the web edition on a phone and a tablet held upright and on
// a 4K whiteboard, in the engine of VERTISO_ENGINE (Chromium unless told),
// a few seconds into an exercise; and at its designed size with the
// teacher's measures after a release; for the documentation.
//
//   node screenshots.js OUT_DIR [NAME.png...]   (after bash tools/web --build-only)
//
// With names, only those pictures are taken.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { LaunchBrowser, OpenExercise } = require('./tests/support');

const kScreens = [
  ['web-phone-upright.png', { width: 360, height: 640 }, 2],
  ['web-tablet-upright.png', { width: 768, height: 1024 }, 1],
  ['web-whiteboard.png', { width: 3840, height: 2160 }, 1],
];

// The right angle at A, its sides 120, 200 and 160 written beside them.
async function Measures(browser) {
  const vertiso = await OpenExercise(browser, { viewport: { width: 587, height: 335 }, settings: { mesures: 'oui' } });
  await vertiso.Arrange([[10, 10], [10, 130], [170, 10]]);
  await vertiso.CloseBoxes();
  await vertiso.tab.NextFrames();
  const picture = await vertiso.tab.Screenshot('html');
  await vertiso.Close();
  return picture;
}

async function Main() {
  const [out, ...names] = process.argv.slice(2);
  if (!out) throw new Error('usage: node screenshots.js OUT_DIR [NAME.png...]');
  const wanted = (name) => names.length === 0 || names.includes(name);
  const browser = await LaunchBrowser();
  try {
    if (wanted('measures-page.png')) fs.writeFileSync(path.join(out, 'measures-page.png'), await Measures(browser));
    for (const [name, viewport, deviceScaleFactor] of kScreens) {
      if (!wanted(name)) continue;
      const vertiso = await OpenExercise(browser, { viewport, deviceScaleFactor });
      await vertiso.DragVertex(1, [150, 200]);
      await vertiso.CloseBoxes();
      await vertiso.Ticks(17);
      await vertiso.tab.NextFrames();
      fs.writeFileSync(path.join(out, name), await vertiso.tab.Screenshot('html'));
      await vertiso.Close();
    }
  } finally {
    await browser.Close();
  }
}

Main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
