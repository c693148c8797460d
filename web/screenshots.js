// Screenshots of the web edition on a phone and a tablet held upright and on
// a 4K whiteboard, in a contrast theme (forced colours) with the board
// focused, with a reading aid's text spacing on a phone, and zoomed to 200 %
// and 400 % in a 1280 × 720 window (the results and the instructions in
// view), in the engine of VERTISO_ENGINE (Chromium unless told; the contrast
// theme and the zoom in Chromium only), a few seconds into an exercise; and at
// its designed size with the teacher's measures after a release; for the
// documentation.
//
//   node screenshots.js OUT_DIR [NAME.png...]   (after bash tools/web --build-only)
//
// With names, only those pictures are taken.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { OpenZoomedTab } = require('./tests/engines/chromium');
const { Exercise, LaunchBrowser, OpenExercise, Started, engine, kPageUrl } = require('./tests/support');

// What is done to a tab before its picture is taken, beyond the exercise's few seconds.
const kForcedColours = async (vertiso) => {
  await vertiso.tab.native.emulateMedia({ forcedColors: 'active' });
  await vertiso.Focus('#TableauBleu');
};

const kTextSpacing = async (vertiso) => {
  await vertiso.tab.Evaluate(() => {
    const spacing = new CSSStyleSheet();
    spacing.replaceSync(`* { line-height: 1.5 !important; letter-spacing: 0.12em !important;
                             word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }`);
    document.adoptedStyleSheets = [spacing];
  });
  await vertiso.tab.NextFrames();
};

// Zoomed pictures: Chromium's own capture of the window (Playwright's
// misplaces a zoomed page's picture).
const kZoomed = [['web-zoom-200.png', 2], ['web-zoom-400.png', 4]];

async function ZoomedPicture(zoom) {
  const tab = await OpenZoomedTab({ url: `${kPageUrl}?seed=1`, zoom, window: { width: 1280, height: 720 } });
  await Started(tab);
  const vertiso = new Exercise(tab);
  await vertiso.DragVertex(1, [150, 200]);
  await vertiso.CloseBoxes();
  await vertiso.Ticks(17);
  await tab.Evaluate(() => document.getElementById('GroupBox1').scrollIntoView());
  await tab.NextFrames();
  const cdp = await tab.context.newCDPSession(tab.native);
  const { data } = await cdp.send('Page.captureScreenshot', { format: 'png' });
  await vertiso.Close();
  return Buffer.from(data, 'base64');
}

const kScreens = [
  ['web-phone-upright.png', { width: 360, height: 640 }, 2],
  ['web-tablet-upright.png', { width: 768, height: 1024 }, 1],
  ['web-whiteboard.png', { width: 3840, height: 2160 }, 1],
  ['web-forced-colours.png', { width: 1174, height: 670 }, 1, engine === 'chromium' && kForcedColours],
  ['web-text-spacing.png', { width: 360, height: 640 }, 2, kTextSpacing],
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
    for (const [name, viewport, deviceScaleFactor, prepare = null] of kScreens) {
      if (prepare === false || !wanted(name)) continue;
      const vertiso = await OpenExercise(browser, { viewport, deviceScaleFactor });
      await vertiso.DragVertex(1, [150, 200]);
      await vertiso.CloseBoxes();
      await vertiso.Ticks(17);
      if (prepare) await prepare(vertiso);
      await vertiso.tab.NextFrames();
      fs.writeFileSync(path.join(out, name), await vertiso.tab.Screenshot('html'));
      await vertiso.Close();
    }
    for (const [name, zoom] of engine === 'chromium' ? kZoomed : []) {
      fs.writeFileSync(path.join(out, name), await ZoomedPicture(zoom));
    }
  } finally {
    await browser.Close();
  }
}

Main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
