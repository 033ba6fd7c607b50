# Renders a man page as plain UTF-8 text with CRLF line ends, the manual a
# Windows user opens in Notepad:
#   cmake -DGROFF=path -DPAGE=termplan.1 -DTEXT=termplan.txt -P windows_manual.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LANG=C.UTF-8 LC_ALL=C.UTF-8 GROFF_NO_SGR=1
    ${GROFF} -k -man -Tutf8 -P-cbou -rLL=78n ${PAGE}
  OUTPUT_VARIABLE text
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "groff could not render ${PAGE}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TEXT} "${text}")
