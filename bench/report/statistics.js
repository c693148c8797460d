'use strict';
// Medians, spreads and the interval of a median, for samples of any
// distribution: the benchmark's timings are skewed by the machine's other
// work, so nothing here assumes they are normal.

function Sorted(values) {
  return [...values].sort((a, b) => a - b);
}

function Median(values) {
  const v = Sorted(values);
  const n = v.length;
  if (n === 0) return NaN;
  return n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// How often the order statistics of ranks LOW and HIGH (from 1) of N samples
// hold the true median between them: the chance that between LOW and HIGH - 1
// of the samples lie below it, each sample being below it with odds one half.
function Coverage(n, low, high) {
  let logChoose = 0;  // log C(n, k), from k = 0 up
  let total = 0;
  for (let k = 0; k < high; k++) {
    if (k >= low) total += Math.exp(logChoose - n * Math.LN2);
    logChoose += Math.log(n - k) - Math.log(k + 1);
  }
  return total;
}

// The sign test's interval of the median: the samples of ranks n/2 ∓ 0.98√n,
// rounded outwards, so that it holds the median at least 95 % of the time
// whatever the samples' distribution. With few samples even the lowest and
// highest hold it less often: `level` says how often.
function MedianInterval(values) {
  const v = Sorted(values);
  const n = v.length;
  if (n === 0) return { low: NaN, high: NaN, level: 0 };
  const half = 0.98 * Math.sqrt(n);
  const low = Math.max(1, Math.floor(n / 2 - half));
  const high = Math.min(n, Math.ceil(n / 2 + 1 + half));
  return { low: v[low - 1], high: v[high - 1], level: Coverage(n, low, high) };
}

module.exports = { Median, MedianInterval, Sorted };
