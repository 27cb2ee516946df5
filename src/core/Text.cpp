/*
 * Small text helpers: trimming, reading bounded digit strings, ASCII case-insensitive suffix
 * tests, file-name checks and two-digit formatting.
 */
#include "core/Text.h"

#include <cctype>

namespace brax {

std::string_view ohneRand(std::string_view s)
{
    // Every byte at or below space counts as a blank, so tabs, line ends and other control bytes
    // go too; the unsigned cast keeps bytes above 127.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

bool ziffernLesen(std::string_view s, std::size_t maxLaenge, int& wert)
{
    if (s.empty() || s.size() > maxLaenge)
        return false;
    // wert is written even when a later character fails the test, so callers must check the result
    // first.
    wert = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        wert = wert * 10 + (c - '0');
    }
    return true;
}

bool endetAuf(std::string_view name, std::string_view endung)
{
    if (name.size() < endung.size())
        return false;
    const std::string_view ende = name.substr(name.size() - endung.size());
    for (std::size_t i = 0; i < ende.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(ende[i])) != std::tolower(static_cast<unsigned char>(endung[i])))
            return false;
    return true;
}

bool taugtAlsDateiname(std::string_view name)
{
    // Rejecting slash, backslash and colon keeps the name a single path component under either
    // separator style.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string_view::npos;
}

std::string zweiZiffern(long long n)
{
    // Adding 100 before the second modulo keeps negative inputs in range: -3 % 100 is -3, and (-3
    // + 100) % 100 gives 97.
    const long long z = (n % 100 + 100) % 100;
    return (z < 10 ? "0" : "") + std::to_string(z);
}

}  // namespace brax
