#pragma once

namespace brax {

// The part of the season a statistic covers. The numbers are those of the
// catalogue rows and of the command line (0 the whole season).
enum class Halbserie : int { Saison = 0, Hinrunde = 1, Rueckrunde = 2 };

// Which matches of a team a table counts.
enum class Spielort : int { Alle = 0, Heim = 1, Auswaerts = 2 };

// A fixture's walkover code (field Kampflos): which side did not play.
enum class KampflosCode : int { Keiner = 0, HeimFehlt = 1, GastFehlt = 2, BeideFehlen = 3 };

constexpr int nummer(Halbserie h)
{
    return static_cast<int>(h);
}
constexpr int nummer(Spielort o)
{
    return static_cast<int>(o);
}

// 1 Hinrunde, 2 Rückrunde, anything else the whole season.
constexpr Halbserie halbserie(int n)
{
    return n == 1 ? Halbserie::Hinrunde : n == 2 ? Halbserie::Rueckrunde : Halbserie::Saison;
}
// 1 home, 2 away, anything else all matches.
constexpr Spielort spielort(int n)
{
    return n == 1 ? Spielort::Heim : n == 2 ? Spielort::Auswaerts : Spielort::Alle;
}
// Codes outside 1..3 (a damaged file) count as no walkover.
constexpr KampflosCode kampflosCode(int code)
{
    return code >= 1 && code <= 3 ? static_cast<KampflosCode>(code) : KampflosCode::Keiner;
}

}  // namespace brax
