// Why each course never taken waits, and the prerequisite cycles behind them.
#ifndef TERMPLAN_OUTCOME_WAITING_CHAINS_H_
#define TERMPLAN_OUTCOME_WAITING_CHAINS_H_

#include "termplan/outcome/placement_record.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/scheduling/schedule.h"

namespace termplan {

// Sets waiting, waitsFor and cycle of each course never taken, and the
// record's cycles. A course waits for its first prerequisite that was never
// taken, else for a missing one; following what each waits for ends at a
// course missing a prerequisite or goes round a cycle, and every course on the
// way waits on what the walk ended at. Where several cycles meet, the one the
// walk goes round is told; the others show once it is broken. Linear in the
// courses and entries.
// REQUIRES: `outcome` is topoSort's over `index` and `catalogue`.
void traceWaiting(const Catalogue& catalogue, const PrerequisiteIndex& index,
                  const Schedule& outcome, PlacementRecord& record);

}  // namespace termplan

#endif  // TERMPLAN_OUTCOME_WAITING_CHAINS_H_
