// Loads arbitrary bytes as a course catalogue, schedules it and writes the timetable.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "catalogue.h"
#include "schedule.h"
#include "tables.h"
#include "timetable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  resetTables();
  std::istringstream catalogue(std::string(reinterpret_cast<const char*>(data), size));
  loadCatalogue(catalogue);
  std::ostringstream progress;
  topoSort(progress);
  std::ostringstream timetable;
  writeTimetable(timetable);
  return 0;
}
