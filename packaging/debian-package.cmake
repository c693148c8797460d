# The Debian package, made from the build tree with `cpack -G DEB`.
#
# The program finds its help file at a path compiled in from
# CMAKE_INSTALL_PREFIX, while the package installs under
# CPACK_PACKAGING_INSTALL_PREFIX (/usr, set for DEB in
# cpack-per-generator.cmake): a build meant for packaging must be configured
# with -DCMAKE_INSTALL_PREFIX=/usr. cpack refuses to make the package of any
# other build, whose program would look for its help where the package
# does not put it.

set(CPACK_PACKAGE_NAME vertiso)
set(CPACK_PACKAGE_VENDOR "VERTISO developers")
set(CPACK_PACKAGE_CONTACT "VERTISO developers <dev@vertiso.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "exercice de géométrie : triangles isocèle, équilatéral, rectangle")
set(CPACK_GENERATOR DEB)
set(CPACK_VERTISO_DEBIAN_PREFIX /usr)
set(CPACK_VERTISO_BUILD_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cpack-per-generator.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; without Windows' fonts, the window
# shows its "System" in Liberation Sans and its "Courier New" in Liberation Mono.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary above this text, as the Description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Un triangle jaune ABC est tiré au hasard sur un tableau bleu marine ;
l'élève en déplace les sommets pour construire un triangle isocèle, un
triangle équilatéral et un triangle rectangle en 30 secondes.

A geometry exercise for pupils, in French: drag the vertices of a yellow
triangle ABC on a navy board to build an isosceles, an equilateral and a
right-angled triangle within 30 seconds.]=])

set(CPACK_STRIP_FILES ON)

# `make package_source`: the tracked tree, not the build folders.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/_build[^/]*/")

# Debian's changelog, compressed without a timestamp as Debian wants it.
execute_process(COMMAND gzip -9nc
                INPUT_FILE ${CMAKE_CURRENT_SOURCE_DIR}/changelog.Debian
                OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS changelog.Debian)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(NOT CMAKE_INSTALL_PREFIX STREQUAL CPACK_VERTISO_DEBIAN_PREFIX)
  message(STATUS "Debian package: not from this build, whose prefix is "
                 "${CMAKE_INSTALL_PREFIX}; configure with "
                 "-DCMAKE_INSTALL_PREFIX=${CPACK_VERTISO_DEBIAN_PREFIX} to make it")
endif()

include(CPack)
