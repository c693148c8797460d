#!/usr/bin/env node
'use strict';
// The benchmark's report: every median, spread, interval and verdict, from
// the samples bench/run leaves and the table of figures and goals in
// report/lines.js.
//
//   node bench/report.js [RESULTS]              prints one line a figure and
//       `goals met: N of M`; writes RESULTS/report.json (RESULTS: build/bench/results)
//   node bench/report.js --markdown[=brief] [REPORT_JSON]
//       prints the whole table (or the README's brief one) of a report.json
//   node bench/report.js --update FILE... [--from REPORT_JSON]
//       fills the tables' blocks in each FILE (see report/markdown.js)
//
// The samples' format is described in report/samples.js.
const fs = require('node:fs');
const path = require('node:path');
const { Evaluate } = require('./report/evaluate');
const { FillBlocks, kTables } = require('./report/markdown');
const { kLines } = require('./report/lines');
const { ReadRun } = require('./report/samples');

const kResults = path.join(__dirname, '..', 'build', 'bench', 'results');

function MachineLine(run) {
  const end = run.load_at_end ? `, ${run.load_at_end} at the end` : '';
  return `Machine: ${run.cpu || 'unknown CPU'}, ${run.cores || '?'} cores, load average ${run.load_at_start || '?'} ` +
    `at start${end}. Medians, [lowest–highest]; a ratio's median lies within its interval at 95 % ` +
    '(less where the samples are too few).';
}

function Report(folder) {
  const report = Evaluate(kLines, folder, ReadRun(folder));
  console.log(MachineLine(report.run));
  for (const line of report.lines) console.log(line.text);
  console.log(`goals met: ${report.goals.met} of ${report.goals.of}`);
  fs.writeFileSync(path.join(folder, 'report.json'), `${JSON.stringify(report, null, 1)}\n`);
}

const ReadReport = (file = path.join(kResults, 'report.json')) => JSON.parse(fs.readFileSync(file, 'utf8'));

function Main(args) {
  const [first, ...rest] = args;
  if (first?.startsWith('--markdown')) {
    const kind = first.split('=')[1] ?? 'whole';
    if (!kTables[kind]) throw new Error(`no table named ${kind}`);
    console.log(kTables[kind](ReadReport(rest[0])));
  } else if (first === '--update') {
    const from = rest.indexOf('--from');
    const files = from < 0 ? rest : rest.slice(0, from);
    const report = ReadReport(from < 0 ? undefined : rest[from + 1]);
    for (const file of files) fs.writeFileSync(file, FillBlocks(fs.readFileSync(file, 'utf8'), report));
  } else {
    Report(first ?? kResults);
  }
}

Main(process.argv.slice(2));
