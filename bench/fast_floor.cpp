// The fast input-and-output floor: reads standard input in 64 KiB blocks with
// read(2), parses whitespace-separated integers by hand and writes each back,
// one space apart, through one 64 KiB buffer. No program can read and write
// its numbers for less.
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace {

char input[1 << 16];
char output[1 << 16];
std::size_t outputUsed = 0;

void flushOutput() {
  std::size_t done = 0;
  while (done < outputUsed) {
    ssize_t written = write(STDOUT_FILENO, output + done, outputUsed - done);
    if (written <= 0) {
      _exit(1);
    }
    done += static_cast<std::size_t>(written);
  }
  outputUsed = 0;
}

void putNumber(long long value) {
  if (sizeof output - outputUsed < 24) {
    flushOutput();
  }
  char digits[24];
  char* first = digits + sizeof digits;
  bool negative = value < 0;
  unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value)
                                          : static_cast<unsigned long long>(value);
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) {
    *--first = '-';
  }
  std::size_t length = static_cast<std::size_t>(digits + sizeof digits - first);
  std::memcpy(output + outputUsed, first, length);
  outputUsed += length;
  output[outputUsed++] = ' ';
}

}  // namespace

int main() {
  bool inNumber = false;
  bool negative = false;
  long long magnitude = 0;
  for (;;) {
    ssize_t got = read(STDIN_FILENO, input, sizeof input);
    if (got <= 0) {
      break;
    }
    for (ssize_t i = 0; i < got; ++i) {
      char c = input[i];
      if (c >= '0' && c <= '9') {
        magnitude = magnitude * 10 + (c - '0');
        inNumber = true;
      } else if (c == '-' && !inNumber) {
        negative = true;
      } else {
        if (inNumber) {
          putNumber(negative ? -magnitude : magnitude);
        }
        inNumber = false;
        negative = false;
        magnitude = 0;
      }
    }
  }
  if (inNumber) {
    putNumber(negative ? -magnitude : magnitude);
  }
  flushOutput();
  return 0;
}
