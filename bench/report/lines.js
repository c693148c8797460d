'use strict';
// The benchmark's figures and goals, one entry a line of the report. A new
// line is one more entry (often a copy of a like one) reading the samples its
// probe writes.
//
//   id       the line's number as printed (none: a line that only informs)
//   name     the figure as docs/performance.md's table names it; brief, as
//            the README's does
//   samples  the sample file its figures read (see samples.js), unless a
//            figure says `from`
//   figures  what is worked out, in order (a figure may use earlier ones)
//   goal     says: the goal as printed; bounds: each a figure's median (or
//            its worst, its highest sample) at most or below a limit, `label`
//            naming the figure in a doubt; holds: any other condition. Met
//            when all are true; a bound on a median whose interval reaches
//            both sides of its limit makes the verdict "not surely".
//   text     the printed line, after its number, before its verdict
//   table    the cells VERTISO, Baseline and Ratio of docs/performance.md's
//            table; headline: the cell of the README's
//
// `f` holds the line's figures (printed whole, or `.short` for the median
// alone), `run` what bench/run was asked (the file `run`).
const { Field, Last, Paired, Ratio, Scaled, Total } = require('./figures');

const kMiB = 1 / 1024;
const kFrame144HzUs = 1e6 / 144;
const kChronometerMs = 30500;

