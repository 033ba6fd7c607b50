// twinserve: prints the order in which people leave two service lines.
#include <iostream>

#include "console_pause.h"
#include "service.h"

namespace {

// "请输入总人数，以及人数编号，用空格隔开" in GBK.
const char kPrompt[] =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xD7\xDC\xC8\xCB\xCA\xFD\xA3\xAC\xD2\xD4\xBC\xB0\xC8\xCB\xCA\xFD\xB1"
    "\xE0\xBA\xC5\xA3\xAC\xD3\xC3\xBF\xD5\xB8\xF1\xB8\xF4\xBF\xAA";

}  // namespace

int main() {
  OutputBuffer out = OutputBuffer::toStandardOutput();
  NumberReader in = NumberReader::fromStandardInput(&out);
  Service_Desk desk;
  out.put(kPrompt);
  out.put('\n');
  bool inputSound = desk.serve(in, out, std::cerr);
  bool written = out.finish("twinserve", std::cerr);
  pauseConsole(out.atLineStart());
  return inputSound && written ? 0 : 1;
}
