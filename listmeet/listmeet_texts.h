// The texts listmeet shows, each as written and in GBK.
#ifndef LISTMEET_LISTMEET_TEXTS_H_
#define LISTMEET_LISTMEET_TEXTS_H_

#include "console_io/console_text.h"

namespace listmeet {

// In a namespace of their own: a test that links the program holds texts of
// the same names.
namespace listmeet_texts {

inline constexpr console_io::ConsoleText kPrompt{
    "请输入两个正整数链表序列，非降序排列，以-1表示序列结束",
    "\xC7\xEB\xCA\xE4\xC8\xEB\xC1\xBD\xB8\xF6\xD5\xFD\xD5\xFB\xCA\xFD\xC1\xB4\xB1\xED\xD0\xF2\xC1"
    "\xD0\xA3\xAC\xB7\xC7\xBD\xB5\xD0\xF2\xC5\xC5\xC1\xD0\xA3\xAC\xD2\xD4"
    "-1"
    "\xB1\xED\xCA\xBE\xD0\xF2\xC1\xD0\xBD\xE1\xCA\xF8"};

// Every text above, for the test that holds each GBK form against its UTF-8.
inline constexpr console_io::ConsoleText kListmeetTexts[] = {kPrompt};

}  // namespace listmeet_texts

}  // namespace listmeet

#endif  // LISTMEET_LISTMEET_TEXTS_H_
