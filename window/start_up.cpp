/*
 * Turns the arguments and the settings files into a start, where a refusal wins over help, and
 * help over the version.
 */
#include "start_up.h"

#include "settings_files.h"
#include "settings_reading.h"

StartUp ReadStartUp(const std::vector<std::string>& arguments) {
  const vertiso::CommandLine line = vertiso::ReadOptions(arguments, settings_files::ReadAll());
  StartUp start;
  if (line.refusal) {
    start.errors = *line.refusal + "\n";
    start.exitStatus = 2;  // as command-line programs say a usage error
    return start;
  }
  if (line.help || line.version) {
    start.output = line.help ? vertiso::OptionsHelp() : vertiso::VersionText(VERTISO_VERSION);
    start.exitStatus = 0;
    return start;
  }
  // Problems are reported without preventing the start: exitStatus stays unset and the settings
  // are still passed on.
  for (const std::string& problem : line.reading.problems) start.errors += problem + "\n";
  start.settings = line.reading.settings;
  return start;
}
