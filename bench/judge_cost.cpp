// Judge cost: one JudgeTriplet, without its message boxes, over a table of
// random triangles dealt as the window deals them; against the least any
// judge must do, measuring the three sides.

#include <benchmark/benchmark.h>

#include <vector>

#include "random_source.h"
#include "triangle_board.h"
#include "triangle_judge.h"

namespace {

using vertiso::TriangleKind;

// The count runs and no result sticks, so that every call judges in full;
// messages are only counted.
class SilentControls : public vertiso::ExerciseControls {
 public:
  bool TimerOn() const override { return true; }
  void SetTimerOn(bool) override {}
  int Elapsed() const override { return 10; }
  void SetElapsed(int) override {}
  bool Result(TriangleKind) const override { return false; }
  void SetResult(TriangleKind, bool) override {}
  void ShowMessage(const std::string&, vertiso::AfterMessage then) override {
    ++messages;
    then();
  }
  void AskYesNo(const std::string&, vertiso::AfterAnswer) override {}
  vertiso::Milliseconds Now() const override { return {}; }
  void WakeTimerIn(vertiso::Milliseconds) override {}

  long messages = 0;
};

const std::vector<vertiso::TTriplet>& Table() {
  static const std::vector<vertiso::TTriplet> table = [] {
    std::vector<vertiso::TTriplet> triplets;
    vertiso::RandomSource random(2024);
    vertiso::TBoard board;
    for (int i = 0; i < 4096; ++i) {
      board.PlaceAtRandom({359, 260}, random);
      triplets.push_back(board.Triplet);
    }
    return triplets;
  }();
  return table;
}

void JudgeTriplet(benchmark::State& state) {
  const auto& table = Table();
  SilentControls controls;
  std::size_t i = 0;
  for (auto _ : state) {
    vertiso::JudgeTriplet(table[i++ % table.size()], controls);
    benchmark::DoNotOptimize(controls.messages);
  }
}
BENCHMARK(JudgeTriplet);

void MeasureSides(benchmark::State& state) {
  const auto& table = Table();
  std::size_t i = 0;
  for (auto _ : state) {
    auto sides = vertiso::MeasureSides(table[i++ % table.size()]);
    benchmark::DoNotOptimize(sides);
  }
}
BENCHMARK(MeasureSides);

}  // namespace

BENCHMARK_MAIN();
