// The web edition's benchmarks, in the system's headless Chromium, each one
// side by side with the floor page (floor.js): the page and the floor page
// are opened and measured in turn, pair by pair, in one browser.
//
//   node measure.js BUILT_FOLDER RESULTS_FOLDER PAIRS SLOWED_PAIRS
//
// Writes into RESULTS_FOLDER, one pair a line, in bench/report.js's format:
// web-first (vertiso_ms, floor_ms: from navigation to the first frame after
// the triangle was drawn), web-move (vertiso_us, floor_us: one pointer move
// handled, against one redraw of the floor's triangle; moves: how many were
// timed together), web-size (vertiso_bytes, floor_bytes: what the page
// loads, each file gzipped) and web-slow-first (as web-first, with the
// processor slowed six times as a low-end tablet's; vertiso_whole: 1 when
// the first frame that showed the board showed the triangle on it).
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const zlib = require('node:zlib');
const { LaunchChromium } = require('../tests/support');

const [built, results, pairsText = '15', slowPairsText = '15'] = process.argv.slice(2);
const pairs = Number(pairsText);
const slowPairs = Number(slowPairsText);
const kTabletSlowdown = 6;
const kViewport = { width: 1280, height: 720 };
const kMoves = 200;

// The floor page: the page's own markup and style (written in it, as the
// page's are), without its scripts and its WebAssembly, with floor.js
// written at the end of its body instead, and without the page's policy,
// which would refuse floor.js.
function MakeFloorPage() {
  const folder = path.join(results, 'floor-page');
  fs.mkdirSync(folder, { recursive: true });
  const floor = fs.readFileSync(path.join(__dirname, 'floor.js'), 'utf8');
  const markup = fs.readFileSync(path.join(built, 'index.html'), 'utf8')
    .replace(/<script\b[^>]*>[\s\S]*?<\/script>\s*/g, '')
    .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>\s*/, '')
    .replace('</body>', () => `<script>\n${floor}</script>\n</body>`);
  fs.writeFileSync(path.join(folder, 'index.html'), markup);
  return pathToFileURL(path.join(folder, 'index.html')).href;
}

// Notes when the board first receives a drawing, and when the next frame
// begins: the frame that puts it on screen. Filling the board with its navy
// is not a drawing; filling a path in another colour is.
function WatchFirstDrawing() {
  const seen = () => {
    if (window.firstDrawing !== undefined) return;
    window.firstDrawing = performance.now();
    requestAnimationFrame(() => { window.firstFrame = performance.now(); });
  };
  for (const name of ['putImageData', 'stroke', 'fillText', 'fillRect', 'fill']) {
    const original = CanvasRenderingContext2D.prototype[name];
    CanvasRenderingContext2D.prototype[name] = function watched(...args) {
      if (this.canvas.id === 'TableauBleu' && (!['fillRect', 'fill'].includes(name) || this.fillStyle !== '#000080')) seen();
      return original.apply(this, args);
    };
  }
}

// Notes, at the first frame that shows the board, whether its triangle was
// drawn by then: an empty navy board must never be seen.
function WatchFirstBoardFrame() {
  requestAnimationFrame(function Look() {
    const board = document.getElementById('TableauBleu');
    const shown = board && board.getBoundingClientRect().width > 0 && getComputedStyle(board).visibility === 'visible';
    if (!shown) {
      requestAnimationFrame(Look);
      return;
    }
    window.boardFirstShownWhole = window.firstDrawing !== undefined;
  });
}

// `slowed`: Chromium runs the page's processor that many times slower.
async function FirstFrame(context, url, { slowed = 1 } = {}) {
  const page = await context.newPage();
  if (slowed > 1) await (await context.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate: slowed });
  await page.goto(url);
  await page.waitForFunction(() => window.firstFrame !== undefined && window.boardFirstShownWhole !== undefined);
  const [ms, whole] = await page.evaluate(() => [window.firstFrame, window.boardFirstShownWhole]);
  await page.close();
  return slowed > 1 ? { ms, whole } : ms;
}

// Every file the page asks for, the help's too, each gzipped at the
// highest level, in bytes.
async function LoadedSize(context, url, { help }) {
  const page = await context.newPage();
  const files = new Set();
  page.on('request', (request) => files.add(request.url()));
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  if (help) {
    await page.keyboard.press('Alt+A');
    await page.frameLocator('#HelpPage').locator('h1').waitFor();
  }
  await page.close();
  let bytes = 0;
  for (const file of files) {
    const local = new URL(file);
    local.search = '';
    bytes += zlib.gzipSync(fs.readFileSync(local), { level: 9 }).length;
  }
  return bytes;
}

