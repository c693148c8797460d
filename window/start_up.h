#pragma once

#include <optional>
#include <string>
#include <vector>

#include "teacher_settings.h"

// What the program's arguments and the settings files make of a start: the
// settings to start with, or that it ends at once (--help, --version, an
// option it does not know), and what it prints on each output.
struct StartUp {
  vertiso::TeacherSettings settings;
  std::optional<int> exitStatus;  // set when the program ends without a window
  std::string output;             // for the standard output
  std::string errors;             // for the error output, one problem a line
};

StartUp ReadStartUp(const std::vector<std::string>& arguments);
