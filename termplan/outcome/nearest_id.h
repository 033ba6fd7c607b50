// Finding, for a prerequisite id that names no course, the course id it was
// most likely meant to be.
#ifndef TERMPLAN_OUTCOME_NEAREST_ID_H_
#define TERMPLAN_OUTCOME_NEAREST_ID_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "termplan/containers/vector.h"
#include "termplan/scheduling/prerequisite_index.h"

// Ids are compared as a person reads them in a terminal font: case aside,
// O as 0, I and l as 1, and full-width letters and digits as ASCII ones. An
// id is plainly near another when they then read the same, or differ in one
// character (one changed, added or dropped, both ids of three to kLongestNear
// characters) and no other id is as near. Each id of up to kLongestNear
// characters is stored under its hashes with each character dropped, so a
// query is a fixed number of lookups per character, never a comparison with
// every id; longer ids are matched only when they read the same.
class NearestIds {
 public:
  static constexpr int kLongestNear = 16;

  // Indexes the ids of the courses as they stand, in time linear in their length.
  explicit NearestIds(const PrerequisiteIndex& index);

  // The first course whose id is plainly near `id`, or -1 when none is or
  // more than one is. Time linear in the length of `id`.
  int nearestTo(std::string_view id) const;
  // The id of a course first with its id, from a copy of the ids packed
  // together: a million lookups among a hundred thousand courses touch that
  // copy, small enough to stay in cache, and not the courses themselves.
  // REQUIRES: 0 <= course < courseNum, and course is the first with its id.
  std::string_view idOf(int course) const;

 private:
  void insert(std::uint64_t key, int course);
  int find(std::uint64_t key) const;  // the course stored, kNone or kSeveral
  struct PresentBits {
    int word;
    std::uint64_t bits;
  };
  PresentBits presentBits(std::uint64_t key) const;

  static constexpr int kNone = -1;
  static constexpr int kSeveral = -2;

  // Invariants: open addressing over a power-of-two number of slots, at most
  // three quarters of them used. A slot holds 0 when free, else the key's low 32 bits
  // above 1 for kSeveral or the course + 2; the key's high bits pick the slot.
  Vector<std::uint64_t> slots_;
  std::uint64_t mask_ = 0;
  int shift_ = 64;
  // Sixteen bits per slot, two set in one word for every key stored: most
  // keys looked up are not stored, and this set, a quarter the size of the
  // slots and so mostly in cache, says so without a visit to them for all but
  // about one in a hundred.
  Vector<std::uint64_t> present_;
  std::uint64_t presentMask_ = 0;
  // The ids of the courses first with their id, back to back; course c's
  // starts at poolStart_[c] and ends where course c + 1's starts.
  Vector<char> pool_;
  Vector<int> poolStart_;
  // Bit n is set when some id of n characters, n <= kLongestNear, is stored
  // under its hashes with a character dropped.
  std::uint32_t nearLengths_ = 0;
};

#endif  // TERMPLAN_OUTCOME_NEAREST_ID_H_
