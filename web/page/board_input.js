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

// A, B, C take hold of a vertex; the arrows move it by a pixel, by ten with
// Shift; Space or Enter lets go, judged as a release; T asks for the time
// left. Taking hold and letting go happen once a stroke, however long the key
// is held; only arrows repeat.
const kVertexKeys = { a: 1, b: 2, c: 3 };
const kArrows = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

tableauBleu.addEventListener('keydown', (event) => {
  // Alt goes to the buttons' shortcuts; Control and Meta mean nothing here.
  if (!rules || event.altKey || event.ctrlKey || event.metaKey) return;
  const letter = event.key.toLowerCase();
  if (letter in kVertexKeys) {
    if (!event.repeat) rules.TableauBleuKeyHold(kVertexKeys[letter]);
  } else if (event.key === ' ' || event.key === 'Enter') {
    if (!event.repeat) rules.TableauBleuPointerUp();
  } else if (letter === 't') {
    if (!event.repeat) rules.TableauBleuKeyTime();
  } else if (event.key in kArrows) {
    const [dx, dy] = kArrows[event.key].map((d) => d * (event.shiftKey ? 10 : 1));
    rules.TableauBleuKeyNudge(dx, dy);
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
  rules.TableauBleuPointerCancel();
}
