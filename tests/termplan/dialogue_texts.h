// What termplan's dialogue shows on the console, for the tests to expect.
#ifndef TESTS_TERMPLAN_DIALOGUE_TEXTS_H_
#define TESTS_TERMPLAN_DIALOGUE_TEXTS_H_

#include <string>
#include <string_view>

#include "tests/support/joined.h"

namespace termplan {

inline constexpr std::string_view kInputPrompt = "请输入读取文件的位置(输入0读取默认文件):";
inline constexpr std::string_view kDefaultNotice = "读取默认文件input.txt";
inline constexpr std::string_view kOutputPrompt = "请输入输出文件位置(输入0存储到默认位置): ";
inline constexpr std::string_view kCountWarning = "课程总数有误，请检查数据\n";
inline constexpr std::string_view kExit = "\nEnter to Exit";
inline constexpr std::string_view kSavedTo = "已存储至";

inline std::string savedTo(const std::string& path) {
  return joined({kSavedTo, path, "\n"});
}
// A course's progress line.
inline std::string done(const std::string& id, const std::string& name) {
  return id + " " + name + "\t√\n";
}
inline std::string missing(const std::string& path) {
  return "\n" + path + "不存在！\n";
}

// The whole console output of a run that read input.txt by default and saved output.txt.
inline std::string defaultRun(const std::string& progress) {
  return joined(
      {kInputPrompt, kDefaultNotice, progress, kOutputPrompt, savedTo("output.txt"), kExit});
}

}  // namespace termplan

#endif  // TESTS_TERMPLAN_DIALOGUE_TEXTS_H_
