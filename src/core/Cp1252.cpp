#include "core/Cp1252.h"

#include <array>
#include <cstdint>

namespace brax {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of Windows-1252 is Latin-1.
constexpr std::array<char32_t, 32> kObereSteuerzeichen = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

char32_t alsCodepunkt(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kObereSteuerzeichen[byte - 0x80];
    return byte;
}

int alsByte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (std::size_t i = 0; i < kObereSteuerzeichen.size(); ++i)
        if (kObereSteuerzeichen[i] == cp)
            return static_cast<int>(0x80 + i);
    return -1;
}

void utf8Anhaengen(std::string& ziel, char32_t cp)
{
    if (cp < 0x80) {
        ziel += static_cast<char>(cp);
    } else if (cp < 0x800) {
        ziel += static_cast<char>(0xC0 | (cp >> 6));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        ziel += static_cast<char>(0xE0 | (cp >> 12));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads one UTF-8 character at pos and advances pos; returns U+FFFD for a
// malformed sequence (one byte consumed).
char32_t naechsterCodepunkt(std::string_view s, std::size_t& pos)
{
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t laenge = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        laenge = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        laenge = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        laenge = 4;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + laenge > s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += laenge;
    return cp;
}

}  // namespace

std::string cp1252NachUtf8(std::string_view cp1252)
{
    std::string ergebnis;
    ergebnis.reserve(cp1252.size());
    for (char c : cp1252)
        utf8Anhaengen(ergebnis, alsCodepunkt(static_cast<unsigned char>(c)));
    return ergebnis;
}

std::string utf8NachCp1252(std::string_view utf8, std::size_t maxZeichen)
{
    std::string ergebnis;
    std::size_t pos = 0;
    while (pos < utf8.size() && ergebnis.size() < maxZeichen) {
        const int byte = alsByte(naechsterCodepunkt(utf8, pos));
        ergebnis += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return ergebnis;
}

std::string utf8NachCp1252(std::string_view utf8)
{
    return utf8NachCp1252(utf8, utf8.size());
}

}  // namespace brax
