// Finding, for a prerequisite id that names no course, the course id it was
// most likely meant to be.
#ifndef TERMPLAN_OUTCOME_NEAREST_ID_H_
#define TERMPLAN_OUTCOME_NEAREST_ID_H_

#include <cstdint>
#include <string_view>

#include "termplan/containers/vector.h"
#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/tables/catalogue.h"

namespace termplan {

// Ids are compared as a person reads them in a terminal font: case aside,
// O as 0, I and l as 1, and full-width letters and digits as ASCII ones. An
// id is plainly near another when they then read the same, or differ in one
// character (one changed, added or dropped, both ids of three to kLongestNear
// characters) and no other id is as near. Each id is kept under a key of its
// reading's hash and, up to kLongestNear characters, under one for its
// reading with each character dropped, in one sorted Vector, so that a query
// is a few searches per character, never a comparison with every id; every
// candidate found is checked against the id itself, so a hash that two
// readings share changes no answer.
class NearestIds {
 public:
  static constexpr int kLongestNear = 16;

  // Indexes the ids of the courses as they stand, in (total id length) log
  // (total id length) time.
  NearestIds(const Catalogue& catalogue, const PrerequisiteIndex& index);

  // The first course whose id is plainly near `id`, or -1 when none is or
  // more than one is. Time (length of `id`) log (number of keys).
  int nearestTo(std::string_view id) const;

 private:
  struct Key {
    std::uint64_t key;  // a reading's hash above, the place dropped (+1, 0 for none) below
    int course;         // the first course with the id
  };

  // Invariants: keys_ is sorted by key and holds each first course's whole
  // reading, and its readings with one character dropped when it has three
  // to kLongestNear characters; the keys whose top 64 - shift_ bits are b are
  // keys_[bucketStart_[b], bucketStart_[b + 1]), so a search starts there.
  const Vector<Course>& courses_;  // the catalogue's, which must outlive this
  Vector<Key> keys_;
  Vector<int> bucketStart_;
  int shift_ = 63;
  // Bit n is set when some id of n characters has keys with one dropped:
  // most catalogues give all their ids one length, and a query then looks
  // only for ids of that length.
  std::uint32_t nearLengths_ = 0;
};

}  // namespace termplan

#endif  // TERMPLAN_OUTCOME_NEAREST_ID_H_
