// Each text twinserve shows is written once as UTF-8, its GBK form beside it.
#include "twinserve_texts.h"

#include <gtest/gtest.h>

#include "console_text_check.h"

namespace {

TEST(TwinserveTexts, EachGbkFormIsTheTextInGbk) {
  for (const console_io::ConsoleText& text : twinserve_texts::kTwinserveTexts) {
    EXPECT_TRUE(gbkFormIsTheText(text));
  }
}

}  // namespace
