# Renders each man page as man(1) would, with every groff warning on, in the
# C locale for a plain terminal and in a UTF-8 one, and fails on any warning
# or error.
#   cmake -DGROFF=path -DPAGES="page;..." -P check_man_pages.cmake
foreach(page IN LISTS PAGES)
  foreach(locale_and_device "C;ascii" "C.UTF-8;utf8")
    list(GET locale_and_device 0 locale)
    list(GET locale_and_device 1 device)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env LANG=${locale} LC_ALL=${locale}
        ${GROFF} -k -man -T${device} -ww -z ${page}
      RESULT_VARIABLE status
      ERROR_VARIABLE warnings)
    if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
      message(FATAL_ERROR "${page} does not render cleanly under LANG=${locale}:\n${warnings}")
    endif()
  endforeach()
endforeach()
