// Each text twinserve shows is written once as UTF-8, its GBK form beside it.
#include "twinserve/twinserve_texts.h"

#include <gtest/gtest.h>

#include "tests/console_io/console_text_check.h"

namespace twinserve {

namespace {

TEST(TwinserveTexts, EachGbkFormIsTheTextInGbk) {
  for (const console_io::ConsoleText& text : twinserve_texts::kTwinserveTexts) {
    EXPECT_TRUE(gbkFormIsTheText(text));
  }
}

}  // namespace

}  // namespace twinserve