// Mean µs of one pointer move handled by the page, the vertex held by a
// real press of the mouse; every move is accepted and drawn.
async function MoveCost(page) {
  return page.evaluate((moves) => {
    const board = document.getElementById('TableauBleu');
    const context = board.getContext('2d');
    const frame = board.getBoundingClientRect();
    const at = (x, y) => ({ clientX: frame.left + ((x + 0.5) * frame.width) / 359,
                            clientY: frame.top + ((y + 0.5) * frame.height) / 260 });
    const start = performance.now();
    for (let i = 0; i < moves; i++) {
      const [x, y] = i % 2 ? [60, 60] : [300, 200];
      board.dispatchEvent(new PointerEvent('pointermove', { pointerId: 1, pointerType: 'mouse', bubbles: true,
                                                            ...at(x, y) }));
      context.getImageData(0, 0, 1, 1);  // the drawing is on the canvas, not only asked for
    }
    return ((performance.now() - start) * 1000) / moves;
  }, kMoves);
}

async function FloorRedrawCost(page) {
  return page.evaluate((moves) => {
    const context = document.getElementById('TableauBleu').getContext('2d');
    const start = performance.now();
    for (let i = 0; i < moves; i++) {
      FloorRedraw([i % 2 ? [60, 60] : [300, 200], [76, 141], [207, 137]]);
      context.getImageData(0, 0, 1, 1);
    }
    return ((performance.now() - start) * 1000) / moves;
  }, kMoves);
}

async function Main() {
  const vertisoUrl = `${pathToFileURL(path.join(built, 'index.html')).href}?seed=1`;
  const floorUrl = MakeFloorPage();
  const browser = await LaunchChromium();
  const context = await browser.newContext({ viewport: kViewport });
  await context.addInitScript(WatchFirstDrawing);
  await context.addInitScript(WatchFirstBoardFrame);
  // PAIRS: { vertiso: [...], floor: [...] }, written as vertiso_UNIT and floor_UNIT.
  const write = (name, unit, pairs, extra = '') => fs.writeFileSync(path.join(results, name), pairs.vertiso.map(
    (v, i) => `vertiso_${unit}=${v} floor_${unit}=${pairs.floor[i]}${extra}\n`).join(''));

  write('web-size', 'bytes', { vertiso: [await LoadedSize(context, vertisoUrl, { help: true })],
                               floor: [await LoadedSize(context, floorUrl, { help: false })] });

  // Each page goes first in every other pair: the page opened just after
  // another one shares the processors with that one's tab being closed.
  const first = { vertiso: [], floor: [] };
  await FirstFrame(context, vertisoUrl);  // files into the page cache
  await FirstFrame(context, floorUrl);
  for (let i = 0; i < pairs; i++) {
    const order = i % 2 ? ['floor', 'vertiso'] : ['vertiso', 'floor'];
    for (const name of order) first[name].push(await FirstFrame(context, name === 'floor' ? floorUrl : vertisoUrl));
  }
  write('web-first', 'ms', first);

  const slow = { vertiso: [], floor: [] };
  for (let i = 0; i < slowPairs; i++) {
    const order = i % 2 ? ['floor', 'vertiso'] : ['vertiso', 'floor'];
    for (const name of order) {
      slow[name].push(await FirstFrame(context, name === 'floor' ? floorUrl : vertisoUrl, { slowed: kTabletSlowdown }));
    }
  }
  fs.writeFileSync(path.join(results, 'web-slow-first'), slow.vertiso.map((v, i) =>
    `vertiso_ms=${v.ms} floor_ms=${slow.floor[i].ms} vertiso_whole=${v.whole ? 1 : 0} slowed=${kTabletSlowdown}\n`)
    .join(''));

  const vertiso = await context.newPage();
  await vertiso.goto(vertisoUrl);
  await vertiso.waitForSelector('html[data-ready]');
  const a = await vertiso.evaluate(() => document.getElementById('TableauBleu').getAttribute('aria-description'));
  const [, x, y] = a.match(/A en \((\d+) ; (\d+)\)/);
  const frame = await vertiso.locator('#TableauBleu').boundingBox();
  await vertiso.mouse.move(frame.x + ((Number(x) + 0.5) * frame.width) / 359,
                           frame.y + ((Number(y) + 0.5) * frame.height) / 260);
  await vertiso.mouse.down();
  const floor = await context.newPage();
  await floor.goto(floorUrl);
  await floor.waitForSelector('html[data-ready]');
  const move = { vertiso: [], floor: [] };
  await MoveCost(vertiso);  // warm-up: the code compiled, the letters' shapes made
  await FloorRedrawCost(floor);
  for (let i = 0; i < pairs; i++) {
    move.vertiso.push(await MoveCost(vertiso));
    move.floor.push(await FloorRedrawCost(floor));
  }
  await vertiso.mouse.up();
  // The board tells a screen reader its new description once it has lost the focus.
  await vertiso.evaluate(() => document.getElementById('TableauBleu').blur());
  const after = await vertiso.evaluate(() => document.getElementById('TableauBleu').getAttribute('aria-description'));
  if (!after.includes('A en (60 ; 60)')) throw new Error(`the moves did not move A: ${after}`);
  write('web-move', 'us', move, ` moves=${kMoves}`);
  await browser.close();
}

Main().catch((error) => {
  console.error(error);
  process.exit(1);
});
