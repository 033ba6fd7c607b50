/*
 * Splits the process's wide command line into words, converts each to UTF-8 and builds the pointer
 * array over them.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "termplan-view/program_arguments.h"

namespace termplan::view {

namespace {

std::string utf8Of(const wchar_t* wide) {
  int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  // The size counts the terminating null: 0 is a failure, 1 an empty word.
  if (size <= 1) {
    return {};
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, bytes.data(), size, nullptr, nullptr);
  bytes.pop_back();  // the terminating null
  return bytes;
}

}  // namespace

ProgramArguments::ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    words_.assign(argv, argv + argc);  // as the C runtime read them
  } else {
    for (int at = 0; at < count; ++at) {
      words_.push_back(utf8Of(wide[at]));
    }
    LocalFree(wide);
  }
  // Pointers are taken only once words_ is full, since growing it could move the strings' bytes.
  for (std::string& word : words_) {
    pointers_.push_back(word.data());
  }
  pointers_.push_back(nullptr);
}

}  // namespace termplan::view
