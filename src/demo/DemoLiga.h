#pragma once

#include <cstdint>
#include <string>

namespace brax {

class Sitzung;
struct LigaDaten;
struct Paarungsmatrix;

struct DemoOptionen {
    int teams = 10;  // 3..16
    std::uint64_t seed = 1;
    int saison = 0;  // first year; 0 keeps the season of a new league
    int system = 1;  // game system of the league (catalogue number)
};

// Why the options cannot make a league, or empty.
std::string demoOptionenMangel(const DemoOptionen& optionen);

// Replaces the session's league by a demo league: base data, the league
// manager, a calendar, clubs with teams, players and rosters, and the fixtures
// of both halves from the pairing matrix. Same options, same league. Kurzname
// is left to the caller.
void demoLigaErzeugen(Sitzung& sitzung, const DemoOptionen& optionen, const Paarungsmatrix& matrix);

// The parts, each on its own record (used by demoLigaErzeugen).
void demoKalender(LigaDaten& liga);
void demoSpielplan(LigaDaten& liga, const Paarungsmatrix& matrix);

}  // namespace brax
