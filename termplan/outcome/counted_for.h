// Which courses each later copy of a repeated id counted for as a prerequisite.
#ifndef TERMPLAN_OUTCOME_COUNTED_FOR_H_
#define TERMPLAN_OUTCOME_COUNTED_FOR_H_

#include "termplan/containers/vector.h"
#include "termplan/outcome/placement_record.h"
#include "termplan/scheduling/prerequisite_index.h"

namespace termplan {

// A course with an id an earlier course has counts, when taken, for every
// course that lists the id and is still waiting: one not released before it
// was taken. Found for all copies at once, in (entries) log (entries) time,
// since walking the entries for each copy would take copies times entries.
class CountedFor {
 public:
  static constexpr int kNamed = 3;

  // REQUIRES: `record` is recordPlacements' over `index`.
  CountedFor(const PlacementRecord& record, const PrerequisiteIndex& index);

  // The number of courses `copy` counted for; `first` gets up to kNamed of
  // them, the first in catalogue order, and `named` how many it got.
  // REQUIRES: `copy` was taken and an earlier course has its id.
  int of(int copy, int (&first)[kNamed], int& named) const;

 private:
  // Invariants: for each first course f of a repeated id, its distinct
  // dependents are waitingUntil_[start_[f], start_[f + 1]), each the place
  // in the taking order until which that dependent waited, in falling
  // order; firstFew_ holds, for each prefix of them ending at position p,
  // the kNamed lowest course indices in it at [kNamed * p, kNamed * p + kNamed),
  // -1 where it has fewer.
  const PlacementRecord& record_;
  const PrerequisiteIndex& index_;
  Vector<int> start_;
  Vector<int> waitingUntil_;
  Vector<int> firstFew_;
};

}  // namespace termplan

#endif  // TERMPLAN_OUTCOME_COUNTED_FOR_H_
