// A stream buffer that serves some bytes and then fails, as a disk or memory
// failure would, for the catalogue's read errors.
#ifndef TESTS_TERMPLAN_FAILING_STREAM_H_
#define TESTS_TERMPLAN_FAILING_STREAM_H_

#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>

class FailingAfter : public std::streambuf {
 public:
  explicit FailingAfter(std::string bytes) : bytes_(std::move(bytes)) {
    setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
  }

 protected:
  // A stream turns the exception into its badbit.
  int_type underflow() override { throw std::runtime_error("read failed"); }

 private:
  std::string bytes_;
};

#endif  // TESTS_TERMPLAN_FAILING_STREAM_H_
