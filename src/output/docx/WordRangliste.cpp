/*
 * Writes the singles and doubles rankings into the Word document. Each ranking gets a title with
 * an optional " - Top 10" and the part of the season, then one block per entry from the ranking
 * builders: an optional bold heading and a table laid out by ranglistenTabelle. A note on the
 * minimum number of games closes the ranking. wordDoppel has k.stat rank the doubles again for
 * each block before reading its rows, so the call changes the statistics it is given.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/basis/AusgabeZellen.h"
#include "output/basis/RanglistenZeilen.h"
#include "output/docx/WordSchreiber.h"
#include "output/text/TextRangliste.h"
#include "stats/DoppelRanglisten.h"
#include "stats/Quotienten.h"
#include "stats/Ranglisten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

namespace brax {

namespace {

using A = DocxAusrichtung;

// Indexed by nummer(teil): 0 gives no suffix, 1 " (Hinrunde)", 2 " (Rückrunde)".
const char* const kTeile[] = {"", " (Hinrunde)", " (Rückrunde)"};
// Rows are written while their place is at most 10, so every player tied on place 10 still
// appears; the loop stops at the first row beyond it.
constexpr int kTop = 10;

// The heading is bold, and the font is set back to regular Arial 10 so the table that follows is
// not bold; an empty title writes nothing at all.
void blockTitel(DocxDokument& doc, const std::string& titel)
{
    if (titel.empty())
        return;
    doc.schrift("Arial", 10, true);
    doc.zeile(titel);
    doc.schrift("Arial", 10);
}

// Cells per row must match these columns: rank, player, club and games, then either one quotient
// column (5 in all) or wins, ":", losses under a header "Spiele" spanning 3, plus the difference
// (8 in all).
WordTabellenSchreiber ranglistenTabelle(DocxDokument& doc, double spielerBreite, bool quotient)
{
    std::vector<WordSpalte> spalten{{28, A::Rechts}, {spielerBreite}, {130}, {22, A::Rechts}};
    std::vector<WordKopfZelle> kopf{{"Plz."}, {"Spieler"}, {"Verein"}, {"Sp"}};
    if (quotient) {
        spalten.push_back({60, A::Rechts});
        kopf.push_back({"Quotient"});
    } else {
        spalten.insert(spalten.end(), {{22, A::Rechts}, {6, A::Mitte}, {22, A::Links}, {28, A::Rechts}});
        kopf.insert(kopf.end(), {{"Spiele", 3}, {"Diff."}});
    }
    return WordTabellenSchreiber(doc, spalten, kopf);
}

// Team 0 stands for no team and gives a blank club cell.
std::string teamText(const LigaDaten& liga, int team)
{
    return team == 0 ? std::string{} : wordTeamName(liga, team);
}

}  // namespace

void wordEinzel(WordKontext& k, Halbserie teil, EinzelVariante variante, Umfang umfang)
{
    const LigaDaten& liga = k.liga();
    // The quotient variant shows total appearances and the quotient; the others show the
    // wins:losses balance of one group.
    const bool nachBilanzpunkten = variante == EinzelVariante::Quotient;
    const bool top10 = umfang == Umfang::Top10;
    const std::vector<EinzelBlock> bloecke = einzelRangliste(k.stat, k.sitzung, variante, teil);
    wordTitel(k.doc, std::string("Einzel-Rangliste") + (top10 ? " - Top 10" : "") + kTeile[nummer(teil)]);
    k.doc.absatz();
    for (const EinzelBlock& block : bloecke) {
        blockTitel(k.doc, block.titel);
        WordTabellenSchreiber t = ranglistenTabelle(k.doc, 150, nachBilanzpunkten);
        // Index into the per-group counts of the balance; group 0 is read as group 1, so a block
        // with gruppe 0 reads Einsaetze[1], Siege[1] and Niederlagen[1].
        const std::size_t g = static_cast<std::size_t>(block.gruppe == 0 ? 1 : block.gruppe);
        for (const EinzelZeile& zeile : einzelZeilen(k.stat, block)) {
            if (top10 && zeile.platz > kTop)
                break;
            const int id = zeile.spieler;
            const SpielerBilanzEintrag& b = k.stat.SpielerBilanz[static_cast<std::size_t>(id)];
            std::vector<std::string> z{
                rangText(zeile.platz, zeile.gleich), spielerName(liga, id), teamText(liga, ranglistenTeam(liga, id))};
            if (nachBilanzpunkten) {
                z.push_back(std::to_string(einsaetzeGesamt(b)));
                z.push_back(quotientText(liga.ExtraQuotient, liga.QuotientBasis, b.Quotient));
            } else {
                // Three cells so far plus these five gives the 8 columns of the non-quotient
                // table; the quotient branch adds two for its 5.
                z.insert(z.end(), {std::to_string(b.Einsaetze[g]), std::to_string(b.Siege[g]), ":",
                                      std::to_string(b.Niederlagen[g]), wordDifferenz(b.Siege[g] - b.Niederlagen[g])});
            }
            t.zeile(z);
        }
        k.doc.absatz();
    }
    // The minimum note is written only when more than one game is required.
    const int m = einzelMinimum(liga, teil);
    if (m > 1)
        k.doc.zeile(einzelMinimumSatz(m));
}

void wordDoppel(WordKontext& k, Halbserie teil, bool getrennt, Umfang umfang)
{
    const bool top10 = umfang == Umfang::Top10;
    const LigaDaten& liga = k.liga();
    const std::vector<DoppelRanglistenArt> arten = doppelRanglistenBauen(k.stat, k.sitzung, teil, getrennt);
    const int n = doppelMinimum(liga, teil);
    wordTitel(k.doc, std::string("Doppel-Rangliste") + (top10 ? " - Top 10" : "") + kTeile[nummer(teil)]);
    k.doc.absatz();
    for (const DoppelRanglistenArt& art : arten) {
        // The ranking for this doubles number is computed here, before doppelZeilen reads it, so
        // each block's rows come from its own ranking.
        k.stat.rankDoubles(n, art.nummer);
        blockTitel(k.doc, art.titel);
        // A wider player column than the singles table's 150, since a pair shows two names; these
        // 8 cells fill the wins:losses layout.
        WordTabellenSchreiber t = ranglistenTabelle(k.doc, 190, false);
        for (const DoppelZeile& z : doppelZeilen(k.stat, art.nummer)) {
            if (top10 && z.platz > kTop)
                break;
            t.zeile({rangText(z.platz, z.gleich), paarNamen(liga, *z.paar), teamText(liga, z.paar->Team),
                std::to_string(z.einsaetze), std::to_string(z.siege), ":", std::to_string(z.niederlagen),
                wordDifferenz(z.siege - z.niederlagen)});
        }
        k.doc.absatz();
    }
    // Unlike the singles note, this one already appears with a minimum of 1.
    if (n > 0)
        k.doc.zeile(doppelMinimumSatz(n));
}

}  // namespace brax
