// Whether a catalogue's bytes are UTF-8, and if not, whether they read as GBK.
#ifndef TERMPLAN_READING_ENCODING_CHECK_H_
#define TERMPLAN_READING_ENCODING_CHECK_H_

#include <string_view>

namespace termplan {

// Watches a file's lines for bytes that are not UTF-8, and whether every line
// then reads as GBK: a catalogue saved on a Chinese Windows often is.
class EncodingCheck {
 public:
  void look(std::string_view line);
  bool notUtf8() const { return notUtf8_; }
  bool readsAsGbk() const { return notUtf8_ && allGbk_; }

 private:
  bool notUtf8_ = false;
  bool allGbk_ = true;
};

}  // namespace termplan

#endif  // TERMPLAN_READING_ENCODING_CHECK_H_
