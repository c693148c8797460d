/*
 * Turns a teacher's written settings, from a link, a settings file or the program's arguments,
 * into one TeacherSettings plus French sentences about whatever could not be read. Three readers
 * split their own kind of text into key and value and hand both to Apply, which finds the key's
 * row in the kSettings table and runs its reader, or its reset when the reading fails.
 * ReadSettingsFile and ReadOptions write over settings passed in to them, so the order of calls
 * decides which source wins. SettingsFileText goes the other way, and DealFor turns the settings
 * into a random source.
 */
#include "settings_reading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vertiso {

namespace {

// Where a setting was written. Link is the one tested for, since it has fewer settings; Option and
// File are handled alike.
enum class Where { Link, Option, File };

// What a setting's value may be; its reading returns false when it cannot be
// read, and leaves the settings alone then.
using Reader = bool (*)(std::string_view value, TeacherSettings& settings);

// One row of the table below, which drives the lookup, the list of known keys and the recovery
// after a bad value. A row's reset has to leave the value that its expected text announces.
struct Setting {
  std::string_view key;
  Reader read;
  // Said after a value that cannot be read: what it may be, and what
  // VERTISO does instead.
  std::string_view expected;
  void (*reset)(TeacherSettings& settings);
  bool inPage;  // the page has it too
};

// Takes digits and nothing else: a sign, a space or an empty text gives nothing, while "007" gives
// 7. Six digits at most keep the value within 999999, which fits an int, so the result of
// from_chars needs no check.
std::optional<int> WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Yes or no as a teacher types them.
std::optional<bool> YesOrNo(std::string_view value) {
  if (value == "oui") return true;
  if (value == "non") return false;
  return std::nullopt;
}

bool ReadTime(std::string_view value, TeacherSettings& s) {
  if (value == "libre") {
    s.time = TimeLimit::None();
    return true;
  }
  const auto seconds = WholeNumber(value);
  if (!seconds || *seconds < TimeLimit::kFewestSeconds || *seconds > TimeLimit::kMostSeconds) return false;
  s.time = TimeLimit::Seconds(*seconds);
  return true;
}

bool ReadDragging(std::string_view value, TeacherSettings& s) {
  const auto dragging = YesOrNo(value);
  if (!dragging) return false;
  // The key and the field have opposite senses: "glisser=non" sets withoutDragging to true.
  s.withoutDragging = !*dragging;
  return true;
}

bool ReadClass(std::string_view value, TeacherSettings& s) {
  const auto number = WholeNumber(value);
  if (!number || *number < kFewestClass || *number > kMostClass) return false;
  s.classNumber = *number;
  return true;
}

bool ReadMeasures(std::string_view value, TeacherSettings& s) {
  const auto shown = YesOrNo(value);
  if (!shown) return false;
  s.measures = *shown;
  return true;
}

// "1,5" as French writes it, or "1.5"; in quarters, so that the window's
// every pixel lands on whole pixels often enough to stay sharp.
bool ReadWindowScale(std::string_view value, TeacherSettings& s) {
  const auto point = value.find_first_of(",.");
  // Without a separator, point is npos and substr takes the whole text. A text such as ",5" has an
  // empty whole part and is refused.
  const auto whole = WholeNumber(value.substr(0, point));
  if (!whole) return false;
  double scale = *whole;
  if (point != std::string_view::npos) {
    const std::string_view decimals = value.substr(point + 1);
    const auto fraction = WholeNumber(decimals);
    if (!fraction || decimals.size() > 2) return false;
    // The number of decimals sets the divisor: "1,5" adds 5 / 10, "1,25" adds 25 / 100 and "1,05"
    // adds 5 / 100.
    scale += *fraction / std::pow(10.0, static_cast<double>(decimals.size()));
  }
  // Four times a quarter is whole: 1.25 gives 5 and passes, 1.3 gives about 5.2 and is refused.
  // Quarters are exact in binary, so the comparison with 0 needs no tolerance.
  if (scale < kSmallestWindowScale || scale > kLargestWindowScale || std::fmod(scale * 4, 1.0) != 0) return false;
  s.windowScale = scale;
  return true;
}

// A row added here is at once known to the link, the files and the options. The ranges in the
// French texts are typed by hand, so they must follow any change to the constants the readers
// compare with, and the resets must follow the defaults of TeacherSettings.
constexpr std::array kSettings{
    Setting{"temps", ReadTime, "le temps se donne en secondes, de 10 à 300, ou « libre » ; VERTISO garde 30 secondes",
            [](TeacherSettings& s) { s.time = TimeLimit(); }, true},
    Setting{"glisser", ReadDragging, "il vaut « non » ou « oui » ; les sommets se déplacent en glissant",
            [](TeacherSettings& s) { s.withoutDragging = false; }, true},
    Setting{"classe", ReadClass, "le numéro de classe va de 1 à 9999 ; les triangles sont tirés au hasard",
            [](TeacherSettings& s) { s.classNumber.reset(); }, true},
    Setting{"mesures", ReadMeasures, "il vaut « oui » ou « non » ; les mesures ne sont pas montrées",
            [](TeacherSettings& s) { s.measures = false; }, true},
    Setting{"taille", ReadWindowScale,
            "la taille va de 1 à 3, par quarts (par exemple 1,5 ou 2) ; la fenêtre garde sa taille habituelle",
            [](TeacherSettings& s) { s.windowScale = 1.0; }, false},
};

// Matches the exact spelling, case included. The pointer leads into the constant table, so it
// stays valid; it is null for an unknown key.
const Setting* SettingNamed(std::string_view key) {
  const auto found = std::find_if(kSettings.begin(), kSettings.end(), [&](const Setting& s) { return s.key == key; });
  return found == kSettings.end() ? nullptr : &*found;
}

std::string Quoted(std::string_view text) { return "« " + std::string(text) + " »"; }

std::string KnownKeys(Where where) {
  std::string keys;
  for (const Setting& s : kSettings) {
    // Keeps a link's error message from suggesting "taille", which Apply would then refuse there.
    if (where == Where::Link && !s.inPage) continue;
    keys += (keys.empty() ? "" : ", ") + std::string(s.key);
  }
  return keys;
}

// One setting read into `into`, or the reason it was not: `written` is the
// text as the teacher wrote it, quoted back.
std::optional<std::string> Apply(std::string_view key, std::string_view value, Where where,
                                 TeacherSettings& into) {
  const Setting* setting = SettingNamed(key);
  if (!setting) return "ce réglage n'existe pas (les réglages : " + KnownKeys(where) + ")";
  // Tested before the value is read, so a link that names such a setting leaves it unchanged,
  // unlike a bad value, which resets it.
  if (where == Where::Link && !setting->inPage)
    return std::string("la page n'a pas ce réglage : le zoom du navigateur (Ctrl et +) l'agrandit");
  if (setting->read(value, into)) return std::nullopt;
  // A bad value also drops a good one read earlier: "temps=40" followed by "temps=5" ends at the
  // default 30 seconds, as the returned text says, and not at 40.
  setting->reset(into);
  return std::string(setting->expected);
}

// Returns a view into the same characters, so it lives no longer than they do. Removing "\r" lets
// files with Windows line ends be read; a blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A link's part as its writer meant it: "+" a space, "%C3%A9" the bytes.
std::string Decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hexadecimal digits after it is kept as it stands, so a badly encoded link
    // still yields a text that can be quoted back.
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Ten digits always fit the 64-bit value, so from_chars cannot overflow. The cast then keeps the
// low 32 bits: 4294967297 gives seed 1.
std::optional<std::uint32_t> Seed(std::string_view text) {
  if (text.empty() || text.size() > 10 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::uint64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return static_cast<std::uint32_t>(value);
}

// Writes the comma form that ReadWindowScale accepts, to the nearest quarter: 1.5 is 6 quarters, 6
// / 4 gives "1" and the remainder 2 adds ",5".
std::string FormatScale(double scale) {
  const int quarters = static_cast<int>(std::lround(scale * 4));
  std::string text = std::to_string(quarters / 4);
  switch (quarters % 4) {
    case 1: return text + ",25";
    case 2: return text + ",5";
    case 3: return text + ",75";
    default: return text;
  }
}

// The options of Qt's that are followed by a value.
bool TakesAValue(std::string_view option) {
  constexpr std::array<std::string_view, 11> kWithValue{
      "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
      "-qwindowtitle", "-session", "-style", "-stylesheet", "-display"};
  return std::find(kWithValue.begin(), kWithValue.end(), option) != kWithValue.end();
}

}  // namespace

LinkReading ReadLink(std::string_view query) {
  LinkReading reading;
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  while (!query.empty()) {
    // The split at "&" comes before decoding, so a "%26" inside a value does not cut it in two.
    const auto end = std::min(query.find('&'), query.size());
    const std::string part = Decoded(query.substr(0, end));
    // The min covers the last part, which has no "&" after it: the query becomes empty and the
    // loop ends.
    query.remove_prefix(std::min(end + 1, query.size()));
    if (part.empty()) continue;
    const auto equals = part.find('=');
    // Both views point into part, which must outlive the call to Apply. Without "=", the whole
    // part is the key and the value is empty, which the readers refuse.
    const std::string_view key = std::string_view(part).substr(0, equals);
    const std::string_view value = equals == std::string::npos ? std::string_view() : std::string_view(part).substr(equals + 1);
    // Handled before setsAnything is raised, so a link with nothing but a seed does not count as
    // setting anything.
    if (key == "seed") {
      reading.seed = Seed(value);
      continue;
    }
    reading.setsAnything = true;
    if (const auto problem = Apply(key, value, Where::Link, reading.settings))
      reading.problems.push_back("Dans le lien, " + Quoted(part) + " n'est pas compris : " + *problem + ".");
  }
  return reading;
}

void ReadSettingsFile(std::string_view text, std::string_view name, SettingsReading& into) {
  int number = 0;
  while (!text.empty()) {
    const auto end = std::min(text.find('\n'), text.size());
    const std::string_view line = Trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    // Counted before comments and blank lines are skipped, so that the number in a message matches
    // the line an editor shows.
    ++number;
    // Comments, and the section header that Qt's own settings files begin with.
    if (line.empty() || line.front() == '#' || line.front() == ';' || line.front() == '[') continue;
    const std::string where = std::string(name) + ", ligne " + std::to_string(number) + " : ";
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      into.problems.push_back(where + Quoted(line) +
                              " n'est pas compris : une ligne s'écrit réglage=valeur, par exemple temps=40.");
      continue;
    }
    if (const auto problem = Apply(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), Where::File,
                                   into.settings))
      into.problems.push_back(where + Quoted(line) + " n'est pas compris : " + *problem + ".");
  }
}

