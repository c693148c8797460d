#include "link_writing.h"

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

}  // namespace vertiso
