// Holding a program's texts' GBK forms against their UTF-8 forms.
#ifndef TESTS_CONSOLE_IO_CONSOLE_TEXT_CHECK_H_
#define TESTS_CONSOLE_IO_CONSOLE_TEXT_CHECK_H_

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console_io/console_text.h"
#include "tests/console_io/iconv_text.h"

// Success when `text`'s GBK form is exactly its UTF-8 form converted to GBK.
inline testing::AssertionResult gbkFormIsTheText(const console_io::ConsoleText& text) {
  std::optional<std::string> gbk = iconvText(text.utf8, "UTF-8", "GBK");
  if (!gbk) {
    return testing::AssertionFailure() << text.utf8 << " has no GBK form";
  }
  if (*gbk != text.gbk) {
    return testing::AssertionFailure()
           << text.utf8 << " is " << testing::PrintToString(*gbk) << " in GBK, but its GBK form is "
           << testing::PrintToString(std::string(text.gbk));
  }
  return testing::AssertionSuccess();
}

#endif  // TESTS_CONSOLE_IO_CONSOLE_TEXT_CHECK_H_
