/*
 * Writes settings as a link's query, and composes one from a teacher's typed choices. The typed
 * values are encoded into parameters, read back through ReadLink, and the settings it yields are
 * written out by LinkQuery, so the link follows the reader's own rules.
 */
#include "link_writing.h"

#include "settings_reading.h"

namespace vertiso {

std::string LinkQuery(const TeacherSettings& settings) {
  std::string query;
  const auto add = [&](const std::string& part) { query += (query.empty() ? "?" : "&") + part; };
  if (settings.time != TimeLimit())
    add("temps=" + (settings.time.Limited() ? std::to_string(settings.time.LimitSeconds()) : std::string("libre")));
  if (settings.withoutDragging) add("glisser=non");
  if (settings.classNumber) add("classe=" + std::to_string(*settings.classNumber));
  if (settings.measures) add("mesures=oui");
  return query;
}

namespace {

// A typed text as a link's value: what a link gives another meaning to, or
// a link cannot hold, percent-encoded.
std::string Encoded(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char typed : text) {
    // Unsigned, since a negative char would give a negative index into kHex: the byte C3 must
    // become %C3.
    const auto c = static_cast<unsigned char>(typed);
    const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      out += typed;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Encoding keeps typed text inside its own value: "4&5" gives "4%265", not a second parameter.
std::string Part(const std::string& key, const std::string& typed) {
  return typed.empty() ? std::string() : key + "=" + Encoded(typed);
}

}  // namespace

ComposedLink ComposeLink(const LinkChoices& choices) {
  // Without a limit, any seconds typed are ignored.
  const std::string time = choices.noLimit ? "temps=libre" : Part("temps", choices.seconds);
  const std::string classPart = Part("classe", choices.classNumber);
  std::string parameters = time + "&" + classPart;
  if (choices.withoutDragging) parameters += "&glisser=non";
  if (choices.measures) parameters += "&mesures=oui";
  ComposedLink composed;
  composed.query = LinkQuery(ReadLink(parameters).settings);
  // Each number is read again alone, so that its problems can be told apart from the other's.
  composed.secondsProblems = ReadLink(time).problems;
  composed.classProblems = ReadLink(classPart).problems;
  return composed;
}

}  // namespace vertiso
