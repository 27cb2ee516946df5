#pragma once

#include <vector>

namespace brax {

class Statistik;
struct LigaDaten;
struct TeamBilanzEintrag;

// A team's line in the league table the engine holds.
struct TabellenZeile {
    enum class Art { Gewertet, Zurueckgezogen, Gestrichen };
    int team;
    Art art;
    int rang;  // 1.. for a ranked team, 0 for the others
    bool gleich;  // the same figures as the ranked line above: the rank is not shown again
};

// The ranked teams in table order, then the withdrawn, then the struck ones;
// slots without a team are left out.
std::vector<TabellenZeile> tabellenZeilen(const LigaDaten& liga, const Statistik& stat);

// Same matches, sets, games and points: a tie, shown without a rank of its own.
bool gleichAuf(const TeamBilanzEintrag& a, const TeamBilanzEintrag& b);

// "Zurückgezogen" or "Gestrichen" for a team out of the ranking.
const char* ausgeschiedenText(TabellenZeile::Art art);

}  // namespace brax
