// Joining texts for the tests' expectations.
#ifndef TESTS_SUPPORT_JOINED_H_
#define TESTS_SUPPORT_JOINED_H_

#include <initializer_list>
#include <string>
#include <string_view>

// The texts in turn, as one string.
inline std::string joined(std::initializer_list<std::string_view> texts) {
  std::string whole;
  for (std::string_view text : texts) {
    whole += text;
  }
  return whole;
}

#endif  // TESTS_SUPPORT_JOINED_H_
