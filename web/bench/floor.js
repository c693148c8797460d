'use strict';
// The floor page of the web benchmarks: VERTISO's layout with its board drawn
// by the plainest script, without WebAssembly: the canvas filled navy and the
// triangle drawn in yellow, sides, plus marks and letters, with the canvas's
// own lines and text. bench/run measures the page against it.
const kLayout = { width: 587, height: 335 };
const form1 = document.getElementById('Form1');
const canvas = document.getElementById('TableauBleu');
const context = canvas.getContext('2d', { alpha: false });
let density = 1;

function FloorRedraw(points) {
  context.fillStyle = '#000080';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.strokeStyle = context.fillStyle = '#ffff00';
  context.lineWidth = Math.max(1, Math.round(density));
  context.font = `${15 * density}px "Courier New", "Liberation Mono", monospace`;
  context.textBaseline = 'top';
  const at = (p) => [(p[0] + 0.5) * density, (p[1] + 0.5) * density];
  context.beginPath();
  context.moveTo(...at(points[2]));
  for (const p of points) context.lineTo(...at(p));
  for (const [x, y] of points) {
    context.moveTo(...at([x - 2, y]));
    context.lineTo(...at([x + 2, y]));
    context.moveTo(...at([x, y - 2]));
    context.lineTo(...at([x, y + 2]));
  }
  context.stroke();
  points.forEach(([x, y], i) => context.fillText('ABC'[i], (x + 3) * density, (y - 3) * density));
}

// Laid out at its scale as the page is (its style's lengths count --scale).
const scale = Math.min(window.innerWidth / kLayout.width, window.innerHeight / kLayout.height);
density = scale * (window.devicePixelRatio || 1);
form1.style.left = `${(window.innerWidth - kLayout.width * scale) / 2}px`;
form1.style.top = `${(window.innerHeight - kLayout.height * scale) / 2}px`;
form1.style.setProperty('--scale', scale);
canvas.width = Math.round(359 * density);
canvas.height = Math.round(260 * density);
FloorRedraw([[41, 239], [76, 141], [207, 137]]);
// Shown once laid out, as the page shows its window.
document.documentElement.dataset.fitted = 'true';
document.documentElement.dataset.ready = 'true';
