// Each text listmeet shows is written once as UTF-8, its GBK form beside it.
#include "listmeet/listmeet_texts.h"

#include <gtest/gtest.h>

#include "tests/console_io/console_text_check.h"

namespace listmeet {

namespace {

TEST(ListmeetTexts, EachGbkFormIsTheTextInGbk) {
  for (const console_io::ConsoleText& text : listmeet_texts::kListmeetTexts) {
    EXPECT_TRUE(gbkFormIsTheText(text));
  }
}

}  // namespace

}  // namespace listmeet
