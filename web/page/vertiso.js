'use strict';
// VERTISO's page: the same window as the desktop's, around the same rules,
// compiled to WebAssembly (vertiso-rules.js). The rules keep the exercise's
// state in the page's controls, as they do in the desktop's: the timer is the
// running flag, the progress bar the count, the check boxes the results. This
// script gives the rules those controls, the board and the message boxes,
// and turns what the pupil does into calls of the rules' handlers.

const kLayout = { width: 587, height: 335 };
const kBoard = { width: 359, height: 260 };
const kNavy = 0x00800000;  // the board's colour, as the rules write colours

const $ = (id) => document.getElementById(id);
const form1 = $('Form1');
const tableauBleu = $('TableauBleu');
const biGaugeTemps = $('BiGaugeTemps');
// In the order of the rules' kinds: isosceles, equilateral, right-angled.
const resultBoxes = [$('CheckIso'), $('CheckEqui'), $('CheckRect')];

let rules = null;  // the compiled rules, once loaded
const board = new PixelBoard(tableauBleu, kBoard.width, kBoard.height, kNavy);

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
    this.wake = milliseconds === null ? null : setTimeout(() => rules._TimerChronoTimer(), milliseconds);
  },
};

// --- message boxes -------------------------------------------------------------

// A modal box centred on the page: a caption, the text with its line break,
// its buttons; the first button has the focus, so Enter chooses it. Escape
// chooses `escape`. Calls `answered` with the value of the button chosen once
// the box has closed. Boxes may stack: the newest is on top and alone usable.
function OpenBox({ caption, text, buttons, escape, icon = false }, answered) {
  const dialog = $('MessageBox').content.firstElementChild.cloneNode(true);
  const captionId = `box-caption-${OpenBox.count}`;
  const textId = `box-text-${OpenBox.count++}`;
  dialog.querySelector('.caption').textContent = caption;
  dialog.querySelector('.caption').id = captionId;
  const shown = dialog.querySelector('.text');
  shown.textContent = text.replace(/\r/g, '\n');
  shown.id = textId;
  dialog.querySelector('.icon').hidden = !icon;
  dialog.setAttribute('aria-labelledby', captionId);
  dialog.setAttribute('aria-describedby', textId);
  let choice = escape;
  for (const { label, key, value } of buttons) {
    const button = document.createElement('button');
    button.type = 'button';
    button.value = value;
    if (key) {
      const at = label.indexOf(key);
      button.append(label.slice(0, at), Object.assign(document.createElement('u'), { textContent: key }),
                    label.slice(at + 1));
      button.setAttribute('aria-keyshortcuts', `Alt+${key}`);
    } else {
      button.textContent = label;
    }
    button.addEventListener('click', () => {
      choice = value;
      dialog.close();
    });
    dialog.querySelector('.buttons').append(button);
  }
  dialog.addEventListener('cancel', (event) => {
    event.preventDefault();  // the page closes it itself, with the escape choice
    choice = escape;
    dialog.close();
  });
  dialog.addEventListener('keydown', (event) => {
    const chosen = buttons.find((b) => b.key && event.altKey && event.key.toLowerCase() === b.key.toLowerCase());
    if (chosen) {
      event.preventDefault();
      choice = chosen.value;
      dialog.close();
    } else if (event.key === 'Enter' && !(event.target instanceof HTMLButtonElement)) {
      event.preventDefault();
      dialog.querySelector('.buttons button').click();
    } else if (event.key === 'Tab') {
      // The focus goes round the box's buttons, never out of the box.
      event.preventDefault();
      const all = [...dialog.querySelectorAll('.buttons button')];
      const at = all.indexOf(document.activeElement);
      all[(at + (event.shiftKey ? all.length - 1 : 1)) % all.length].focus();
    }
  });
  dialog.addEventListener('close', () => {
    dialog.remove();
    answered(choice);
  }, { once: true });
  document.body.append(dialog);
  TakePointerFromBoard();
  dialog.showModal();
  dialog.querySelector('.buttons button').focus();
}
OpenBox.count = 0;

function BoxOpen() {
  return document.querySelector('dialog[open]') !== null;
}

// --- what the rules reach on the page (Module.page) ------------------------------

const pageForRules = {
  timerOn: () => timerChrono.IsOn(),
  setTimerOn: (on) => timerChrono.SetOn(on),
  wakeTimerIn: (milliseconds) => timerChrono.WakeIn(milliseconds),
  elapsed: () => biGaugeTemps.value,
  setElapsed: (halfSeconds) => { biGaugeTemps.value = halfSeconds; },
  result: (kind) => resultBoxes[kind].checked,
  setResult: (kind, obtained) => { resultBoxes[kind].checked = obtained; },
  openMessage: (text, id) => {
    OpenBox({ caption: 'VERTISO', text, buttons: [{ label: 'OK', value: 'ok' }], escape: 'ok' },
            () => rules._MessageClosed(id));
  },
  boardWidth: () => kBoard.width,
  boardHeight: () => kBoard.height,
  traceTriplet: (colour, names, ax, ay, bx, by, cx, cy) => {
    board.TraceTriplet(colour, names, [[ax, ay], [bx, by], [cx, cy]]);
  },
  showBoard: () => board.Show(),
  describeBoard: (text) => tableauBleu.setAttribute('aria-description', text),
  say: (text) => { $('Said').textContent = text; },
};

