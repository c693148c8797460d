#pragma once

#include <string>
#include <vector>

#include "teacher_settings.h"

// The texts that say how long the pupil has, for the time the teacher set;
// at 30 seconds, the exercise's own texts, word for word.
namespace vertiso::time_texts {

// The box when the time ran out.
std::string TimeOut(TimeLimit limit);

// The instructions' lines, as the box beside the board breaks them.
std::vector<std::string> InstructionLines(TimeLimit limit);
// The same words as whole sentences, for a screen reader.
std::string InstructionSentences(TimeLimit limit);

// What the window is for, and what the time bar does, as a screen reader
// describes them.
std::string ExerciseDescription(TimeLimit limit);
std::string TimeBarDescription(TimeLimit limit);

// The window's caption: with a class number, the number too, so that a
// teacher sees at a glance which triangles a pupil has.
std::string Caption(const TeacherSettings& settings);

}  // namespace vertiso::time_texts
