// twinserve: prints the order in which people leave two service lines.
#include "console_io/stream_program.h"
#include "twinserve/service.h"

int main() {
  return console_io::runStreamProgram("twinserve", twinserve::runService);
}
