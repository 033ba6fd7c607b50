// heapmerge: prints the least total cost of combining integers two at a time.
#include "merge.h"
#include "stream_program.h"

int main() {
  return console_io::runStreamProgram("heapmerge", runMerge);
}
