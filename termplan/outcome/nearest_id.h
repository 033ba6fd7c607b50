// Finding, for a prerequisite id that names no course, the course id it was
// most likely meant to be.
#ifndef TERMPLAN_OUTCOME_NEAREST_ID_H_
#define TERMPLAN_OUTCOME_NEAREST_ID_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "termplan/containers/vector.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/tables/catalogue.h"

namespace termplan {

// Ids are read as a person reads them in a terminal font (case aside, O as 0,
// I and l as 1, full-width as ASCII). One is plainly near another when they
// read the same, or are one edit apart (a character changed, added, dropped,
// or two side by side swapped; both of three to kLongestNear characters), and
// no other id is as near. Each id is kept under the hash of its reading and,
// when it has three to kLongestNear characters, of its reading with each
// character dropped, tagged with the place dropped: ids one edit apart share
// such a key, so a query scans the few ids under its own few dozen keys,
// each checked against the query itself.
class NearestIds {
 public:
  static constexpr int kLongestNear = 16;

  // Indexes the first course of each id, in (total id length) log (ids) time.
  NearestIds(const Catalogue& catalogue, const PrerequisiteIndex& index);

  // The first course whose id is plainly near `id`, or -1 when none is or
  // more than one is. Not for two threads at once: it reads into buffers it keeps.
  int nearestTo(std::string_view id) const;

 private:
  struct Key {
    std::uint64_t key;  // a reading's hash above, the place dropped (+1, 0 for none) below
    int course;         // the first course with the id
  };
  // The keys from `low` to `high`, in order.
  std::pair<const Key*, const Key*> keysIn(std::uint64_t low, std::uint64_t high) const;

  // Invariants: keys_ is sorted by key; the keys whose top 64 - shift_ bits
  // are b are keys_[bucketStart_[b], bucketStart_[b + 1]).
  const Vector<Course>& courses_;  // the catalogue's, which outlives this
  Vector<Key> keys_;
  Vector<int> bucketStart_;
  int shift_ = 63;
  std::uint32_t lengths_ = 0;
  // The query's reading and each candidate's, kept between queries so that
  // a million of them take no allocation each.
  mutable std::u32string query_;
  mutable std::u32string candidate_;  // bit n set when some id of n units is kept with each dropped
};

}  // namespace termplan

#endif  // TERMPLAN_OUTCOME_NEAREST_ID_H_
