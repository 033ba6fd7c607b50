# Runs termplan on the bundled sample catalogue, answering its two prompts, and
# leaves the timetable in OUTPUT_DIR.
#   cmake -DPROGRAM=... -DCATALOGUE=... -DOUTPUT_DIR=... -P run_sample.cmake
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
file(WRITE "${OUTPUT_DIR}/answers.txt" "${CATALOGUE}\n0\n")
execute_process(
  COMMAND "${PROGRAM}"
  INPUT_FILE "${OUTPUT_DIR}/answers.txt"
  WORKING_DIRECTORY "${OUTPUT_DIR}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "termplan exited with status ${status}")
endif()
message("")
message(STATUS "Timetable written to ${OUTPUT_DIR}/output.txt")
