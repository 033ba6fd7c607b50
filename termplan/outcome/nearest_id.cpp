#include "termplan/outcome/nearest_id.h"

#include <climits>
#include <cstddef>
#include <new>
#include <string_view>

#include "termplan/tables/tables.h"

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

// Marks that keep the two kinds of key apart.
constexpr std::uint64_t kExact = 0x243F6A8885A308D3ull;
constexpr std::uint64_t kChanged = 0xA4093822299F31D0ull;

// A finalizer that spreads every bit of `h` over the whole word.
std::uint64_t mixed(std::uint64_t h) {
  h ^= h >> 30;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 27;
  h *= 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

std::uint64_t exactKey(std::uint64_t hash) {
  return mixed(hash ^ kExact);
}
std::uint64_t changedKey(std::uint64_t hash, int position) {
  return mixed(hash ^ (kChanged + static_cast<std::uint64_t>(position) * kBase));
}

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

}  // namespace

NearestIds::NearestIds(const PrerequisiteIndex& index) {
  long long entries = 0;
  long long poolBytes = 0;
  for (int c = 0; c < courseNum; ++c) {
    if (index.firstWithId(c) == c) {
      poolBytes += static_cast<long long>(courses[c].id.size());
      long long length = static_cast<long long>(courses[c].id.size());
      entries += 1 + (length < kLongestNear ? length : kLongestNear);
    }
  }
  std::uint64_t slots = 16;
  shift_ = 60;
  while (slots * 3 < static_cast<std::uint64_t>(4 * entries)) {
    slots *= 2;
    --shift_;
  }
  Vector<std::uint64_t> table(static_cast<int>(slots), 0);
  slots_.swap(table);
  mask_ = slots - 1;
  Vector<std::uint64_t> present(static_cast<int>(slots / 4), 0);
  present_.swap(present);
  presentMask_ = slots / 4 - 1;
  if (poolBytes > INT_MAX) {
    throw std::bad_alloc();
  }
  Vector<char> pool(static_cast<int>(poolBytes));
  Vector<int> poolStart(courseNum + 1, 0);
  int pooled = 0;
  for (int c = 0; c < courseNum; ++c) {
    poolStart[c] = pooled;
    if (index.firstWithId(c) == c) {
      for (char byte : courses[c].id) {
        pool[pooled++] = byte;
      }
    }
  }
  poolStart[courseNum] = pooled;
  pool_.swap(pool);
  poolStart_.swap(poolStart);
  for (int c = 0; c < courseNum; ++c) {
    if (index.firstWithId(c) != c) {
      continue;
    }
    Reading id(courses[c].id);
    insert(exactKey(id.hash), c);
    if (id.length <= kLongestNear) {
      nearLengths_ |= std::uint32_t{1} << id.length;
      for (int i = 0; i < id.length; ++i) {
        std::uint64_t without = id.hashWithout(i);
        insert(changedKey(without, i), c);
      }
    }
  }
}

// The two bits of `key` in the set of keys present, both in one word, from
// bits the slot does not use.
NearestIds::PresentBits NearestIds::presentBits(std::uint64_t key) const {
  std::uint64_t bits = std::uint64_t{1} << (key >> 32 & 63) | std::uint64_t{1} << (key >> 38 & 63);
  return PresentBits{static_cast<int>(key >> 8 & presentMask_), bits};
}

void NearestIds::insert(std::uint64_t key, int course) {
  PresentBits present = presentBits(key);
  present_[present.word] |= present.bits;
  std::uint64_t fingerprint = key & 0xFFFFFFFFull;
  for (std::uint64_t slot = key >> shift_;; slot = (slot + 1) & mask_) {
    std::uint64_t held = slots_[static_cast<int>(slot)];
    if (held == 0) {
      slots_[static_cast<int>(slot)] = fingerprint << 32 | static_cast<std::uint64_t>(course + 2);
      return;
    }
    if (held >> 32 == fingerprint) {
      if (static_cast<int>(held & 0xFFFFFFFFull) - 2 != course) {
        slots_[static_cast<int>(slot)] = fingerprint << 32 | 1;  // kSeveral
      }
      return;
    }
  }
}

int NearestIds::find(std::uint64_t key) const {
  PresentBits present = presentBits(key);
  if ((present_[present.word] & present.bits) != present.bits) {
    return kNone;
  }
  std::uint64_t fingerprint = key & 0xFFFFFFFFull;
  for (std::uint64_t slot = key >> shift_;; slot = (slot + 1) & mask_) {
    std::uint64_t held = slots_[static_cast<int>(slot)];
    if (held == 0) {
      return kNone;
    }
    if (held >> 32 == fingerprint) {
      int stored = static_cast<int>(held & 0xFFFFFFFFull);
      return stored == 1 ? kSeveral : stored - 2;
    }
  }
}

std::string_view NearestIds::idOf(int course) const {
  int start = poolStart_[course];
  int length = poolStart_[course + 1] - start;
  return length == 0 ? std::string_view()
                     : std::string_view(&pool_[start], static_cast<std::size_t>(length));
}

int NearestIds::nearestTo(std::string_view id) const {
  Reading query(id);
  int found = find(exactKey(query.hash));
  // One character off says little of an id of one or two.
  if (found == kNone && query.kept() && query.length >= kShortestNear) {
    // One found course, told apart from none and from several.
    auto consider = [&found](int course) {
      if (course == kNone || found == kSeveral || course == found) {
        return;
      }
      found = found == kNone || course == kSeveral ? course : kSeveral;
    };
    // Only lengths some id has are looked for: most catalogues give all
    // their ids one length, and then a third of the lookups are left.
    auto hasIdsOf = [this](int length) { return (nearLengths_ >> length & 1) != 0; };
    if (hasIdsOf(query.length + 1)) {
      // An id one longer, with a character dropped at i, is the query.
      for (int i = 0; i <= query.length; ++i) {
        consider(find(changedKey(query.hash, i)));
      }
    }
    bool changed = hasIdsOf(query.length);
    bool added = query.length > kShortestNear && hasIdsOf(query.length - 1);
    for (int i = 0; i < query.length && (changed || added); ++i) {
      std::uint64_t without = query.hashWithout(i);
      if (changed) {
        consider(find(changedKey(without, i)));
      }
      if (added) {
        consider(find(exactKey(without)));  // the query has one too many
      }
    }
  }
  if (found < 0) {
    return -1;
  }
  // A hash may stand for another id: only an id that is near counts.
  std::string_view candidate = idOf(found);
  Reading near(candidate);
  bool plainly = query.kept() && near.kept() ? oneApart(query, near) : readTheSame(id, candidate);
  return plainly ? found : -1;
}
