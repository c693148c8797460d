# Read by cpack before each generator runs (CPACK_PROJECT_CONFIG_FILE).
# Only the Debian package installs under /usr: the source tarball keeps the
# tree's own layout.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX "${CPACK_VERTISO_DEBIAN_PREFIX}")
endif()
