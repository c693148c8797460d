'use strict';
// Reads the samples the probes leave in the results folder.
//
// A sample file is plain text, one sample a line, each line fields
// `name=value` separated by spaces (`timeout_ms=30508.21 error_ms=8.21`). The
// two sides of a pair are on the same line, their names prefixed `vertiso_`
// and `floor_`. A line without a field of a figure's name is no sample of it,
// so a run that failed leaves that figure with fewer samples, not wrong ones.
//
// `NAME.*` stands for every file whose name begins with `NAME.` (one run's
// samples in each, as runs side by side write them). A file ending in `.json`
// is Google Benchmark's JSON output: one sample a repetition, holding
// `BENCHMARK_ns`, each benchmark's real time in nanoseconds.
//
// The file `run` says what was asked and on what machine: one `name=value` a
// line, the value (text) running to the end of the line.
const fs = require('node:fs');
const path = require('node:path');

function ParseValue(text) {
  const number = Number(text);
  return text !== '' && Number.isFinite(number) ? number : text;
}

function ParseFields(line) {
  const sample = {};
  for (const field of line.trim().split(/\s+/)) {
    const at = field.indexOf('=');
    if (at > 0) sample[field.slice(0, at)] = ParseValue(field.slice(at + 1));
  }
  return sample;
}

const kNanoseconds = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 };

function BenchmarkSamples(text) {
  const repetitions = new Map();
  for (const run of JSON.parse(text).benchmarks ?? []) {
    if (run.run_type !== 'iteration') continue;
    const index = run.repetition_index ?? 0;
    if (!repetitions.has(index)) repetitions.set(index, {});
    repetitions.get(index)[`${run.run_name ?? run.name}_ns`] = run.real_time * kNanoseconds[run.time_unit ?? 'ns'];
  }
  return [...repetitions.keys()].sort((a, b) => a - b).map((index) => repetitions.get(index));
}

function SamplesOfFile(file) {
  let text;
  try {
    text = fs.readFileSync(file, 'utf8');
  } catch (error) {
    if (error.code === 'ENOENT') return [];
    throw error;
  }
  if (file.endsWith('.json')) return BenchmarkSamples(text);
  return text.split('\n').map(ParseFields).filter((sample) => Object.keys(sample).length > 0);
}

// PATTERN: a file's name in FOLDER, or `NAME.*`.
function ReadSamples(folder, pattern) {
  if (!pattern.endsWith('.*')) return SamplesOfFile(path.join(folder, pattern));
  const prefix = pattern.slice(0, -1);
  const names = fs.existsSync(folder) ? fs.readdirSync(folder) : [];
  return names.filter((name) => name.startsWith(prefix)).sort()
    .flatMap((name) => SamplesOfFile(path.join(folder, name)));
}

function ReadRun(folder) {
  const run = {};
  let text = '';
  try {
    text = fs.readFileSync(path.join(folder, 'run'), 'utf8');
  } catch (error) {
    if (error.code !== 'ENOENT') throw error;
  }
  for (const line of text.split('\n')) {
    const at = line.indexOf('=');
    if (at > 0) run[line.slice(0, at)] = line.slice(at + 1).trim();
  }
  return run;
}

module.exports = { ParseFields, ReadRun, ReadSamples };
