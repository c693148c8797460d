'use strict';
// VERTISO's page: the same window as the desktop's, around the same rules,
// compiled to WebAssembly (rules_loader.js), which reach the page through
// controls.js. This script is the window's own part: its buttons, the quit
// question and the closing screen, the help, the shortcuts, and the start;
// its layout is layout.js's.

// --- the buttons ------------------------------------------------------------------

// "Quitter": while an exercise runs, the count pauses and the pupil is asked.
function SpeedButton1Click() {
  rules.FormCloseQuery();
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
  rules.SpeedButton2Click();
}

// "Aide": the help beside the exercise, which goes on meanwhile. The page is
// read the first time it is asked for, from help.js (a page opened from disk
// may not fetch the file itself). Once it is closed, the keyboard goes back
// where it was when it opened.
let focusBeforeHelp = null;
function ShowHelp(show) {
  if (show && typeof VertisoHelp === 'undefined') {
    const script = Object.assign(document.createElement('script'), { src: 'help.js' });
    script.addEventListener('load', () => ShowHelp(true), { once: true });
    document.head.append(script);
    return;
  }
  if (show && !$('HelpPage').srcdoc) $('HelpPage').srcdoc = HelpAsShown();
  if (show === $('Help').hidden) {
    if (show) focusBeforeHelp = document.activeElement;
    else focusBeforeHelp?.focus({ preventScroll: true });
  }
  $('Help').hidden = !show;
  FitToWindow();
  if (show) $('CloseHelp').focus();
}

// The one help file, as the rules adapt it for the page and the time given.
function HelpAsShown() {
  GiveRules(VertisoHelp);
  const length = rules.AdaptHelp();
  return RulesText(rules.TextToPage(), length);
}

// Speed buttons: pressed, they leave the keyboard where it is.
for (const id of ['SpeedButton1', 'SpeedButton2', 'SpeedButton3']) {
  $(id).addEventListener('mousedown', (event) => event.preventDefault());
}
$('SpeedButton1').addEventListener('click', () => rules && !BoxOpen() && SpeedButton1Click());
$('SpeedButton2').addEventListener('click', () => rules && !BoxOpen() && SpeedButton2Click());
$('SpeedButton3').addEventListener('click', () => !BoxOpen() && ShowHelp(true));
$('CloseHelp').addEventListener('click', () => ShowHelp(false));
$('StartAgain').addEventListener('click', StartAgain);
$('CloseNotice').addEventListener('click', () => { $('Notice').hidden = true; });
// Escape closes the help wherever the keyboard is, unless a box is open.
document.addEventListener('keydown', (event) => {
  if (event.key === 'Escape' && !$('Help').hidden && !BoxOpen()) ShowHelp(false);
});
$('HelpPage').addEventListener('load', SealHelpPage);

// Only links to a place of the help page itself are followed; Escape closes
// it. Its text is set as the desktop's help viewer sets it: in the sans
// serif font of the window, with a margin; the links on lines of their own
// (its contents, its ways back) are 24 pixels tall at least, a finger's or
// a shaky hand's target. The page's edition has the form that composes a
// teacher's link (teachers_link.js, with the help).
function SealHelpPage() {
  const page = $('HelpPage').contentDocument;
  if (!page) return;
  const look = page.createElement('style');
  look.textContent = 'body { margin: 14px; font: 15px "Liberation Sans", Arial, "DejaVu Sans", sans-serif; } li > a:only-child, .retour > a:only-child { display: inline-block; padding: 4px 0; }';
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
  BuildTeachersLinkForm(page);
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

// --- start ---------------------------------------------------------------------------

// The teacher's settings come with the link the page was opened with. A
// page installed as an app opens at its own address, without them: it keeps
// those of the last link that had any, until another link changes them.
const kKeptLink = 'vertiso-link';
function ReadTeachersLink() {
  const link = window.location.search;
  $('Notice').hidden = true;
  $('Notice').querySelector('ul').replaceChildren();
  const installed = window.matchMedia('(display-mode: standalone)').matches ||
                    window.matchMedia('(display-mode: fullscreen)').matches || navigator.standalone === true;
  GiveRules(link);
  const setsAnything = rules.ReadLink() === 1;
  try {
    if (installed && setsAnything) localStorage.setItem(kKeptLink, link);
    const kept = installed && !setsAnything ? localStorage.getItem(kKeptLink) : null;
    if (kept) {
      GiveRules(kept);
      rules.ReadLink();
    }
  } catch {
    // Storage refused (a private window): the link alone counts.
  }
}

// A fresh exercise with the teacher's settings; "?seed=N", read with them,
// deals the same triangles at every opening, so that an exercise can be replayed.
function FormCreate() {
  ReadTeachersLink();
  rules.FormCreate();
  PaintBoard(boardDensity);
}

// The rules start in the page's last script, so that the triangle is drawn
// before the page's first frame.
function StartRules(module) {
  rules = InstantiateRules(module, pageForRules);
  FormCreate();
  document.documentElement.dataset.ready = 'true';
}

FitAsLaidOut();
StartRules(RulesModule());
