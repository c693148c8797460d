#pragma once

#include <string>

#include "teacher_settings.h"

// The one help file, as each edition shows it.
namespace vertiso {

enum class Edition { Desktop, Page };

// The help page (HTML) for `edition`: without the parts that only the other
// edition has (between <!-- page --> and <!-- /page -->, or <!-- bureau -->
// and <!-- /bureau -->), and saying the time the teacher gave where it says
// 30 seconds; without a limit, a word at its top that there is none.
std::string HelpPageFor(std::string help, TimeLimit limit, Edition edition);

}  // namespace vertiso
