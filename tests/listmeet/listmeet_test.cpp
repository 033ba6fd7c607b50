// The lists, their reading and the intersection walk, in-process.
#include "listmeet/listmeet.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/console_io/memory_streams.h"

namespace listmeet {

namespace {

using console_io::NumberRead;
using console_io::NumberReader;

std::vector<int> values(const LinkList& list) {
  std::vector<int> found;
  // The head is a header node that holds no value, so the walk starts at the node after it.
  for (const LNode* node = list.head->next; node != nullptr; node = node->next) {
    found.push_back(node->data);
  }
  return found;
}

// Reads list1 and then list2 from `text`; success when both ended by a terminator.
testing::AssertionResult readBothLists(const std::string& text) {
  ScriptedInput input(text);
  NumberReader in(input);
  NumberRead failure = NumberRead::kValue;
  // Both reads share one reader, so list2 goes on right after the terminator of list1. If list1
  // fails, list2 is not read at all.
  if (!readList(list1, in, failure) || !readList(list2, in, failure)) {
    return testing::AssertionFailure() << "a read failed: " << static_cast<int>(failure);
  }
  return testing::AssertionSuccess();
}

class Listmeet : public ::testing::Test {
 protected:
  // The lists are shared by the whole process, so what one test leaves in them would otherwise
  // reach the next.
  void TearDown() override { resetLists(); }
};

TEST_F(Listmeet, ReadListStopsAtTheFirstValueOfZeroOrBelow) {
  // The 0 ends list1, -1 ends list2, and -4 is left as the terminator that ends the third read at
  // once.
  ScriptedInput input("3 5 5 9 0 7 -1 -4");
  NumberReader in(input);
  NumberRead failure = NumberRead::kValue;
  EXPECT_TRUE(readList(list1, in, failure));
  EXPECT_TRUE(readList(list2, in, failure));
  EXPECT_EQ(values(list1), (std::vector<int>{3, 5, 5, 9}));
  EXPECT_EQ(list1.length, 4);
  EXPECT_EQ(values(list2), (std::vector<int>{7}));
  // A terminator straight away leaves a list empty.
  EXPECT_TRUE(readList(common, in, failure));
  EXPECT_EQ(common.length, 0);
  EXPECT_EQ(common.head->next, nullptr);
}

TEST_F(Listmeet, ReadListTellsWhyAReadFailedAndKeepsWhatItRead) {
  const struct {
    const char* input;
    int failure;  // errno at the end of the input, or 0
    NumberRead expected;
  } cases[] = {
      {"4 6", 0, NumberRead::kEnded},
      {"4 6 x -1", 0, NumberRead::kNotANumber},
      {"4 6 99999999999 -1", 0, NumberRead::kNotANumber},
      {"4 6 ", EIO, NumberRead::kReadError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    // TearDown runs only after the whole test, so each case has to clear the values of the case
    // before it.
    resetLists();
    ScriptedInput input(c.input, {}, c.failure);
    NumberReader in(input);
    NumberRead failure = NumberRead::kValue;
    EXPECT_FALSE(readList(list1, in, failure));
    EXPECT_EQ(failure, c.expected);
    // Values read before the failure stay in the list, whether the input ended, held a bad token
    // or could not be read.
    EXPECT_EQ(values(list1), (std::vector<int>{4, 6}));
  }
}

TEST_F(Listmeet, CollectCommonWalksBothListsOnce) {
  const struct {
    const char* input;
    std::vector<int> common;
  } cases[] = {
      {"1 2 5 -1 2 5 7 -1", {2, 5}},
      {"2 -1 2 2 -1", {2, 2}},  // the second list's repetitions repeat
      {"2 2 -1 2 -1", {2}},     // the first list's do not
      {"1 3 -1 2 4 -1", {}},
      {"5 1 -1 1 5 -1", {5}},  // unsorted input walks as it stands
      {"1 2 3 -1 3 3 3 3 -1", {3, 3, 3, 3}},
  };
  // A match moves only the second list on. For 2 against 2 2 the single 2 meets both, giving 2 2;
  // for 2 2 against 2 the second list is used up after one match. In 5 1 against 1 5, the 1 is
  // passed over because 5 is larger, and then the fives meet.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    resetLists();
    ASSERT_TRUE(readBothLists(c.input));
    collectCommon();
    EXPECT_EQ(values(common), c.common);
    EXPECT_EQ(common.length, static_cast<int>(c.common.size()));
  }
}

TEST_F(Listmeet, ResetListsGivesBackEveryNodeButTheThreeHeaders) {
  ASSERT_TRUE(readBothLists("1 2 3 -1 2 3 -1"));
  collectCommon();
  // Three headers, three values in list1, two in list2, and two more nodes for the common values 2
  // and 3, which are copies and not nodes shared with the lists.
  EXPECT_EQ(nodesInUse(), 3u + 3u + 2u + 2u);
  resetLists();
  EXPECT_EQ(nodesInUse(), 3u);
}

}  // namespace

}  // namespace listmeet
