'use strict';
// The tables of docs/performance.md and of the README, made from a
// report.json, and the blocks of a file that hold them.

const Cell = (text) => String(text ?? '').replaceAll('|', '\\|');
const Row = (cells) => `| ${cells.map(Cell).join(' | ')} |`;
const Verdict = (goal) => (goal ? `${goal.says}: ${goal.verdict}` : '');

// What the run was: its commit, machine and load, and its count of goals met.
function RunSentence({ run, goals }) {
  const facts = [
    run.commit && `commit ${run.commit}`,
    run.started && `started ${run.started}`,
    run.cpu && `${run.cpu}, ${run.cores} cores`,
    run.load_at_start && `load average ${run.load_at_start} at start${run.load_at_end ? `, ${run.load_at_end} at the end` : ''}`,
    run.os, run.qt && `Qt ${run.qt}`, run.chromium,
  ].filter(Boolean);
  return `${facts.join(', ')}: \`goals met: ${goals.met} of ${goals.of}\`.`;
}

function WholeTable(report) {
  return [
    RunSentence(report),
    '',
    Row(['Line', 'Figure', 'VERTISO', 'Baseline', 'Ratio', 'Goal']),
    Row(['---', '---', '---', '---', '---', '---']),
    ...report.lines.map((line) => Row([line.id, line.name, line.table.vertiso, line.table.baseline, line.table.ratio,
                                       Verdict(line.goal)])),
  ].join('\n');
}

function BriefTable(report) {
  return [
    RunSentence(report),
    '',
    Row(['Figure', 'Latest (median)', 'Goal']),
    Row(['---', '---', '---']),
    ...report.lines.filter((line) => line.brief).map((line) => Row([line.brief.name, line.brief.latest,
      line.goal ? `${line.goal.says}: ${line.goal.met ? 'met' : 'MISSED'}${line.goal.straddles ? ', not surely' : ''}`
        : ''])),
  ].join('\n');
}

const kTables = { whole: WholeTable, brief: BriefTable };

// Fills each block of TEXT that begins `<!-- bench/report.js --markdown=KIND -->`
// and ends `<!-- end of the report -->` with that table.
function FillBlocks(text, report) {
  return text.replace(
    /(<!-- bench\/report\.js --markdown=(\w+) -->\n)[\s\S]*?(<!-- end of the report -->)/g,
    (whole, begin, kind, end) => (kTables[kind] ? `${begin}${kTables[kind](report)}\n${end}` : whole));
}

module.exports = { FillBlocks, kTables };
