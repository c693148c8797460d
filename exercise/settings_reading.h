#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "random_source.h"
#include "teacher_settings.h"

// The teacher's settings read from wherever a teacher writes them: the page's
// link, the program's options, a settings file. The same keys and values
// everywhere (temps=40, temps=libre, glisser=non, classe=1234, mesures=oui,
// taille=2); what cannot be read is said, in French, to whoever wrote it,
// and leaves that setting as VERTISO has it without settings.
namespace vertiso {

struct SettingsReading {
  TeacherSettings settings;
  std::vector<std::string> problems;  // one sentence each
};

// The page's link parameters, as `location.search` gives them ("?temps=40&…",
// percent-encoded or not). `seed`, which replays a deal in tests, is read
// too; it is no teacher's setting.
struct LinkReading : SettingsReading {
  std::optional<std::uint32_t> seed;
  // Whether the link named any teacher's setting, even one it got wrong.
  bool setsAnything = false;
};
LinkReading ReadLink(std::string_view query);

// One settings file's text, read over what `into` holds already: the school's
// file first, then the pupil's own. `name` is how its problems name it.
void ReadSettingsFile(std::string_view text, std::string_view name, SettingsReading& into);

// The text of a settings file that holds `settings`, every key written, so
// that it overrides the school's file whatever that says.
std::string SettingsFileText(const TeacherSettings& settings);

// The program's arguments after its name, read over the settings files'.
// Arguments with a single dash are the toolkit's own, and left to it.
struct CommandLine {
  SettingsReading reading;
  bool help = false;
  bool version = false;
  // An option VERTISO does not know: it says so and starts nothing.
  std::optional<std::string> refusal;
};
CommandLine ReadOptions(const std::vector<std::string>& arguments, SettingsReading fromFiles);

// What `vertiso --help` prints, and `--version`.
std::string OptionsHelp();
std::string VersionText(std::string_view version);

// The triangles to deal: the class's own when it has a number, the same in
// every edition; else different at each opening.
RandomSource DealFor(const TeacherSettings& settings);

}  // namespace vertiso
