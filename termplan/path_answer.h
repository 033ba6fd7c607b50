// Reading a path typed at one of the planner's prompts.
#ifndef TERMPLAN_PATH_ANSWER_H_
#define TERMPLAN_PATH_ANSWER_H_

#include <cstddef>
#include <istream>
#include <string>
#include <system_error>

namespace termplan {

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

// Whether more than blanks (whitespace other than the line end) follows an
// answer on its line, as far as `in` already holds the line: it never waits
// for input, so that a good answer is taken as soon as it has come. When more
// follows, the rest of the line is read through its end and appended to
// `answer` as typed, its trailing blanks dropped, while `answer` is shorter
// than kLongestPath. Otherwise only the blanks are read, and the line end is
// left where it is.
bool takeMoreOnTheLine(std::istream& in, std::string& answer);

// Whether more than blanks follows an answer on its line, as far as `in`
// already holds the line; only the blanks are read, so that what follows is
// read as the next answer, as a token read would read it.
bool moreFollowsOnTheLine(std::istream& in);

// Why an answer is refused before any file is tried.
enum class AnswerRefusal {
  kHoldsASpace = 1,  // more followed it on its line, as after a file name's first word
};
std::error_code make_error_code(AnswerRefusal refusal);

}  // namespace termplan

namespace std {
template <>
struct is_error_code_enum<termplan::AnswerRefusal> : true_type {};
}  // namespace std

#endif  // TERMPLAN_PATH_ANSWER_H_