// The board painted from nothing: its colour, then the triangle.
function PaintBoard() {
  board.Fill();
  rules._DrawTriplet();
  board.Show();
}

// --- the board's pointer: one at a time, held from press to release ---------------

let boardPointer = null;  // the pointerId that pressed on the board, while it is down

function BoardPixel(event) {
  const frame = tableauBleu.getBoundingClientRect();
  return [Math.floor(((event.clientX - frame.left) * kBoard.width) / frame.width),
          Math.floor(((event.clientY - frame.top) * kBoard.height) / frame.height)];
}

tableauBleu.addEventListener('pointerdown', (event) => {
  event.preventDefault();
  tableauBleu.focus({ preventScroll: true });
  if (boardPointer !== null || !rules) return;
  boardPointer = event.pointerId;
  tableauBleu.setPointerCapture(event.pointerId);
  const finger = event.pointerType === 'mouse' ? 0 : 1;
  rules._TableauBleuPointerDown(...BoardPixel(event), finger);
});

tableauBleu.addEventListener('pointermove', (event) => {
  if (event.pointerId !== boardPointer) return;
  // The moves the browser gathered since the last frame, each as the pupil made it.
  const moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
  for (const move of moves.length ? moves : [event]) rules._TableauBleuPointerMove(...BoardPixel(move));
});

tableauBleu.addEventListener('pointerup', (event) => {
  if (event.pointerId !== boardPointer) return;
  boardPointer = null;
  rules._TableauBleuPointerUp();
});

function CancelBoardPointer(event) {
  if (event.pointerId !== boardPointer) return;
  boardPointer = null;
  rules._TableauBleuPointerCancel();
}
tableauBleu.addEventListener('pointercancel', CancelBoardPointer);
tableauBleu.addEventListener('lostpointercapture', CancelBoardPointer);
tableauBleu.addEventListener('contextmenu', (event) => event.preventDefault());

// --- the keyboard on the board ------------------------------------------------------

// A, B, C take hold of a vertex; the arrows move it by a pixel, by ten with
// Shift; Space or Enter lets go, judged as a release. Taking hold and letting
// go happen once a stroke, however long the key is held; only arrows repeat.
const kVertexKeys = { a: 1, b: 2, c: 3 };
const kArrows = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

tableauBleu.addEventListener('keydown', (event) => {
  // Alt goes to the buttons' shortcuts; Control and Meta mean nothing here.
  if (!rules || event.altKey || event.ctrlKey || event.metaKey) return;
  const letter = event.key.toLowerCase();
  if (letter in kVertexKeys) {
    if (!event.repeat) rules._TableauBleuKeyHold(kVertexKeys[letter]);
  } else if (event.key === ' ' || event.key === 'Enter') {
    if (!event.repeat) rules._TableauBleuPointerUp();
  } else if (event.key in kArrows) {
    const [dx, dy] = kArrows[event.key].map((d) => d * (event.shiftKey ? 10 : 1));
    rules._TableauBleuKeyNudge(dx, dy);
  } else {
    return;
  }
  event.preventDefault();  // no scrolling, and no key reaching a box the key opened
});

// A box takes the pointer from the board: the vertex held is let go without
// judging, since the pupil released nothing on the board.
function TakePointerFromBoard() {
  if (boardPointer === null) return;
  const pointer = boardPointer;
  boardPointer = null;
  if (tableauBleu.hasPointerCapture(pointer)) tableauBleu.releasePointerCapture(pointer);
  rules._TableauBleuPointerCancel();
}

// --- the buttons ------------------------------------------------------------------

const kQuitQuestion = "   L'exercice n'est pas terminé,   \r   veux-tu vraiment quitter ?";

// "Quitter": while an exercise runs, the count pauses and the pupil is asked.
function SpeedButton1Click() {
  if (!rules._FormCloseQuery()) return CloseForm();
  OpenBox({
    caption: 'Information',
    text: kQuitQuestion,
    icon: true,
    buttons: [{ label: 'Oui', key: 'O', value: 'yes' }, { label: 'Non', key: 'N', value: 'no' }],
    escape: 'no',
  }, (answer) => {
    rules._QuitAnswered(answer === 'yes' ? 1 : 0);
    if (answer === 'yes') CloseForm();
  });
}

// A page cannot close the tab the pupil opened: it says that VERTISO is
// closed instead, and offers to start again.
function CloseForm() {
  timerChrono.SetOn(false);
  ShowHelp(false);
  form1.hidden = true;
  $('Closed').hidden = false;
  $('StartAgain').focus();
}

function StartAgain() {
  $('Closed').hidden = true;
  form1.hidden = false;
  FormCreate();
  tableauBleu.focus({ preventScroll: true });
}

function SpeedButton2Click() {
  rules._SpeedButton2Click();
}

