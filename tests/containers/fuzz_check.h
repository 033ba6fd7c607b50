// Running a container check on the operations a fuzz input chooses.
#ifndef TESTS_CONTAINERS_FUZZ_CHECK_H_
#define TESTS_CONTAINERS_FUZZ_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "choices.h"

// Aborts with the disagreement `check` finds, so the fuzzer keeps the input.
inline void fuzzCheck(const std::uint8_t* data, std::size_t size, std::string (*check)(Choices&)) {
  ByteChoices choices(data, size);
  std::string failure = check(choices);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
}

#endif  // TESTS_CONTAINERS_FUZZ_CHECK_H_
