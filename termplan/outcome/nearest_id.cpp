#include "termplan/outcome/nearest_id.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "termplan/tables/tables.h"

namespace termplan {

namespace {

constexpr int kUnits = NearestIds::kLongestNear;
constexpr int kShortestNear = 3;

// The next character of `id` from byte `at`, as the unit it reads as: full-width
// ASCII as ASCII, letters as capitals, O as 0, I and L as 1. A byte that does
// not start a well-formed UTF-8 character is a unit of its own, beyond Unicode.
std::uint32_t nextUnit(std::string_view id, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(id[i]); };
  std::uint32_t lead = byte(at);
  int length = lead < 0x80                   ? 1
               : lead >= 0xC2 && lead < 0xE0 ? 2
               : lead >= 0xE0 && lead < 0xF0 ? 3
               : lead >= 0xF0 && lead < 0xF5 ? 4
                                             : 0;
  std::uint32_t unit = length == 1 ? lead : lead & (0xFFu >> (length + 1));
  bool wellFormed = length > 0 && at + static_cast<std::size_t>(length) <= id.size();
  for (int k = 1; wellFormed && k < length; ++k) {
    std::uint32_t continuation = byte(at + static_cast<std::size_t>(k));
    wellFormed = (continuation & 0xC0) == 0x80;
    unit = unit << 6 | (continuation & 0x3F);
  }
  if (!wellFormed) {
    ++at;
    return 0x110000 + lead;
  }
  at += static_cast<std::size_t>(length);
  if (unit >= 0xFF01 && unit <= 0xFF5E) {
    unit -= 0xFEE0;
  }
  if (unit >= 'a' && unit <= 'z') {
    unit -= 'a' - 'A';
  }
  if (unit == 'O') {
    return '0';
  }
  return unit == 'I' || unit == 'L' ? '1' : unit;
}

constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15ull;

// An id read as units. Up to kUnits of them are kept, with the hash of every
// prefix, so that the hash of the id with any one unit dropped is two steps.
struct Reading {
  std::uint32_t units[kUnits];
  std::uint64_t prefix[kUnits + 1];  // prefix[i]: the hash of units [0, i)
  std::uint64_t power[kUnits + 1];   // power[i]: kBase to the i
  int length = 0;                    // in units, also beyond those kept
  std::uint64_t hash = 0;            // of the whole id

