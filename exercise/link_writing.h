#pragma once

#include <string>
#include <vector>

#include "teacher_settings.h"

namespace vertiso {

// The page's link parameters that give `settings`, as the page reads them
// (ReadLink): "?temps=40&glisser=non", only those that differ from VERTISO
// without settings, so that a link with none is the page's own address.
// Empty when there is none. The window's size is the desktop's alone.
std::string LinkQuery(const TeacherSettings& settings);

// A teacher's choices in the form that composes the link, the numbers as
// typed; an empty number is no choice.
struct LinkChoices {
  bool noLimit = false;
  std::string seconds;
  bool withoutDragging = false;
  std::string classNumber;
  bool measures = false;
};

// The link those choices give, read as the page reads a link, and what of
// the typed numbers could not be read, in the page's words for a link.
struct ComposedLink {
  std::string query;  // as LinkQuery writes it
  std::vector<std::string> secondsProblems;
  std::vector<std::string> classProblems;
};
ComposedLink ComposeLink(const LinkChoices& choices);

}  // namespace vertiso
