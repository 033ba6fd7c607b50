# The version lives in the project() call; the papers that show it must agree.
#   cmake -DVERSION=x.y.z -DSOURCE_DIR=dir -P check_version.cmake
file(READ ${SOURCE_DIR}/README.md readme)
if(NOT readme MATCHES "Version ${VERSION} ")
  message(FATAL_ERROR "README.md does not say 'Version ${VERSION}'")
endif()
file(READ ${SOURCE_DIR}/CHANGELOG.md changelog)
if(NOT changelog MATCHES "\n## ${VERSION} ")
  message(FATAL_ERROR "CHANGELOG.md has no section for ${VERSION}")
endif()
