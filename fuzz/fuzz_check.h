// Running a container check on the operations a fuzz input chooses.
#ifndef FUZZ_FUZZ_CHECK_H_
#define FUZZ_FUZZ_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/abort_on.h"
#include "tests/containers/choices.h"

inline void fuzzCheck(const std::uint8_t* data, std::size_t size, std::string (*check)(Choices&)) {
  ByteChoices choices(data, size);
  abortOn(check(choices));
}

#endif  // FUZZ_FUZZ_CHECK_H_
