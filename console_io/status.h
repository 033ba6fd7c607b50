// What the programs' operations that can fail give back: ok, or why not (the
// system's reason as a std::error_code) and what was being done (a path, a
// step), for the one line that tells the user.
#ifndef CONSOLE_IO_STATUS_H_
#define CONSOLE_IO_STATUS_H_

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace console_io {

// The error_code for `error`, an errno value; a failure that left errno 0
// (the system gave no reason) gets kNoReasonGiven's, so that it still fails.
std::error_code errnoCode(int error);
// The errno left by the system call that just failed, as errnoCode gives it.
inline std::error_code lastSystemError() {
  return errnoCode(errno);
}

// The reasons the system has no code for.
enum class Reason {
  kNoReasonGiven = 1,  // "unknown error": the call failed without setting errno
};
std::error_code make_error_code(Reason reason);

// The first failure wins: `first` becomes `later` only while it holds none,
// for a step that goes on after a failure and tells the first.
inline void keepFirst(std::error_code& first, const std::error_code& later) {
  if (!first) {
    first = later;
  }
}

class [[nodiscard]] Status {
 public:
  // Ok.
  Status() = default;
  // Failed with `code` while doing `context` ("cannot read courses.txt").
  Status(std::string context, std::error_code code) : context_(std::move(context)), code_(code) {}

  bool ok() const { return !code_; }
  const std::error_code& code() const { return code_; }
  const std::string& context() const { return context_; }
  // "<context>: <reason>", the reason as the code's message gives it, by the
  // message rule (escapedUnsafe): the context names what a user gave, a path
  // above all, which may hold a terminal's controls or a line end.
  std::string message() const;
  // The same failure inside a larger step: `outer` goes before the context,
  // as "cannot read courses.txt" before "at line 4".
  Status within(const std::string& outer) const;

 private:
  // Invariant: code_ is zero exactly when the status is ok.
  std::string context_;
  std::error_code code_;
};

}  // namespace console_io

namespace std {
template <>
struct is_error_code_enum<console_io::Reason> : true_type {};
}  // namespace std

#endif  // CONSOLE_IO_STATUS_H_
