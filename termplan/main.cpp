// termplan: reads a course catalogue, schedules its courses by prerequisites and
// writes the eight semester timetables to a file.
#include <csignal>
#include <iostream>
#include <new>

#include "output_watch.h"
#include "planner.h"

int main() {
  // A console that has gone must not end the run before the timetable is saved:
  // its writes fail instead, and the status tells at the end.
  std::signal(SIGPIPE, SIG_IGN);
  OutputWatch console(std::cout);
  int status = 1;
  try {
    status = runPlanner(std::cin, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cerr << "termplan: out of memory" << '\n';
  }
  return console.written("termplan", std::cerr) ? status : 1;
}
