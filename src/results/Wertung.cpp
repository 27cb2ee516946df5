/*
 * Scores a match from the entered game results. scoreMatch walks games 1..20 and asks
 * spielAusgewertet whether each game counts given the running wins. It stores each counted game's
 * code and sets and sums points and sets. It also counts games where both sides field a walkover
 * pseudo-player. satzSummen and recomputeSetTotals rebuild set totals from the stored codes, and
 * walkoverGameFlags marks games with a walkover on either side.
 */
#include "results/Wertung.h"

#include "core/Ergebniscodes.h"

namespace brax {

namespace {

constexpr int kSpiele = 20;
constexpr int kSaetze = 5;

// The side of game k plays a walkover pseudo-player. Codes outside the
// line-up (a damaged catalogue) name nobody.
bool seiteKampflos(const LigaDaten& liga, const Feld<Byte, 6>& einzel, const Feld<Feld<Byte, 2>, 3>& doppel, int code)
{
    // Codes 1..6 name single positions and 11..13 name doubles 1..3; a double counts as walkover
    // when either of its players is a walkover player.
    if (code >= 1 && code <= 6)
        return istKampflosSpieler(liga, einzel[static_cast<std::size_t>(code)]);
    if (code >= 11 && code <= 13) {
        const auto& paar = doppel[static_cast<std::size_t>(code - 10)];
        return istKampflosSpieler(liga, paar[1]) || istKampflosSpieler(liga, paar[2]);
    }
    return false;
}

struct Seiten {
    bool heim, gast;
};

Seiten kampflosSeiten(const LigaDaten& liga, const AktivesSystem& system, const PaarungEintrag& p, int k)
{
    const auto i = static_cast<std::size_t>(k);
    // ReihenfolgeHeim and ReihenfolgeGast give, per game k, the line-up code each side plays with.
    return {seiteKampflos(liga, p.EinzelHeim, p.DoppelHeim, system.ReihenfolgeHeim[i]),
        seiteKampflos(liga, p.EinzelGast, p.DoppelGast, system.ReihenfolgeGast[i])};
}

void saetzeSpeichern(PaarungEintrag& paarung, int k, const SpielEingabe* spiel)
{
    auto& saetze = paarung.Saetze[static_cast<std::size_t>(k)];
    // A null game clears all five sets. Entered sets are indexed from 0, stored sets from 1.
    for (int s = 1; s <= kSaetze; ++s)
        saetze[static_cast<std::size_t>(s)] = spiel ? satzWert(spiel->saetze[static_cast<std::size_t>(s - 1)]) : 0;
}

}  // namespace

bool spielAusgewertet(const AktivesSystem& system, int k, int heimSiege, int gastSiege, bool freieReihenfolge)
{
    if (k < 1 || k > system.AnzahlSpiele)
        return false;
    // A game counts in free order, or while neither side has SiegPunkte, or when it is among the
    // first SpieleAuswerten. Example with SiegPunkte 9 and SpieleAuswerten 12: at 9:3 after game
    // 12, game 13 no longer counts.
    return freieReihenfolge || (heimSiege < system.SiegPunkte && gastSiege < system.SiegPunkte)
           || k <= system.SpieleAuswerten;
}

bool scoreMatch(
    const LigaDaten& liga, const AktivesSystem& system, PaarungEintrag& paarung, const ErgebnisEingabe& eingabe)
{
    int heim = 0, gast = 0, satzHeim = 0, satzGast = 0, beideKampflos = 0;
    for (int k = 1; k <= kSpiele; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The totals are checked before game k is added, so the game that reaches SiegPunkte still
        // counts; the games after it are zeroed.
        if (!spielAusgewertet(system, k, heim, gast, eingabe.freieReihenfolge)) {
            paarung.Ergebnis[i] = 0;
            saetzeSpeichern(paarung, k, nullptr);
            continue;
        }
        const Seiten kl = kampflosSeiten(liga, system, paarung, k);
        // A game where both sides play walkover pseudo-players is still scored; it is also counted
        // in beideKampflos.
        if (kl.heim && kl.gast)
            ++beideKampflos;
        const SpielEingabe& spiel = eingabe.spiele[i - 1];
        const int code = ergebnisCode(spiel.ergebnis);
        paarung.Ergebnis[i] = static_cast<Byte>(code);
        heim += heimSieg(code) ? 1 : 0;
        gast += gastSieg(code) ? 1 : 0;
        satzHeim += saetzeHeim(code);
        satzGast += saetzeGast(code);
        saetzeSpeichern(paarung, k, &spiel);
    }
    paarung.PunkteHeim = static_cast<Byte>(heim);
    paarung.PunkteGast = static_cast<Byte>(gast);
    paarung.SaetzeHeim = static_cast<Byte>(satzHeim);
    paarung.SaetzeGast = static_cast<Byte>(satzGast);
    paarung.DoppelKampflos = static_cast<Byte>(beideKampflos);
    // True means the match is still open: neither side has SiegPunkte, and the games played plus
    // double walkovers fall short of AnzahlSpiele.
    return heim < system.SiegPunkte && gast < system.SiegPunkte && heim + gast + beideKampflos < system.AnzahlSpiele;
}

Satzsummen satzSummen(const PaarungEintrag& p)
{
    // Only fixtures with a home team and status 0 are recomputed from their game codes; all others
    // return their stored totals unchanged.
    if (p.Heim == 0 || p.Status != 0)
        return {p.SaetzeHeim, p.SaetzeGast};
    Satzsummen summen{0, 0};
    for (Byte code : p.Ergebnis) {
        summen.heim += saetzeHeim(code);
        summen.gast += saetzeGast(code);
    }
    // As the record's bytes hold them.
    return {static_cast<Byte>(summen.heim), static_cast<Byte>(summen.gast)};
}

void recomputeSetTotals(LigaDaten& liga)
{
    for (auto& halbe : liga.Paarungen)
        for (PaarungEintrag& p : halbe) {
            const Satzsummen summen = satzSummen(p);
            p.SaetzeHeim = static_cast<Byte>(summen.heim);
            p.SaetzeGast = static_cast<Byte>(summen.gast);
        }
}

Feld<Flag, 20> walkoverGameFlags(const LigaDaten& liga, const AktivesSystem& system, const PaarungEintrag& paarung)
{
    Feld<Flag, 20> flags{};
    // The flags stop at AnzahlSpiele and never pass 20; later games stay 0.
    for (int k = 1; k <= system.AnzahlSpiele && k <= kSpiele; ++k) {
        const Seiten kl = kampflosSeiten(liga, system, paarung, k);
        flags[static_cast<std::size_t>(k)] = (kl.heim || kl.gast) ? 1 : 0;
    }
    return flags;
}

}  // namespace brax
