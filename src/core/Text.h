#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brax {

// The text without leading and trailing blanks and control characters.
std::string_view ohneRand(std::string_view s);

// A text of 1..maxLaenge decimal digits and nothing else, as a number.
bool ziffernLesen(std::string_view s, std::size_t maxLaenge, int& wert);

// A name that can stand as one file or folder name inside another folder:
// not empty, not "." or "..", no path separator or drive colon.
bool taugtAlsDateiname(std::string_view name);

// The name ends in `endung` (ASCII), in any letter case.
bool endetAuf(std::string_view name, std::string_view endung);

// The last two decimal digits with a leading zero: 2005 gives "05", 7 gives "07".
std::string zweiZiffern(long long n);

}  // namespace brax
