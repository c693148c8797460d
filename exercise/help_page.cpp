/*
 * Fits one help text to an edition and a time limit: the other edition's marked parts are cut out
 * first, then the wording about 30 seconds is adapted in what remains.
 */
#include "help_page.h"

#include <string_view>

namespace vertiso {

namespace {

void RemoveParts(std::string& help, std::string_view open, std::string_view close) {
  for (auto start = help.find(open); start != std::string::npos; start = help.find(open, start)) {
    const auto end = help.find(close, start);
    // An opening mark with no closing one ends the pass, and the text from there on stays.
    if (end == std::string::npos) return;
    // What followed the cut now begins at `start`, so the search resumes there.
    help.erase(start, end + close.size() - start);
  }
}

std::string WithTime(std::string help, TimeLimit limit) {
  if (limit == TimeLimit()) return help;
  if (!limit.Limited()) {
    const auto intro = help.find("class=\"intro\"");
    // Without an intro paragraph `after` is npos too, and the page stays as it was; the 4 below
    // steps over the closing tag.
    const auto after = intro == std::string::npos ? intro : help.find("</p>", intro);
    if (after != std::string::npos)
      help.insert(after + 4, "\n<p class=\"astuce\"><b>Sans limite de temps :</b> ton enseignant a retiré la limite ; "
                             "les 30&nbsp;secondes dont parle cette aide ne comptent pas pour toi.</p>");
    return help;
  }
  for (const std::string thirty : {"30&nbsp;secondes", "30 secondes"}) {
    const std::string now = std::to_string(limit.LimitSeconds()) + thirty.substr(2);
    // Resuming after the replacement keeps the loop finite: with a limit of 130, the new "130
    // secondes" itself contains "30 secondes".
    for (auto at = help.find(thirty); at != std::string::npos; at = help.find(thirty, at + now.size()))
      help.replace(at, thirty.size(), now);
  }
  return help;
}

}  // namespace

std::string HelpPageFor(std::string help, TimeLimit limit, Edition edition) {
  if (edition == Edition::Desktop) RemoveParts(help, "<!-- page -->", "<!-- /page -->");
  else RemoveParts(help, "<!-- bureau -->", "<!-- /bureau -->");
  return WithTime(std::move(help), limit);
}

}  // namespace vertiso
