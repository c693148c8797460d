'use strict';
// The kinds of figure a line of the report is made of. Each takes the
// samples of its file (and the figures worked out before it on the same
// line) and gives a summary whose text is the one the report prints.
const { Median, MedianInterval, Sorted } = require('./statistics');

function Fixed(value, digits, signed = false) {
  if (!Number.isFinite(value)) return 'nan';
  const text = value.toFixed(digits);
  return signed && value >= 0 ? `+${text}` : text;
}

// An interval's level as printed: 95 % when it is at least that.
const LevelPercent = (level) => (level >= 0.95 ? 95 : Math.floor(level * 100));

// Median, spread [lowest–highest] and, for a ratio, the interval of its
// median. Printed whole by default; `short` is the median alone.
class Summary {
  constructor(stats, { unit = '', digits = 2, signed = false, ratio = false } = {}) {
    Object.assign(this, stats);
    this.format = { unit, digits, signed, ratio };
  }

  static Of(values, format) {
    const v = Sorted(values);
    return new Summary({ count: v.length, median: Median(v), lowest: v[0] ?? NaN, highest: v.at(-1) ?? NaN,
                         interval: MedianInterval(v) }, format);
  }

  Number(value) {
    return Fixed(value, this.format.digits, this.format.signed);
  }

  get short() {
    if (this.count === 0) return 'none';
    return this.format.unit ? `${this.Number(this.median)} ${this.format.unit}` : this.Number(this.median);
  }

  get spread() {
    return `[${this.Number(this.lowest)}–${this.Number(this.highest)}]`;
  }

  // The interval as the report words it, empty where it says nothing.
  get within() {
    const { low, high, level } = this.interval;
    if (!(level > 0)) return '';
    return `its median within ${this.Number(low)}–${this.Number(high)} at ${LevelPercent(level)} %`;
  }

  toString() {
    if (this.count === 0) return 'none';
    const whole = `${this.short} ${this.spread}`;
    return this.format.ratio && this.within ? `${whole}, ${this.within}` : whole;
  }

  toJSON() {
    const { count, median, lowest, highest, interval } = this;
    return { count, median, lowest, highest, interval, unit: this.format.unit || undefined, text: this.toString() };
  }
}

const Values = (samples, name) => samples.map((sample) => sample[name]).filter(Number.isFinite);

// The values of field NAME, times `scale` or through `map`, in `unit`.
function Field(name, { scale = 1, map = (x) => x * scale, from, ...format } = {}) {
  return { from, Summarise: (samples) => Summary.Of(Values(samples, name).map(map), format) };
}

// Sample by sample, field A over field B.
function Ratio(a, b, { digits = 2, from } = {}) {
  return {
    from,
    Summarise: (samples) => Summary.Of(
      samples.filter((s) => Number.isFinite(s[a]) && Number.isFinite(s[b]) && s[b] !== 0).map((s) => s[a] / s[b]),
      { digits, ratio: true }),
  };
}

// VERTISO's figure, its floor's and their ratio, from the two sides of each pair.
function Paired(vertiso, floor, { digits, ratioDigits = 2, ...format } = {}) {
  return {
    vertiso: Field(vertiso, { digits, ...format }),
    floor: Field(floor, { digits, ...format }),
    ratio: Ratio(vertiso, floor, { digits: ratioDigits, from: format.from }),
  };
}

// An earlier figure of the same line, times FACTOR: its median, spread and
// interval alike.
function Scaled(name, factor, format) {
  return {
    Summarise: (samples, earlier) => {
      const e = earlier[name];
      const { low, high, level } = e.interval;
      return new Summary({ count: e.count, median: e.median * factor, lowest: e.lowest * factor,
                           highest: e.highest * factor,
                           interval: { low: low * factor, high: high * factor, level } }, format);
    },
  };
}

// The sum of field NAME over the samples (a count).
function Total(name, { from } = {}) {
  return { from, Summarise: (samples) => Values(samples, name).reduce((sum, x) => sum + x, 0) };
}

// The last value of field NAME, or IFNONE.
function Last(name, ifNone, { from } = {}) {
  return { from, Summarise: (samples) => samples.map((s) => s[name]).filter((v) => v !== undefined).at(-1) ?? ifNone };
}

module.exports = { Field, Fixed, LevelPercent, Last, Paired, Ratio, Scaled, Summary, Total };
