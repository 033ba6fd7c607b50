// The nearest id held against its rule written plainly: every id compared
// with the unknown one, as a person reads both in a terminal font.
#include "termplan/outcome/nearest_id.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "termplan/scheduling/prerequisite_index.h"
#include "termplan/tables/tables.h"
#include "tests/termplan/loaded_catalogue.h"

namespace termplan {

namespace {

// How an id reads: ASCII and full-width ASCII alike, capitals, O as 0, I and
// L as 1. The ids below hold only ASCII and the full-width digits and letters.
std::vector<std::string> reading(const std::string& id) {
  std::vector<std::string> units;
  for (std::size_t i = 0; i < id.size();) {
    char c = id[i];
    std::size_t length = 1;
    if (id.compare(i, 2, "\xEF\xBC") == 0 || id.compare(i, 2, "\xEF\xBD") == 0) {
      // U+FF01 to U+FF5E stand for 0x21 to 0x7E.
      int offset = id[i + 1] == '\xBC' ? 0x60 : 0x20;
      c = static_cast<char>(static_cast<unsigned char>(id[i + 2]) - offset);
      length = 3;
    }
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
    c = c == 'O' ? '0' : c == 'I' || c == 'L' ? '1' : c;
    units.emplace_back(1, c);
    i += length;
  }
  return units;
}

bool oneApart(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  const auto& longer = a.size() >= b.size() ? a : b;
  const auto& shorter = a.size() >= b.size() ? b : a;
  if (shorter.size() < 3 || longer.size() > NearestIds::kLongestNear ||
      longer.size() - shorter.size() > 1) {
    return false;
  }
  if (longer.size() == shorter.size()) {
    for (std::size_t at = 0; at + 1 < longer.size(); ++at) {
      std::vector<std::string> swapped = longer;
      std::swap(swapped[at], swapped[at + 1]);
      if (swapped == shorter && longer != shorter) {
        return true;
      }
    }
  }
  for (std::size_t skip = 0; skip < longer.size(); ++skip) {
    std::vector<std::string> dropped = longer;
    dropped.erase(dropped.begin() + static_cast<std::ptrdiff_t>(skip));
    if (longer.size() > shorter.size() && dropped == shorter) {
      return true;
    }
    if (longer.size() == shorter.size()) {
      std::vector<std::string> other = shorter;
      other.erase(other.begin() + static_cast<std::ptrdiff_t>(skip));
      if (dropped == other) {
        return true;
      }
    }
  }
  return false;
}

// The first course of the one id that reads as `unknown` does, else of the
// one id one edit apart (two characters swapped among them); -1 when there is
// none or more than one.
int nearestByComparingAll(const Vector<Course>& courses, const std::string& unknown) {
  std::vector<std::string> wanted = reading(unknown);
  for (bool same : {true, false}) {
    int found = -1;
    for (int c = 0; c < courses.size(); ++c) {
      std::vector<std::string> id = reading(courses[c].id);
      bool near = same ? id == wanted : oneApart(id, wanted);
      if (!near || (found >= 0 && courses[found].id == courses[c].id)) {
        continue;
      }
      if (found >= 0) {
        return -1;
      }
      found = c;
    }
    if (found >= 0) {
      return found;
    }
  }
  return -1;
}

// Ids drawn from a small alphabet with look-alikes, so that many are near.
std::string randomId(std::mt19937& random) {
  static const char* const kUnits[] = {
      "C",           "c", "S", "0", "O", "o", "1", "l", "I", "4", "\xEF\xBC\x90", "\xEF\xBC\xA3",
      "\xEF\xBD\x83"};
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  int length = below(6) == 0 ? 14 + below(6) : 1 + below(6);
  std::string id;
  for (int i = 0; i < length; ++i) {
    id += kUnits[below(13)];
  }
  return id;
}

TEST(NearestId, FindsTheIdThatComparingWithEveryIdFinds) {
  std::mt19937 random(20261220);
  for (int round = 0; round < 300; ++round) {
    int count = 1 + static_cast<int>(random() % 30);
    std::string catalogue = std::to_string(count) + "\n";
    for (int i = 0; i < count; ++i) {
      catalogue += randomId(random) + " N 1 0\n";
    }
    std::istringstream file(catalogue);
    Catalogue loaded;
    loadedCatalogue(file, loaded);
    PrerequisiteIndex index(loaded);
    NearestIds nearest(loaded, index);
    for (int query = 0; query < 30; ++query) {
      std::string unknown = randomId(random);
      SCOPED_TRACE(catalogue);
      SCOPED_TRACE(unknown);
      ASSERT_EQ(nearest.nearestTo(unknown), nearestByComparingAll(loaded.courses, unknown));
    }
  }
}

}  // namespace

}  // namespace termplan
