// Running a built program on a pseudo-terminal, as a person at a console would.
#ifndef TESTS_SUPPORT_TERMINAL_SESSION_H_
#define TESTS_SUPPORT_TERMINAL_SESSION_H_

#include <gtest/gtest.h>

#include <string>

// Runs `program` on a new terminal and types `input`; then expects it to show
// `shown` (the end of its output and the pause prompt) and keep waiting until
// one more key (no Enter) is typed, after which it must exit with status 0.
// On failure says what went wrong and what the terminal showed.
testing::AssertionResult waitsForOneKey(const std::string& program, const std::string& input,
                                        const std::string& shown);

// Runs `program` on a new terminal and, with nothing typed, expects it to show
// `shown` (a prompt that must come before the program waits for input).
testing::AssertionResult showsBeforeAnyInput(const std::string& program, const std::string& shown);

#endif  // TESTS_SUPPORT_TERMINAL_SESSION_H_
