// The save's own reasons and how a failed save is told, on every system.
#include "console_io/error_category.h"
#include "termplan/saving/save_file.h"

namespace termplan {

namespace {

const char* refusalWords(SaveRefusal refusal) {
  switch (refusal) {
    case SaveRefusal::kPathHoldsNul:
      return "the path holds a NUL byte";
    case SaveRefusal::kIsTheCatalogue:
      break;
  }
  return "it is the catalogue being read";
}

}  // namespace

std::error_code make_error_code(SaveRefusal refusal) {
  static const console_io::ReasonCategory<SaveRefusal> category("save", refusalWords);
  return category.code(refusal);
}

console_io::Status cannotWrite(const std::string& path, std::error_code reason) {
  return console_io::Status("cannot write " + path, reason);
}

}  // namespace termplan
