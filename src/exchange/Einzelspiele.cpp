/*
 * Turns a finished fixture into one row per game. The system's game order gives each position a
 * home code and a guest code, and these are resolved to player ids from the fixture's singles and
 * doubles lineups. A side with a walkover pseudo-player is written with ids 0 and flagged, and
 * games between two such sides add further positions, up to position 20.
 */
#include "exchange/Einzelspiele.h"

#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "systems/SystemKatalog.h"

namespace brax {

namespace {

constexpr int kPositionen = 20;

struct Seite {
    int a = 0;
    int b = 0;
    bool kampflos = false;
};

// The players a game code puts on one side: a singles position or a doubles pair.
Seite seite(const LigaDaten& liga, int code, const Feld<Byte, 6>& einzel, const Feld<Feld<Byte, 2>, 3>& doppel)
{
    Seite s;
    if (code >= 1 && code <= 6) {
        s.a = einzel[static_cast<std::size_t>(code)];
    } else if (code >= 11 && code <= 13) {
        s.a = doppel[static_cast<std::size_t>(code - 10)][1];
        s.b = doppel[static_cast<std::size_t>(code - 10)][2];
    }
    s.kampflos = istKampflosSpieler(liga, s.a) || istKampflosSpieler(liga, s.b);
    // Both ids are cleared when either player is a walkover pseudo-player, so a double with one
    // such player counts as a walkover side.
    if (s.kampflos)
        s.a = s.b = 0;
    return s;
}

// Writes games von..bis and returns how many of them had walkover players on both sides.
int schreiben(const LigaDaten& liga, const AktivesSystem& system, const PaarungEintrag& p, int von, int bis,
    std::vector<EinzelspielZeile>& zeilen)
{
    int beideKampflos = 0;
    for (int k = von; k <= bis && k <= kPositionen; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int codeHeim = system.ReihenfolgeHeim[i];
        const Seite heim = seite(liga, codeHeim, p.EinzelHeim, p.DoppelHeim);
        const Seite gast = seite(liga, system.ReihenfolgeGast[i], p.EinzelGast, p.DoppelGast);
        // doppel follows the home code alone (above 9); kampflos is also set when the fixture
        // marks the game itself as walkover.
        zeilen.push_back({k, codeHeim > 9, {heim.a, heim.b, gast.a, gast.b}, p.Ergebnis[i],
            heim.kampflos || gast.kampflos || p.SpielKampflos[i] != 0});
        beideKampflos += heim.kampflos && gast.kampflos ? 1 : 0;
    }
    return beideKampflos;
}

}  // namespace

std::vector<EinzelspielZeile> einzelspielZeilen(
    const LigaDaten& liga, const AktivesSystem& system, const PaarungEintrag& paarung)
{
    std::vector<EinzelspielZeile> zeilen;
    if (paarung.Heim == 0 || paarung.Status != 0)
        return zeilen;
    // n games were decided by points. For example, n = 9 with two games between walkover sides
    // also writes games 10 and 11; if one of those is again between walkover sides, game 12
    // follows, and no third round is written.
    const int n = paarung.PunkteHeim + paarung.PunkteGast;
    const int c1 = schreiben(liga, system, paarung, 1, n, zeilen);
    if (c1 > 0) {
        const int c2 = schreiben(liga, system, paarung, n + 1, n + c1, zeilen);
        if (c2 > 0)
            schreiben(liga, system, paarung, n + c1 + 1, n + c1 + c2, zeilen);
    }
    return zeilen;
}

std::vector<EinzelspielZeile> einzelspielZeilen(const Sitzung& sitzung, const PaarungEintrag& paarung)
{
    return einzelspielZeilen(sitzung.liga(), paarungsWerte(sitzung.katalog, sitzung.liga(), paarung), paarung);
}

}  // namespace brax
