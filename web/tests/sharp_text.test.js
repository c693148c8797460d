// Text as sharp as Chromium draws it, in every engine, at every scale and
// density: read from screenshots of the instructions, whose black letters
// on white are drawn by the engine's text renderer. A picture of the text
// stretched (a window scaled as an image) turns much of the ink into grey
// mid-tones; sharp text keeps most of it near black, only its edges grey.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { DecodePng, LaunchBrowser, OpenExercise } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

// Of the ink, the share in mid-tones: sharp 13-pixel text measures about half
// in every engine, a fifth to two fifths at larger scales; scaled as a
// picture, WebKit's measures two thirds.

// The share of the ink pixels (darker than the white paper) that are mid-tone
// grey, inside the instructions' frame and padding.
function MidToneShare({ width, height, rgb }, margin) {
  let ink = 0, mid = 0;
  for (let y = margin; y < height - margin; y++) {
    for (let x = margin; x < width - margin; x++) {
      const at = (y * width + x) * 3;
      const light = 0.299 * rgb[at] + 0.587 * rgb[at + 1] + 0.114 * rgb[at + 2];
      if (light >= 240) continue;
      ink++;
      if (light > 48 && light < 208) mid++;
    }
  }
  return mid / ink;
}

for (const [viewport, deviceScaleFactor, most] of [[{ width: 587, height: 335 }, 1, 0.56],
                                                   [{ width: 1174, height: 670 }, 1, 0.5],
                                                   [{ width: 900, height: 514 }, 1, 0.5],
                                                   [{ width: 900, height: 514 }, 2, 0.5],
                                                   [{ width: 360, height: 640 }, 3, 0.5]]) {
  const name = `${viewport.width} × ${viewport.height} at density ${deviceScaleFactor}`;
  test(`the instructions' text is sharp, ${name}`, async (t) => {
    const vertiso = await OpenExercise(browser, { viewport, deviceScaleFactor });
    const scale = await vertiso.tab.Evaluate(() => Number(form1.style.getPropertyValue('--scale')));
    const shot = DecodePng(await vertiso.tab.Screenshot('#Enonce'));
    const share = MidToneShare(shot, Math.ceil(3 * scale * deviceScaleFactor));
    t.diagnostic(`mid-tones: ${(100 * share).toFixed(1)} % of the ink`);
    assert.ok(share <= most, `${(100 * share).toFixed(1)} % of the ink in mid-tones`);
    await vertiso.Close();
  });
}
