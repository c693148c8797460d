#pragma once

#include <fstream>
#include <sstream>
#include <string>

// One "kB" field of a process's /proc status, such as VmRSS or VmHWM; -1 when
// the process or the field is not there. "self" reads the calling process.
inline long StatusKilobytes(const std::string& pid, const std::string& field) {
  std::ifstream status("/proc/" + pid + "/status");
  std::string line;
  const std::string key = field + ":";
  while (std::getline(status, line)) {
    if (line.compare(0, key.size(), key) != 0) continue;
    std::istringstream value(line.substr(key.size()));
    long kilobytes = -1;
    value >> kilobytes;
    return kilobytes;
  }
  return -1;
}

// The calling process's resident memory, in kB.
inline long ResidentKilobytes() { return StatusKilobytes("self", "VmRSS"); }
