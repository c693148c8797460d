'use strict';
// The page's controls as the exercise's rules reach them (the functions the
// WebAssembly imports), as the window's controls are on the desktop: the timer
// is the running flag, the progress bar the count, the check boxes the
// results; and the board, its drawing and its description.

const kLayout = { width: 587, height: 335 };
const kNavy = 0x00800000;  // the board's colour, as the rules write colours

const $ = (id) => document.getElementById(id);
const form1 = $('Form1');
const tableauBleu = $('TableauBleu');
// The board's size in board pixels, as the page lays it out.
const kBoard = { width: tableauBleu.width, height: tableauBleu.height };
const biGaugeTemps = $('BiGaugeTemps');
// The bar's position, in half-seconds, as a progress bar's `value` is: what
// a screen reader reads of it and the width of its fill follow it.
Object.defineProperty(biGaugeTemps, 'value', {
  get() { return Number(this.getAttribute('aria-valuenow')); },
  set(halfSeconds) {
    this.setAttribute('aria-valuenow', halfSeconds);
    this.style.setProperty('--filled', halfSeconds / Number(this.getAttribute('aria-valuemax')));
  },
});
// In the order of the rules' kinds: isosceles, equilateral, right-angled.
const resultBoxes = [$('CheckIso'), $('CheckEqui'), $('CheckRect')];

let rules = null;  // the compiled rules, once loaded
const board = new PixelBoard(tableauBleu, kBoard.width, kBoard.height, kNavy,
                             { coverOutline: CoverOutline, lineRectangles: LineRectangles, linePath: LinePath });

// --- the timer: on or off; the rules say when it should wake next ----------------

// The rules time the half-seconds on the page's monotonic clock
// (performance.now()) and ask to be woken when the next one is due; a wake
// that comes late counts every half-second missed.
const timerChrono = {
  on: false,
  wake: null,
  IsOn() { return this.on; },
  SetOn(on) {
    this.on = on;
    if (!on) this.WakeIn(null);
  },
  WakeIn(milliseconds) {
    clearTimeout(this.wake);
    this.wake = milliseconds === null ? null : setTimeout(() => rules.TimerChronoTimer(), milliseconds);
  },
};

// --- what the rules reach on the page ---------------------------------------------

// A text the rules wrote in their memory: its UTF-8 bytes, at and length.
const rulesTexts = new TextDecoder();
function RulesText(at, length) {
  return rulesTexts.decode(new Uint8Array(rules.memory.buffer, at, length));
}

const pageForRules = {
  now: () => performance.now(),
  timerOn: () => timerChrono.IsOn(),
  setTimerOn: (on) => timerChrono.SetOn(on !== 0),
  wakeTimerIn: (milliseconds) => timerChrono.WakeIn(milliseconds),
  elapsed: () => biGaugeTemps.value,
  setElapsed: (halfSeconds, spokenAt, spokenLength) => {
    biGaugeTemps.value = halfSeconds;
    biGaugeTemps.setAttribute('aria-valuetext', RulesText(spokenAt, spokenLength));
  },
  result: (kind) => resultBoxes[kind].checked,
  setResult: (kind, obtained) => { resultBoxes[kind].checked = obtained !== 0; },
  openMessage: (at, length, id) => {
    OpenBox({ caption: 'VERTISO', text: RulesText(at, length), buttons: [{ label: 'OK', value: 'ok' }], escape: 'ok' },
            () => rules.MessageClosed(id));
  },
  askYesNo: (at, length) => {
    OpenBox({
      caption: 'Information',
      text: RulesText(at, length),
      icon: true,
      buttons: [{ label: 'Oui', key: 'O', value: 'yes' }, { label: 'Non', key: 'N', value: 'no' }],
      escape: 'no',
    }, (answer) => rules.QuestionAnswered(answer === 'yes' ? 1 : 0));
  },
  closeForm: () => CloseForm(),
  boardWidth: () => kBoard.width,
  boardHeight: () => kBoard.height,
  traceTriplet: (colour, namesAt, namesLength, ax, ay, bx, by, cx, cy, marked, markRadius) => {
    board.TraceTriplet(colour, RulesText(namesAt, namesLength), [[ax, ay], [bx, by], [cx, cy]],
                       marked ? { vertex: marked - 1, radius: markRadius } : null);
  },
  writeLabel: (colour, textAt, textLength, x, y, characterWidth) => {
    board.WriteLabel(colour, RulesText(textAt, textLength), x, y, characterWidth);
  },
  showBoard: () => board.Show(),
  describeBoard: (at, length) => boardDescription.Set(RulesText(at, length)),
  say: (at, length) => Say(RulesText(at, length)),
  setText: (which, at, length) => ShowText(which, RulesText(at, length)),
  setTimeLimit: (fullCount, limited) => {
    biGaugeTemps.setAttribute('aria-valuemax', fullCount);
    // Without a limit there is nothing to fill: the count goes on, unseen.
    biGaugeTemps.hidden = limited === 0;
  },
  tellTeacher: (at, length) => TellTeacher(RulesText(at, length)),
};

