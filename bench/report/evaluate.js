'use strict';
// Works out each line of the report from the samples: its figures, its
// verdict, the text printed and the cells of the tables.
const { ReadSamples } = require('./samples');
const { LevelPercent } = require('./figures');

const Within = (bound, value) => ('atMost' in bound ? value <= bound.atMost : value < bound.below);

// One bound: its value (the figure's median, or its highest sample), whether
// that is within the limit, and whether the median's interval has samples on
// both sides of the limit, so that the verdict could go either way.
function WeighBound(bound, f) {
  const name = bound.median ?? bound.worst;
  const figure = f[name];
  const limit = bound.atMost ?? bound.below;
  const onMedian = 'median' in bound;
  const value = onMedian ? figure.median : figure.highest;
  const { low, high, level } = figure.interval;
  const straddles = onMedian && level > 0 && Within(bound, low) !== Within(bound, high);
  return {
    figure: name, on: onMedian ? 'median' : 'worst', sign: 'atMost' in bound ? '≤' : '<', limit, value,
    met: Within(bound, value), straddles,
    ...(straddles ? { says: `the ${bound.label ?? name}'s interval ${figure.Number(low)}–${figure.Number(high)} ` +
                            `(${LevelPercent(level)} %) straddles ${limit}` } : {}),
  };
}

function Weigh(goal, f, run) {
  const bounds = goal.bounds.map((bound) => WeighBound(bound, f));
  const holds = goal.holds ? Boolean(goal.holds(f, run)) : true;
  const met = holds && bounds.every((b) => b.met);
  const doubts = bounds.filter((b) => b.straddles).map((b) => b.says);
  return { says: goal.says, met, straddles: doubts.length > 0, bounds, holds,
           verdict: (met ? 'met' : 'MISSED') + (doubts.length ? `, not surely: ${doubts.join('; ')}` : '') };
}

function EvaluateLine(line, read, run) {
  const f = {};
  for (const [name, figure] of Object.entries(line.figures)) {
    f[name] = figure.Summarise(read(figure.from ?? line.samples), f);
  }
  const goal = line.goal ? Weigh(line.goal, f, run) : null;
  const verdict = goal ? `goal ${goal.says}: ${goal.verdict}` : 'not a goal';
  const [vertiso, baseline, ratio] = line.table(f, run);
  return {
    id: line.id ?? '',
    name: line.name,
    text: `${line.id ? `${line.id} ` : '  '}${line.text(f, run)}; ${verdict}`,
    goal,
    table: { vertiso, baseline, ratio },
    brief: line.brief ? { name: line.brief, latest: line.headline(f, run) } : undefined,
    figures: f,
  };
}

// The whole report, as report.json holds it.
function Evaluate(lines, folder, run) {
  const cache = new Map();
  const read = (pattern) => {
    if (!cache.has(pattern)) cache.set(pattern, ReadSamples(folder, pattern));
    return cache.get(pattern);
  };
  const evaluated = lines.map((line) => EvaluateLine(line, read, run));
  const goals = evaluated.filter((line) => line.goal);
  return { run, lines: evaluated, goals: { met: goals.filter((line) => line.goal.met).length, of: goals.length } };
}

module.exports = { Evaluate };
