// Reading a path typed at one of the planner's prompts.
#ifndef TERMPLAN_PATH_ANSWER_H_
#define TERMPLAN_PATH_ANSWER_H_

#include <cstddef>
#include <istream>
#include <string>

// No system takes a path this long, so a longer answer need not be kept whole.
constexpr std::size_t kLongestPath = std::size_t{64} * 1024;

enum class PathAnswer {
  kEnded,    // input ended before a token
  kRead,     // the token is in `path`
  kTooLong,  // `path` holds the token's first kLongestPath bytes; the rest was dropped
};

// Reads one whitespace-delimited token, as `in >> path` does, in memory
// bounded by kLongestPath however long the token runs. A token wrapped in
// matching single or double quotes, as a terminal pastes a file dropped on
// it, names the file inside them.
PathAnswer readPath(std::istream& in, std::string& path);

#endif  // TERMPLAN_PATH_ANSWER_H_