// The words written are those the readers take, so the text reads back to the same settings: no
// limit becomes "libre", and withoutDragging is turned round into "glisser=non".
std::string SettingsFileText(const TeacherSettings& s) {
  const TimeLimit time = s.time;
  return "# Réglages de l'enseignant pour VERTISO (voir « vertiso --help »).\n"
         "temps=" + (time.Limited() ? std::to_string(time.LimitSeconds()) : std::string("libre")) + "\n" +
         "glisser=" + (s.withoutDragging ? "non" : "oui") + "\n" +
         (s.classNumber ? "classe=" + std::to_string(*s.classNumber) + "\n" : std::string()) +
         "mesures=" + (s.measures ? "oui" : "non") + "\n" +
         "taille=" + FormatScale(s.windowScale) + "\n";
}

CommandLine ReadOptions(const std::vector<std::string>& arguments, SettingsReading fromFiles) {
  CommandLine line;
  // Starting from the files' reading lets the options override it, and keeps the files' problems
  // ahead of the options' own.
  line.reading = std::move(fromFiles);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      line.help = true;
      continue;
    }
    if (argument == "--version") {
      line.version = true;
      continue;
    }
    if (argument.rfind("--", 0) != 0) {
      // The toolkit's own, such as -platform offscreen, with its value.
      if (argument.rfind('-', 0) == 0) {
        // Skips the value too; otherwise the "offscreen" of "-platform offscreen" would be refused
        // as an unknown argument.
        if (TakesAValue(argument)) ++i;
        continue;
      }
      line.refusal = "vertiso : " + Quoted(argument) + " n'est pas une option de VERTISO (voir « vertiso --help »).";
      return line;
    }
    std::string key = argument.substr(2);
    std::string value;
    if (const auto equals = key.find('='); equals != std::string::npos) {
      // The value is copied out before key is cut short, since it comes from the tail of the same
      // string.
      value = key.substr(equals + 1);
      key.resize(equals);
    } else if (key == "sans-glisser" || key == "mesures") {
      // These two need no value, and are tested before the branch that takes the next argument, so
      // "--mesures --temps=40" leaves "--temps=40" to be read in its turn.
      value = key == "sans-glisser" ? "non" : "oui";
      key = key == "sans-glisser" ? "glisser" : "mesures";
    } else if (SettingNamed(key) && i + 1 < arguments.size()) {
      value = arguments[++i];  // "--temps 40", as Linux programs also take it
    }
    // A mistyped option stops the reading here, whereas an unknown key in a link or a file is
    // reported by Apply and the rest is still read.
    if (!SettingNamed(key)) {
      line.refusal = "vertiso : l'option " + Quoted(argument) + " n'existe pas (voir « vertiso --help »).";
      return line;
    }
    if (const auto problem = Apply(key, value, Where::Option, line.reading.settings))
      line.reading.problems.push_back("vertiso : l'option " + Quoted(argument) + " n'est pas comprise : " + *problem +
                                      ".");
  }
  return line;
}