  explicit Reading(std::string_view id) {
    prefix[0] = 0;
    power[0] = 1;
    for (std::size_t at = 0; at < id.size(); ++length) {
      std::uint32_t unit = nextUnit(id, at);
      hash = hash * kBase + unit + 1;
      if (length < kUnits) {
        units[length] = unit;
        prefix[length + 1] = hash;
        power[length + 1] = power[length] * kBase;
      }
    }
  }
  bool kept() const { return length <= kUnits; }
  // REQUIRES: kept(), 0 <= i < length.
  std::uint64_t hashWithout(int i) const {
    int after = length - 1 - i;
    std::uint64_t suffix = hash - prefix[i + 1] * power[after];
    return prefix[i] * power[after] + suffix;
  }
};

// Whether ids `a` and `b` read the same, unit by unit.
bool readTheSame(std::string_view a, std::string_view b) {
  std::size_t atA = 0;
  std::size_t atB = 0;
  while (atA < a.size() && atB < b.size()) {
    if (nextUnit(a, atA) != nextUnit(b, atB)) {
      return false;
    }
  }
  return atA == a.size() && atB == b.size();
}

// Whether `a` and `b` read the same, or one unit apart.
// REQUIRES: both kept().
bool oneApart(const Reading& a, const Reading& b) {
  const Reading& longer = a.length >= b.length ? a : b;
  const Reading& shorter = a.length >= b.length ? b : a;
  int extra = longer.length - shorter.length;
  if (extra > 1) {
    return false;
  }
  int i = 0;
  while (i < shorter.length && longer.units[i] == shorter.units[i]) {
    ++i;
  }
  // Past the first difference the rest must match: with one unit more, the
  // longer's is the one added; with as many, the two there are the one changed.
  for (int j = extra == 0 ? i + 1 : i; j < shorter.length; ++j) {
    if (longer.units[j + extra] != shorter.units[j]) {
      return false;
    }
  }
  return true;
}

// A finalizer that spreads every bit of `h` over the whole word, so that the
// top bits pick a bucket evenly.
std::uint64_t mixed(std::uint64_t h) {
  h ^= h >> 30;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 27;
  h *= 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

constexpr std::uint64_t kDroppedBits = 31;  // room for -1 to kLongestNear, plus one

// The key of a reading's hash with the character at `dropped` left out, -1
// for none: the hash's bits above, the place in the low five.
std::uint64_t keyOf(std::uint64_t hash, int dropped) {
  return (mixed(hash) & ~kDroppedBits) | static_cast<std::uint64_t>(dropped + 1);
}

}  // namespace

NearestIds::NearestIds(const Catalogue& catalogue, const PrerequisiteIndex& index)
    : courses_(catalogue.courses) {
  const int courseNum = catalogue.courseNum;
  const Vector<Course>& courses = catalogue.courses;
  long long total = 0;
  for (int c = 0; c < courseNum; ++c) {
    if (index.firstWithId(c) == c) {
      Reading id(courses[c].id);
      total += 1 + (id.length >= kShortestNear && id.kept() ? id.length : 0);
    }
  }
  if (total > INT_MAX / 2) {
    throw std::bad_alloc();
  }
  Vector<Key> keys(static_cast<int>(total));
  int next = 0;
  for (int c = 0; c < courseNum; ++c) {
    if (index.firstWithId(c) != c) {
      continue;
    }
    Reading id(courses[c].id);
    keys[next++] = Key{keyOf(id.hash, -1), c};
    if (id.length >= kShortestNear && id.kept()) {
      nearLengths_ |= std::uint32_t{1} << id.length;
      for (int i = 0; i < id.length; ++i) {
        keys[next++] = Key{keyOf(id.hashWithout(i), i), c};
      }
    }
  }
  if (next > 0) {
    std::sort(&keys[0], &keys[0] + next, [](const Key& a, const Key& b) { return a.key < b.key; });
  }
  keys_.swap(keys);
  // About one key per bucket.
  int bits = 1;
  while (bits < 30 && (1 << bits) < next) {
    ++bits;
  }
  shift_ = 64 - bits;
  Vector<int> bucketStart((1 << bits) + 1, 0);
  for (int k = 0, bucket = 0; bucket <= (1 << bits); ++bucket) {
    while (k < next && static_cast<int>(keys_[k].key >> shift_) < bucket) {
      ++k;
    }
    bucketStart[bucket] = k;
  }
  bucketStart_.swap(bucketStart);
}

int NearestIds::nearestTo(std::string_view id) const {
  // The keys from `low` to `high`, which differ only in the place dropped.
  auto keysOf = [this](std::uint64_t low, std::uint64_t high) {
    int bucket = static_cast<int>(low >> shift_);
    const Key* begin = keys_.size() > 0 ? &keys_[0] : nullptr;
    const Key* first =
        std::lower_bound(begin + bucketStart_[bucket], begin + bucketStart_[bucket + 1], low,
                         [](const Key& key, std::uint64_t k) { return key.key < k; });
    const Key* last = first;
    while (last != begin + keys_.size() && last->key <= high) {
      ++last;
    }
    return std::make_pair(first, last);
  };
  // One course found, told apart from none and from several.
  int found = -1;
  bool several = false;
  auto consider = [&](std::pair<const Key*, const Key*> range, auto near) {
    for (const Key* key = range.first; key != range.second && !several; ++key) {
      if (key->course != found && near(courses_[key->course].id)) {
        several = found >= 0;
        found = key->course;
      }
    }
  };

  Reading query(id);
  std::uint64_t whole = keyOf(query.hash, -1);
  consider(keysOf(whole, whole),
           [id](const std::string& candidate) { return readTheSame(id, candidate); });
  // One character off says little of an id of one or two.
  if (found < 0 && !several && query.kept() && query.length >= kShortestNear) {
    auto oneOff = [&query](const std::string& candidate) {
      Reading near(candidate);
      return near.kept() && oneApart(query, near);
    };
    auto hasIdsOf = [this](int length) {
      return length <= kLongestNear && (nearLengths_ >> length & 1) != 0;
    };
    if (hasIdsOf(query.length + 1)) {
      // An id one longer, with a character dropped anywhere, is the query.
      consider(keysOf(keyOf(query.hash, 0), keyOf(query.hash, kLongestNear)), oneOff);
    }
    bool changed = hasIdsOf(query.length);
    bool added = query.length > kShortestNear && hasIdsOf(query.length - 1);
    for (int i = 0; i < query.length && (changed || added); ++i) {
      std::uint64_t without = query.hashWithout(i);
      if (changed) {
        std::uint64_t key = keyOf(without, i);
        consider(keysOf(key, key), oneOff);  // the same but at i
      }
      if (added) {
        std::uint64_t key = keyOf(without, -1);
        consider(keysOf(key, key), oneOff);  // the query has one too many
      }
    }
  }
  return several ? -1 : found;
}

}  // namespace termplan
