// What every tab runs before the page's own scripts, in every engine: a clock
// in the test's hands and a record of the page's uncaught errors. The page
// reads time only through performance.now() and waits only through
// setTimeout, so replacing those two stops its time until the test moves it
// (Date stays the system's: it only seeds the triangles). Being the same
// script in every engine, it keeps their clocks alike, including in WebKit,
// whose driver cannot install one.
//
// In the page: window.vertisoTest = { errors, RunFor(ms), FastForward(ms), HoldUp(ms) }.
'use strict';

function InstallTestClock() {
  let now = 1000;
  let nextId = 1;
  const timers = new Map();  // id → { at, callback, args }
  const errors = [];
  const Report = (error) => errors.push(String(error && error.message !== undefined ? error.message : error));

  window.addEventListener('error', (event) => Report(event.error ?? event.message));
  window.addEventListener('unhandledrejection', (event) => Report(event.reason));

  performance.now = () => now;
  window.setTimeout = (callback, delay = 0, ...args) => {
    const id = nextId++;
    timers.set(id, { at: now + Math.max(0, Number(delay) || 0), callback, args });
    return id;
  };
  window.clearTimeout = (id) => { timers.delete(id); };

  // The timers due by `time`, earliest first (in the order they were set at a tie).
  const Due = (time) => [...timers].filter(([, timer]) => timer.at <= time)
    .sort(([a, first], [b, second]) => first.at - second.at || a - b);
  const Fire = (id, timer) => {
    timers.delete(id);
    try {
      if (typeof timer.callback === 'function') timer.callback(...timer.args);
    } catch (error) {
      Report(error);
    }
  };

  window.vertisoTest = {
    errors,
    // Time moves on by `ms`, every timer due firing at its own time, as often as it is due.
    RunFor(ms) {
      const end = now + ms;
      for (let due = Due(end); due.length; due = Due(end)) {
        const [id, timer] = due[0];
        now = Math.max(now, timer.at);
        Fire(id, timer);
      }
      now = end;
    },
    // Time jumps by `ms`: the timers due fire once, all late, as after a computer's sleep.
    FastForward(ms) {
      now += ms;
      for (const [id, timer] of Due(now)) Fire(id, timer);
    },
    // Time goes by and no timer fires yet, as on a computer too busy to run
    // them: whatever the page does next comes before its late timers.
    HoldUp(ms) {
      now += ms;
    },
  };
}

module.exports = { InstallTestClock, kInPageScript: `(${InstallTestClock})();` };
