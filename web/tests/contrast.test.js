// What a pupil with low vision must see, read from the screen: the frame that
// says the board has the keyboard, 3:1 at least against its unfocused look and
// against what is beside it; and in a contrast theme (forced colours, as
// Windows' give), the frame, the bar's fill, the results' ticks and the
// boxes' buttons in the theme's own colours.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { DecodePng, LaunchBrowser, OpenExercise, engine } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

// WCAG's contrast ratio of two [r, g, b].
function Contrast(first, second) {
  const Luminance = (rgb) => {
    const [r, g, b] = rgb.map((v) => {
      const c = v / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [Luminance(first), Luminance(second)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

const Pixel = ({ width, rgb }, x, y) => [...rgb.subarray((y * width + x) * 3, (y * width + x) * 3 + 3)];

// The pixels of a line across one side of the board's panel, in the middle
// of that side, from `reach` device pixels outside it to as far inside:
// [x, y] in the screen's picture.
function AcrossSide(side, panel, reach) {
  const middle = [Math.round(panel.x + panel.width / 2), Math.round(panel.y + panel.height / 2)];
  const edge = { top: panel.y, bottom: panel.y + panel.height - 1, left: panel.x, right: panel.x + panel.width - 1 }[side];
  const outward = side === 'top' || side === 'left' ? -1 : 1;
  const line = [];
  for (let step = reach; step >= -reach; step--) {
    const along = Math.round(edge + outward * step);
    line.push(side === 'top' || side === 'bottom' ? [middle[0], along] : [along, middle[1]]);
  }
  return line;
}

// The sides of the panel on the screen: upright on a narrow phone, the
// board's frame goes past the screen's edges rather than the board shrinks.
function OnScreen(panel, { width, height }) {
  return ['top', 'bottom', 'left', 'right'].filter((side) => ({
    top: panel.y >= 0, bottom: panel.y + panel.height <= height, left: panel.x >= 0, right: panel.x + panel.width <= width,
  })[side]);
}

// The bands of pixels across a side that the focus changed by 3:1 at least,
// each with the least contrast its pixels have against what is beside the
// band (where the picture goes on): { length, beside }.
function FocusBands(focused, unfocused, line) {
  const inside = line.filter(([x, y]) => x >= 0 && y >= 0 && x < focused.width && y < focused.height);
  const changed = inside.map(([x, y]) => Contrast(Pixel(focused, x, y), Pixel(unfocused, x, y)) >= 3);
  const bands = [];
  for (let start = 0; start < inside.length; start++) {
    if (!changed[start] || (start > 0 && changed[start - 1])) continue;
    let end = start;
    while (end + 1 < inside.length && changed[end + 1]) end++;
    const neighbours = [inside[start - 1], inside[end + 1]].filter(Boolean).map(([x, y]) => Pixel(focused, x, y));
    let beside = Infinity;
    for (let i = start; i <= end; i++) {
      for (const neighbour of neighbours) beside = Math.min(beside, Contrast(Pixel(focused, ...inside[i]), neighbour));
    }
    bands.push({ length: end - start + 1, beside });
  }
  return bands;
}

// The screen's picture with the board focused and not, and the panel's frame in it (device pixels).
// (A picture of the window alone, where it goes past the screen's edges,
// would be taken on a screen made larger for it, where the page lays it out
// again.)
async function FocusPictures(vertiso, deviceScaleFactor) {
  const { tab } = vertiso;
  const panel = await tab.Frame('#PanelTableau');
  await vertiso.Focus('#TableauBleu');
  const focused = DecodePng(await tab.Screenshot('html'));
  await tab.Evaluate(() => document.activeElement.blur());
  const unfocused = DecodePng(await tab.Screenshot('html'));
  const inPicture = { x: panel.x * deviceScaleFactor, y: panel.y * deviceScaleFactor,
                      width: panel.width * deviceScaleFactor, height: panel.height * deviceScaleFactor };
  return { focused, unfocused, panel: inPicture };
}

for (const [name, viewport, deviceScaleFactor] of [['side by side', { width: 1174, height: 670 }, 1],
                                                   ['upright on a phone', { width: 360, height: 640 }, 3]]) {
  test(`the board's focus frame: 3:1 against its unfocused look and what is beside it, ${name}`, async () => {
    const vertiso = await OpenExercise(browser, { viewport, deviceScaleFactor });
    const { focused, unfocused, panel } = await FocusPictures(vertiso, deviceScaleFactor);
    const reach = Math.ceil(8 * (await vertiso.tab.Frame('#PanelTableau')).width / 373 * deviceScaleFactor);
    for (const side of OnScreen(panel, focused)) {
      const bands = FocusBands(focused, unfocused, AcrossSide(side, panel, reach));
      assert.ok(bands.some(({ length, beside }) => length >= 2 && beside >= 3),
                `${side}: a band 2 pixels thick at least, 3:1 against its unfocused look and beside it: ` +
                `${JSON.stringify(bands)}`);
    }
    await vertiso.Close();
  });
}

// The theme chooses the colours; the page has only to draw with them what
// it must show.
test('in a contrast theme, the focus frame, the bar\'s fill, the ticks and the boxes\' buttons show',
     { skip: engine !== 'chromium' && "only Chromium's driver turns a contrast theme on for a page" }, async () => {
  const vertiso = await OpenExercise(browser, { viewport: { width: 1174, height: 670 } });
  const { tab } = vertiso;
  await tab.native.emulateMedia({ forcedColors: 'active' });
  assert.equal(await tab.Evaluate(() => matchMedia('(forced-colors: active)').matches), true);

  const { focused, unfocused, panel } = await FocusPictures(vertiso, 1);
  for (const side of OnScreen(panel, focused)) {
    const bands = FocusBands(focused, unfocused, AcrossSide(side, panel, 16));
    assert.ok(bands.some(({ length }) => length >= 2), `${side}: the focus frame shows, ${JSON.stringify(bands)}`);
  }

  await tab.Evaluate(() => { biGaugeTemps.value = 30; });
  const bar = DecodePng(await tab.Screenshot('#BiGaugeTemps'));
  const row = Math.floor(bar.height / 2);
  const [filled, empty] = [Pixel(bar, Math.floor(bar.width / 4), row), Pixel(bar, Math.floor((3 * bar.width) / 4), row)];
  assert.ok(Contrast(filled, empty) >= 3, `half the bar filled: ${filled} against ${empty}`);

  await vertiso.StartCount();
  await vertiso.Press('Alt+Q');
  assert.ok(await vertiso.TopBox({ wait: true }));
  const [box, button] = [await tab.Frame('dialog[open]'), await tab.Frame('dialog[open] .buttons button')];
  const picture = DecodePng(await tab.Screenshot('dialog[open]'));
  const [left, middle] = [Math.round(button.x - box.x), Math.round(button.y - box.y + button.height / 2)];
  const edge = [left, left + 1].map((x) => Pixel(picture, x, middle));
  assert.ok(edge.some((rgb) => Contrast(rgb, Pixel(picture, left - 3, middle)) >= 3),
            `a box's button stands out of the box: ${JSON.stringify(edge)}`);
  await vertiso.Answer('Non');

  const unticked = await tab.Screenshot('#CheckIso');
  await tab.Evaluate(() => { document.getElementById('CheckIso').checked = true; });
  assert.notDeepEqual(await tab.Screenshot('#CheckIso'), unticked, 'a tick shows');
  await vertiso.Close();
});
