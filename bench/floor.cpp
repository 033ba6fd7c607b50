// The input-and-output floor: reads what a program would read from standard
// input and writes it back, with the programs' stream settings, less the
// flush before each read that they never pay, since they read everything first.
//   bench_floor numbers   whitespace-separated integers, written back one space apart
//   bench_floor tokens    whitespace-separated tokens, written back one space apart
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Reads and writes interleave here, so a tied cin would flush cout before every read.
  std::cin.tie(nullptr);
  bool tokens = argc > 1 && std::strcmp(argv[1], "tokens") == 0;
  if (tokens) {
    std::string token;
    while (std::cin >> token) {
      std::cout << token << ' ';
    }
  } else {
    int number;
    while (std::cin >> number) {
      std::cout << number << ' ';
    }
  }
  return 0;
}
