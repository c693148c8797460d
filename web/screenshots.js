// Screenshots of the web edition on a phone and a tablet held upright and on
// a 4K whiteboard, and in a contrast theme (forced colours) with the board
// focused, in the engine of VERTISO_ENGINE (Chromium unless told; the
// contrast theme in Chromium only), a few seconds into an exercise, for the
// documentation.
//
//   node screenshots.js OUT_DIR      (after bash tools/web --build-only)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { LaunchBrowser, OpenExercise, engine } = require('./tests/support');

// What is done to a tab before its picture is taken, beyond the exercise's few seconds.
const kForcedColours = async (vertiso) => {
  await vertiso.tab.native.emulateMedia({ forcedColors: 'active' });
  await vertiso.Focus('#TableauBleu');
};

const kScreens = [
  ['web-phone-upright.png', { width: 360, height: 640 }, 2],
  ['web-tablet-upright.png', { width: 768, height: 1024 }, 1],
  ['web-whiteboard.png', { width: 3840, height: 2160 }, 1],
  ['web-forced-colours.png', { width: 1174, height: 670 }, 1, engine === 'chromium' && kForcedColours],
];

async function Main() {
  const [out] = process.argv.slice(2);
  if (!out) throw new Error('usage: node screenshots.js OUT_DIR');
  const browser = await LaunchBrowser();
  try {
    for (const [name, viewport, deviceScaleFactor, prepare = null] of kScreens) {
      if (prepare === false) continue;
      const vertiso = await OpenExercise(browser, { viewport, deviceScaleFactor });
      await vertiso.DragVertex(1, [150, 200]);
      await vertiso.CloseBoxes();
      await vertiso.Ticks(17);
      if (prepare) await prepare(vertiso);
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
