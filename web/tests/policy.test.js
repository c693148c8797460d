// The page's Content-Security-Policy, from disk as from a web server: the
// page's own scripts, style, WebAssembly and help pass, and the help looks as
// it would without the policy; a script, a style, a request or a frame from
// elsewhere is refused, and so is eval. The page's icon is written in it.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { DecodePng, LaunchChromium, OpenExercise, TemporaryFolder, kBuilt, kPageUrl } = require('./support');
const { Served } = require('./serving');

let browser;
let elsewhere;  // a folder for another site: a page, a script, a style and a picture
before(async () => {
  browser = await LaunchChromium();
  elsewhere = TemporaryFolder();
  fs.writeFileSync(path.join(elsewhere, 'index.html'), '<!DOCTYPE html><title>Ailleurs</title><p>Ailleurs</p>\n');
  fs.writeFileSync(path.join(elsewhere, 'elsewhere.js'), 'window.ranFromElsewhere = true;\n');
  fs.writeFileSync(path.join(elsewhere, 'elsewhere.css'), 'body { background: red; }\n');
  fs.copyFileSync(path.join(kBuilt, 'icons', 'fr.vertiso.vertiso-48.png'), path.join(elsewhere, 'picture.png'));
});
after(async () => {
  await browser.close();
  fs.rmSync(elsewhere, { recursive: true, force: true });
});

// The page's refusals, as the page hears of them, and as the browser reports
// them for every frame, the help's among them.
const ListenForRefusals = () => {
  window.refused = [];
  document.addEventListener('securitypolicyviolation',
                            (event) => window.refused.push([event.effectiveDirective, event.blockedURI]));
};
function WatchConsole(page) {
  const reported = [];
  page.on('console', (message) => message.text().includes('Content Security Policy') && reported.push(message.text()));
  return reported;
}

// The help as it is on the screen.
async function HelpOnScreen(page) {
  await page.keyboard.press('Alt+A');
  await page.frameLocator('#HelpPage').locator('h1').waitFor();
  return DecodePng(await page.locator('#HelpPage').screenshot());
}

for (const where of ['disk', 'server']) {
  test(`from ${where}: the page's own scripts, style and help pass, the help as it looks with no policy`,
       () => Served.With(async (served) => {
    const url = where === 'disk' ? kPageUrl : served.home;
    const vertiso = await OpenExercise(browser, { url, before: ListenForRefusals });
    const reported = WatchConsole(vertiso.page);
    const [a, b] = await vertiso.Vertices();
    await vertiso.DragVertex(1, [Math.round((a[0] + b[0]) / 2) + 20, Math.round((a[1] + b[1]) / 2)]);
    await vertiso.CloseBoxes();
    const help = await HelpOnScreen(vertiso.page);
    assert.deepEqual(await vertiso.page.evaluate(() => window.refused), [], 'nothing of the page refused');
    assert.deepEqual(reported, [], 'nothing refused in any frame');

    const context = await browser.newContext({ bypassCSP: true, viewport: vertiso.page.viewportSize() });
    const unguarded = await context.newPage();
    await unguarded.goto(url);
    await unguarded.waitForSelector('html[data-ready]');
    const unguardedHelp = await HelpOnScreen(unguarded);
    assert.ok(help.rgb.equals(unguardedHelp.rgb), 'the help looks the same with the policy as without');
    await context.close();
    await vertiso.Close();
  }));

  test(`from ${where}: a script, a style, a request, a picture or a frame from elsewhere is refused, and eval`,
       () => Served.With((other) => Served.With(async (served) => {
    const url = where === 'disk' ? kPageUrl : served.home;
    const vertiso = await OpenExercise(browser, { url, before: ListenForRefusals });
    const outcomes = await vertiso.page.evaluate(async (away) => {
      const Loaded = (tag, properties) => new Promise((resolve) => {
        const element = Object.assign(document.createElement(tag), properties);
        element.addEventListener('load', () => resolve('loaded'));
        element.addEventListener('error', () => resolve('refused'));
        document.body.append(element);
      });
      const inline = Object.assign(document.createElement('script'), { textContent: 'window.ranInline = true;' });
      document.body.append(inline);
      const outcome = {
        script: await Loaded('script', { src: `${away}elsewhere.js` }),
        style: await Loaded('link', { rel: 'stylesheet', href: `${away}elsewhere.css` }),
        picture: await Loaded('img', { src: `${away}picture.png` }),
        request: await fetch(`${away}index.html`).then(() => 'loaded', () => 'refused'),
        eval: (() => { try { return eval('"evaluated"'); } catch (error) { return error.name; } })(),
        ran: [window.ranFromElsewhere, window.ranInline],
      };
      document.head.append(Object.assign(document.createElement('style'), { textContent: 'body { color: red; }' }));
      document.body.append(Object.assign(document.createElement('iframe'), { src: away }));
      return outcome;
    }, other.home);
    assert.deepEqual(outcomes, { script: 'refused', style: 'refused', picture: 'refused', request: 'refused',
                                 eval: 'EvalError', ran: [undefined, undefined] });
    const expected = [['script-src-elem', 'inline'], ['script-src-elem', `${other.home}elsewhere.js`],
                      ['style-src-elem', `${other.home}elsewhere.css`], ['img-src', `${other.home}picture.png`],
                      ['connect-src', `${other.home}index.html`], ['script-src', 'eval'],
                      ['style-src-elem', 'inline'], ['frame-src', new URL(other.home).origin]];  // a frame by its site
    let refused = [];
    for (let tries = 0; tries < 100 && refused.length < expected.length; tries++) {
      refused = await vertiso.page.evaluate(() => window.refused);
    }
    assert.deepEqual(refused.sort(), expected.sort());
    assert.deepEqual(other.asked, [], 'nothing reached the other site');
    // The browser names the attempts it refused: the test's, not the page's.
    const own = vertiso.requests.filter((address) => !address.startsWith(other.home));
    assert.deepEqual(vertiso.requests.filter((address) => !own.includes(address)).sort(),
                     ['elsewhere.css', 'elsewhere.js', 'picture.png'].map((name) => `${other.home}${name}`));
    vertiso.requests.splice(0, Infinity, ...own);
    await vertiso.Close();
  }), path.resolve(elsewhere)));
}

test('the page\'s icon is written in it: the browser asks for none, as it does for a page without one',
     () => Served.With((other) => Served.With(async (served) => {
  const vertiso = await OpenExercise(browser, { url: served.home });
  const icons = await vertiso.page.locator('link[rel=icon]').evaluateAll((links) => links.map((link) => link.href));
  assert.ok(icons.length > 0 && icons.every((href) => href.startsWith('data:image/')), 'icons written in the page');
  const plainContext = await browser.newContext();
  const plain = await plainContext.newPage();
  await plain.goto(other.home);
  for (let tries = 0; tries < 100 && !other.asked.includes('/favicon.ico'); tries++) await plain.waitForTimeout(100);
  assert.ok(other.asked.includes('/favicon.ico'), 'a page without an icon of its own: the browser asks for one');
  assert.ok(!served.asked.includes('/favicon.ico'), `VERTISO's page: none asked for, ${served.asked}`);
  await plainContext.close();
  await vertiso.Close();
}), path.resolve(elsewhere)));
