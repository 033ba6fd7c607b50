/*
 * Takes a token straight from the stream buffer, so that an overlong answer is consumed to its end
 * while only its first kLongestPath bytes are kept.
 */
#include "termplan/path_answer.h"

#include <locale>

PathAnswer readPath(std::istream& in, std::string& path) {
  path.clear();
  std::istream::sentry skippedSpace(in);
  if (!skippedSpace) {
    return PathAnswer::kEnded;
  }
  const std::ctype<char>& classes = std::use_facet<std::ctype<char>>(in.getloc());
  std::streambuf* bytes = in.rdbuf();
  bool tooLong = false;
  for (;;) {
    std::istream::int_type next = bytes->sgetc();
    if (std::istream::traits_type::eq_int_type(next, std::istream::traits_type::eof())) {
      in.setstate(std::ios::eofbit);
      break;
    }
    char c = std::istream::traits_type::to_char_type(next);
    // The delimiter stays unread, as `in >> path` would leave it.
    if (classes.is(std::ctype_base::space, c)) {
      break;
    }
    if (path.size() < kLongestPath) {
      path.push_back(c);
    } else {
      tooLong = true;
    }
    bytes->sbumpc();
  }
  bool quotedWhole = path.size() >= 2 && (path.front() == '\'' || path.front() == '"') &&
                     path.back() == path.front();
  // A cut token keeps its quotes, since its last kept byte is not its real end.
  if (quotedWhole && !tooLong) {
    path = path.substr(1, path.size() - 2);
  }
  return tooLong ? PathAnswer::kTooLong : PathAnswer::kRead;
}