// The texts that say the time the teacher gave, in the order of the rules'
// PageText (glue/page.cpp).
const kTexts = [
  (text) => { document.title = text; },
  (text) => { $('Enonce').value = text; },
  (text) => $('Enonce').setAttribute('aria-description', text),
  (text) => form1.setAttribute('aria-description', text),
  (text) => biGaugeTemps.setAttribute('aria-description', text),
];
function ShowText(which, text) {
  kTexts[which](text);
}

// What the link got wrong, where the teacher who wrote it sees it, over the
// exercise until it is closed; the exercise goes on with what it understood.
function TellTeacher(text) {
  const notice = $('Notice');
  notice.querySelector('ul').append(Object.assign(document.createElement('li'), { textContent: text }));
  notice.hidden = false;
}

// The pixels a letter of the board's font covers, as the rules' code works
// them out (glue/letter_cover.cpp): their x, y pairs row after row.
// `outline`: where the letter's steps are among kBoardGlyphs's, and how many.
let boardGlyphSteps = null;
function CoverOutline([first, length], size) {
  boardGlyphSteps ??= new Int16Array(DecodeBase64(kBoardGlyphs.steps).buffer);
  const at = rules.OutlineFromPage(length);
  new Int16Array(rules.memory.buffer, at, length).set(boardGlyphSteps.subarray(first, first + length));
  const count = rules.CoverLetter(size, kBoardGlyphs.unitsPerEm, kBoardGlyphs.ascent);
  return new Int16Array(rules.memory.buffer, rules.CoverToPage(), count * 2).slice();
}

// The device pixels of a line on the board, as the rules' code works them
// out (glue/board_lines.cpp): x, y, width, height of each rectangle, or
// those rectangles as a path's text.
function LineRectangles(density, pen, width, height, [fromX, fromY], [toX, toY]) {
  const count = rules.LineRectangles(density, pen, width, height, fromX, fromY, toX, toY);
  return new Int32Array(rules.memory.buffer, rules.RectanglesToPage(), count * 4);
}

function LinePath(density, pen, width, height, [fromX, fromY], [toX, toY]) {
  return RulesText(rules.PathToPage(), rules.LinePath(density, pen, width, height, fromX, fromY, toX, toY));
}

// A text handed to the rules, in their memory, for the call that reads it.
function GiveRules(text) {
  const bytes = new TextEncoder().encode(text);
  const at = rules.TextFromPage(bytes.length);
  new Uint8Array(rules.memory.buffer, at, bytes.length).set(bytes);
}

// --- what a screen reader hears -------------------------------------------------------

// What the board is, read when the pupil lands on it. A screen reader says a
// change of it at once while the board has the focus, over what say() tells:
// so a change waits until the board has lost the focus.
const boardDescription = {
  text: tableauBleu.getAttribute('aria-description'),
  Set(text) {
    this.text = text;
    if (document.activeElement !== tableauBleu) this.Show();
  },
  Show() {
    if (tableauBleu.getAttribute('aria-description') === this.text) return;
    tableauBleu.setAttribute('aria-description', this.text);
  },
};
tableauBleu.addEventListener('blur', () => boardDescription.Show());

// Said once by a screen reader through the live region. Orca takes a text
// equal to the one before for a repeat and drops it: every other text ends
// with a no-break space, which it does not say.
function Say(text) {
  const said = $('Said');
  Say.odd = !Say.odd;
  said.textContent = Say.odd ? text : `${text}\u00a0`;
}

// The board painted from nothing at `density` device pixels a board pixel:
// its image made afresh where the density changed, its colour, the triangle.
function PaintBoard(density) {
  if (board.density !== density) board.Resize(density);
  board.Fill();
  rules.DrawTriplet();
  board.Show();
}
