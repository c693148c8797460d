# The exercise's sources, relative to exercise/: its library, and the fuzz
# target that compiles them again with clang's instrumentation.
set(VERTISO_EXERCISE_SOURCES
  announcements.cpp
  board_description.cpp
  chronometer.cpp
  exercise_session.cpp
  help_page.cpp
  link_writing.cpp
  measures.cpp
  random_source.cpp
  settings_reading.cpp
  settings_words.cpp
  time_texts.cpp
  triangle_board.cpp
  triangle_judge.cpp)
