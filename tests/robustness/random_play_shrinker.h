#pragma once

// Shortens a failing random play to a list of events that still fails, so
// that a failure reads as the few actions that cause it.

#include <chrono>
#include <cstdint>
#include <vector>

#include "random_play_event.h"

namespace random_play {

// Removes events while the list still fails where it did (ddmin-like),
// for at most BUDGET; returns the shortest list found.
std::vector<Event> Shorten(std::uint64_t seed, std::vector<Event> events, std::chrono::seconds budget);

}  // namespace random_play
