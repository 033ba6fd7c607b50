/*
 * Turns an errno value into an error code that tests as a failure even for errno 0, and joins a
 * code's reason to its context in one escaped message.
 */
#include "console_io/status.h"

#include "console_io/error_category.h"
#include "console_io/shown_text.h"

namespace console_io {

namespace {

const char* reasonWords(Reason reason) {
  switch (reason) {
    case Reason::kNoReasonGiven:
      break;
  }
  return "unknown error";
}

}  // namespace

std::error_code errnoCode(int error) {
  if (error == 0) {
    return make_error_code(Reason::kNoReasonGiven);
  }
#ifdef _WIN32
  // errno values there are the C library's, not the system's error codes.
  return {error, std::generic_category()};
#else
  return {error, std::system_category()};
#endif
}

std::error_code make_error_code(Reason reason) {
  // An error_code keeps only a pointer to its category, and categories compare by address, so a
  // single static object must serve every call.
  static const ReasonCategory<Reason> category("console_io", reasonWords);
  return category.code(reason);
}

std::string Status::message() const {
  return escapedUnsafe(context_.empty() ? code_.message() : context_ + ": " + code_.message());
}

Status Status::within(const std::string& outer) const {
  return Status(context_.empty() ? outer : outer + " " + context_, code_);
}

}  // namespace console_io
