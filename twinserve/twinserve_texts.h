// The texts twinserve shows, each as written and in GBK.
#ifndef TWINSERVE_TWINSERVE_TEXTS_H_
#define TWINSERVE_TWINSERVE_TEXTS_H_

#include "console_io/console_text.h"

namespace twinserve {

// In a namespace of their own: a test that links the program holds texts of
// the same names.
namespace twinserve_texts {

inline constexpr console_io::ConsoleText kPrompt{
    "请输入总人数，以及人数编号，用空格隔开",
    "\xC7\xEB\xCA\xE4\xC8\xEB\xD7\xDC\xC8\xCB\xCA\xFD\xA3\xAC\xD2\xD4\xBC\xB0\xC8\xCB\xCA\xFD\xB1"
    "\xE0\xBA\xC5\xA3\xAC\xD3\xC3\xBF\xD5\xB8\xF1\xB8\xF4\xBF\xAA"};

inline constexpr console_io::ConsoleText kNobodyQueueing{
    "无人在排队", "\xCE\xDE\xC8\xCB\xD4\xDA\xC5\xC5\xB6\xD3"};

inline constexpr console_io::ConsoleText kNoFrontMessage{
    "队列中无元素，不可读取队列首元",
    "\xB6\xD3\xC1\xD0\xD6\xD0\xCE\xDE\xD4\xAA\xCB\xD8\xA3\xAC\xB2\xBB\xBF\xC9\xB6\xC1\xC8\xA1\xB6"
    "\xD3\xC1\xD0\xCA\xD7\xD4\xAA"};

// Every text above, for the test that holds each GBK form against its UTF-8.
inline constexpr console_io::ConsoleText kTwinserveTexts[] = {kPrompt, kNobodyQueueing,
                                                              kNoFrontMessage};

}  // namespace twinserve_texts

}  // namespace twinserve

#endif  // TWINSERVE_TWINSERVE_TEXTS_H_
