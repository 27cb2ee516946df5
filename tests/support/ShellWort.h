#pragma once

#include <string>

namespace brax::test {

// Quotes one shell word, so paths with spaces or quotes pass unchanged.
inline std::string shellWort(const std::string& s)
{
    std::string q = "'";
    for (const char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace brax::test
