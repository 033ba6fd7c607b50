// What a fuzz target does when a check finds a disagreement.
#ifndef FUZZ_ABORT_ON_H_
#define FUZZ_ABORT_ON_H_

#include <cstdio>
#include <cstdlib>
#include <string>

// Aborts, saying what disagreed, so that the fuzzer keeps the input; does
// nothing when `failure` is empty.
inline void abortOn(const std::string& failure) {
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
}

#endif  // FUZZ_ABORT_ON_H_
