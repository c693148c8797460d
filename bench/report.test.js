'use strict';
// The benchmark's report on a small fixed set of samples: its medians and
// intervals, and a goal met, one missed and one whose interval straddles it.
//
//   node --test bench/
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const { Median, MedianInterval } = require('./report/statistics');

const kReport = path.join(__dirname, 'report.js');
const Range = (n, from) => Array.from({ length: n }, (_, i) => from + i);
const Shuffled = (values) => values.map((v, i) => values[(i * 7) % values.length]);
const Pairs = (vertiso, floor, [a, b]) => vertiso.map((v, i) => `${a}=${v} ${b}=${floor[i]}`);

// Ratios 0.99 to 1.09 for the start-up (goal ≤ 1.05: met on the median 1.04,
// but its interval reaches past 1.05), 1.10 to 1.20 for the web's first
// triangle (≤ 1.3: met), 1.60 to 1.70 for its moves (≤ 1.5: missed); the
// same first triangles on a slowed processor, the board once shown empty
// (missed, though the ratio is met).
const kSamples = {
  run: ['commit=0123abc', 'cpu=Test CPU', 'cores=2', 'load_at_start=0.50', 'load_at_end=1.50', 'chrono_runs=3',
        'load_runs=3', 'growth_runs=3', 'drag_moves=400'],
  startup: [...Pairs(Shuffled(Range(11, 99)), Array(11).fill(100), ['vertiso_paint_ms', 'floor_paint_ms']),
            'vertiso_paint_ms=nan'],
  'web-first': Pairs(Shuffled(Range(11, 110)), Array(11).fill(100), ['vertiso_ms', 'floor_ms']),
  'web-move': Pairs(Range(11, 160), Array(11).fill(100), ['vertiso_us', 'floor_us']).map((l) => `${l} moves=200`),
  'web-slow-first': Pairs(Shuffled(Range(11, 110)), Array(11).fill(100), ['vertiso_ms', 'floor_ms'])
    .map((l, i) => `${l} vertiso_whole=${i === 4 ? 0 : 1} slowed=6`),
  'chrono.1': ['timeout_ms=30505 error_ms=5 worst_lag_ms=40'],
  'chrono.2': ['timeout_ms=30508 error_ms=8 worst_lag_ms=45'],
  'chrono.3': ['timeout_ms=30488 error_ms=-12 worst_lag_ms=30'],
};
const kJudge = {
  benchmarks: [
    ...[90, 100, 95].map((ns, i) => ({ name: 'JudgeTriplet', run_name: 'JudgeTriplet', run_type: 'iteration',
                                       repetition_index: i, real_time: ns, time_unit: 'ns' })),
    ...[0.01, 0.011, 0.009].map((us, i) => ({ name: 'MeasureSides', run_name: 'MeasureSides', run_type: 'iteration',
                                              repetition_index: i, real_time: us, time_unit: 'us' })),
    { name: 'JudgeTriplet_mean', run_name: 'JudgeTriplet', run_type: 'aggregate', real_time: 1e6, time_unit: 'ns' },
  ],
};

function RunReport() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-report-'));
  for (const [name, lines] of Object.entries(kSamples)) fs.writeFileSync(path.join(folder, name), `${lines.join('\n')}\n`);
  fs.writeFileSync(path.join(folder, 'judge.json'), JSON.stringify(kJudge));
  const printed = execFileSync(process.execPath, [kReport, folder], { encoding: 'utf8' }).trimEnd().split('\n');
  return { folder, printed, json: JSON.parse(fs.readFileSync(path.join(folder, 'report.json'), 'utf8')) };
}

test('the median, and the sign test interval of the median from ranks rounded outwards', () => {
  assert.equal(Median([3, 1, 2]), 2);
  assert.equal(Median([4, 1, 3, 2]), 2.5);
  assert.ok(Number.isNaN(Median([])));
  const cases = [  // samples 1..n: the ranks n/2 ∓ 0.98√n, rounded outwards, and how often they hold the median
    { n: 121, low: 49, high: 73, level: [0.95, 0.98] },
    { n: 31, low: 10, high: 22, level: [0.95, 0.98] },
    { n: 5, low: 1, high: 5, level: [0.9375, 0.9375] },
    { n: 3, low: 1, high: 3, level: [0.75, 0.75] },
  ];
  for (const { n, low, high, level } of cases) {
    const interval = MedianInterval(Shuffled(Range(n, 1)));
    assert.deepEqual([interval.low, interval.high], [low, high], `n = ${n}`);
    assert.ok(interval.level >= level[0] - 1e-12 && interval.level <= level[1] + 1e-12, `n = ${n}: ${interval.level}`);
  }
});

