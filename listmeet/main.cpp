// listmeet: prints the values two sorted sequences of positive integers share.
#include "listmeet.h"
#include "stream_program.h"

int main() {
  return console_io::runStreamProgram("listmeet", meetLists);
}
