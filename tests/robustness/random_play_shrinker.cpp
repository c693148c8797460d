#include "random_play_shrinker.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>

#include "random_play_driver.h"

namespace random_play {

namespace {

// One pass over the list: each run of CHUNK events whose removal leaves the
// list failing is removed. True when any was.
bool RemoveRuns(std::uint64_t seed, std::vector<Event>& events, std::size_t chunk,
                const std::function<bool()>& spent) {
  bool removed = false;
  for (std::size_t from = 0; from + 1 < events.size() && !spent();) {
    // Never remove the last event: the list must keep failing where it did.
    const std::size_t to = std::min(from + chunk, events.size() - 1);
    std::vector<Event> shorter(events.begin(), events.begin() + std::ptrdiff_t(from));
    shorter.insert(shorter.end(), events.begin() + std::ptrdiff_t(to), events.end());
    const Outcome o = PlayList(seed, shorter);
    if (!o.failure.empty()) {
      shorter.resize(o.events);
      events = std::move(shorter);
      removed = true;
    } else {
      from = to;
    }
  }
  return removed;
}

}  // namespace

std::vector<Event> Shorten(std::uint64_t seed, std::vector<Event> events, std::chrono::seconds budget) {
  const auto start = std::chrono::steady_clock::now();
  const auto spent = [&] { return std::chrono::steady_clock::now() - start >= budget; };
  std::size_t chunk = events.size() / 2;
  while (chunk >= 1 && !spent()) {
    if (!RemoveRuns(seed, events, chunk, spent)) chunk /= 2;
  }
  return events;
}

}  // namespace random_play
