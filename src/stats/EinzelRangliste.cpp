/*
 * Builds the single-player ranking lists of a league as blocks of player numbers. einzelRangliste
 * activates the league's game system and has Statistik build the player balances for the chosen
 * half. It then ranks either each Paarkreuz group by win-loss difference or all players by their
 * computed quotient. Each rank call overwrites the zero-terminated EinzelRang, so every block
 * takes its own copy before the next call.
 */
#include "stats/Ranglisten.h"

#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace brax {

namespace {

// A player is ranked only with a surname and when istKampflosSpieler does not mark the number.
bool rangfaehig(const LigaDaten& liga, int id)
{
    const SpielerEintrag& s = liga.Spieler[static_cast<std::size_t>(id)];
    return !s.Nachname.leer() && !istKampflosSpieler(liga, id);
}

// Writes the chosen players in order and ends the list with 0.
void rangSchreiben(Feld<int, kSpieler>& rang, const std::vector<int>& spieler)
{
    for (std::size_t i = 1; i <= kSpieler; ++i)
        rang[i] = i <= spieler.size() ? spieler[i - 1] : 0;
}

// Even counts halve exactly, e.g. 6 -> 3; used when a half-series minimum is derived from the
// season one.
int halbeRunde(int n)
{
    // n / 2 rounded half to even: 5 -> 2, 7 -> 4
    const int ganz = n / 2;
    return n % 2 != 0 && ganz % 2 != 0 ? ganz + 1 : ganz;
}

// Copies EinzelRang up to the 0 that rangSchreiben places after the last ranked player; an empty
// ranking gives an empty list.
std::vector<int> rangKopie(const Statistik& stat)
{
    std::vector<int> r;
    for (int id : stat.EinzelRang) {
        if (id == 0)
            break;
        r.push_back(id);
    }
    return r;
}

}  // namespace

void Statistik::rankSinglesByGroup(int group, int minMatches)
{
    const LigaDaten& liga = sitzung_.liga();
    std::vector<int> kandidaten;
    // A group outside 1..4 leaves the list empty, so EinzelRang is written as all zeros.
    if (group >= 1 && group <= 4) {
        const auto g = static_cast<std::size_t>(group);
        for (int id = 1; id <= kSpieler; ++id) {
            const SpielerBilanzEintrag& b = SpielerBilanz[static_cast<std::size_t>(id)];
            // A player needs at least one decided single in this group besides minMatches
            // appearances, so a minimum of 0 still drops players without results.
            if (rangfaehig(liga, id) && b.Siege[g] + b.Niederlagen[g] > 0 && b.Einsaetze[g] >= minMatches)
                kandidaten.push_back(id);
        }
        // Best difference, then more wins, then the lower player number.
        std::stable_sort(kandidaten.begin(), kandidaten.end(), [&](int a, int b) {
            const SpielerBilanzEintrag& x = SpielerBilanz[static_cast<std::size_t>(a)];
            const SpielerBilanzEintrag& y = SpielerBilanz[static_cast<std::size_t>(b)];
            // Example: 5-2 (difference 3) ranks above 6-4 (difference 2); at equal difference 7-4
            // goes before 5-2, and full ties keep the ascending number order the loop produced.
            const int dx = x.Siege[g] - x.Niederlagen[g];
            const int dy = y.Siege[g] - y.Niederlagen[g];
            return dx != dy ? dx > dy : x.Siege[g] > y.Siege[g];
        });
    }
    rangSchreiben(EinzelRang, kandidaten);
}

void Statistik::rankSinglesByQuotient(int minMatches)
{
    const LigaDaten& liga = sitzung_.liga();
    std::vector<int> kandidaten;
    for (int id = 1; id <= kSpieler; ++id) {
        const SpielerBilanzEintrag& b = SpielerBilanz[static_cast<std::size_t>(id)];
        std::int32_t summe = 0;
        for (std::int32_t e : b.Einsaetze)
            summe += e;
        const auto einsaetze = static_cast<std::uint8_t>(summe);  // the count is kept in a byte
        // Appearances of all groups count here; the einsaetze > 0 test drops players without
        // appearances even when minMatches is 0.
        if (rangfaehig(liga, id) && einsaetze > 0 && einsaetze >= minMatches)
            kandidaten.push_back(id);
    }
    // stable_sort keeps equal quotients in ascending player number, the order the loop collected
    // them.
    std::stable_sort(kandidaten.begin(), kandidaten.end(), [&](int a, int b) {
        return SpielerBilanz[static_cast<std::size_t>(a)].Quotient
               > SpielerBilanz[static_cast<std::size_t>(b)].Quotient;
    });
    rangSchreiben(EinzelRang, kandidaten);
}

