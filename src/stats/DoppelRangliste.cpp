/*
 * Ranks the doubles pairs in the pair table that buildDoublesBalances fills, and lists which
 * doubles rankings a system needs. Both ranking methods share rangliste and differ only in their
 * sort key: wins minus losses, or games played. DoppelRang then holds pair indices from place 1
 * on, with 0 after the last.
 */
#include "stats/DoppelRanglisten.h"
#include "stats/Statistik.h"

#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"

#include <algorithm>
#include <vector>

namespace brax {

namespace {

constexpr int kDoppelNummern = 3;

// Wins and losses of a pair over all doubles numbers (0) or as one number.
struct Spiele {
    int siege;
    int niederlagen;
};

// Number 0 reads the totals and numbers 1..3 read the per-number counters. rangliste only calls
// this for 0..3.
Spiele spieleVon(const DoppelPaarEintrag& p, int nummer)
{
    if (nummer == 0)
        return {p.SiegeGesamt, p.NiederlagenGesamt};
    const auto k = static_cast<std::size_t>(nummer);
    return {p.Siege[k], p.Niederlagen[k]};
}

bool mitKampflosSpieler(const LigaDaten& liga, const DoppelPaarEintrag& p)
{
    return istKampflosSpieler(liga, p.SpielerA) || istKampflosSpieler(liga, p.SpielerB);
}

bool rangfaehig(const LigaDaten& liga, const DoppelPaarEintrag& p, int minMatches, int nummer)
{
    // SpielerA 0 marks an unused record. Pairs with a walkover pseudo-player are never ranked.
    if (p.SpielerA == 0 || mitKampflosSpieler(liga, p))
        return false;
    if (nummer == 0)
        return p.EinsaetzeGesamt >= minMatches;
    const Spiele s = spieleVon(p, nummer);
    // With minMatches 0, a pair that never played this number would otherwise qualify.
    return p.Einsaetze[static_cast<std::size_t>(nummer)] >= minMatches && s.siege + s.niederlagen > 0;
}

// Orders the rankable pairs by key (larger first), then by wins, then by the
// lower pair index, and writes them to the ranking, 0 after the last.
template <class Schluessel>
void rangliste(const LigaDaten& liga, Feld<DoppelPaarEintrag, kSpieler>& paare, Feld<int, kSpieler>& rang,
    int minMatches, int nummer, Schluessel schluessel)
{
    // The appearance totals are summed again before filtering, since rangfaehig reads
    // EinsaetzeGesamt for number 0.
    for (auto& p : paare)
        p.EinsaetzeGesamt = static_cast<std::uint8_t>(p.Einsaetze[1] + p.Einsaetze[2] + p.Einsaetze[3]);
    for (auto& r : rang)
        r = 0;
    // For an unknown number the ranking stays empty, because it was cleared above.
    if (nummer < 0 || nummer > kDoppelNummern)
        return;

    std::vector<int> kandidaten;
    for (int i = 1; i <= kSpieler; ++i)
        if (rangfaehig(liga, paare[static_cast<std::size_t>(i)], minMatches, nummer))
            kandidaten.push_back(i);
    const auto vorn = [&](int a, int b) {
        const Spiele x = spieleVon(paare[static_cast<std::size_t>(a)], nummer);
        const Spiele y = spieleVon(paare[static_cast<std::size_t>(b)], nummer);
        const int kx = schluessel(x);
        const int ky = schluessel(y);
        if (kx != ky)
            return kx > ky;
        if (x.siege != y.siege)
            return x.siege > y.siege;
        return a < b;
    };
    // The last tie-break, a < b, makes the order total. Under rankDoubles, pair 4 at 5-2 and pair
    // 9 at 4-1 both have key 3, and pair 4 goes first on wins.
    std::sort(kandidaten.begin(), kandidaten.end(), vorn);
    // Places start at 1. Since rang was zeroed, the place after the last candidate holds 0.
    std::size_t platz = 1;
    for (int i : kandidaten)
        rang[platz++] = i;
}

}  // namespace

void Statistik::rankDoubles(int minMatches, int number)
{
    // Key: the balance. A pair at 6-2 scores 4.
    rangliste(sitzung_.liga(), DoppelPaar, DoppelRang, minMatches, number,
        [](const Spiele& s) { return s.siege - s.niederlagen; });
}

void Statistik::rankDoublesByActivity(int minMatches, int number)
{
    // Key: the number of decided games. A pair at 6-2 scores 8.
    rangliste(sitzung_.liga(), DoppelPaar, DoppelRang, minMatches, number,
        [](const Spiele& s) { return s.siege + s.niederlagen; });
}

std::vector<DoppelRanglistenArt> doppelRanglisten(int anzahlDoppel)
{
    // With one pair per team there is a single ranking over all doubles, without a caption.
    if (anzahlDoppel == 1)
        return {{0, ""}};
    std::vector<DoppelRanglistenArt> arten;
    // Per-number counters exist only for 1..3, so anzahlDoppel 5 gives three rankings, and 0 or
    // less gives none.
    for (int k = 1; k <= std::min(anzahlDoppel, kDoppelNummern); ++k)
        arten.push_back({k, "Doppel Nr. " + std::to_string(k)});
    return arten;
}

}  // namespace brax
