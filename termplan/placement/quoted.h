// A field of the catalogue, quoted for a message on the console.
#ifndef TERMPLAN_QUOTED_H_
#define TERMPLAN_QUOTED_H_

#include <string>

// `text` between “ and ”, cut after kQuotedCharacters UTF-8 characters with …,
// its control bytes written as \t, \r or \xHH so that none acts on the terminal.
std::string quoted(const std::string& text);

constexpr int kQuotedCharacters = 32;

#endif  // TERMPLAN_QUOTED_H_
