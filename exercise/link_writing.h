#pragma once

#include <string>

#include "teacher_settings.h"

namespace vertiso {

// The page's link parameters that give `settings`, as the page reads them
// (ReadLink): "?temps=40&glisser=non", only those that differ from VERTISO
// without settings, so that a link with none is the page's own address.
// Empty when there is none. The window's size is the desktop's alone.
std::string LinkQuery(const TeacherSettings& settings);

}  // namespace vertiso
