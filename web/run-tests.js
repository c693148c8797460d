// Runs the browser tests once in each engine, the engines side by side, each
// in one process and one browser (tests/engines/all_in_one.js): prints a line
// as each test ends, then each engine's whole report in turn with the time it
// took. A test that hangs fails after kTestTimeout; an engine's run that
// hangs all the same (in a browser's start or close) is ended after
// kEngineTimeout, and its report so far printed.
//
//   node run-tests.js [ENGINE...]       (all three unless told: chromium firefox webkit)
//
// Exits non-zero when any engine's run failed.
'use strict';
const { spawn } = require('node:child_process');
const path = require('node:path');
const { kEngines } = require('./tests/engines');

// The slowest test takes some twenty seconds on a loaded machine; the
// slowest engine's whole run some ten minutes.
const kTestTimeout = 180 * 1000;
const kEngineTimeout = 40 * 60 * 1000;

function RunIn(engine) {
  return new Promise((resolve) => {
    const started = Date.now();
    const run = spawn(process.execPath, ['--test-reporter=tap', `--test-timeout=${kTestTimeout}`,
                                         path.join(__dirname, 'tests/engines/all_in_one.js')], {
      env: { ...process.env, VERTISO_ENGINE: engine },
      stdio: ['ignore', 'pipe', 'pipe'],
      detached: true,  // its own process group, so that a hung run is ended with its browsers
    });
    let output = '';
    let line = '';
    const Minutes = () => ((Date.now() - started) / 60000).toFixed(1);
    run.stdout.on('data', (chunk) => {
      output += chunk;
      const lines = (line + chunk).split('\n');
      line = lines.pop();
      // A top-level test's end: TAP's "ok N - name" or "not ok N - name", not indented.
      for (const ended of lines.filter((text) => /^(not )?ok \d+ - /.test(text))) {
        console.log(`[${engine} ${Minutes()} min] ${ended}`);
      }
    });
    run.stderr.on('data', (chunk) => { output += chunk; });
    let hung = false;
    const watchdog = setTimeout(() => {
      hung = true;
      try { process.kill(-run.pid, 'SIGKILL'); } catch { /* already gone */ }
    }, kEngineTimeout);
    run.on('close', (code) => {
      clearTimeout(watchdog);
      if (hung) output += `\n${engine}: ended after ${kEngineTimeout / 60000} minutes, still running\n`;
      const count = (name) => Number((output.match(new RegExp(`^# ${name} (\\d+)`, 'm')) || [])[1] || 0);
      resolve({ engine, code: hung ? 1 : code, output, seconds: (Date.now() - started) / 1000,
                passed: count('pass'), failed: count('fail') + count('cancelled') + (hung ? 1 : 0),
                skipped: count('skipped') });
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
