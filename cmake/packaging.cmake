# Installing the programs with their papers, and the packages cpack makes of
# them: from a Windows build a zip (and an installer) of the four console
# programs and termplan-view, with a note on running them, the licence and
# those of the libraries termplan-view carries; from a Linux build a tarball or a Debian
# package of the four programs and termplan-view with their man pages, the README, the
# changelog, the licence and the sample catalogue.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The console-programs developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timetable planner and viewer, and three small console programs")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)

# The page that plans in the browser is made by the web preset, in a build of
# its own; each package ships it when that build has made it, so that a
# teaching office can send one file. Build the web preset before packaging.
set(PROGRAMS_WEB_PAGE ${PROJECT_SOURCE_DIR}/build/web/termplan-web.html CACHE FILEPATH
    "The page the web preset makes, shipped where it exists when the packages are made")

if(WIN32)
  set(windows_programs ${PROGRAMS})
  if(TARGET termplan-view)
    list(APPEND windows_programs termplan-view)
  endif()
  install(TARGETS ${windows_programs} RUNTIME DESTINATION .)
  # termplan-view.exe carries the libraries it links; their copyright notes
  # and licences go with it, a folder for each.
  if(TARGET termplan-view)
    install(DIRECTORY ${WINDOWS_LIBRARIES_PREFIX}/share/licenses/ DESTINATION licenses)
  endif()
  install(FILES ${PROGRAMS_WEB_PAGE} DESTINATION . OPTIONAL)
  # Windows' own Notepad wants CRLF line ends.
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in
                 ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE COPYONLY)
  install(FILES ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/LICENSE DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/samples/catalogue.txt
          DESTINATION .)
  # Each program's manual as the text its man page renders to, for Notepad.
  find_program(GROFF groff)
  if(GROFF)
    set(manuals)
    foreach(program IN LISTS windows_programs)
      configure_file(${PROJECT_SOURCE_DIR}/man/${program}.1 ${CMAKE_BINARY_DIR}/man/${program}.1
                     @ONLY)
      add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/manuals/${program}.txt
        COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DPAGE=${CMAKE_BINARY_DIR}/man/${program}.1
          -DTEXT=${CMAKE_BINARY_DIR}/manuals/${program}.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/windows_manual.cmake
        DEPENDS ${CMAKE_BINARY_DIR}/man/${program}.1 ${PROJECT_SOURCE_DIR}/cmake/windows_manual.cmake
        VERBATIM)
      list(APPEND manuals ${CMAKE_BINARY_DIR}/manuals/${program}.txt)
    endforeach()
    add_custom_target(windows_manuals ALL DEPENDS ${manuals})
    install(FILES ${manuals} DESTINATION manuals)
  endif()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)

  # The installer, from the same installation: build the target `installer`.
  find_program(MAKENSIS makensis)
  if(MAKENSIS)
    set(WINDOWS_INSTALLER
        ${CMAKE_BINARY_DIR}/packages/${PROJECT_NAME}-${PROJECT_VERSION}-windows-x86_64-setup.exe)
    add_custom_command(OUTPUT ${WINDOWS_INSTALLER}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packages
      COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DMAKENSIS=${MAKENSIS}
        -DSCRIPT=${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi
        -DVERSION=${PROJECT_VERSION} -DOUTFILE=${WINDOWS_INSTALLER}
        -P ${PROJECT_SOURCE_DIR}/cmake/windows_installer.cmake
      DEPENDS ${windows_programs} windows_manuals ${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi
        ${PROJECT_SOURCE_DIR}/cmake/windows_installer.cmake
      VERBATIM)
    add_custom_target(installer ALL DEPENDS ${WINDOWS_INSTALLER})
  endif()
else()
  install(TARGETS ${PROGRAMS} termplan-view RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROGRAMS_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME} OPTIONAL)
  # Man pages and the changelog are installed compressed, as Debian's policy
  # asks; -n leaves out the name and time, so the same build gives the same bytes.
  find_program(GZIP gzip REQUIRED)
  set(compressed)
  foreach(program IN LISTS PROGRAMS ITEMS termplan-view)
    configure_file(${PROJECT_SOURCE_DIR}/man/${program}.1 ${CMAKE_BINARY_DIR}/man/${program}.1
                   @ONLY)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${program}.1.gz
      COMMAND ${GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/man/${program}.1 > ${CMAKE_BINARY_DIR}/man/${program}.1.gz
      DEPENDS ${CMAKE_BINARY_DIR}/man/${program}.1
      VERBATIM)
    list(APPEND compressed ${CMAKE_BINARY_DIR}/man/${program}.1.gz)
    install(FILES ${CMAKE_BINARY_DIR}/man/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
  # A Debian package's own changelog, in Debian's form, names the version;
  # CHANGELOG.md beside it tells what each version brought.
  configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${CMAKE_BINARY_DIR}/changelog
                 @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND ${GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
    DEPENDS ${CMAKE_BINARY_DIR}/changelog
    VERBATIM)
  list(APPEND compressed ${CMAKE_BINARY_DIR}/changelog.gz)
  add_custom_target(compressed_papers ALL DEPENDS ${compressed})
  install(FILES
    ${PROJECT_SOURCE_DIR}/README.md
    ${PROJECT_SOURCE_DIR}/LICENSE
    ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
    ${CMAKE_BINARY_DIR}/changelog.gz
    ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    ${PROJECT_SOURCE_DIR}/samples/catalogue.txt
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
  set(CPACK_GENERATOR TGZ)
  set(CPACK_SYSTEM_NAME linux-x86_64)

  # The Debian package, from the same installation.
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "console-programs maintainers <maintainers@users.noreply.c-seed-a6d750e3.example>")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The library versions the programs need, as dpkg-shlibdeps reads them off the binaries.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "Each program is built around a data structure it implements itself.
termplan orders a course catalogue by prerequisites and writes eight semester
timetables; twinserve prints the leaving order of two service lines; listmeet
prints the values two sorted sequences share; heapmerge prints the least total
cost of merging integers two at a time. termplan-view shows a catalogue's
timetable as termplan plans it: an aligned grid, a web page or a CSV file.")
endif()
include(CPack)
