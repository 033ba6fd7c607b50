// The input-and-output floor: reads what a program would read from standard
// input and writes it back, with the same stream settings the programs use.
//   bench_floor numbers   whitespace-separated integers, written back one space apart
//   bench_floor tokens    whitespace-separated tokens, written back one space apart
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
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
