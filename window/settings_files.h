#pragma once

#include <string>
#include <vector>

#include "settings_reading.h"

// The teacher's settings files on the desktop, where Linux keeps a program's
// settings: the school's under /etc/xdg (or $XDG_CONFIG_DIRS), then the
// pupil's own account's under ~/.config (or $XDG_CONFIG_HOME), which wins.
namespace settings_files {

// Every file that may hold settings, the one read first first.
std::vector<std::string> Paths();
// Where the settings window saves them: the account's own file.
std::string AccountPath();

// Every file that exists, read in turn; a file that cannot be read is said.
vertiso::SettingsReading ReadAll();

// Writes the account's file; the problem, in French, when it could not.
std::optional<std::string> SaveForAccount(const vertiso::TeacherSettings& settings);

}  // namespace settings_files
