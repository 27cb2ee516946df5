/*
 * Turns the ranking data held in Statistik into printable lines: numbered places with a tie flag
 * for singles blocks and doubles rankings, plus name labels shortened to fit fixed-width columns.
 * doppelRanglistenBauen has to run before doppelZeilen, because it fills the doubles balances and
 * DoppelRang that doppelZeilen reads.
 */
#include "output/basis/RanglistenZeilen.h"

#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/basis/TextZeilen.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"

namespace brax {

std::vector<EinzelZeile> einzelZeilen(const Statistik& stat, const EinzelBlock& block)
{
    // Group 0 is the quotient block and compares quotients; any other group compares its wins and
    // losses at index gruppe.
    const bool quotient = block.gruppe == 0;
    const auto g = static_cast<std::size_t>(quotient ? 1 : block.gruppe);
    std::vector<EinzelZeile> zeilen;
    const SpielerBilanzEintrag* vorher = nullptr;
    for (const int id : block.spieler) {
        const SpielerBilanzEintrag& b = stat.SpielerBilanz[static_cast<std::size_t>(id)];
        const bool gleich
            = vorher
              && (quotient ? vorher->Quotient == b.Quotient
                           : vorher->Siege[g] == b.Siege[g] && vorher->Niederlagen[g] == b.Niederlagen[g]);
        // The place keeps counting on ties, and only gleich marks them. Balances 7:3, 7:3, 6:4
        // give places 1, 2, 3 with gleich false, true, false.
        zeilen.push_back({id, static_cast<int>(zeilen.size()) + 1, gleich});
        vorher = &b;
    }
    return zeilen;
}

std::vector<DoppelRanglistenArt> doppelRanglistenBauen(Statistik& stat, Sitzung& sitzung, Halbserie half, bool getrennt)
{
    stat.buildDoublesBalances(half, 0, false, std::nullopt);
    if (getrennt)
        return doppelRanglisten(sitzung.aktiv.AnzahlDoppel);
    // Without `getrennt` there is a single ranking with number 0, meaning all doubles together.
    return {{0, {}}};
}

std::vector<DoppelZeile> doppelZeilen(const Statistik& stat, int nummer)
{
    const auto n = static_cast<std::size_t>(nummer);
    std::vector<DoppelZeile> zeilen;
    for (const int index : stat.DoppelRang) {
        // DoppelRang ends at its first 0 entry; everything after that is ignored.
        if (index == 0)
            break;
        const DoppelPaarEintrag& p = stat.DoppelPaar[static_cast<std::size_t>(index)];
        // Number 0 reads the totals; any other number reads that doubles slot.
        const int siege = n == 0 ? p.SiegeGesamt : p.Siege[n];
        const int niederlagen = n == 0 ? p.NiederlagenGesamt : p.Niederlagen[n];
        const int einsaetze = n == 0 ? p.EinsaetzeGesamt : p.Einsaetze[n];
        const bool gleich = !zeilen.empty() && zeilen.back().siege == siege && zeilen.back().niederlagen == niederlagen;
        zeilen.push_back({&p, static_cast<int>(zeilen.size()) + 1, gleich, einsaetze, siege, niederlagen});
    }
    return zeilen;
}

std::string ranglistenName(const LigaDaten& liga, int spielerId)
{
    std::string name = spielerName(liga, spielerId);
    // The limit counts characters with zeichenZahl, so a multi-byte letter counts once.
    if (zeichenZahl(name) > 27)
        name = kurzName(liga, spielerId);
    return name;
}

std::string ranglistenPaar(const LigaDaten& liga, const DoppelPaarEintrag& p)
{
    std::string namen = paarNamen(liga, p);
    // Only an over-long pair label switches both players to kurzName.
    if (zeichenZahl(namen) > 33)
        namen = kurzName(liga, p.SpielerA) + " / " + kurzName(liga, p.SpielerB);
    return namen;
}

std::string paarNamen(const LigaDaten& liga, const DoppelPaarEintrag& p)
{
    return spielerName(liga, p.SpielerA) + " / " + spielerName(liga, p.SpielerB);
}

}  // namespace brax
