#pragma once

#include <array>
#include <vector>

namespace brax {

class Sitzung;
struct AktivesSystem;
struct LigaDaten;
struct PaarungEintrag;

// One single game of a complete fixture as the databases store it.
struct EinzelspielZeile {
    int position;  // game position k
    bool doppel;  // by the home side's game code
    std::array<int, 4> spieler;  // home 1, home 2, guest 1, guest 2; 0 for none or a walkover side
    int ergebnis;  // result code 0..6
    bool kampflos;  // a walkover side, or the game was scored as walkover
};

// The game rows of a fixture: only a complete fixture with a home team has
// them. Games 1..n are written (n the match points played); games in which
// both sides were walkover pseudo-players scored nothing, so as many further
// games follow, and once more for those. Positions stop at 20.
std::vector<EinzelspielZeile> einzelspielZeilen(
    const LigaDaten& liga, const AktivesSystem& system, const PaarungEintrag& paarung);
// The same in the system the fixture was played in, which it activates.
std::vector<EinzelspielZeile> einzelspielZeilen(const Sitzung& sitzung, const PaarungEintrag& paarung);

}  // namespace brax
