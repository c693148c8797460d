// The page and its help as checkers nobody on the project wrote see them:
// the W3C's Nu Html Checker and html-validate read the markup, axe-core the
// page as the browser made it (WCAG 2.2 A and AA, and its best practices).
// Each in the states a pupil meets: at rest, a box open, the help open, the
// closing screen. The markup is the page's, whatever the engine: it is
// checked once, in Chromium, where the driver runs a script the page's
// policy would refuse (axe-core) in the page and in the help's frame.
'use strict';
const assert = require('node:assert/strict');
const { execFile } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { promisify } = require('node:util');
const { HtmlValidate } = require('html-validate');
const vnu = String(require('vnu-jar'));  // the path of the checker's jar
const { LaunchBrowser, OpenExercise, TemporaryFolder, engine, kBuilt } = require('./support');

let browser;
before(async () => { browser = await LaunchBrowser(); });
after(async () => { await browser.Close(); });
const skip = engine !== 'chromium' && 'the markup is the same in every engine: checked in Chromium';

const kHelpFile = path.resolve(__dirname, '../../window/help/VERTISO.HLP');
// axe-core waits through setTimeout, which the page's clock holds still in
// the tests (engines/in_page.js): it is given timers of its own, each a
// message to itself, which fire at once.
const kAxe = `(function (setTimeout, clearTimeout) {
${fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8')}
}).apply(window, (() => {
  const waiting = new Map();
  let next = 1;
  const channel = new MessageChannel();
  channel.port1.onmessage = ({ data: id }) => {
    const timer = waiting.get(id);
    waiting.delete(id);
    if (timer) timer.callback(...timer.args);
  };
  return [(callback, delay, ...args) => {
    waiting.set(next, { callback, args });
    channel.port2.postMessage(next);
    return next++;
  }, (id) => waiting.delete(id)];
})());`;
const kAxeRules = { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] };

// axe-core's violations in one document (a frame of Playwright's), each
// "rule: the elements".
async function AxeViolations(frame) {
  await frame.evaluate(kAxe);
  const violations = await frame.evaluate((rules) => axe.run(document, { ...rules, iframes: false })
    .then(({ violations }) => violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)),
  kAxeRules);
  return violations;
}

// The document as the browser holds it now, as markup.
const Markup = (frame) => frame.evaluate(() => `<!DOCTYPE html>\n${document.documentElement.outerHTML}`);

// The Nu checker's errors in each file, "file line: message".
async function NuErrors(files) {
  const { stdout } = await promisify(execFile)('java', ['-jar', vnu, '--errors-only', '--exit-zero-always',
                                                         '--format', 'json', '--stdout', ...files],
                                               { maxBuffer: 1 << 24 });
  return JSON.parse(stdout).messages.map((m) => `${path.basename(new URL(m.url).pathname)} ${m.lastLine}: ${m.message}`);
}

// The files as written meet every recommended rule. Written out by the
// browser, a document spells its attributes the browser's way (hidden="",
// open=""), holds the styles the page's scripts set (its layout) and the
// boxes' texts with the spaces they are designed with: rules of how markup is
// written, not of what it says, which only the files are held to.
const kWrittenByTheBrowser = { 'attribute-boolean-style': 'off', 'attribute-empty-style': 'off',
                               'no-inline-style': 'off', 'no-trailing-whitespace': 'off' };

async function HtmlValidateErrors(name, markup, { fromBrowser }) {
  const rules = fromBrowser ? kWrittenByTheBrowser : {};
  const report = await new HtmlValidate({ extends: ['html-validate:recommended'], rules })
    .validateString(markup, name);
  return report.results.flatMap((r) => r.messages.map((m) => `${name} ${m.line}: ${m.ruleId}: ${m.message}`));
}

test('the page and its help: no error for the Nu checker and html-validate, no violation for axe-core, in every state',
     { skip }, async () => {
  const vertiso = await OpenExercise(browser);
  const page = vertiso.tab.native;
  const folder = TemporaryFolder();
  const documents = { 'page-file.html': fs.readFileSync(path.join(kBuilt, 'index.html'), 'utf8'),
                      'help-file.html': fs.readFileSync(kHelpFile, 'utf8') };
  const axeFound = [];
  const Check = async (state, frame = page.mainFrame()) => {
    documents[`${state}.html`] = await Markup(frame);
    axeFound.push(...(await AxeViolations(frame)).map((v) => `${state}: ${v}`));
  };

  await Check('at-rest');
  await vertiso.StartCount();
  await vertiso.Press('Alt+Q');
  assert.ok(await vertiso.TopBox({ wait: true }), 'the question is open');
  await Check('question-open');
  await vertiso.Answer('Non');
  await vertiso.OpenHelp();
  await Check('help-open');
  const help = page.frames().find((frame) => frame.parentFrame() === page.mainFrame());
  await Check('help-page', help);
  await vertiso.Press('Escape');
  await vertiso.Press('Alt+Q');
  await vertiso.Answer('Oui');
  assert.equal(await vertiso.Visible('#Closed'), true, 'the closing screen');
  await Check('closed');

  const files = Object.entries(documents).map(([name, markup]) => {
    fs.writeFileSync(path.join(folder, name), markup);
    return path.join(folder, name);
  });
  assert.deepEqual(await NuErrors(files), [], 'the Nu Html Checker');
  const lint = [];
  for (const [name, markup] of Object.entries(documents)) {
    lint.push(...(await HtmlValidateErrors(name, markup, { fromBrowser: !name.endsWith('-file.html') })));
  }
  assert.deepEqual(lint, [], 'html-validate');
  assert.deepEqual(axeFound, [], 'axe-core');
  fs.rmSync(folder, { recursive: true });
  await vertiso.Close();
});
