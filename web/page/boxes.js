'use strict';
// The page's message boxes, modal as the desktop's are. A page cannot wait
// for a box to close: it opens it and is told by `answered` once it closed.
//
// The page keeps them modal itself, with a backdrop that takes the pointer and
// the focus kept inside: a browser's own modal dialog takes everything else
// out of what a screen reader sees while it is open, and puts it back as new
// objects once it closed. The board then seems new to the screen reader, which
// says the live region's old text again and hears no result ticked.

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
  // Closed at once when chosen, and the answer given then: the browser
  // would only say later that the box closed. The keyboard goes back where
  // it was when the box opened.
  const focusBefore = document.activeElement;
  let open = true;
  const Choose = (value) => {
    if (!open) return;
    open = false;
    dialog.close();
    dialog.remove();
    const top = TopBox();
    if (top) top.inert = false;
    if (focusBefore?.isConnected) focusBefore.focus({ preventScroll: true });
    answered(value);
  };
  for (const { label, key, value } of buttons) {
    const button = document.createElement('button');
    button.type = 'button';
    if (key) {
      const at = label.indexOf(key);
      button.append(label.slice(0, at), Object.assign(document.createElement('u'), { textContent: key }),
                    label.slice(at + 1));
      button.setAttribute('aria-keyshortcuts', `Alt+${key}`);
    } else {
      button.textContent = label;
    }
    button.addEventListener('click', () => Choose(value));
    dialog.querySelector('.buttons').append(button);
  }
  // A key that was already down when the box opened (the Enter or Space
  // that let go of a vertex and opened it) goes on repeating into the box:
  // its repeats may not close it unread. The box heeds no repeat. (Its
  // release there clicks nothing: a button clicks on the release of a Space
  // that was pressed on it.)
  dialog.addEventListener('keydown', (event) => {
    if (!event.repeat) return;
    event.preventDefault();
    event.stopImmediatePropagation();
  }, { capture: true });
  dialog.addEventListener('close', () => Choose(escape));
  dialog.addEventListener('keydown', (event) => {
    const chosen = buttons.find((b) => b.key && event.altKey && event.key.toLowerCase() === b.key.toLowerCase());
    if (chosen) {
      event.preventDefault();
      Choose(chosen.value);
    } else if (event.key === 'Escape') {
      event.preventDefault();
      Choose(escape);
    } else if (event.key === 'Enter' && !(event.target instanceof HTMLButtonElement)) {
      event.preventDefault();
      dialog.querySelector('.buttons button').click();
    } else if (event.key === 'Tab' || event.code === 'Tab') {
      // The focus goes round the box's buttons, never out of the box. (With
      // Shift, WebKitGTK names the key "Unidentified": its place is Tab's.)
      event.preventDefault();
      const all = [...dialog.querySelectorAll('.buttons button')];
      const at = all.indexOf(document.activeElement);
      all[(at + (event.shiftKey ? all.length - 1 : 1)) % all.length].focus();
    }
  });
  const under = TopBox();
  if (under) under.inert = true;  // the newest box alone is usable
  $('Boxes').append(dialog);
  TakePointerFromBoard();
  dialog.show();
  dialog.querySelector('.buttons button').focus();
}
OpenBox.count = 0;

// A press on the backdrop, or on the box beside its buttons, would take the
// keyboard out of the box (to the page's body), where Enter and Escape reach
// nothing: the box would stay open with no key to close it.
$('Boxes').addEventListener('mousedown', (event) => {
  if (!(event.target instanceof Element && event.target.closest('button'))) event.preventDefault();
});
// Whatever else moves the keyboard while a box is open, it goes back to the
// box on top.
document.addEventListener('focusin', (event) => {
  const top = TopBox();
  if (top && !top.contains(event.target)) top.querySelector('.buttons button').focus();
});

function TopBox() {
  const open = document.querySelectorAll('dialog[open]');
  return open.length ? open[open.length - 1] : null;
}

function BoxOpen() {
  return TopBox() !== null;
}
