// Builds the bytes a timetable file must hold, from the cells a test expects filled.
#ifndef TESTS_TERMPLAN_EXPECTED_TIMETABLE_H_
#define TESTS_TERMPLAN_EXPECTED_TIMETABLE_H_

#include <string>

namespace termplan {

class ExpectedTimetable {
 public:
  ExpectedTimetable() {
    for (auto& semester : cells_) {
      for (auto& period : semester) {
        for (auto& cell : period) {
          cell = "--------------";
        }
      }
    }
  }

  // `text` is the course's name followed by its id.
  ExpectedTimetable& set(int semester, int day, int period, const std::string& text) {
    cells_[semester][period][day] = text;
    return *this;
  }

  std::string bytes() const {
    std::string out;
    for (int s = 0; s < 8; ++s) {
      out += "第" + std::to_string(s + 1) + "学期课表\n";
      for (int p = 0; p < 10; ++p) {
        for (int d = 0; d < 5; ++d) {
          const std::string& text = cells_[s][p][d];
          out += text;
          if (text.size() < 20) {
            out += std::string(20 - text.size(), ' ');
          }
          out += '\t';
        }
        out += '\n';
      }
      out += '\n';
    }
    return out;
  }

 private:
  std::string cells_[8][10][5];  // semester, period, day
};

}  // namespace termplan

#endif  // TESTS_TERMPLAN_EXPECTED_TIMETABLE_H_
