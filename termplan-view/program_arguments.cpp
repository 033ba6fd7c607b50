/*
 * Copies the arguments into owned strings, then points a null-terminated array at their bytes.
 */
#include "termplan-view/program_arguments.h"

namespace termplan::view {

ProgramArguments::ProgramArguments(int argc, char** argv) : words_(argv, argv + argc) {
  for (std::string& word : words_) {
    pointers_.push_back(word.data());
  }
  pointers_.push_back(nullptr);
}

}  // namespace termplan::view
