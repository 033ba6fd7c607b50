// A view's text on its way to a stream: gathered in one string, which the
// renderers append to, and written to the stream in large pieces.
#ifndef TERMPLAN_VIEW_VIEW_BUFFER_H_
#define TERMPLAN_VIEW_VIEW_BUFFER_H_

#include <charconv>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace termplan::view {

// A view of a big catalogue is millions of short pieces; handed to an
// ostream one at a time, each would cost a sentry, a virtual call and, on a
// watched stream, a check of its own.
// Invariants: text() holds what has not been written yet, in order; an
// insertion that leaves it kChunk bytes or longer writes it.
class ViewBuffer {
 public:
  static constexpr std::size_t kChunk = std::size_t{1} << 16;

  // Writes to `out`, which must outlive the buffer.
  explicit ViewBuffer(std::ostream& out) : out_(out) { text_.reserve(2 * kChunk); }
  ViewBuffer(const ViewBuffer&) = delete;
  ViewBuffer& operator=(const ViewBuffer&) = delete;
  // Writes what is left. A failed write stays in the stream's state, where
  // its owner finds it, as it would for any other insertion.
  ~ViewBuffer() { flush(); }

  // What has not been written yet, to append to in place; spill() after.
  std::string& text() { return text_; }
  // Writes text() once it is a chunk long, as every insertion does.
  ViewBuffer& spill() {
    if (text_.size() >= kChunk) {
      flush();
    }
    return *this;
  }

  ViewBuffer& operator<<(std::string_view piece) {
    text_.append(piece.data(), piece.size());
    return spill();
  }
  ViewBuffer& operator<<(char c) {
    text_ += c;
    return spill();
  }
  // In decimal, as a stream writes it.
  template <typename Integer, typename = std::enable_if_t<std::is_integral_v<Integer> &&
                                                          !std::is_same_v<Integer, char> &&
                                                          !std::is_same_v<Integer, bool>>>
  ViewBuffer& operator<<(Integer value) {
    char digits[24];
    std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, static_cast<std::size_t>(end.ptr - digits));
    return spill();
  }

  void flush() {
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

 private:
  std::ostream& out_;
  std::string text_;
};

}  // namespace termplan::view

#endif  // TERMPLAN_VIEW_VIEW_BUFFER_H_
