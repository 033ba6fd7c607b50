// termplan: reads a course catalogue, schedules its courses by prerequisites and
// writes the eight semester timetables to a file.
#include <iostream>

#include "output_watch.h"
#include "planner.h"

int main() {
  OutputWatch console(std::cout);
  int status = runPlanner(std::cin, std::cout, std::cerr);
  return console.written("termplan", std::cerr) ? status : 1;
}
