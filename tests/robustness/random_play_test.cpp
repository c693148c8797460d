// Random play: long seeded sequences of a pupil's (and a careless system's)
// actions on the real window (random_play_generator.h), sent to it and
// checked after every one against the independent model of the exercise
// (random_play_driver.h, exercise_model.h).
//
// A failure prints the seed, the number of events after which it appears,
// and a shortened list of events that still fails (random_play_shrinker.h),
// replayable with
//   VERTISO_PLAY_SEED=<seed> VERTISO_PLAY_EVENTS=<n> VERTISO_PLAY_TRACE=1
// VERTISO_PLAY_SHORTEN_SECONDS bounds the shortening (60 by default).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "random_play_driver.h"
#include "random_play_event.h"
#include "random_play_generator.h"
#include "random_play_shrinker.h"

namespace {

using random_play::Event;
using random_play::Outcome;

struct Run {
  std::vector<Event> events;  // as applied
  Outcome outcome;
  std::string stats;
};

std::string StatsOf(const random_play::WindowDriver::Stats& counted) {
  std::ostringstream stats;
  stats << "  phases after an event:";
  for (const auto& [phase, n] : counted.phases) stats << " " << phase << " " << n << ";";
  stats << "\n  a vertex held after an event by:";
  for (const auto& [holder, n] : counted.holders) stats << " " << holder << " " << n << ";";
  stats << "\n  boxes:";
  for (const auto& [box, n] : counted.boxes) stats << " [" << box << "…] " << n << ";";
  return stats.str();
}

// Generates and plays `count` events for a seed, stopping at the first failure.
Run PlayGenerated(std::uint64_t seed, std::size_t count, bool trace) {
  Run run;
  random_play::WindowDriver driver(seed, trace);
  random_play::Generator generator(seed);
  while (run.events.size() < count) {
    const Event e = generator.Next(driver.Model(), driver.Buttons(), driver.Fingers());
    if (!driver.Applicable(e)) continue;
    run.events.push_back(e);
    const std::string failure = driver.Apply(e);
    if (!failure.empty()) {
      run.outcome = {failure, run.events.size()};
      return run;
    }
  }
  run.outcome.events = run.events.size();
  run.stats = StatsOf(driver.stats);
  return run;
}

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// Where the run failed, how to replay it, and the shortest list found that
// still fails.
std::string FailureReport(std::uint64_t seed, const Run& run) {
  std::ostringstream report;
  report << "seed " << seed << " fails after event " << run.outcome.events << ": "
         << random_play::Describe(run.events.back()) << "\n  " << run.outcome.failure << "\n";
  report << "  replay: VERTISO_PLAY_SEED=" << seed << " VERTISO_PLAY_EVENTS=" << run.outcome.events
         << " VERTISO_PLAY_TRACE=1\n";
  const auto budget = std::chrono::seconds(EnvNumber("VERTISO_PLAY_SHORTEN_SECONDS", 60));
  const std::vector<Event> shortest = random_play::Shorten(seed, run.events, budget);
  const Outcome again = random_play::PlayList(seed, shortest);
  report << "  the shortest list found that still fails (" << shortest.size() << " events), with "
         << again.failure << ":\n";
  for (const Event& e : shortest) report << "    " << random_play::Describe(e) << "\n";
  return report.str();
}

void PlaySeed(std::uint64_t seed) {
  const std::size_t count = EnvNumber("VERTISO_PLAY_EVENTS", 10000);
  const bool trace = EnvNumber("VERTISO_PLAY_TRACE", 0) != 0;
  const Run run = PlayGenerated(seed, count, trace);
  if (!run.outcome.failure.empty()) {
    ADD_FAILURE() << FailureReport(seed, run);
    return;
  }
  ::testing::Test::RecordProperty("events", std::to_string(run.events.size()));
  std::cout << "seed " << seed << ": " << run.events.size() << " events agree with the model\n"
            << run.stats << "\n";
}

class RandomPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlay, WindowAgreesWithTheModelAfterEveryEvent) {
  const std::uint64_t only = EnvNumber("VERTISO_PLAY_SEED", 0);
  if (only != 0 && only != GetParam()) GTEST_SKIP() << "replaying seed " << only << " only";
  PlaySeed(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

TEST(RandomPlayReplay, ChosenSeed) {
  const std::uint64_t only = EnvNumber("VERTISO_PLAY_SEED", 0);
  if (only == 0 || only <= 8) GTEST_SKIP() << "set VERTISO_PLAY_SEED to replay another seed";
  PlaySeed(only);
}

}  // namespace
