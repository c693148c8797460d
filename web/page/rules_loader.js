'use strict';
// The exercise's rules, compiled to WebAssembly, are written in the page
// itself, in base64, in the script just before this one (kRulesWasm): a page
// opened from disk may not fetch the file beside it. They come after the
// page's markup: read first, they would hold up the reading of all of it.
// Their compiling starts here, in the background, while the page's scripts
// are read and run; vertiso.js starts them at the end of those, compiled
// then at once where the background has not done it yet.

function DecodeBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const bytes = atob(text);
  const out = new Uint8Array(bytes.length);
  for (let i = 0; i < bytes.length; i++) out[i] = bytes.charCodeAt(i);
  return out;
}

const rulesBytes = DecodeBase64(kRulesWasm);
let rulesModule = null;  // the compiled rules, as soon as they are
WebAssembly.compile(rulesBytes).then((module) => { rulesModule = module; });

// The compiled rules, now: as the background compiled them, or compiled at
// once, which takes less than waiting for the background to end.
function RulesModule() {
  return rulesModule ?? new WebAssembly.Module(rulesBytes);
}

// The rules, ready to be called, reaching the page through `page` (see
// controls.js). Of the system, they only read the clock, to deal another
// triangle at each opening, and stop on a fault of their own: nothing a
// pupil could cause, so the page's call into them fails loudly.
function InstantiateRules(module, page) {
  let memory = null;
  const system = {
    clock_time_get: (clock, precision, nanosecondsAt) => {
      const milliseconds = clock === 0 ? Date.now() : performance.now();
      new DataView(memory.buffer).setBigUint64(nanosecondsAt, BigInt(Math.round(milliseconds * 1e6)), true);
      return 0;
    },
    proc_exit: (code) => {
      throw new WebAssembly.RuntimeError(`VERTISO's rules stopped (${code})`);
    },
  };
  const { exports } = new WebAssembly.Instance(module, { page, wasi_snapshot_preview1: system });
  memory = exports.memory;
  exports._initialize();
  return exports;
}
