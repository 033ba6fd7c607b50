// Where the scheduler may start a block of periods in a day: the one rule the
// block finders follow and the words that explain a course moved for want of
// such a start both read.
#ifndef TERMPLAN_SCHEDULING_BLOCK_RULE_H_
#define TERMPLAN_SCHEDULING_BLOCK_RULE_H_

namespace termplan {

// A block of `length` periods starts at `firstChoice`, else at
// `secondChoice` (periods count from 0). A single period takes the lowest
// free one instead.
struct BlockRule {
  int length;
  int firstChoice;
  int secondChoice;
};

inline constexpr BlockRule kThreePeriods{3, 2, 7};  // periods 2-4, else 7-9
inline constexpr BlockRule kTwoPeriods{2, 0, 7};    // periods 0-1, else 7-8

// The rule for a block of `length` periods.
// REQUIRES: length is 2 or 3.
constexpr const BlockRule& blockRule(int length) {
  return length == 3 ? kThreePeriods : kTwoPeriods;
}

}  // namespace termplan

#endif  // TERMPLAN_SCHEDULING_BLOCK_RULE_H_
