# One function per kind of test, for the native build's tests and for the
# wine-test build, which runs the same end-to-end tests against the Windows
# programs. Expects GoogleTest found and the target test_support defined.
include(GoogleTest)

# A GoogleTest executable over the programs' own code, in-process; the test
# fixtures' folder reaches the tests as the macro FIXTURES_DIR.
#   add_unit_test(NAME SOURCES file... LIBRARIES target... [FIXTURES dir])
function(add_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FIXTURES" "SOURCES;LIBRARIES")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} test_support GTest::gtest_main
                                        project_warnings)
  target_compile_definitions(${name} PRIVATE
    FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FIXTURES}")
  gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_TIMEOUT 30)
endfunction()

# A GoogleTest executable that runs built programs as separate processes. The
# program's path reaches the tests as the macro PROGRAM_PATH, the test
# fixtures' folder as FIXTURES_DIR. PROGRAM names a target of this build,
# PROGRAM_PATH a program built elsewhere; a test of several programs names
# each in PROGRAMS as NAME=target or, built elsewhere, in PROGRAM_PATHS as
# NAME=path, and its path reaches the tests as the macro NAME_PATH. PREFIX and
# PROPERTIES go to each test.
#   add_end_to_end_test(NAME SOURCES file... PROGRAM target | PROGRAM_PATH path
#                       | PROGRAMS NAME=target... | PROGRAM_PATHS NAME=path...
#                       [FIXTURES dir] [PREFIX text] [PROPERTIES name value ...])
function(add_end_to_end_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PROGRAM;PROGRAM_PATH;FIXTURES;PREFIX"
                        "SOURCES;PROPERTIES;PROGRAMS;PROGRAM_PATHS")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support GTest::gtest_main project_warnings)
  if(ARG_PROGRAM)
    set(ARG_PROGRAM_PATH $<TARGET_FILE:${ARG_PROGRAM}>)
    add_dependencies(${name} ${ARG_PROGRAM})
  endif()
  if(ARG_PROGRAM_PATH)
    target_compile_definitions(${name} PRIVATE PROGRAM_PATH="${ARG_PROGRAM_PATH}")
  endif()
  foreach(named IN LISTS ARG_PROGRAMS)
    string(REPLACE "=" ";" parts ${named})
    list(GET parts 0 macro)
    list(GET parts 1 program)
    target_compile_definitions(${name} PRIVATE ${macro}_PATH="$<TARGET_FILE:${program}>")
    add_dependencies(${name} ${program})
  endforeach()
  foreach(named IN LISTS ARG_PROGRAM_PATHS)
    string(REPLACE "=" ";" parts ${named})
    list(GET parts 0 macro)
    list(GET parts 1 path)
    target_compile_definitions(${name} PRIVATE ${macro}_PATH="${path}")
  endforeach()
  target_compile_definitions(${name} PRIVATE FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FIXTURES}")
  set(extra)
  if(ARG_PROPERTIES)
    set(extra PROPERTIES ${ARG_PROPERTIES})
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "${ARG_PREFIX}" DISCOVERY_TIMEOUT 30 ${extra})
endfunction()
