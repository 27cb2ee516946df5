#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brax {

struct LigaDaten;

// Game result codes, home view: 1 "3:0", 2 "3:1", 3 "3:2" home wins,
// 4 "2:3", 5 "1:3", 6 "0:3" guest wins, 0 not played.
constexpr int kErgebnisCodes = 6;

// "3:0".."0:3" -> 1..6, anything else 0.
int ergebnisCode(std::string_view text);
// 1..6 -> "3:0".."0:3"; "" for 0 and anything else.
std::string_view ergebnisText(int code);

inline bool heimSieg(int code)
{
    return code >= 1 && code <= 3;
}
inline bool gastSieg(int code)
{
    return code >= 4 && code <= kErgebnisCodes;
}
// Sets won by each side in a game with this code (0 for codes outside 1..6).
// Inline: the tables add them up for every fixture and side.
constexpr int saetzeHeim(int code)
{
    constexpr int kSaetze[] = {0, 3, 3, 3, 2, 1, 0};
    return code >= 1 && code <= kErgebnisCodes ? kSaetze[code] : 0;
}
constexpr int saetzeGast(int code)
{
    constexpr int kSaetze[] = {0, 0, 1, 2, 3, 3, 3};
    return code >= 1 && code <= kErgebnisCodes ? kSaetze[code] : 0;
}

// A set box as stored: "+n" -> n + 1, "-n" -> -(n + 1), so "+0" is 1 and
// "-9" is -10; empty, unsigned or other text -> 0.
std::int8_t satzWert(std::string_view text);
// The stored set back as box text: "+n", "-n", or "" for 0.
std::string satzText(std::int8_t wert);

// A walkover pseudo-player: a player record whose surname is "Kampflos".
bool istKampflosSpieler(const LigaDaten& liga, int spielerId);

}  // namespace brax
