// Runs the browser tests once in each engine, the engines side by side, each
// in one process and one browser (tests/engines/all_in_one.js), and prints
// each engine's report in turn with the time it took.
//
//   node run-tests.js [ENGINE...]       (all three unless told: chromium firefox webkit)
//
// Exits non-zero when any engine's run failed.
'use strict';
const { spawn } = require('node:child_process');
const path = require('node:path');
const { kEngines } = require('./tests/engines');

function RunIn(engine) {
  return new Promise((resolve) => {
    const started = Date.now();
    const run = spawn(process.execPath, ['--test-reporter=tap', path.join(__dirname, 'tests/engines/all_in_one.js')], {
      env: { ...process.env, VERTISO_ENGINE: engine },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let output = '';
    run.stdout.on('data', (chunk) => { output += chunk; });
    run.stderr.on('data', (chunk) => { output += chunk; });
    run.on('close', (code) => {
      const count = (name) => Number((output.match(new RegExp(`^# ${name} (\\d+)`, 'm')) || [])[1] || 0);
      resolve({ engine, code, output, seconds: (Date.now() - started) / 1000,
                passed: count('pass'), failed: count('fail') + count('cancelled'), skipped: count('skipped') });
    });
  });
}

async function Main() {
  const engines = process.argv.length > 2 ? process.argv.slice(2) : kEngines;
  const results = await Promise.all(engines.map(RunIn));
  for (const { engine, output } of results) process.stdout.write(`\n=== ${engine} ===\n${output}`);
  console.log('');
  for (const { engine, code, seconds, passed, failed, skipped } of results) {
    console.log(`${engine}: ${passed} passed, ${failed} failed, ${skipped} skipped in ${seconds.toFixed(0)} s` +
                `${code ? ` (exit ${code})` : ''}`);
  }
  const total = (key) => results.reduce((sum, result) => sum + result[key], 0);
  console.log(`browsers: ${total('passed')} passed, ${total('failed')} failed, ${total('skipped')} skipped`);
  process.exitCode = results.some(({ code }) => code !== 0) ? 1 : 0;
}

Main();
