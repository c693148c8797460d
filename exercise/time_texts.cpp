/*
 * Composes the French texts that depend on the teacher's settings, choosing between a limited and
 * an unlimited wording and putting in the seconds or the class number.
 */
#include "time_texts.h"

namespace vertiso::time_texts {

namespace {

// Gives "0" when there is no limit, so callers test Limited() first; TimeOut does not, and is
// meant for a limited time.
std::string SecondsOf(TimeLimit limit) { return std::to_string(limit.LimitSeconds()); }

}  // namespace

std::string TimeOut(TimeLimit limit) {
  return "   Tu dois réussir l'exercice en moins de " + SecondsOf(limit) + " secondes.   \r   RECOMMENCE !";
}

std::vector<std::string> InstructionLines(TimeLimit limit) {
  // The spaces at the line ends belong to the box's layout; InstructionSentences strips them.
  std::vector<std::string> lines{"Déplace un sommet du ", "triangle ABC, construis ", "l'un des triangles ",
                                 "demandés, et relâche le ", "bouton de la souris.", "Tu dois réussir les 3 "};
  if (limit.Limited()) {
    lines.push_back("triangles en moins de " + SecondsOf(limit) + " ");
    lines.push_back("secondes.");
  } else {
    lines.push_back("triangles, sans limite ");
    lines.push_back("de temps.");
  }
  return lines;
}

std::string InstructionSentences(TimeLimit limit) {
  std::string sentences;
  for (const std::string& line : InstructionLines(limit)) {
    const auto end = line.find_last_not_of(' ');
    // One space replaces whatever ended the line before, so "moins de 30 " and "secondes." join as
    // "moins de 30 secondes." For a blank line, end + 1 wraps to 0 and nothing is copied.
    sentences += (sentences.empty() ? "" : " ") + line.substr(0, end + 1);
  }
  return sentences;
}

std::string ExerciseDescription(TimeLimit limit) {
  return "Exercice de géométrie : construire un triangle isocèle, un triangle équilatéral et un triangle rectangle" +
         (limit.Limited() ? " en moins de " + SecondsOf(limit) + " secondes" : std::string(", sans limite de temps"));
}

std::string TimeBarDescription(TimeLimit limit) {
  return limit.Limited() ? "Se remplit en " + SecondsOf(limit) + " secondes dès que tu appuies sur le tableau"
                         : "Compte le temps passé depuis que tu as appuyé sur le tableau, sans limite";
}

std::string Caption(const TeacherSettings& settings) {
  return settings.classNumber ? "VERTISO - classe " + std::to_string(*settings.classNumber) : "VERTISO";
}

}  // namespace vertiso::time_texts
