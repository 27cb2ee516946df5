#pragma once

#include "core/Auswahl.h"

#include "stats/DoppelRanglisten.h"

#include <string>
#include <vector>

namespace brax {

class Sitzung;
class Statistik;
struct DoppelPaarEintrag;
struct EinzelBlock;
struct LigaDaten;

// A line of a singles ranking block.
struct EinzelZeile {
    int spieler;
    int platz;  // counted on through the block
    bool gleich;  // the same quotient, or the same games in the group, as the line above
};

// The lines of one block of the singles ranking (a group, or the quotient for group 0).
std::vector<EinzelZeile> einzelZeilen(const Statistik& stat, const EinzelBlock& block);

// Builds the doubles balances of `half` in the active game system and gives
// the rankings to show: one over all doubles, or with `getrennt` one per
// doubles number.
std::vector<DoppelRanglistenArt> doppelRanglistenBauen(
    Statistik& stat, Sitzung& sitzung, Halbserie half, bool getrennt);

// A line of a doubles ranking with the figures of its doubles number.
struct DoppelZeile {
    const DoppelPaarEintrag* paar;
    int platz;
    bool gleich;  // the same games won and lost as the line above
    int einsaetze;
    int siege;
    int niederlagen;
};

// The ranked pairs the engine holds, for doubles number `nummer` (0 all doubles).
std::vector<DoppelZeile> doppelZeilen(const Statistik& stat, int nummer);

// The labels of a fixed-width name column: the short first names when the
// player's label runs over 27 characters, the pair's over 33.
std::string ranglistenName(const LigaDaten& liga, int spielerId);
std::string ranglistenPaar(const LigaDaten& liga, const DoppelPaarEintrag& p);

// Both players' labels joined by " / ".
std::string paarNamen(const LigaDaten& liga, const DoppelPaarEintrag& p);

}  // namespace brax
