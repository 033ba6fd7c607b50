// The texts the three small programs show, as the tests expect their bytes.
#ifndef TESTS_SUPPORT_CONSOLE_TEXTS_H_
#define TESTS_SUPPORT_CONSOLE_TEXTS_H_

#include <string_view>

#include "tests/support/joined.h"

// What the pause shows at a terminal.
inline constexpr std::string_view kPausePrompt = "Press any key to continue . . .";

// 请输入总人数，以及人数编号，用空格隔开 in GBK, with its line end.
inline constexpr std::string_view kTwinservePrompt =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xD7\xDC\xC8\xCB\xCA\xFD\xA3\xAC\xD2\xD4\xBC\xB0\xC8\xCB\xCA\xFD\xB1"
    "\xE0\xBA\xC5\xA3\xAC\xD3\xC3\xBF\xD5\xB8\xF1\xB8\xF4\xBF\xAA\n";
// 无人在排队 in GBK, with its line end.
inline constexpr std::string_view kNobodyQueueing = "\xCE\xDE\xC8\xCB\xD4\xDA\xC5\xC5\xB6\xD3\n";

// 请输入两个正整数链表序列，非降序排列，以-1表示序列结束 in GBK, with its line end.
inline constexpr std::string_view kListmeetPrompt =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xC1\xBD\xB8\xF6\xD5\xFD\xD5\xFB\xCA\xFD\xC1\xB4\xB1\xED\xD0\xF2\xC1"
    "\xD0\xA3\xAC\xB7\xC7\xBD\xB5\xD0\xF2\xC5\xC5\xC1\xD0\xA3\xAC\xD2\xD4-1\xB1\xED\xCA\xBE\xD0"
    "\xF2\xC1\xD0\xBD\xE1\xCA\xF8\n";

#endif  // TESTS_SUPPORT_CONSOLE_TEXTS_H_
