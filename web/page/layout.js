'use strict';
// The window's layout: the desktop's window at the scale that fills the
// browser's window, sharp at any density; upright, a column (vertiso.css).
// Where that design does not fit at the size the pupil asked for (a zoom),
// or its texts do not fit their boxes (a reading aid's letter, word and line
// spacing), the window flows: a column as wide as the browser's window,
// which scrolls, each part as large as its text.

// Where the screen is taller than wide, the window stands as a column.
const kUpright = { width: 373, height: 519 };
// The board's panel, its frame round it.
const kPanel = { width: 373, height: 274 };

// The board's picture is made only once the rules draw on it, in the task
// that shows it: WebKitGTK, given a canvas filled while hidden and drawn on
// after a frame, could go on showing that first fill for good.
let boardDensity = 0;

let fittedZoom = 1;  // the zoom the window was last fitted for

// The browser's zoom, where it tells it: Chromium's window's outer size is
// in screen pixels, its viewport in CSS pixels, which a zoom makes larger.
// It is a zoom only where the height, its toolbars above, is larger at least
// as much (not a side panel beside the page, nor a window that cannot be as
// narrow as a phone's viewport), and where the zoom is in the pixel density
// too, the screen's own being then a usual one, an eighth's multiple (1,
// 1.25, 1.5, 2, 2.625 for many a phone; not a driver's viewport smaller than
// its window). Elsewhere, 1: the window is
// filled, as other engines tell no zoom.
function PageZoom(viewport) {
  const across = window.outerWidth / viewport.width;
  const down = window.outerHeight / viewport.height;
  const screenDensity = window.devicePixelRatio / across;
  const usual = screenDensity > 0.97 && Math.abs(screenDensity - Math.round(screenDensity * 8) / 8) < 0.03;
  return across > 1.05 && down >= across * 0.98 && usual ? across : 1;
}

// The window's size in whole CSS pixels, as window.innerWidth and
// innerHeight give it, but read from the style's media queries: those would
// have the browser lay the whole page out at once, as it starts, and then
// again for its first frame. The window's outer size, which needs no layout
// either, is where the search starts: often the answer, else near it. Where
// the queries tell nothing, innerWidth and innerHeight.
function ViewportSize() {
  const width = MediaLength('width', window.outerWidth), height = MediaLength('height', window.outerHeight);
  return width > 0 && height > 0 ? { width, height } : { width: window.innerWidth, height: window.innerHeight };
}

// The most whole pixels at which (min-FEATURE: …px) holds, up to 65,535; 0
// where it holds beyond.
function MediaLength(feature, guess) {
  const holds = (pixels) => window.matchMedia(`(min-${feature}: ${pixels}px)`).matches;
  let low = 0, high = 1 << 16;  // holds at low, not at high
  const start = Math.min(Math.max(1, Math.round(guess) || 1), high - 1);
  if (holds(start)) {
    if (!holds(start + 1)) return start;
    low = start + 1;
    if (holds(high)) return 0;
  } else {
    high = start;
  }
  while (high - low > 1) {
    const middle = (low + high) >> 1;
    if (holds(middle)) low = middle;
    else high = middle;
  }
  return low;
}

// The scale at which the design fills width × height CSS pixels.
function DesignScale(upright, width, height) {
  return upright ? UprightScale(width, height) : Math.max(0.1, Math.min(width / kLayout.width, height / kLayout.height));
}

// Upright, the board is as wide as the screen allows; its frame rather goes
// past the screen's edges than the board shrinks below a screen pixel a
// board pixel, where a finger's reach would shrink with it.
function UprightScale(width, height) {
  const framed = width / kUpright.width;
  const across = framed >= 1 ? framed : Math.min(1, width / kBoard.width);
  return Math.max(0.1, Math.min(across, height / kUpright.height));
}

