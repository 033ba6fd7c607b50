# Runs termplan on the bundled sample catalogue, answering its two prompts, and
# leaves the timetable in OUTPUT_DIR.
#   cmake -DPROGRAM=... -DCATALOGUE=... -DOUTPUT_DIR=... -P run_sample.cmake
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
# The dialogue reads one word an answer, so the catalogue is named from the
# folder termplan runs in: the checkout's path may hold a space.
file(COPY_FILE "${CATALOGUE}" "${OUTPUT_DIR}/catalogue.txt")
file(WRITE "${OUTPUT_DIR}/answers.txt" "catalogue.txt\n0\n")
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
