/*
 * Writes singles and doubles rankings into a Word document. wordEinzel takes ready-made blocks of
 * player ids from einzelRangliste and prints each block as a table, showing either win:loss
 * columns for the block's group or the quotient. wordDoppel builds doubles balances once, then for
 * each ranking kind calls rankDoubles and walks DoppelRang. In both, a row whose balance equals
 * the previous row's gets a blank place, output stops after ten rows when top10 is set, and a note
 * about the minimum number of games may follow.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/TextRangliste.h"
#include "output/WordSchreiber.h"
#include "stats/DoppelRanglisten.h"
#include "stats/Quotienten.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

namespace brax {

namespace {

using A = DocxAusrichtung;

const char* const kTeile[] = {"", " (Hinrunde)", " (Rückrunde)"};
constexpr int kTop = 10;

void blockTitel(DocxDokument& doc, const std::string& titel)
{
    if (titel.empty())
        return;
    doc.schrift("Arial", 10, true);
    doc.zeile(titel);
    doc.schrift("Arial", 10);
}

// Without a quotient, the score takes three narrow columns (wins, ":", losses) after "Sp",
// followed by Diff.; the "Spiele" heading is given 3, matching those three columns.
WordTabellenSchreiber ranglistenTabelle(DocxDokument& doc, double spielerBreite, bool quotient)
{
    std::vector<WordSpalte> spalten {{28, A::Rechts}, {spielerBreite}, {130}, {22, A::Rechts}};
    std::vector<WordKopfZelle> kopf {{"Plz."}, {"Spieler"}, {"Verein"}, {"Sp"}};
    if (quotient) {
        spalten.push_back({60, A::Rechts});
        kopf.push_back({"Quotient"});
    } else {
        spalten.insert(spalten.end(), {{22, A::Rechts}, {6, A::Mitte}, {22, A::Links}, {28, A::Rechts}});
        kopf.insert(kopf.end(), {{"Spiele", 3}, {"Diff."}});
    }
    return WordTabellenSchreiber(doc, spalten, kopf);
}

std::string teamText(const LigaDaten& liga, int team)
{
    // Team 0 gives an empty club cell.
    return team == 0 ? std::string {} : wordTeamName(liga, team);
}

}  // namespace

void wordEinzel(WordKontext& k, int teil, bool nachBilanzpunkten, bool ohnePaarkreuz, bool top10)
{
    const LigaDaten& liga = k.liga();
    const EinzelVariante variante = nachBilanzpunkten ? EinzelVariante::Quotient
        : ohnePaarkreuz                               ? EinzelVariante::OhnePaarkreuz
                                                      : EinzelVariante::Paarkreuz;
    const std::vector<EinzelBlock> bloecke = einzelRangliste(k.stat, k.sitzung, variante, teil);
    wordTitel(k.doc, std::string("Einzel-Rangliste") + (top10 ? " - Top 10" : "") + kTeile[teil]);
    k.doc.absatz();
    for (const EinzelBlock& block : bloecke) {
        blockTitel(k.doc, block.titel);
        WordTabellenSchreiber t = ranglistenTabelle(k.doc, 150, nachBilanzpunkten);
        // Group 0 reads its balances from index 1.
        const std::size_t g = static_cast<std::size_t>(block.gruppe == 0 ? 1 : block.gruppe);
        const SpielerBilanzEintrag* vorher = nullptr;
        int j = 0;
        for (const int id : block.spieler) {
            if (top10 && j == kTop)
                break;
            const SpielerBilanzEintrag& b = k.stat.SpielerBilanz[static_cast<std::size_t>(id)];
            ++j;
            // j advances even on a tie, so a tie at place 1 prints "1.", then a blank, then "3.".
            const bool gleich = vorher
                && (nachBilanzpunkten ? vorher->Quotient == b.Quotient
                                      : vorher->Siege[g] == b.Siege[g] && vorher->Niederlagen[g] == b.Niederlagen[g]);
            std::vector<std::string> z {
                gleich ? "" : std::to_string(j) + ".", spielerName(liga, id), teamText(liga, ranglistenTeam(liga, id))};
            if (nachBilanzpunkten) {
                int einsaetze = 0;
                for (const std::int32_t e : b.Einsaetze)
                    einsaetze += e;
                z.push_back(std::to_string(einsaetze));
                z.push_back(quotientText(liga.ExtraQuotient, liga.QuotientBasis, b.Quotient));
            } else {
                z.insert(z.end(),
                    {std::to_string(b.Einsaetze[g]), std::to_string(b.Siege[g]), ":", std::to_string(b.Niederlagen[g]),
                        wordDifferenz(b.Siege[g] - b.Niederlagen[g])});
            }
            t.zeile(z);
            vorher = &b;
        }
        k.doc.absatz();
    }
    const int m = einzelMinimum(liga, teil);
    if (m > 1)
        k.doc.zeile(einzelMinimumSatz(m));
}

void wordDoppel(WordKontext& k, int teil, bool getrennt, bool top10)
{
    const LigaDaten& liga = k.liga();
    activateSystem(k.sitzung, liga.SpielSystem);
    // By default there is one kind, number 0 with no title, which ranks on the pair totals;
    // blockTitel prints nothing for the empty title.
    std::vector<DoppelRanglistenArt> arten {{0, {}}};
    if (getrennt)
        arten = doppelRanglisten(k.sitzung.aktiv.AnzahlDoppel);
    const int n = doppelMinimum(liga, teil);
    k.stat.buildDoublesBalances(teil, 0, false, std::nullopt);
    wordTitel(k.doc, std::string("Doppel-Rangliste") + (top10 ? " - Top 10" : "") + kTeile[teil]);
    k.doc.absatz();
    for (const DoppelRanglistenArt& art : arten) {
        k.stat.rankDoubles(n, art.nummer);
        blockTitel(k.doc, art.titel);
        WordTabellenSchreiber t = ranglistenTabelle(k.doc, 190, false);
        const auto nr = static_cast<std::size_t>(art.nummer);
        int vorherS = -1, vorherN = -1;
        int j = 0;
        // A 0 entry ends the ranking.
        for (const int index : k.stat.DoppelRang) {
            if (index == 0 || (top10 && j == kTop))
                break;
            const DoppelPaarEintrag& p = k.stat.DoppelPaar[static_cast<std::size_t>(index)];
            // Kind 0 uses the pair's totals; any other kind reads its own entry in Siege,
            // Niederlagen and Einsaetze.
            const int siege = art.nummer == 0 ? p.SiegeGesamt : p.Siege[nr];
            const int niederlagen = art.nummer == 0 ? p.NiederlagenGesamt : p.Niederlagen[nr];
            const int einsaetze = art.nummer == 0 ? p.EinsaetzeGesamt : p.Einsaetze[nr];
            ++j;
            // vorherS and vorherN start at -1, so the first row is always numbered.
            t.zeile({siege == vorherS && niederlagen == vorherN ? "" : std::to_string(j) + ".",
                spielerName(liga, p.SpielerA) + " / " + spielerName(liga, p.SpielerB), teamText(liga, p.Team),
                std::to_string(einsaetze), std::to_string(siege), ":", std::to_string(niederlagen),
                wordDifferenz(siege - niederlagen)});
            vorherS = siege;
            vorherN = niederlagen;
        }
        k.doc.absatz();
    }
    // With n 1 the note says "Spielteilnahme"; with n 3 it says "Spielteilnahmen".
    if (n > 0)
        k.doc.zeile("Es wurden nur Doppel mit mindestens " + std::to_string(n) + " Spielteilnahme" + (n > 1 ? "n" : "")
            + " gewertet.");
}

}  // namespace brax
