// Running a built program on a pseudo-terminal, as a person at a console would.
#ifndef TESTS_SUPPORT_TERMINAL_SESSION_H_
#define TESTS_SUPPORT_TERMINAL_SESSION_H_

#include <string>

// Runs `program` on a new terminal and types `input`; then expects it to show
// `pausePrompt` and keep waiting until one more key (no Enter) is typed, after
// which it must exit with status 0. Returns "" when all of that held, otherwise
// what went wrong and what the terminal showed.
std::string checkWaitsForOneKey(const std::string& program, const std::string& input,
                                const std::string& pausePrompt);

#endif  // TESTS_SUPPORT_TERMINAL_SESSION_H_
