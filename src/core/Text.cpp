#include "core/Text.h"

namespace brax {

std::string_view ohneRand(std::string_view s)
{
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
    wert = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        wert = wert * 10 + (c - '0');
    }
    return true;
}

bool taugtAlsDateiname(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string_view::npos;
}

} // namespace brax
