// Inputs at the edges of what a stream's formatted int read takes, for every
// reader that claims its rules.
#ifndef TESTS_CONSOLE_IO_INTEGER_EDGES_H_
#define TESTS_CONSOLE_IO_INTEGER_EDGES_H_

#include <string>
#include <vector>

// Supplies byte strings that strain the reading of a 32-bit int, so that a reader and a stream can
// take the same input and be compared. Limits stand beside their neighbours: 2147483647 fits,
// 2147483648 is one too many. The entry holding a NUL passes its length, and a hex escape is split
// from a digit after it, which it would otherwise swallow.
inline const std::vector<std::string> kIntegerEdges = {
    "",
    "   \t\n\v\f\r ",
    "1 2 3",
    "  -5\n+7\t0 -0 +0 007",
    "2147483647 -2147483648",
    "2147483648",
    "-2147483649",
    "99999999999999999999999 1",
    "123456789012345",
    "-1234567890123456789012345678901234567890 5",
    std::string(48, '0') + "2147483647 -" + std::string(33, '0') + "12345678901",
    "9999999999 1",
    "-000017959955 0000000000002147483647 00000000000002147483648",
    "-99999999999999999999999",
    "12abc",
    "12-3",
    "1 - 2",
    "+",
    "-",
    "+-1",
    "x",
    "1.5",
    std::string("4\0 5", 4),
    std::string("\xEF\xBB\xBF") + "1",
    "\xEF\xBB\xBF",
    "\xEF\xBB",
    std::string("\xEF\xBB") + "5",
    std::string("5 \xEF\xBB\xBF") + "6",
    "7 abcdefghijklmnopqrstuvwxyz0123456789XYZ 8",
    "12345678901abcdefghijklmnopqrstuvwxyz",
    "a\"b\\c",
    "\x1B[2J",
    "1,2,5,-1",
    std::string("1\xA0") + "2",
    "3 \x1A 4",
    "123456 -789012 +345 ",
};

#endif  // TESTS_CONSOLE_IO_INTEGER_EDGES_H_
