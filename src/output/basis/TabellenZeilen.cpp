/*
 * Turns the engine's table order into display lines. Three passes over the table slots, one per
 * kind of line, put the ranked teams first, then the withdrawn, then the struck ones, each group
 * in table order. Ranks count up only over ranked teams, and a ranked line is flagged when its
 * figures match the ranked line just before it.
 */
#include "output/basis/TabellenZeilen.h"

#include "core/LigaDaten.h"
#include "stats/Statistik.h"

namespace brax {

namespace {

// A withdrawn mark wins over a struck mark, and a team with neither is ranked.
TabellenZeile::Art artVon(const TeamEintrag& t)
{
    if (t.Zurueckgezogen != 0)
        return TabellenZeile::Art::Zurueckgezogen;
    return t.Gestrichen != 0 ? TabellenZeile::Art::Gestrichen : TabellenZeile::Art::Gewertet;
}

}  // namespace

std::vector<TabellenZeile> tabellenZeilen(const LigaDaten& liga, const Statistik& stat)
{
    std::vector<TabellenZeile> zeilen;
    for (const auto art :
        {TabellenZeile::Art::Gewertet, TabellenZeile::Art::Zurueckgezogen, TabellenZeile::Art::Gestrichen}) {
        // Reset on each pass, so ranks and ties only compare ranked teams with each other.
        int rang = 0;
        const TeamBilanzEintrag* vorher = nullptr;
        for (int k = 1; k <= stat.TabellenAnzahl; ++k) {
            const int team = stat.Tabellenplatz[static_cast<std::size_t>(k)];
            if (team < 1 || team > kTeams || liga.Teams[static_cast<std::size_t>(team)].Name.leer())
                continue;
            if (artVon(liga.Teams[static_cast<std::size_t>(team)]) != art)
                continue;
            if (art != TabellenZeile::Art::Gewertet) {
                zeilen.push_back({team, art, 0, false});
                continue;
            }
            const TeamBilanzEintrag& b = stat.TeamBilanz[static_cast<std::size_t>(team)];
            // The counter still steps on a tie: three teams with equal figures get ranks 1, 2, 3
            // with flags false, true, true, so only the first rank is shown.
            zeilen.push_back({team, art, ++rang, vorher && gleichAuf(*vorher, b)});
            vorher = &b;
        }
    }
    return zeilen;
}

bool gleichAuf(const TeamBilanzEintrag& a, const TeamBilanzEintrag& b)
{
    return a.Spiele == b.Spiele && a.SaetzeGewonnen == b.SaetzeGewonnen && a.SaetzeVerloren == b.SaetzeVerloren
           && a.SpieleGewonnen == b.SpieleGewonnen && a.SpieleVerloren == b.SpieleVerloren
           && a.PlusPunkte == b.PlusPunkte && a.MinusPunkte == b.MinusPunkte;
}

const char* ausgeschiedenText(TabellenZeile::Art art)
{
    return art == TabellenZeile::Art::Zurueckgezogen ? "Zurückgezogen" : "Gestrichen";
}

}  // namespace brax