// "Aide": the help beside the exercise, which goes on meanwhile. The page is
// read the first time it is asked for, from help.js (a page opened from disk
// may not fetch the file itself).
function ShowHelp(show) {
  if (show && typeof VertisoHelp === 'undefined') {
    const script = Object.assign(document.createElement('script'), { src: 'help.js' });
    script.addEventListener('load', () => ShowHelp(true), { once: true });
    document.head.append(script);
    return;
  }
  if (show && !$('HelpPage').srcdoc) $('HelpPage').srcdoc = VertisoHelp;
  $('Help').hidden = !show;
  FitToWindow();
  if (show) $('CloseHelp').focus();
}

$('SpeedButton1').addEventListener('click', () => rules && !BoxOpen() && SpeedButton1Click());
$('SpeedButton2').addEventListener('click', () => rules && !BoxOpen() && SpeedButton2Click());
$('SpeedButton3').addEventListener('click', () => !BoxOpen() && ShowHelp(true));
$('CloseHelp').addEventListener('click', () => ShowHelp(false));
$('StartAgain').addEventListener('click', StartAgain);
$('Help').addEventListener('keydown', (event) => event.key === 'Escape' && ShowHelp(false));
$('HelpPage').addEventListener('load', SealHelpPage);

// Only links to a place of the help page itself are followed; Escape closes
// it. Its text is set as the desktop's help viewer sets it: in the sans
// serif font of the window, with a margin.
function SealHelpPage() {
  const page = $('HelpPage').contentDocument;
  if (!page) return;
  const look = page.createElement('style');
  look.textContent = 'body { margin: 14px; font: 15px "Liberation Sans", Arial, "DejaVu Sans", sans-serif; }';
  page.head.prepend(look);
  page.addEventListener('click', (event) => {
    const link = event.target.closest && event.target.closest('a[href]');
    if (!link) return;
    event.preventDefault();
    const place = link.getAttribute('href');
    if (!place.startsWith('#')) return;
    const target = page.getElementsByName(place.slice(1))[0] || page.getElementById(place.slice(1));
    if (target) target.scrollIntoView();
  });
  page.addEventListener('keydown', (event) => event.key === 'Escape' && ShowHelp(false));
}

// The results are the pupil's reward, not theirs to tick.
for (const box of resultBoxes) box.addEventListener('click', (event) => event.preventDefault());

// Alt+Q, Alt+E and Alt+A press the buttons wherever the focus is, unless a
// box is open: the boxes are modal. The letter is the one on the key, on any
// keyboard layout; where Alt changes it into another character, the key's place.
const kShortcuts = { q: 'SpeedButton1', e: 'SpeedButton2', a: 'SpeedButton3' };
const kShortcutPlaces = { KeyQ: 'q', KeyE: 'e', KeyA: 'a' };
document.addEventListener('keydown', (event) => {
  if (!event.altKey || event.ctrlKey || event.metaKey) return;
  const typed = event.key.toLowerCase();
  const letter = typed in kShortcuts ? typed : /^[a-z]$/.test(typed) ? '' : kShortcutPlaces[event.code];
  if (!letter) return;
  event.preventDefault();
  if (BoxOpen() || form1.hidden) return;
  $(kShortcuts[letter]).click();
});

// Closing the tab while an exercise runs asks the browser's own confirmation.
window.addEventListener('beforeunload', (event) => {
  if (!timerChrono.IsOn()) return;
  event.preventDefault();
  event.returnValue = '';
});

// --- scale: the whole window fills the browser's, sharp at any density ------------

function FitToWindow() {
  const help = $('Help');
  const width = window.innerWidth - (help.hidden ? 0 : help.getBoundingClientRect().width);
  const height = window.innerHeight;
  const scale = Math.max(0.1, Math.min(width / kLayout.width, height / kLayout.height));
  const ratio = window.devicePixelRatio || 1;
  const onDevice = (css) => Math.round(css * ratio) / ratio;
  const left = onDevice((width - kLayout.width * scale) / 2);
  const top = onDevice((height - kLayout.height * scale) / 2);
  form1.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  document.documentElement.style.setProperty('--scale', scale);
  if (board.density !== scale * ratio) {
    board.Resize(scale * ratio);
    if (rules) PaintBoard();
  }
}
window.addEventListener('resize', FitToWindow);

// --- start ---------------------------------------------------------------------------

// "?seed=N" deals the same triangles at every opening, so that an exercise can be replayed.
function FormCreate() {
  const seed = new URLSearchParams(window.location.search).get('seed');
  const seeded = seed !== null && /^\d+$/.test(seed);
  rules._FormCreate(seeded ? 1 : 0, seeded ? Number(seed) >>> 0 : 0);
  PaintBoard();
}

function DecodeBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const bytes = atob(text);
  const out = new Uint8Array(bytes.length);
  for (let i = 0; i < bytes.length; i++) out[i] = bytes.charCodeAt(i);
  return out;
}

// The rules are small enough to be compiled at once (vertiso-rules.js is
// built so): they are ready, and the triangle drawn, before the page's first frame.
FitToWindow();
rules = VertisoRules({ page: pageForRules, wasmBinary: DecodeBase64(VertisoRulesWasm) });
FormCreate();
document.documentElement.dataset.ready = 'true';