std::string paarkreuzTitel(int gruppe, int gruppen)
{
    // One group gets no title; with two groups they are upper and lower, with three the second is
    // the middle one.
    if (gruppen <= 1)
        return {};
    if (gruppe == 1)
        return "Oberes Paarkreuz";
    if (gruppe == 2 && gruppen == 3)
        return "Mittleres Paarkreuz";
    return "Unteres Paarkreuz";
}

int einzelMinimum(const LigaDaten& liga, Halbserie half)
{
    if (half == Halbserie::Saison)
        return liga.MinEinzel;
    // Manual mode reads the stored per-half minimum; otherwise the season minimum is halved, e.g.
    // 5 -> 2, 6 -> 3.
    if (liga.MinManuell == 1)
        return half == Halbserie::Hinrunde ? liga.MinEinzelH : liga.MinEinzelR;
    return halbeRunde(liga.MinEinzel);
}

int doppelMinimum(const LigaDaten& liga, Halbserie half)
{
    if (half == Halbserie::Saison)
        return liga.MinDoppel;
    if (liga.MinManuell == 1)
        return half == Halbserie::Hinrunde ? liga.MinDoppelH : liga.MinDoppelR;
    return halbeRunde(liga.MinDoppel);
}

namespace {

std::string minimumSatz(const char* wer, int n)
{
    // Plural only when n is not 1: n = 1 gives "1 Spielteilnahme", n = 0 gives "0
    // Spielteilnahmen".
    return std::string("Es wurden nur ") + wer + " mit mindestens " + std::to_string(n) + " Spielteilnahme"
           + (n == 1 ? "" : "n") + " gewertet.";
}

}  // namespace

std::string einzelMinimumSatz(int n)
{
    return minimumSatz("Spieler", n);
}

std::string doppelMinimumSatz(int n)
{
    return minimumSatz("Doppel", n);
}

std::vector<EinzelBlock> einzelRangliste(
    Statistik& stat, Sitzung& sitzung, EinzelVariante variante, Halbserie half, std::optional<int> minimumVorgabe)
{
    const LigaDaten& liga = sitzung.liga();
    // The system must be active first, because positions and Paarkreuze are read from
    // sitzung.aktiv right after.
    activateSystem(sitzung, liga.SpielSystem);
    const int positionen = sitzung.aktiv.AnzahlSpieler;
    const int minimum = minimumVorgabe.value_or(einzelMinimum(liga, half));
    std::vector<EinzelBlock> bloecke;
    switch (variante) {
    case EinzelVariante::Paarkreuz: {
        stat.buildPlayerBalances(half, 0, positionen, std::nullopt, false, 1);
        // Four Paarkreuze are shown as two groups; zero or a negative count still gives one group.
        const int gruppen = sitzung.aktiv.Paarkreuze == 4 ? 2 : std::max<int>(1, sitzung.aktiv.Paarkreuze);
        for (int g = 1; g <= gruppen; ++g) {
            stat.rankSinglesByGroup(g, minimum);
            bloecke.push_back({g, paarkreuzTitel(g, gruppen), rangKopie(stat)});
        }
        break;
    }
    case EinzelVariante::OhnePaarkreuz:
        stat.buildPlayerBalances(half, 0, positionen, std::nullopt, true, 1);
        stat.rankSinglesByGroup(1, minimum);
        bloecke.push_back({1, "Darstellung nicht nach Paarkreuz getrennt", rangKopie(stat)});
        break;
    case EinzelVariante::Quotient:
        // computeQuotients reads SpielerBilanz, so balances are built first, and every team
        // 1..kTeams gets its quotients before rankSinglesByQuotient reads them.
        stat.buildPlayerBalances(half, 0, positionen, std::nullopt, false, 0);
        for (int t = 1; t <= kTeams; ++t)
            stat.computeQuotients(t);
        stat.rankSinglesByQuotient(minimum);
        bloecke.push_back({0, "Darstellung nach Bilanzpunkten", rangKopie(stat)});
        break;
    }
    return bloecke;
}

}  // namespace brax
