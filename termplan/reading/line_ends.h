// Watching a catalogue's lines for a carriage return that does not end its
// line: a file whose lines are separated by CR alone, as old Mac editors saved
// them, reads as one line.
#ifndef TERMPLAN_READING_LINE_ENDS_H_
#define TERMPLAN_READING_LINE_ENDS_H_

#include <string_view>

namespace termplan {

class LineEndCheck {
 public:
  // Looks at catalogue line `number`, without its '\n'.
  void look(std::string_view line, long long number);
  // The first line holding a CR with more than whitespace after it on the
  // line; 0 when none does. A CR that ends a line (CRLF) is fine.
  long long firstLoneCarriageReturn() const { return first_; }

 private:
  long long first_ = 0;
};

}  // namespace termplan

#endif  // TERMPLAN_READING_LINE_ENDS_H_
