// The lines that tell what a catalogue or its schedule left out or did
// surprisingly, counted so that a summary can close them.
#ifndef TERMPLAN_TABLES_WARNINGS_H_
#define TERMPLAN_TABLES_WARNINGS_H_

#include <ostream>

namespace termplan {

class Warnings {
 public:
  explicit Warnings(std::ostream& sink) : sink_(sink) {}
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;

  // Starts a line about catalogue line `line`; the caller ends it with '\n'.
  std::ostream& aboutLine(long long line) { return general() << "第" << line << "行："; }
  // Starts a line about no one catalogue line; the caller ends it with '\n'.
  std::ostream& general() {
    ++count_;
    return sink_;
  }
  long long count() const { return count_; }

 private:
  std::ostream& sink_;
  long long count_ = 0;
};

}  // namespace termplan

#endif  // TERMPLAN_TABLES_WARNINGS_H_
