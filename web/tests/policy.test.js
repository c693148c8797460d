// The page's Content-Security-Policy, from disk as from a web server: the
// page's own scripts, style, WebAssembly and help pass, and the help looks as
// it would without the policy; a script, a style, a request or a frame from
// elsewhere is refused, and so is eval. The page's icon is written in it.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { DecodePng, LaunchBrowser, OpenExercise, TemporaryFolder, engine, kBuilt, kPageUrl } = require('./support');
const { ChromiumWith, Served } = require('./serving');

const onlyChromium = engine !== 'chromium'
  && "only Chromium's driver sets a page's policy aside and hears the refusals of every frame";

let browser;
let elsewhere;  // a folder for another site: a page, a script, a style and a picture
before(async () => {
  browser = await LaunchBrowser();
  elsewhere = TemporaryFolder();
  fs.writeFileSync(path.join(elsewhere, 'index.html'), '<!DOCTYPE html><title>Ailleurs</title><p>Ailleurs</p>\n');
  fs.writeFileSync(path.join(elsewhere, 'elsewhere.js'), 'window.ranFromElsewhere = true;\n');
  fs.writeFileSync(path.join(elsewhere, 'elsewhere.css'), 'body { background: red; }\n');
  fs.copyFileSync(path.join(kBuilt, 'icons', 'fr.vertiso.vertiso-48.png'), path.join(elsewhere, 'picture.png'));
});
after(async () => {
  await browser.Close();
  fs.rmSync(elsewhere, { recursive: true, force: true });
});

// The page's refusals, as the page hears of them, and as the browser reports
// them for every frame, the help's among them. Heard from before the page's
// own scripts, but where the engine's driver cannot run it there (WebKit's,
// for a served page): from the test's first look at the page.
const ListenForRefusals = () => {
  if (window.refused) return;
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
async function HelpOnScreen(vertiso) {
  await vertiso.OpenHelp();
  return DecodePng(await vertiso.tab.Screenshot('#HelpPage'));
}

// The page, from disk or from the server, in every engine: a server's page
// carries the clock where the engine's driver cannot put it (WebKit's).
const Page = (where, served) => (where === 'disk' ? kPageUrl : served.home);
const WithServedPage = (use) => Served.With(use, browser.PageFolder(kBuilt));

for (const where of ['disk', 'server']) {
  test(`from ${where}: the page's own scripts, style and help pass, the help as it looks with no policy`,
       { skip: onlyChromium }, () => WithServedPage(async (served) => {
    const vertiso = await OpenExercise(browser, { url: Page(where, served), before: ListenForRefusals });
    const reported = WatchConsole(vertiso.tab.native);
    const [a, b] = await vertiso.Vertices();
    await vertiso.DragVertex(1, [Math.round((a[0] + b[0]) / 2) + 20, Math.round((a[1] + b[1]) / 2)]);
    await vertiso.CloseBoxes();
    const help = await HelpOnScreen(vertiso);
    assert.deepEqual(await vertiso.tab.Evaluate(() => window.refused), [], 'nothing of the page refused');
    assert.deepEqual(reported, [], 'nothing refused in any frame');

    const unguarded = await OpenExercise(ChromiumWith(vertiso.tab.context.browser(), { bypassCSP: true }),
                                         { url: Page(where, served) });
    const unguardedHelp = await HelpOnScreen(unguarded);
    assert.ok(help.rgb.equals(unguardedHelp.rgb), 'the help looks the same with the policy as without');
    await unguarded.Close();
    await vertiso.Close();
  }));

  test(`from ${where}: a script, a style, a request, a picture or a frame from elsewhere is refused, and eval`,
       () => Served.With((other) => WithServedPage(async (served) => {
    const vertiso = await OpenExercise(browser, { url: Page(where, served), before: ListenForRefusals });
    await vertiso.tab.Evaluate(ListenForRefusals);
    const outcomes = await vertiso.tab.Evaluate(async (away) => {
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
        ran: ['ranFromElsewhere' in window, 'ranInline' in window],
      };
      document.head.append(Object.assign(document.createElement('style'), { textContent: 'body { color: red; }' }));
      document.body.append(Object.assign(document.createElement('iframe'), { src: away }));
      return outcome;
    }, other.home);
    assert.deepEqual(outcomes, { script: 'refused', style: 'refused', picture: 'refused', request: 'refused',
                                 eval: 'EvalError', ran: [false, false] });
    const expected = [['script-src-elem', 'inline'], ['script-src-elem', `${other.home}elsewhere.js`],
                      ['style-src-elem', `${other.home}elsewhere.css`], ['img-src', `${other.home}picture.png`],
                      ['connect-src', `${other.home}index.html`], ['script-src', 'eval'],
                      ['style-src-elem', 'inline'], ['frame-src', new URL(other.home).origin]];  // a frame by its site
    let refused = [];
    for (let tries = 0; tries < 100 && refused.length < expected.length; tries++) {
      refused = await vertiso.tab.Evaluate(() => window.refused);
    }
    assert.deepEqual(refused.sort(), expected.sort());
    assert.deepEqual(other.asked, [], 'nothing reached the other site');
    // The browser may name the attempts it refused, the page's resource
    // timing some of them too: those are the test's, not the page's.
    const files = ['elsewhere.css', 'elsewhere.js', 'picture.png'].map((name) => `${other.home}${name}`);
    if (engine === 'chromium') {
      assert.deepEqual(vertiso.tab.requests.filter((address) => address.startsWith(other.home)).sort(), files,
                       "Chromium's driver names the files it refused");
    }
    await vertiso.Close({ testsOwn: [...files, `${other.home}index.html`, other.home] });
  }), path.resolve(elsewhere)));
}

test('the page\'s icon is written in it: the browser asks for none, as it does for a page without one',
     () => Served.With((other) => WithServedPage(async (served) => {
  const vertiso = await OpenExercise(browser, { url: served.home });
  const icons = await vertiso.tab.Evaluate(() => [...document.querySelectorAll('link[rel=icon]')]
    .map((link) => link.href));
  assert.ok(icons.length > 0 && icons.every((href) => href.startsWith('data:image/')), 'icons written in the page');
  const plain = await browser.OpenTab({ url: other.home });
  for (let tries = 0; tries < 100 && !other.asked.includes('/favicon.ico'); tries++) {
    await new Promise((resolve) => { setTimeout(resolve, 100); });
  }
  assert.ok(other.asked.includes('/favicon.ico'), 'a page without an icon of its own: the browser asks for one');
  assert.ok(!served.asked.includes('/favicon.ico'), `VERTISO's page: none asked for, ${served.asked}`);
  await plain.Close();
  await vertiso.Close();
}), path.resolve(elsewhere)));