std::string OptionsHelp() {
  return "Utilisation : vertiso [OPTION]...\n"
         "VERTISO, un exercice de géométrie : déplacer les sommets d'un triangle pour\n"
         "construire un triangle rectangle, un triangle isocèle et un triangle équilatéral.\n"
         "\n"
         "Réglages de l'enseignant (sans eux : 30 secondes, en glissant, des triangles au hasard) :\n"
         "  --temps=N        N secondes pour réussir, de 10 à 300 (40 : le tiers-temps)\n"
         "  --temps=libre    pas de limite de temps\n"
         "  --sans-glisser   déplacer un sommet sans glisser : appuyer sur le sommet et\n"
         "                   relâcher, puis appuyer là où il doit aller\n"
         "  --classe=N       les mêmes triangles, dans le même ordre, pour tous ceux qui\n"
         "                   ont ce numéro de classe (de 1 à 9999)\n"
         "  --mesures        après chaque relâchement, montrer les côtés et l'angle\n"
         "  --taille=F       la fenêtre F fois plus grande, de 1 à 3 (par exemple 1,5 ou 2)\n"
         "  --help           afficher cette aide et quitter\n"
         "  --version        afficher la version et quitter\n"
         "\n"
         "Les mêmes réglages se lisent au démarrage dans /etc/xdg/VERTISO/VERTISO.conf\n"
         "(pour toute l'école), puis dans ~/.config/VERTISO/VERTISO.conf (pour ce compte),\n"
         "un par ligne : temps=40, temps=libre, glisser=non, classe=1234, mesures=oui,\n"
         "taille=2. Les options l'emportent sur les fichiers. La fenêtre « Réglages de\n"
         "l'enseignant », dans l'aide, les enregistre pour ce compte.\n";
}

std::string VersionText(std::string_view version) { return "VERTISO " + std::string(version) + "\n"; }

// The class's number picks one fixed deal, spread over the generator's seeds
// so that neighbouring classes get unrelated triangles.
RandomSource DealFor(const TeacherSettings& settings) {
  if (!settings.classNumber) return RandomSource::SeededFromClock();
  const auto number = static_cast<std::uint32_t>(*settings.classNumber);
  // The product wraps modulo 2^32. As the multiplier is odd and the exclusive or can be undone,
  // two different class numbers never share a seed. Changing either constant would change the
  // triangles of every class.
  return RandomSource(number * 2654435761u ^ 0x5645525Au);
}

}  // namespace vertiso
