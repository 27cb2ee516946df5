/*
 * Builds the cells of the cross table from the league's fixtures. Each lookup scans a half's
 * fixtures for the pair of teams and turns the fixture to the row team's side with ausSicht. The
 * result is then formatted through paarungsErgebnis, or, for both meetings together, summed here.
 * kreuzText turns a cell's state into its printed text, and kreuzSummen gives the row's totals
 * from a team balance.
 */
#include "output/basis/KreuzZellen.h"

#include "core/LigaDaten.h"
#include "output/basis/PaarungsZellen.h"
#include "stats/Statistik.h"

namespace brax {

namespace {

bool zwischen(const PaarungEintrag& p, int a, int b, bool nurHeim)
{
    // With nurHeim only the fixture where a is at home matches; otherwise either direction does.
    return (p.Heim == a && p.Gast == b) || (!nurHeim && p.Heim == b && p.Gast == a);
}

}  // namespace

PaarungEintrag ausSicht(const PaarungEintrag& p, int sicht)
{
    if (p.Heim == sicht)
        return p;
    PaarungEintrag g = p;
    g.PunkteHeim = p.PunkteGast;
    g.PunkteGast = p.PunkteHeim;
    // Walkover codes 1 and 2 change places with the sides; any other code stays as it is.
    g.Kampflos = p.Kampflos == 1 ? 2 : p.Kampflos == 2 ? 1 : p.Kampflos;
    return g;
}

KreuzZelle kreuzSpiel(const LigaDaten& liga, int half, int team, int gegner, bool nurHeim, int kampflosPunkte)
{
    const auto& paarungen = liga.Paarungen[static_cast<std::size_t>(half)];
    // Slots 1..kPaarungen are scanned, and the first match wins.
    for (int m = 1; m <= kPaarungen; ++m) {
        const PaarungEintrag& p = paarungen[static_cast<std::size_t>(m)];
        if (!zwischen(p, team, gegner, nurHeim))
            continue;
        KreuzZelle z{
            KreuzZelle::Stand::Offen, paarungsErgebnis(ausSicht(p, team), kampflosPunkte, true), false, half, m};
        // An empty result means the match is not played yet, so the cell stays Offen and prints
        // "-:-".
        if (!z.text.empty()) {
            z.stand = KreuzZelle::Stand::Ergebnis;
            z.kampflos = p.Kampflos != 0;
        }
        return z;
    }
    return {};
}

KreuzZelle kreuzHeimspiel(const LigaDaten& liga, int team, int gegner, int kampflosPunkte)
{
    for (int half = 1; half <= 2; ++half) {
        KreuzZelle z = kreuzSpiel(liga, half, team, gegner, true, kampflosPunkte);
        // The Hinrunde is tried first. The first half that holds the home fixture decides, even if
        // that match is still open.
        if (z.stand != KreuzZelle::Stand::KeinSpiel)
            return z;
    }
    return {};
}

KreuzZelle kreuzZusammen(const LigaDaten& liga, int team, int gegner, int kampflosPunkte)
{
    int eigene = 0;
    int andere = 0;
    KreuzZelle z;
    for (int half = 1; half <= 2; ++half)
        for (const PaarungEintrag& roh : liga.Paarungen[static_cast<std::size_t>(half)]) {
            if (!zwischen(roh, team, gegner, false))
                continue;
            // A meeting that exists but is unplayed makes the cell Offen. One played meeting is
            // enough to make it Ergebnis.
            if (z.stand == KreuzZelle::Stand::KeinSpiel)
                z.stand = KreuzZelle::Stand::Offen;
            const PaarungEintrag p = ausSicht(roh, team);
            if (paarungsErgebnis(p, kampflosPunkte, true).empty())
                continue;
            z.stand = KreuzZelle::Stand::Ergebnis;
            if (p.Kampflos != 0) {
                z.kampflos = true;
                // After ausSicht, code 2 gives the walkover points to the row team and code 1
                // gives them to the opponent. With kampflosPunkte 9, a played 9:3 plus a code-2
                // walkover sums to "18:3*".
                eigene += p.Kampflos == 2 ? kampflosPunkte : 0;
                andere += p.Kampflos == 1 ? kampflosPunkte : 0;
            } else {
                eigene += p.PunkteHeim;
                andere += p.PunkteGast;
            }
        }
    if (z.stand == KreuzZelle::Stand::Ergebnis)
        z.text = std::to_string(eigene) + ":" + std::to_string(andere) + (z.kampflos ? "*" : "");
    return z;
}

std::string kreuzText(const KreuzZelle& z)
{
    switch (z.stand) {
    case KreuzZelle::Stand::KeinSpiel: return {};
    case KreuzZelle::Stand::Offen: return "-:-";
    case KreuzZelle::Stand::Ergebnis: return z.text;
    }
    return {};
}

KreuzSummen kreuzSummen(const LigaDaten& liga, const TeamBilanzEintrag& b)
{
    // The second string is "plus:minus" only when liga.Punkte is 1; otherwise it is the plus
    // points alone.
    return {std::to_string(b.SpieleGewonnen) + ":" + std::to_string(b.SpieleVerloren),
        liga.Punkte == 1 ? std::to_string(b.PlusPunkte) + ":" + std::to_string(b.MinusPunkte)
                         : std::to_string(b.PlusPunkte)};
}

}  // namespace brax
