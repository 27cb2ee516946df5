#pragma once

#include "core/Cp1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace brax {

// A string of the record: one length byte, then N bytes of Windows-1252.
// Bytes after the length keep whatever they held; readers never look at them.
template <std::size_t N>
struct PStr {
    static_assert(N >= 1 && N <= 255);

    std::uint8_t laenge;
    char zeichen[N];

    static constexpr std::size_t kapazitaet() { return N; }

    // The Windows-1252 bytes; a length byte beyond the capacity is read as N.
    std::string_view roh() const { return {zeichen, std::min<std::size_t>(laenge, N)}; }
    std::string text() const { return cp1252NachUtf8(roh()); }
    bool leer() const { return laenge == 0; }
    void leeren() { laenge = 0; }

    // Stores UTF-8 text, cut to N characters.
    void setzen(std::string_view utf8) { setzenRoh(utf8NachCp1252(utf8, N)); }

    // Stores Windows-1252 bytes, cut to N bytes.
    void setzenRoh(std::string_view cp1252)
    {
        const std::size_t n = std::min(cp1252.size(), N);
        if (n > 0)
            std::memcpy(zeichen, cp1252.data(), n);
        laenge = static_cast<std::uint8_t>(n);
    }

    bool operator==(std::string_view utf8) const { return text() == utf8; }
};

// The text as a PStr<N> keeps it: Windows-1252, cut to N characters.
template <std::size_t N>
std::string gespeichert(std::string_view utf8)
{
    return cp1252NachUtf8(utf8NachCp1252(utf8, N));
}

}  // namespace brax
