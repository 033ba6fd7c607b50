// An error category for the reasons a program has that no system call gives,
// named by an enum and worded by one function over it: the one way the
// programs here make such a category.
#ifndef CONSOLE_IO_ERROR_CATEGORY_H_
#define CONSOLE_IO_ERROR_CATEGORY_H_

#include <string>
#include <system_error>

namespace console_io {

// The category of `Enum`'s reasons: named `name`, each worded by `words`.
template <typename Enum>
class ReasonCategory final : public std::error_category {
 public:
  using Words = const char* (*)(Enum reason);

  ReasonCategory(const char* name, Words words) : name_(name), words_(words) {}

  const char* name() const noexcept override { return name_; }
  std::string message(int reason) const override { return words_(static_cast<Enum>(reason)); }

  std::error_code code(Enum reason) const { return {static_cast<int>(reason), *this}; }

 private:
  const char* name_;
  Words words_;
};

}  // namespace console_io

#endif  // CONSOLE_IO_ERROR_CATEGORY_H_