const kLines = [
  {
    id: '1',
    name: 'Start-up, exec to first drawing in the window (DAMAGE)',
    brief: 'Start-up, to the first drawing',
    samples: 'startup',
    figures: Paired('vertiso_paint_ms', 'floor_paint_ms', { unit: 'ms', digits: 1 }),
    goal: { says: 'ratio ≤ 1.05', bounds: [{ median: 'ratio', atMost: 1.05 }] },
    text: (f) => `start-up, exec to first drawing in the window (DAMAGE) under Xvfb: VERTISO ${f.vertiso}, floor ` +
      `window ${f.floor}, ratio ${f.ratio} (${f.ratio.count} pairs)`,
    table: (f) => [f.vertiso.short, f.floor.short, `${f.ratio}; ${f.ratio.count} pairs`],
    headline: (f) => `${f.ratio.short} × the floor window's, ${f.vertiso.short}`,
  },
  {
    name: '(Start-up to the first Expose, not a goal)',
    samples: 'startup',
    figures: {
      ...Paired('vertiso_expose_ms', 'floor_expose_ms', { unit: 'ms', digits: 1 }),
      raced: Total('vertiso_raced'),
      floorRaced: Total('floor_raced'),
    },
    text: (f) => `start-up, exec to first frame (map, then Expose): VERTISO ${f.vertiso}, floor window ${f.floor}, ` +
      `ratio ${f.ratio} (${f.ratio.count} pairs; ${f.raced + f.floorRaced} runs mapped before Expose could be ` +
      'selected)',
    table: (f) => [f.vertiso.short, f.floor.short, `${f.ratio}`],
  },
  {
    id: '2',
    name: 'Memory 3 s after the first frame, VmRSS and VmHWM',
    brief: 'Memory, VmRSS and VmHWM',
    samples: 'memory',
    figures: {
      ...Paired('vertiso_rss_kb', 'floor_rss_kb', { scale: kMiB, unit: 'MiB', digits: 1, ratioDigits: 3 }),
      vertisoHwm: Field('vertiso_hwm_kb', { scale: kMiB, unit: 'MiB', digits: 1 }),
      floorHwm: Field('floor_hwm_kb', { scale: kMiB, unit: 'MiB', digits: 1 }),
      hwmRatio: Ratio('vertiso_hwm_kb', 'floor_hwm_kb', { digits: 3 }),
    },
    goal: { says: 'both ratios ≤ 1.10',
            bounds: [{ median: 'ratio', atMost: 1.1, label: 'VmRSS ratio' },
                     { median: 'hwmRatio', atMost: 1.1, label: 'VmHWM ratio' }] },
    text: (f) => `memory, 3 s after the first frame: VmRSS VERTISO ${f.vertiso}, floor window ${f.floor}, ratio ` +
      `${f.ratio}; VmHWM VERTISO ${f.vertisoHwm}, floor window ${f.floorHwm}, ratio ${f.hwmRatio} ` +
      `(${f.ratio.count} pairs)`,
    table: (f) => [f.vertiso.short, f.floor.short, `${f.ratio.short}, ${f.hwmRatio.short}; ${f.ratio.count} pairs`],
    headline: (f) => `${f.ratio.short} and ${f.hwmRatio.short} × the floor window's, ${f.vertiso.short}`,
  },
  {
    id: '3',
    name: 'Drag: one accepted move, erased, redrawn and on the board',
    brief: 'Drag, one move',
    samples: 'drag',
    figures: {
      ...Paired('vertiso_ns', 'floor_ns', { scale: 1e-3, unit: 'µs', digits: 1 }),
      frame: Scaled('vertiso', 100 / kFrame144HzUs, { unit: '%', digits: 2 }),
      check: Last('check', 'unchecked'),
    },
    goal: { says: 'ratio ≤ 1.5 and ≤ 10 % of a frame',
            bounds: [{ median: 'ratio', atMost: 1.5 }, { median: 'frame', atMost: 10, label: 'share of a frame' }],
            holds: (f) => f.check === 'ok' },
    text: (f, run) => `drag cost, one accepted move erased, redrawn and on the board (offscreen): VERTISO ` +
      `${f.vertiso}, floor repaint ${f.floor}, ratio ${f.ratio} (${f.ratio.count} pairs of ${run.drag_moves} ` +
      `moves); VERTISO takes ${f.frame.short} of a 144 Hz frame; board pixels ${f.check}`,
    table: (f) => [`${f.vertiso.short}, ${f.frame.short} of a 144 Hz frame`, f.floor.short,
                   `${f.ratio}; ${f.ratio.count} pairs`],
    headline: (f) => `${f.ratio.short} × the floor repaint, ${f.vertiso.short}`,
  },
  {
    id: '4',
    name: 'Judge: one JudgeTriplet over random triangles',
    brief: 'Judge, one call',
    samples: 'judge.json',
    figures: Paired('JudgeTriplet_ns', 'MeasureSides_ns', { unit: 'ns', digits: 1 }),
    goal: { says: '≤ 1 µs a call', bounds: [{ median: 'vertiso', atMost: 1000, label: 'call' }] },
    text: (f) => `judge, without its messages, over 4096 random triangles: JudgeTriplet ${f.vertiso} a call; the ` +
      `three sides alone ${f.floor}, ratio ${f.ratio} (${f.ratio.count} repetitions)`,
    table: (f) => [f.vertiso.short, `${f.floor.short} (sides alone)`, `${f.ratio}; ${f.ratio.count} repetitions`],
    headline: (f) => f.vertiso.short,
  },
  {
    id: '5',
    name: 'Chronometer: time-out message after the first press',
    brief: 'Chronometer, time-out error',
    samples: 'chrono.*',
    figures: {
      error: Field('error_ms', { unit: 'ms', digits: 1, signed: true }),
      ratio: Field('error_ms', { map: (ms) => 1 + ms / kChronometerMs, digits: 5, ratio: true }),
      miss: Field('error_ms', { map: Math.abs }),
    },
    goal: { says: '|error| ≤ 20 ms in every run', bounds: [{ worst: 'miss', atMost: 20 }],
            holds: (f, run) => f.error.count >= 1 && f.error.count === Number(run.chrono_runs) },
    text: (f, run) => `chronometer, time-out message after the first press: error ${f.error} against 30.5 s, ` +
      `ratio ${f.ratio} (${f.error.count} of ${run.chrono_runs} runs, side by side)`,
    table: (f) => [`${f.error} late, ${f.error.count} runs`, '30.5 s', `${f.ratio}`],
    headline: (f) => `${f.error.short} late`,
  },
  {
    id: '5b',
    name: 'Chronometer under a parallel build: time-out message; worst lag of the count on screen; ' +
      'a run also held up twice for 1.3 s',
    brief: 'Chronometer under a parallel build',
    samples: 'loaded.*',
    figures: {
      timeout: Field('timeout_ms', { scale: 1e-3, unit: 's', digits: 2 }),
      lag: Field('worst_lag_ms', { unit: 'ms', digits: 0 }),
      late: Field('error_ms'),
      heldTimeout: Field('timeout_ms', { scale: 1e-3, unit: 's', digits: 2, from: 'loaded.held' }),
      heldLag: Field('worst_lag_ms', { unit: 'ms', digits: 0, from: 'loaded.held' }),
      compilations: Total('compilations', { from: 'load' }),
    },
    goal: { says: 'time-out ≤ 31 s and the count never a whole half-second behind, in every run',
            bounds: [{ worst: 'late', atMost: 500 }, { worst: 'lag', below: 1000 }],
            holds: (f, run) => f.timeout.count >= 1 && f.timeout.count === Number(run.load_runs) + 1 },
    text: (f, run) => `chronometer under a parallel build (${f.compilations} compilations meanwhile): time-out ` +
      `message ${f.timeout} after the first press, against 30.5 s; worst lag of the count on screen, real time ` +
      `minus the half-seconds shown, ${f.lag} (a whole half-second behind from 1000 ms); the run also held up ` +
      `twice for 1.3 s: time-out ${f.heldTimeout.short}, worst lag ${f.heldLag.short} (${f.timeout.count} of ` +
      `${Number(run.load_runs) + 1} runs, side by side)`,
    table: (f) => [`${f.timeout}, ${f.timeout.count} runs; lag ${f.lag}; held up: ${f.heldTimeout.short}, lag ` +
                   `${f.heldLag.short}; ${f.compilations} compilations`, '30.5 s; lag below 1000 ms', ''],
    headline: (f) => `time-out ${f.timeout.short}, worst lag ${f.lag.count ? `${f.lag.Number(f.lag.highest)} ms` : 'none'}`,
  },
  {
    id: '6',
    name: 'No growth: VmRSS after 1, then 100 exercises',
    brief: 'No growth over 100 exercises',
    samples: 'growth',
    figures: {
      first: Field('rss1_kb', { scale: kMiB, unit: 'MiB', digits: 1 }),
      last: Field('rssN_kb', { scale: kMiB, unit: 'MiB', digits: 1 }),
      ratio: Ratio('rssN_kb', 'rss1_kb', { digits: 4 }),
      growth: Field('growth_pct', { unit: '%', digits: 2, signed: true }),
      completed: Total('completed'),
    },
    goal: { says: 'growth ≤ 2 %', bounds: [{ median: 'growth', atMost: 2 }],
            holds: (f, run) => f.growth.count === Number(run.growth_runs) },
    text: (f, run) => `no growth, exercises played through the handlers: VmRSS after 1 ${f.first}, after 100 ` +
      `${f.last}, ratio ${f.ratio}, growth ${f.growth} (${f.growth.count} runs, ${f.completed} of ` +
      `${100 * Number(run.growth_runs)} exercises completed)`,
    table: (f) => [`${f.first.short} → ${f.last.short}`, '', `${f.ratio}; growth ${f.growth.short}`],
    headline: (f) => `${f.growth.short}`,
  },
  {
    id: '7',
    name: 'Web page, every file it loads (help included), gzipped',
    brief: 'Web page, gzipped',
    samples: 'web-size',
    figures: {
      vertiso: Field('vertiso_bytes', { scale: 1e-3, unit: 'kB', digits: 1 }),
      floor: Field('floor_bytes', { scale: 1e-3, unit: 'kB', digits: 1 }),
    },
    goal: { says: '≤ 150 kB', bounds: [{ median: 'vertiso', atMost: 150, label: 'size' }] },
    text: (f) => `web page size, every file it loads gzipped: VERTISO ${f.vertiso.short}, floor page ${f.floor.short}`,
    table: (f) => [f.vertiso.short, f.floor.short, ''],
    headline: (f) => f.vertiso.short,
  },
  {
    id: '8',
    name: 'Web first triangle, navigation to the first frame after the board was drawn',
    brief: 'Web first triangle',
    samples: 'web-first',
    figures: Paired('vertiso_ms', 'floor_ms', { unit: 'ms', digits: 0 }),
    goal: { says: 'ratio ≤ 1.3', bounds: [{ median: 'ratio', atMost: 1.3 }] },
    text: (f) => 'web first triangle, navigation to the first frame after the board was drawn (file://, 1280 × ' +
      `720): VERTISO ${f.vertiso}, floor page ${f.floor}, ratio ${f.ratio} (${f.ratio.count} pairs, each page ` +
      'first in every other)',
    table: (f) => [f.vertiso.short, f.floor.short, `${f.ratio}; ${f.ratio.count} pairs`],
    headline: (f) => `${f.ratio.short} × the floor page's, ${f.vertiso.short}`,
  },
  {
    id: '9',
    name: 'Web pointer move, erased, moved, redrawn and on the canvas, against the floor\'s whole redraw',
    brief: 'Web pointer move',
    samples: 'web-move',
    figures: { ...Paired('vertiso_us', 'floor_us', { unit: 'µs', digits: 0 }), moves: Last('moves', 'nan') },
    goal: { says: 'ratio ≤ 1.5', bounds: [{ median: 'ratio', atMost: 1.5 }] },
    text: (f) => 'web pointer move, one accepted move erased, moved and redrawn on the board, against the floor ' +
      `page's whole redraw of its triangle: VERTISO ${f.vertiso}, floor page ${f.floor}, ratio ${f.ratio} ` +
      `(${f.ratio.count} pairs of ${f.moves})`,
    table: (f) => [f.vertiso.short, f.floor.short, `${f.ratio}; ${f.ratio.count} pairs`],
    headline: (f) => `${f.ratio.short} × the floor page's, ${f.vertiso.short}`,
  },
  {
    id: '10',
    name: 'Web first triangle on a slow tablet (the processor slowed six times), and the board never shown empty',
    brief: 'Web first triangle, slow tablet',
    samples: 'web-slow-first',
    figures: {
      ...Paired('vertiso_ms', 'floor_ms', { unit: 'ms', digits: 0 }),
      whole: Total('vertiso_whole'),
      slowed: Last('slowed', 'nan'),
    },
    goal: { says: 'ratio ≤ 1.3, and the triangle on the first frame that shows the board, in every load',
            bounds: [{ median: 'ratio', atMost: 1.3 }],
            holds: (f) => f.ratio.count >= 1 && f.whole === f.ratio.count },
    text: (f) => `web first triangle, the processor slowed ${f.slowed} times (a low-end tablet; file://, 1280 × ` +
      `720): VERTISO ${f.vertiso}, floor page ${f.floor}, ratio ${f.ratio} (${f.ratio.count} pairs); the board ` +
      `first shown with its triangle in ${f.whole} of ${f.ratio.count} loads`,
    table: (f) => [f.vertiso.short, f.floor.short, `${f.ratio}; ${f.ratio.count} pairs; whole ${f.whole}`],
    headline: (f) => `${f.ratio.short} × the floor page's, ${f.vertiso.short}; never empty: ${f.whole}`,
  },
];

module.exports = { kLines };
