# Renders each man page as man(1) would, with every groff warning on, and
# fails on any warning or error.
#   cmake -DGROFF=path -DPAGES="page;..." -P check_man_pages.cmake
foreach(page IN LISTS PAGES)
  execute_process(
    COMMAND ${GROFF} -k -man -Tutf8 -ww -z ${page}
    RESULT_VARIABLE status
    ERROR_VARIABLE warnings)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${page} does not render cleanly:\n${warnings}")
  endif()
endforeach()
