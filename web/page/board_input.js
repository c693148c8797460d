'use strict';
// The pupil's hands on the board: a mouse, a finger or a pen through
// Pointer Events, one pointer at a time and held from press to release, and
// the keyboard while the board has the focus.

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
  rules.TableauBleuPointerDown(...BoardPixel(event), finger);
});

tableauBleu.addEventListener('pointermove', (event) => {
  if (event.pointerId !== boardPointer) return;
  // The moves the browser gathered since the last frame, each as the pupil made it.
  const moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
  for (const move of moves.length ? moves : [event]) rules.TableauBleuPointerMove(...BoardPixel(move));
});

tableauBleu.addEventListener('pointerup', (event) => {
  if (event.pointerId !== boardPointer) return;
  boardPointer = null;
  rules.TableauBleuPointerUp();
});

function CancelBoardPointer(event) {
  if (event.pointerId !== boardPointer) return;
  boardPointer = null;
  rules.TableauBleuPointerCancel();
}
tableauBleu.addEventListener('pointercancel', CancelBoardPointer);
tableauBleu.addEventListener('lostpointercapture', CancelBoardPointer);
tableauBleu.addEventListener('contextmenu', (event) => event.preventDefault());

// --- the keyboard on the board ------------------------------------------------------

// The keys the board knows, by the numbers of the rules' BoardKey; what they
// do is the rules' business.
const kBoardKeys = { a: 1, b: 2, c: 3, t: 4, ArrowLeft: 5, ArrowRight: 6, ArrowUp: 7, ArrowDown: 8, ' ': 9, Enter: 10 };

tableauBleu.addEventListener('keydown', (event) => {
  if (!rules) return;
  const key = kBoardKeys[event.key.length === 1 ? event.key.toLowerCase() : event.key] ?? 0;
  const command = event.altKey || event.ctrlKey || event.metaKey;
  if (!rules.TableauBleuKeyDown(key, event.shiftKey, command, event.repeat)) return;
  event.preventDefault();  // no scrolling, and no key reaching a box the key opened
});

// A box takes the pointer from the board (the rules let go of the vertex
// held): the rest of the pointer's stroke, its release too, is not the
// board's any more.
function TakePointerFromBoard() {
  if (boardPointer === null) return;
  const pointer = boardPointer;
  boardPointer = null;
  if (tableauBleu.hasPointerCapture(pointer)) tableauBleu.releasePointerCapture(pointer);
}
