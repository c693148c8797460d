#pragma once

#include <string_view>

// What the teacher reads where the settings are chosen, in every edition:
// the desktop's settings window and the page's form that composes a link.
namespace vertiso::settings_words {

enum class Word {
  TimeTitle,
  Limited,
  SecondsUnit,
  SecondsHint,
  NoLimit,
  WithoutDragging,
  WithoutDraggingHint,
  ClassNumber,
  ClassHint,
  Measures,
  MeasuresHint,
  WindowSize,
  WindowSizeHint,
};
inline constexpr int kWords = static_cast<int>(Word::WindowSizeHint) + 1;

std::string_view Of(Word word);

}  // namespace vertiso::settings_words
