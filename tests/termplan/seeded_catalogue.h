// Seeded catalogues for the tests that hold one way of scheduling or showing
// a plan against another.
#ifndef TESTS_TERMPLAN_SEEDED_CATALOGUE_H_
#define TESTS_TERMPLAN_SEEDED_CATALOGUE_H_

#include <random>
#include <string>

namespace termplan {

// Ids come from a pool that may be smaller than the catalogue (shared ids) or
// larger (prerequisites that name no course); lists may repeat an id or name
// their own course. Some semesters start past the last.
inline std::string randomCatalogue(std::mt19937& random) {
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  int count = 1 + below(30);
  int pool = 1 + below(count + 3);
  std::string text = std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) {
    text += "c" + std::to_string(below(pool)) + " N" + std::to_string(i) + " " +
            std::to_string(below(8)) + " " + std::to_string(below(10));
    for (int k = below(5); k > 0; --k) {
      text += " c" + std::to_string(below(pool));
    }
    text += "\n";
  }
  return text;
}

}  // namespace termplan

#endif  // TESTS_TERMPLAN_SEEDED_CATALOGUE_H_
