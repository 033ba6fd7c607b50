// heapmerge: prints the least total cost of combining integers two at a time.
#include "console_io/stream_program.h"
#include "heapmerge/merge.h"

int main() {
  return console_io::runStreamProgram("heapmerge", heapmerge::runMerge);
}
