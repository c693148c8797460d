// With the spacing a reading aid applies (lines 1.5 times the font's size,
// paragraphs 2 apart, letters 0.12 and words 0.16 of it), no text of the
// window, of a box or of the help is cut, and none overlaps another: read
// from the page once the spacing is on, side by side and on upright phones.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { LaunchBrowser, OpenExercise } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });

// The spacing as a reading aid sets it, over the page's own style: a style
// sheet of the document's, which the page's policy lets a script add (as an
// extension may), not an element of its markup.
const ApplySpacing = (frame) => {
  const document = frame ? window.document.getElementById(frame).contentDocument : window.document;
  const spacing = new document.defaultView.CSSStyleSheet();
  spacing.replaceSync(`* { line-height: 1.5 !important; letter-spacing: 0.12em !important;
                           word-spacing: 0.16em !important; }
                       p { margin-bottom: 2em !important; }`);
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, spacing];
  return true;
};

// What is cut or overlaps, as [what, why]: a text past its box, two parts of
// the window over each other, two results' texts over each other or out of
// their frame, a box past the screen's sides. (A result's line is a little
// taller than its box, as designed, and shows whole: its text is measured.)
const Faults = () => {
  const faults = [];
  for (const text of document.querySelectorAll('#Enonce, #GroupBox1 label, #GroupBox1 legend, #PanelTop button, '
                                               + 'dialog[open] .text, dialog[open] button')) {
    const sideways = text.scrollWidth > text.clientWidth + 1;
    if (sideways || (text.localName !== 'label' && text.scrollHeight > text.clientHeight + 1)) {
      faults.push([text.id || text.textContent.trim(), `cut: ${text.scrollWidth} × ${text.scrollHeight} in `
                                                       + `${text.clientWidth} × ${text.clientHeight}`]);
    }
  }
  const TextOf = (css) => {
    const range = document.createRange();
    range.selectNodeContents(document.querySelector(css));
    return range.getBoundingClientRect();
  };
  const group = document.getElementById('GroupBox1').getBoundingClientRect();
  const results = ['#LabelRect', '#LabelIso', '#LabelEqui'].map((css) => [`${css}'s text`, TextOf(css)]);
  for (const [name, { left, right, top, bottom }] of results) {
    if (left < group.left || right > group.right || top < group.top || bottom > group.bottom) faults.push([name, 'out of its frame']);
  }
  const Over = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
  for (const frames of [['#PanelTableau', '#GroupBox1', '#Enonce', '#BiGaugeTemps', '#PanelTop'],
                        ['#SpeedButton1', '#SpeedButton2', '#SpeedButton3']]
    .map((parts) => parts.map((css) => [css, document.querySelector(css).getBoundingClientRect()])).concat([results])) {
    frames.forEach(([name, frame], i) => frames.slice(i + 1).forEach(([other, second]) => {
      if (Over(frame, second)) faults.push([name, `over ${other}`]);
    }));
  }
  for (const box of document.querySelectorAll('dialog[open]')) {
    const { left, right } = box.getBoundingClientRect();
    if (left < -0.5 || right > window.innerWidth + 0.5) faults.push(['the box', 'past the screen\'s sides']);
  }
  return faults;
};

// The help's text past its page's width, once it is spaced.
const HelpCut = () => {
  const page = document.getElementById('HelpPage').contentDocument;
  return page.documentElement.scrollWidth > page.documentElement.clientWidth + 1;
};

for (const [name, viewport, deviceScaleFactor] of [['side by side', { width: 1174, height: 670 }, 1],
                                                   ['upright on a phone', { width: 360, height: 640 }, 2],
                                                   ['upright on a 320-pixel phone', { width: 320, height: 568 }, 2]]) {
  test(`with a reading aid's text spacing, nothing cut or overlapping, ${name}`, async () => {
    const vertiso = await OpenExercise(browser, { viewport, deviceScaleFactor });
    const { tab } = vertiso;
    assert.deepEqual(await tab.Evaluate(Faults), [], 'nothing cut before the spacing');
    await tab.Evaluate(ApplySpacing);
    await tab.NextFrames();
    await tab.NextFrames();
    assert.equal(await tab.Evaluate(() => getComputedStyle(document.getElementById('Enonce')).letterSpacing !== 'normal'), true,
                 'the spacing is on');
    assert.deepEqual(await tab.Evaluate(Faults), [], 'the window');

    await vertiso.StartCount();
    await vertiso.Ticks(61);
    assert.ok(await vertiso.TopBox({ wait: true }), 'the time-out\'s box');
    assert.deepEqual(await tab.Evaluate(Faults), [], 'the time-out\'s box');
    await vertiso.CloseBoxes();

    await vertiso.OpenHelp();
    await tab.Evaluate(ApplySpacing, 'HelpPage');
    await tab.NextFrames();
    assert.equal(await tab.Evaluate(HelpCut), false, 'the help');
    await vertiso.Close();
  });
}
