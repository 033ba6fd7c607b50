// A stream buffer that serves some bytes and then fails, as a disk or memory
// failure would, for the catalogue's read errors: a read for more than is
// left hands back what is left, and the next read fails, as a disk's would.
#ifndef TESTS_TERMPLAN_FAILING_STREAM_H_
#define TESTS_TERMPLAN_FAILING_STREAM_H_

#include <algorithm>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>

namespace termplan {

class FailingAfter : public std::streambuf {
 public:
  explicit FailingAfter(std::string bytes) : bytes_(std::move(bytes)) {
    setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
  }

 protected:
  // A stream turns the exception into its badbit.
  int_type underflow() override { throw std::runtime_error("read failed"); }
  std::streamsize xsgetn(char* into, std::streamsize count) override {
    std::streamsize left = egptr() - gptr();
    if (left == 0) {
      throw std::runtime_error("read failed");
    }
    std::streamsize taken = count < left ? count : left;
    std::copy(gptr(), gptr() + taken, into);
    gbump(static_cast<int>(taken));
    return taken;
  }

 private:
  std::string bytes_;
};

}  // namespace termplan

#endif  // TESTS_TERMPLAN_FAILING_STREAM_H_
