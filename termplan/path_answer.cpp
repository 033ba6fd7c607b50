#include "termplan/path_answer.h"

#include <locale>

#include "console_io/error_category.h"

namespace termplan {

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

namespace {

bool isBlank(const std::ctype<char>& classes, char c) {
  return c != '\n' && classes.is(std::ctype_base::space, c);
}

const char* refusalWords(AnswerRefusal refusal) {
  switch (refusal) {
    case AnswerRefusal::kHoldsASpace:
      break;
  }
  return "a path cannot hold a space";
}

}  // namespace

bool moreFollowsOnTheLine(std::istream& in) {
  const std::ctype<char>& classes = std::use_facet<std::ctype<char>>(in.getloc());
  std::streambuf* bytes = in.rdbuf();
  // As in takeMoreOnTheLine: only what has arrived, and only blanks taken.
  while (bytes->in_avail() > 0) {
    char c = std::istream::traits_type::to_char_type(bytes->sgetc());
    if (!isBlank(classes, c)) {
      return c != '\n';
    }
    bytes->sbumpc();
  }
  return false;
}

bool takeMoreOnTheLine(std::istream& in, std::string& answer) {
  const std::ctype<char>& classes = std::use_facet<std::ctype<char>>(in.getloc());
  std::streambuf* bytes = in.rdbuf();
  const std::size_t answered = answer.size();
  auto keep = [&answer](char c) {
    if (answer.size() < kLongestPath) {
      answer.push_back(c);
    }
  };
  // in_avail counts only what has arrived: a line still being typed or piped
  // ends here, where peeking further would wait for it.
  for (;;) {
    if (bytes->in_avail() <= 0) {
      answer.resize(answered);
      return false;
    }
    char c = std::istream::traits_type::to_char_type(bytes->sgetc());
    if (c == '\n') {
      answer.resize(answered);
      return false;
    }
    if (!isBlank(classes, c)) {
      break;
    }
    keep(c);
    bytes->sbumpc();
  }
  // The rest is the answer's, however it arrives; read through the stream,
  // so that a failed read ends it as a failed state.
  for (char c; in.get(c) && c != '\n';) {
    keep(c);
  }
  while (answer.size() > answered && isBlank(classes, answer.back())) {
    answer.pop_back();
  }
  return true;
}

std::error_code make_error_code(AnswerRefusal refusal) {
  static const console_io::ReasonCategory<AnswerRefusal> category("termplan answer", refusalWords);
  return category.code(refusal);
}

}  // namespace termplan