// `textsLaidOut`: whether the page is laid out, so that its texts can be
// measured against their boxes (see FitAsLaidOut).
function FitToWindow({ textsLaidOut = true } = {}) {
  const root = document.documentElement;
  root.classList.remove('starting');  // laid out from now on
  const viewport = ViewportSize();
  const upright = viewport.height > viewport.width;
  root.classList.toggle('upright', upright);
  const help = $('Help');
  const helpFrame = help.hidden ? { width: 0, height: 0 } : help.getBoundingClientRect();
  const width = viewport.width - (upright ? 0 : helpFrame.width);
  const height = viewport.height - (upright ? helpFrame.height : 0);
  const zoom = PageZoom(viewport);
  fittedZoom = zoom;
  // The size the design would have at 100 %, in CSS pixels: a zoom's more.
  const scale = DesignScale(upright, width * zoom, height * zoom);
  const designScale = DesignScale(upright, width, height);
  if (scale > designScale * 1.01) {
    Flow(scale, zoom, width, height, upright ? helpFrame.height : 0);
  } else {
    LayOut(upright ? kUpright : kLayout, scale, width, height);
    if (textsLaidOut && TextCut()) Flow(scale, zoom, width, height, upright ? helpFrame.height : 0);
  }
  root.dataset.fitted ??= 'true';
}

// The design at `scale`, centred in width × height.
function LayOut(layout, scale, width, height) {
  document.documentElement.classList.remove('flowing');
  const onDevice = (css) => Math.round(css * window.devicePixelRatio) / window.devicePixelRatio;
  Object.assign(form1.style, { left: `${onDevice((width - layout.width * scale) / 2)}px`,
                               top: `${onDevice((height - layout.height * scale) / 2)}px`, width: '', marginBottom: '' });
  form1.style.removeProperty('--board-scale');
  $('Enonce').style.height = '';
  Scale(scale, scale);
}

// The column, `width` wide, its text at `scale`; the board at `scale` at
// most, whole on the screen where it can be: not below a screen pixel a
// board pixel, as upright. Room below it for what the help covers.
function Flow(scale, zoom, width, height, covered) {
  document.documentElement.classList.add('flowing');
  Object.assign(form1.style, { left: '0px', top: '0px', width: `${width}px`, marginBottom: `${covered}px` });
  const whole = Math.min(scale, (width - 14 * scale) / kPanel.width, (height - 14 * scale) / kPanel.height);
  const boardScale = Math.max(whole, Math.min(1, width / kBoard.width) / zoom);
  form1.style.setProperty('--board-scale', boardScale);
  Scale(scale, boardScale);
  // A text box is as tall as its lines: its height measured from nothing.
  const enonce = $('Enonce');
  enonce.style.height = '0px';
  enonce.style.height = `${enonce.scrollHeight + enonce.offsetHeight - enonce.clientHeight}px`;
}

function Scale(scale, boardScale) {
  // Only where it is used: set on the whole page, it would have every
  // element's style worked out again at the page's start.
  for (const scaled of [form1, $('Boxes'), $('Closed')]) scaled.style.setProperty('--scale', scale);
  boardDensity = boardScale * window.devicePixelRatio;
  if (rules && board.density !== boardDensity) PaintBoard(boardDensity);
}

// Whether a text of the window goes past its box: the instructions past
// theirs, a result's caption or a button's wider than its own.
function TextCut() {
  const Past = (element) => element.scrollWidth > element.clientWidth + 1;
  const enonce = $('Enonce');
  return Past(enonce) || enonce.scrollHeight > enonce.clientHeight + 1
    || [...document.querySelectorAll('#GroupBox1 label, #PanelTop button')].some(Past);
}

// The page's first fit: whether its texts fit their boxes is known once it
// is laid out, which asking as the page starts would do at once, and then
// again for its first frame. A resize observer is told of the first layout
// before that frame is painted: a window that must flow flows before it is
// first seen.
function FitAsLaidOut() {
  FitToWindow({ textsLaidOut: false });
  const firstLayout = new ResizeObserver(() => {
    firstLayout.disconnect();
    if (TextCut() || ZoomChanged()) FitToWindow();
  });
  firstLayout.observe(form1);
  window.addEventListener('load', () => ZoomChanged() && FitToWindow(), { once: true });
}

// A new window's first page may start before the browser has told it the
// window's outer size, which the zoom is read from: it is read again once
// the page is laid out, and once it is loaded. No event tells it otherwise.
function ZoomChanged() {
  return PageZoom(ViewportSize()) !== fittedZoom;
}

window.addEventListener('resize', () => FitToWindow());

// A reading aid's spacing comes as a style added to the page, and makes the
// results' title larger or smaller: the layout is worked out again at the
// next frame.
let refit = 0;
function FitAgain() {
  cancelAnimationFrame(refit);
  refit = requestAnimationFrame(() => FitToWindow());
}
new MutationObserver(FitAgain).observe(document.head, { childList: true });
new ResizeObserver(FitAgain).observe(document.querySelector('#GroupBox1 legend'));
