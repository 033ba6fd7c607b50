#include "termplan/outcome/nearest_id.h"

#include <algorithm>
#include <string>

#include "console_io/shown_text.h"

namespace termplan {

namespace {

// `id` as units: full-width ASCII as ASCII, letters as capitals, O as 0, I
// and L as 1, and a byte that starts no UTF-8 character a unit of its own.
void readInto(std::string_view id, std::u32string& units) {
  units.clear();
  for (std::size_t at = 0; at < id.size();) {
    char32_t unit = static_cast<unsigned char>(id[at]);
    if (unit < 0x80) {
      ++at;  // most ids are ASCII
    } else {
      console_io::TextCharacter c = console_io::characterAt(id, at);
      unit = c.codePoint == console_io::kNotUtf8              ? 0x110000 + unit
             : c.codePoint >= 0xFF01 && c.codePoint <= 0xFF5E ? c.codePoint - 0xFEE0
                                                              : c.codePoint;
      at += c.length;
    }
    unit = unit >= 'a' && unit <= 'z' ? unit - ('a' - 'A') : unit;
    units += unit == 'O' ? '0' : unit == 'I' || unit == 'L' ? '1' : unit;
  }
}

// Whether `a` and `b`, of three to kLongestNear units each, are one edit apart.
bool oneApart(std::u32string_view a, std::u32string_view b) {
  std::u32string_view longer = a.size() >= b.size() ? a : b;
  std::u32string_view shorter = a.size() >= b.size() ? b : a;
  std::size_t extra = longer.size() - shorter.size();
  if (extra > 1 || shorter.size() < 3 || longer.size() > NearestIds::kLongestNear) {
    return false;
  }
  auto i = static_cast<std::size_t>(
      std::mismatch(shorter.begin(), shorter.end(), longer.begin()).first - shorter.begin());
  if (extra == 1 || i == shorter.size()) {
    return extra == 1 && longer.substr(i + 1) == shorter.substr(i);  // one added
  }
  bool swapped = i + 1 < shorter.size() && longer[i] == shorter[i + 1] &&
                 longer[i + 1] == shorter[i] && longer.substr(i + 2) == shorter.substr(i + 2);
  return swapped || longer.substr(i + 1) == shorter.substr(i + 1);  // or one changed
}

// The hash of `units` with the one at `dropped` left out (-1 for none).
std::uint64_t hashOf(std::u32string_view units, int dropped) {
  std::uint64_t hash = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    hash = static_cast<int>(i) == dropped ? hash : hash * 0x9E3779B97F4A7C15ull + units[i] + 1;
  }
  // Every bit spread over the whole word, so that the top bits pick a bucket evenly.
  hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9ull;
  hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EBull;
  return hash ^ (hash >> 31);
}

constexpr std::uint64_t kPlaceBits = 31;  // room for -1 to kLongestNear, plus one

std::uint64_t keyOf(std::uint64_t hash, int dropped) {
  return (hash & ~kPlaceBits) | static_cast<std::uint64_t>(dropped + 1);
}

bool nearable(std::u32string_view reading) {
  return reading.size() >= 3 && reading.size() <= NearestIds::kLongestNear;
}

}  // namespace

NearestIds::NearestIds(const Catalogue& catalogue, const PrerequisiteIndex& index)
    : courses_(catalogue.courses) {
  std::u32string reading;  // each id's in turn, in the one allocation
  int total = 0;
  for (int c = 0; c < catalogue.courseNum; ++c) {
    if (index.firstWithId(c) == c) {
      readInto(catalogue.courses[c].id, reading);
      total += 1 + (nearable(reading) ? static_cast<int>(reading.size()) : 0);
    }
  }
  Vector<Key> keys(total);
  for (int c = 0, next = 0; c < catalogue.courseNum; ++c) {
    if (index.firstWithId(c) == c) {
      readInto(catalogue.courses[c].id, reading);
      if (nearable(reading)) {
        lengths_ |= std::uint32_t{1} << reading.size();
      }
      for (int dropped = -1; dropped < (nearable(reading) ? static_cast<int>(reading.size()) : 0);
           ++dropped) {
        keys[next++] = Key{keyOf(hashOf(reading, dropped), dropped), c};
      }
    }
  }
  if (total > 0) {
    std::sort(&keys[0], &keys[0] + total, [](const Key& a, const Key& b) { return a.key < b.key; });
  }
  keys_.swap(keys);
  // About one key a bucket.
  int bits = 1;
  while (bits < 30 && (1 << bits) < total) {
    ++bits;
  }
  shift_ = 64 - bits;
  Vector<int> bucketStart((1 << bits) + 1, 0);
  for (int k = 0, bucket = 0; bucket <= (1 << bits); ++bucket) {
    while (k < total && static_cast<int>(keys_[k].key >> shift_) < bucket) {
      ++k;
    }
    bucketStart[bucket] = k;
  }
  bucketStart_.swap(bucketStart);
}

std::pair<const NearestIds::Key*, const NearestIds::Key*> NearestIds::keysIn(
    std::uint64_t low, std::uint64_t high) const {
  const Key* begin = keys_.size() > 0 ? &keys_[0] : nullptr;
  auto bucket = static_cast<int>(low >> shift_);
  const Key* first =
      std::lower_bound(begin + bucketStart_[bucket], begin + bucketStart_[bucket + 1], low,
                       [](const Key& key, std::uint64_t k) { return key.key < k; });
  const Key* last = first;
  while (last != begin + keys_.size() && last->key <= high) {
    ++last;
  }
  return {first, last};
}

int NearestIds::nearestTo(std::string_view id) const {
  readInto(id, query_);
  const std::u32string& query = query_;
  int found = -1;
  bool several = false;
  std::u32string& reading = candidate_;
  auto consider = [&](std::pair<const Key*, const Key*> keys, bool same) {
    for (const Key* key = keys.first; key != keys.second && !several; ++key) {
      if (key->course == found) {
        continue;
      }
      readInto(courses_[key->course].id, reading);
      if (same ? reading == query : oneApart(reading, query)) {
        several = found >= 0;
        found = key->course;
      }
    }
  };
  const std::uint64_t whole = hashOf(query, -1);
  consider(keysIn(keyOf(whole, -1), keyOf(whole, -1)), true);
  // One character off says little of an id of one or two.
  if (found >= 0 || several || !nearable(query)) {
    return several ? -1 : found;
  }
  // An id with one unit more, dropped anywhere, leaves the query.
  consider(keysIn(keyOf(whole, 0), keyOf(whole, kLongestNear)), false);
  for (int i = 0; i < static_cast<int>(query.size()); ++i) {
    const std::uint64_t without = hashOf(query, i);
    consider(keysIn(keyOf(without, -1), keyOf(without, -1)), false);    // the query has one more
    consider(keysIn(keyOf(without, i), keyOf(without, i + 1)), false);  // one changed, or swapped
  }
  return several ? -1 : found;
}

}  // namespace termplan
