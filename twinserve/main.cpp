// twinserve: prints the order in which people leave two service lines.
#include "service.h"
#include "stream_program.h"

int main() {
  return console_io::runStreamProgram("twinserve", runService);
}