test('each line: its medians, spreads and intervals, and its verdict', () => {
  const { folder, printed } = RunReport();
  fs.rmSync(folder, { recursive: true });
  const line = (id) => printed.find((text) => text.startsWith(`${id} `));
  assert.equal(line('8'), '8 web first triangle, navigation to the first frame after the board was drawn (file://, ' +
    '1280 × 720): VERTISO 115 ms [110–120], floor page 100 ms [100–100], ratio 1.15 [1.10–1.20], its median ' +
    'within 1.11–1.19 at 95 % (11 pairs, each page first in every other); goal ratio ≤ 1.3: met');
  const cases = [
    { id: '1', says: ['ratio 1.04 [0.99–1.09], its median within 1.00–1.08 at 95 % (11 pairs)',
                      "goal ratio ≤ 1.05: met, not surely: the ratio's interval 1.00–1.08 (95 %) straddles 1.05"] },
    { id: '9', says: ['ratio 1.65 [1.60–1.70], its median within 1.61–1.69 at 95 % (11 pairs of 200)',
                      'goal ratio ≤ 1.5: MISSED'] },
    { id: '4', says: ['JudgeTriplet 95.0 ns [90.0–100.0] a call; the three sides alone 10.0 ns [9.0–11.0]',
                      '(3 repetitions); goal ≤ 1 µs a call: met'] },
    { id: '5', says: ['error +5.0 ms [-12.0–+8.0]', 'its median within 0.99961–1.00026 at 75 %',
                      '(3 of 3 runs, side by side); goal |error| ≤ 20 ms in every run: met'] },
    { id: '7', says: ['VERTISO none, floor page none; goal ≤ 150 kB: MISSED'] },
    { id: '10', says: ['slowed 6 times', 'ratio 1.15 [1.10–1.20]', 'first shown with its triangle in 10 of 11 loads',
                       'in every load: MISSED'] },
  ];
  for (const { id, says } of cases) {
    for (const part of says) assert.ok(line(id).includes(part), `line ${id}: ${line(id)}\nlacks: ${part}`);
  }
  assert.ok(!line('9').includes('not surely'), 'a ratio clear of its goal is sure');
  assert.match(printed[0], /^Machine: Test CPU, 2 cores, load average 0\.50 at start, 1\.50 at the end\./);
  assert.equal(printed.at(-1), 'goals met: 4 of 11');
});

test('report.json holds the figures and verdicts, and the tables are made from it', () => {
  const { folder, json } = RunReport();
  const first = json.lines.find((line) => line.id === '8');
  assert.equal(first.figures.ratio.median, 1.15);
  assert.deepEqual([first.figures.ratio.interval.low, first.figures.ratio.interval.high], [1.11, 1.19]);
  assert.deepEqual(json.goals, { met: 4, of: 11 });
  const startup = json.lines.find((line) => line.id === '1').goal;
  assert.deepEqual([startup.met, startup.straddles], [true, true]);

  const document = path.join(folder, 'performance.md');
  fs.writeFileSync(document, 'Before.\n<!-- bench/report.js --markdown=whole -->\nold\n<!-- end of the report -->\n' +
                             '<!-- bench/report.js --markdown=brief -->\n<!-- end of the report -->\nAfter.\n');
  execFileSync(process.execPath, [kReport, '--update', document, '--from', path.join(folder, 'report.json')]);
  const filled = fs.readFileSync(document, 'utf8');
  assert.ok(!filled.includes('old'));
  assert.ok(filled.startsWith('Before.\n') && filled.endsWith('After.\n'));
  assert.ok(filled.includes('commit 0123abc, Test CPU, 2 cores, load average 0.50 at start, 1.50 at the end: ' +
                            '`goals met: 4 of 11`.'));
  assert.ok(filled.includes('| 9 | Web pointer move, erased, moved, redrawn and on the canvas, against the floor\'s ' +
                            'whole redraw | 165 µs | 100 µs |'));
  assert.ok(filled.includes('| Web first triangle | 1.15 × the floor page\'s, 115 ms | ratio ≤ 1.3: met |'));
  assert.ok(filled.includes('| Chronometer, time-out error | +5.0 ms late | \\|error\\| ≤ 20 ms in every run: met |'));
  fs.rmSync(folder, { recursive: true });
});
