# The web edition's C++ (exercise/ and web/glue/) compiled again by the
# desktop build, for its warnings only, by the web build's own compiler:
# Emscripten's clang warns of what GCC does not (a lambda's capture left
# unused, for one), and a change the web build would refuse is refused here
# as well, with the same flags. Left out, saying so, where Emscripten is not
# installed.
find_program(VERTISO_EMXX em++)
if(NOT VERTISO_EMXX)
  message(STATUS "em++ not found: the web build's warnings are not checked by this build")
  return()
endif()

include(${PROJECT_SOURCE_DIR}/exercise/sources.cmake)
list(TRANSFORM VERTISO_EXERCISE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/exercise/ OUTPUT_VARIABLE web_sources)
file(GLOB glue_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/glue/*.cpp)
list(APPEND web_sources ${glue_sources})

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/web_warnings)
set(checked)
foreach(source IN LISTS web_sources)
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
  string(MAKE_C_IDENTIFIER ${name} stamp)
  set(stamp ${CMAKE_BINARY_DIR}/web_warnings/${stamp}.checked)
  # Emscripten's tools find their JavaScript modules among Debian's only.
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
            ${VERTISO_EMXX} -std=c++20 -fsyntax-only ${VERTISO_WARNING_FLAGS} $<$<BOOL:${VERTISO_WERROR}>:-Werror>
            -I${PROJECT_SOURCE_DIR}/exercise -I${PROJECT_SOURCE_DIR}/web/glue ${source}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${source} IMPLICIT_DEPENDS CXX ${source}
    COMMENT "The web build's warnings: ${name}" VERBATIM)
  list(APPEND checked ${stamp})
endforeach()
add_custom_target(vertiso_web_warnings ALL DEPENDS ${checked})
