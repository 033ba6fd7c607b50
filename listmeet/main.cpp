// listmeet: prints the values two sorted sequences of positive integers share.
#include "console_io/stream_program.h"
#include "listmeet/listmeet.h"

int main() {
  return console_io::runStreamProgram("listmeet", listmeet::meetLists);
}
