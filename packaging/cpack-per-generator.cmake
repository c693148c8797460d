# Read by cpack before each generator runs (CPACK_PROJECT_CONFIG_FILE).
# Only the Debian package installs under /usr: the source tarball keeps the
# tree's own layout.
if(CPACK_GENERATOR STREQUAL "DEB")
  # The program names its help file's path from the build's prefix: built
  # for another prefix, the packaged program would not find its help.
  if(NOT CPACK_VERTISO_BUILD_PREFIX STREQUAL CPACK_VERTISO_DEBIAN_PREFIX)
    message(FATAL_ERROR "The Debian package needs a build configured with "
                        "-DCMAKE_INSTALL_PREFIX=${CPACK_VERTISO_DEBIAN_PREFIX}; "
                        "this one was configured for ${CPACK_VERTISO_BUILD_PREFIX}.")
  endif()
  set(CPACK_PACKAGING_INSTALL_PREFIX "${CPACK_VERTISO_DEBIAN_PREFIX}")
endif()
